#include <gtest/gtest.h>

#include "engine/core/math.h"
#include "game/data/players/positions.h"
#include "game/fielding/fielder.h"
#include "game/match/ball_game_model.h"
#include "probe/harness/bare_match.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

/// A match that stands at its first pitch, with every fielder on his spot.
class FielderAgent : public ScenarioTest {
protected:
    FielderAgent() : _match(*this, {}) {
        _match.Start();
        RunUntil([&] { return At(eDefensePosition::ke_RightField) != nullptr; }, "the nine fielders", 600);
    }

    BallGameModel& Model() const { return _match.Model(); }
    Fielder* At(eDefensePosition position) const { return Model().GetFielder(position).Get(); }
    engine::Vec3 DefaultSpot(eDefensePosition position) const {
        return Model().GetFielderDefaultPosition(position).Position();
    }

private:
    probe::BareMatch _match;
};

// The last play may leave the catcher far from the plate; at the next start the pitcher stands on the rubber and
// looks in at home, where the catcher is put back.
TEST_F(FielderAgent, AtAPlayStartThePitcherLooksInAtTheCatchersSpotWhereverTheLastPlayLeftHim) {
    Fielder& pitcher = *At(eDefensePosition::ke_Pitcher);
    Fielder& catcher = *At(eDefensePosition::ke_Catcher);
    pitcher.SetPosition_XZ({4.0f, 0.0f, 9.0f});
    catcher.SetPosition_XZ({-12.0f, 0.0f, 20.0f});

    Model().OnPlayStarted.Raise();

    const engine::Vec3 rubber = DefaultSpot(eDefensePosition::ke_Pitcher);
    const engine::Vec3 plate = DefaultSpot(eDefensePosition::ke_Catcher);
    EXPECT_NEAR(pitcher.GetPosition().x, rubber.x, 1e-4f);
    EXPECT_NEAR(pitcher.GetPosition().z, rubber.z, 1e-4f);
    EXPECT_NEAR(catcher.GetPosition().x, plate.x, 1e-4f);
    EXPECT_NEAR(catcher.GetPosition().z, plate.z, 1e-4f);
    engine::Vec3 toPlate = plate - rubber;
    toPlate.y = 0.0f;
    engine::Vec3 facing = pitcher.GetTransform_Forward();
    facing.y = 0.0f;
    EXPECT_GT(engine::Dot(engine::Normalized(facing), engine::Normalized(toPlate)), 0.999f);
}

}  // namespace
}  // namespace game
