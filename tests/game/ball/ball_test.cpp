/*
 * Checks two rules of the ball against tables of cases: when it lets a play end, and how large it
 * is on each build platform. The tests act on the objects that the fixture and the global
 * accessors hand out, not on copies of their own. Game mode, ball state, platform and scale factor
 * are therefore read before the loops and written back afterwards. The checks are EXPECTs, so a
 * failing row still reaches those restoring lines.
 */
#include <gtest/gtest.h>

#include "engine/core/data/enum.h"
#include "engine/core/data/registry.h"
#include "engine/core/math.h"
#include "engine/scene/node.h"
#include "game/ball/vozazezi.h"
#include "game/boot/records/build_platform.h"
#include "game/boot/records/graphics_quality.h"
#include "game/match/ball_game_model.h"
#include "game/match/records/game_mode.h"
#include "game/match/setup/game_setup.h"
#include "game/match/simulation/simulation_manager.h"
#include "game/match/types/match_enums.h"
#include "support/game/first_pitch_test.h"

namespace game {
namespace {

using State = Vozazezi::BallState;

// Adds nothing to its base; it gives the suite a name that reads as one sentence with each test
// name.
class TheBall : public FirstPitchTest {};

TEST_F(TheBall, IsReadyToEndThePlayWhenHeldOrDeadButNeverAsAPitchAndWhenThrownOnlyInAMatchOnline) {
    struct Case {
        State state;
        eDeadBallType dead;
        eGameMode mode;
        bool ready;
    };
    // Rows that differ in one column isolate one rule: Thrown with no dead ball is false in
    // Exhibition but true in Ranked, while Hit in Friendly stays false, so being online does not
    // end a play by itself.
    const Case cases[] = {
        {State::Pitched, eDeadBallType::None, eGameMode::Exhibition, false},
        // The pitch is flown to its end, whatever has been called meanwhile.
        {State::Pitched, eDeadBallType::HitByPitch, eGameMode::Exhibition, false},
        {State::Pitched, eDeadBallType::None, eGameMode::Ranked, false},
        {State::Caught, eDeadBallType::None, eGameMode::Exhibition, true},
        {State::Caught, eDeadBallType::None, eGameMode::Franchise, true},
        {State::None, eDeadBallType::None, eGameMode::Exhibition, false},
        {State::Hit, eDeadBallType::None, eGameMode::Exhibition, false},
        {State::Hit, eDeadBallType::None, eGameMode::Friendly, false},
        {State::Hit, eDeadBallType::Foul, eGameMode::Exhibition, true},
        {State::Hit, eDeadBallType::HomeRun, eGameMode::Franchise, true},
        {State::HitBatter, eDeadBallType::None, eGameMode::Exhibition, false},
        {State::HitBatter, eDeadBallType::HitByPitch, eGameMode::Exhibition, true},
        // Away from home the match waits for a catch or a dead ball; online it ends the play on the throw.
        {State::Thrown, eDeadBallType::None, eGameMode::Exhibition, false},
        {State::Thrown, eDeadBallType::None, eGameMode::Franchise, false},
        {State::Thrown, eDeadBallType::None, eGameMode::Postseason, false},
        {State::Thrown, eDeadBallType::None, eGameMode::Ranked, true},
        {State::Thrown, eDeadBallType::None, eGameMode::Friendly, true},
        {State::Thrown, eDeadBallType::GroundRuleDouble, eGameMode::Exhibition, true},
    };
    GameSetup& setup = GameSetup::Current();
    const eGameMode mode = setup.GameMode();
    const State state = Ball().CurrentState();
    for (const Case& c : cases) {
        // The state is set away from a match online, where it would be sent to a peer that is not there.
        Ball().SetCurrentState(c.state);
        Model().SetDeadBallType(c.dead);
        setup.SetGameMode(c.mode);
        EXPECT_EQ(Ball().IsReadyToEndPlay(), c.ready)
            << engine::EnumName(c.state) << ", " << engine::EnumName(c.dead) << ", " << engine::EnumName(c.mode);
        // Restored inside the loop, not after it: otherwise the row after a Ranked or Friendly one
        // would set its state while the match still counts as online.
        setup.SetGameMode(mode);
    }
    Model().SetDeadBallType(eDeadBallType::None);
    Ball().SetCurrentState(state);
}

TEST_F(TheBall, OnAPhoneOrATabletIsMadeLargerByItsMobileFactorAndElsewhereKeepsTheSizeOfItsTemplate) {
    struct Case {
        BuildPlatform platform;
        float factor;
        float grows;
    };
    // With the factor 1.3 a phone expects 0.085 * 1.3 = 0.1105 and Windows still 0.085; the last
    // row shows that a factor of 1 changes nothing on a phone either.
    const Case cases[] = {
        {BuildPlatform::Windows, 1.3f, 1.0f}, {BuildPlatform::Linux, 1.3f, 1.0f},  {BuildPlatform::PhoneA, 1.3f, 1.3f},
        {BuildPlatform::PhoneB, 1.3f, 1.3f},  {BuildPlatform::PhoneA, 1.0f, 1.0f},
    };
    constexpr float kTemplateScale = 0.085f;
    GraphicsQuality::Choice& chosen = GraphicsQuality::Chosen();
    const BuildPlatform platform = chosen.currentPlatform;
    // The field is looked up by its name as a string, so renaming the member means changing this
    // text too; the compiler will not notice.
    engine::BoundField factor = engine::Reflected::Of(Ball()).FindField("_mobileInitialScale");
    EXPECT_EQ(factor.Get<float>(), 1.0f) << "the shipped ball keeps the size of its template everywhere";
    const float shipped = factor.Get<float>();
    // The ball is set up again, loose, as a fresh one from its template.
    Ball().GetNode().SetParent(nullptr);
    for (const Case& c : cases) {
        chosen.currentPlatform = c.platform;
        factor.Set(c.factor);
        // Each row starts from the template scale again, so that the growth of an earlier phone
        // row cannot carry over into the next expected size.
        Ball().GetNode().SetLocalScale(engine::Vec3(kTemplateScale));
        Ball().Dispose();
        Ball().Init(*SimulationManager::Instance());
        Ball().SetScale(false);
        EXPECT_NEAR(Ball().GetNode().LocalScale().x, kTemplateScale * c.grows, 1e-5f)
            << engine::EnumName(c.platform) << " " << c.factor;
    }
    // The choice is held by reference, so the loop changed the shared object itself and later
    // tests would see the last row's platform.
    chosen.currentPlatform = platform;
    factor.Set(shipped);
}

}  // namespace
}  // namespace game
