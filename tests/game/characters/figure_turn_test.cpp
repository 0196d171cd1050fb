#include <gtest/gtest.h>

#include <cstring>

#include "engine/core/math.h"
#include "engine/scene/node.h"
#include "game/ball/vozazezi.h"
#include "game/characters/figures/mechanics.h"
#include "game/fielding/fielder.h"
#include "game/fielding/fielder_collection.h"
#include "game/match/ball_game_model.h"
#include "probe/harness/bare_match.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

/// A computer match at its first pitch, where the shortstop stands at his post.
class FigureTurns : public ScenarioTest, public engine::Trackable {
protected:
    FigureTurns() : _match(*this, {}) {
        _match.Start();
        Model().SetBatterNoSwing(true);
        Model().SetAlwaysPitchStraight(true);
        RunUntil([&] { return Model().Vozazezi() && Model().Vozazezi()->IsPitched(); }, "a pitch", 60 * 30);
    }

    BallGameModel& Model() const { return _match.Model(); }
    Fielder& Shortstop() const { return *Model().FielderCollection()->Get(eDefensePosition::ke_Shortstop); }

    static bool IsSameTurn(const engine::Quat& a, const engine::Quat& b) {
        return std::memcmp(&a, &b, sizeof(engine::Quat)) == 0;
    }

private:
    probe::BareMatch _match;
};

// The figure takes the turn of its animated model in every frame; one whose model stands keeps the turn it has.
TEST_F(FigureTurns, AFigureTakesEachTurnOfItsModelAndKeepsItsOwnWhileTheModelStands) {
    Fielder& shortstop = Shortstop();
    engine::Node& model = *shortstop.AnimatorBridgeTransform();
    RunFrames(2);
    const engine::Quat standing = shortstop.GetRotation();
    RunFrames(2);
    ASSERT_TRUE(IsSameTurn(shortstop.GetRotation(), standing)) << "the shortstop turns by himself";

    engine::Quat expected = standing;
    for (const float degrees : {30.0f, -50.0f}) {
        SCOPED_TRACE(degrees);
        model.SetLocalRotation(engine::AngleAxis(degrees, engine::kUp));
        expected = expected * engine::AngleAxis(degrees, engine::kUp);
        RunFrames(1);
        EXPECT_LT(engine::Angle(shortstop.GetTransform_Forward(), expected * engine::kForward), 0.01f);
        EXPECT_TRUE(IsSameTurn(model.LocalRotation(), engine::kNoRotation));

        const engine::Quat turned = shortstop.GetRotation();
        RunFrames(2);
        EXPECT_TRUE(IsSameTurn(shortstop.GetRotation(), turned));
    }
}

// A turn runs over its time along the arc between the two facings and then lets the figure be; a move that goes
// nowhere starts nothing; a turn asked for from outside ends the running one at once, and a transition with no time
// is done in its first step.
TEST_F(FigureTurns, AMoveAndTurnRunsItsTimeAlongTheArcAndGivesWayToATurnFromOutside) {
    constexpr float kStep = 1.0f / 60.0f;
    constexpr int kTurnSteps = 15;
    Fielder& shortstop = Shortstop();
    MechanicsHandler& handler = shortstop.MechanicsHandler();
    MechanicMoveToPositionAndOrientation& mechanic = *handler.GetMechanicMoveToPositionAndOrientation();
    const engine::Vec3 east{1.0f, 0.0f, 0.0f};
    const engine::Vec3 north{0.0f, 0.0f, 1.0f};
    shortstop.FaceDirection_XZ(east);

    // Only the level part of the final facing counts.
    mechanic.ProccessOrientationAction(east, engine::Vec3(0.0f, 2.0f, 3.0f), 0.25f, false);
    for (int step = 1; step <= kTurnSteps; ++step) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(mechanic.IsActivate());
        handler.Execute(kStep);
        const engine::Vec3 expected = engine::Slerp(east, north, static_cast<float>(step) / kTurnSteps);
        EXPECT_LT(engine::Angle(shortstop.GetTransform_Forward(), expected), 0.05f);
    }
    EXPECT_FALSE(mechanic.IsActivate());
    EXPECT_TRUE(mechanic.TransitionDone());

    const engine::Vec3 post = shortstop.GetPosition();
    mechanic.ProccessMoveAction(post, post, 0.5f);
    EXPECT_FALSE(mechanic.IsActivate()) << "a move to where he stands";

    mechanic.ProccessOrientationAction(north, east, 0.25f, false);
    handler.Execute(kStep);
    ASSERT_TRUE(mechanic.IsActivate());
    shortstop.FaceDirection_XZ(north);
    EXPECT_FALSE(mechanic.IsActivate());
    EXPECT_TRUE(mechanic.TransitionDone());
    handler.Execute(kStep);
    EXPECT_LT(engine::Angle(shortstop.GetTransform_Forward(), north), 0.05f) << "the outside turn holds";

    const engine::Vec3 ahead = post + engine::Vec3(2.0f, 0.0f, -1.0f);
    mechanic.ProccessMoveAndOrientationAction(post, ahead, north, east, 0.0f);
    ASSERT_TRUE(mechanic.IsActivate());
    handler.Execute(kStep);
    EXPECT_FALSE(mechanic.IsActivate());
    EXPECT_LT(engine::Length(shortstop.GetPosition() - ahead), 1e-4f);
    EXPECT_LT(engine::Angle(shortstop.GetTransform_Forward(), east), 0.05f);
}

}  // namespace
}  // namespace game
