#include <gtest/gtest.h>

#include <cstring>

#include "engine/core/math.h"
#include "engine/scene/node.h"
#include "game/ball/vozazezi.h"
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

}  // namespace
}  // namespace game
