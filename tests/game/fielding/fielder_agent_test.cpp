#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/batch.h"
#include "engine/render/camera.h"
#include "engine/render/effects/debug_lines.h"
#include "engine/scene/node.h"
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

/// The ends of the developers' blue lines drawn over head height since they were last aged, read back from the quads
/// that show them; lower down the steps of the men on the field are drawn in the same colour.
std::vector<engine::Vec3> BlueLineEndsOverHead() {
    constexpr float kOverHead = 2.0f;
    engine::Camera& camera = *engine::CreateNode("Camera")->AddComponent<engine::Camera>();
    camera.GetNode().SetPosition({0.0f, 30.0f, -30.0f});
    engine::BatchList batches;
    engine::Global<engine::DebugLines>().AddBatches(camera, batches);
    std::vector<engine::Vec3> ends;
    for (const engine::Batch& batch : batches) {
        for (std::size_t quad = 0; quad + 3 < batch.vertices.size(); quad += 4) {
            if (batch.vertices[quad].color != engine::kBlue) {
                continue;
            }
            for (const std::size_t corner : {quad, quad + 2}) {
                const engine::Vec3 end = (batch.vertices[corner].position + batch.vertices[corner + 1].position) * 0.5f;
                if (end.y > kOverHead) {
                    ends.push_back(end);
                }
            }
        }
    }
    engine::Global<engine::DebugLines>().Age(1.0f);
    return ends;
}

// With the developers' lines on, a cone stands over the man the catch solver sends for the ball, and over nobody
// while nobody is sent.
TEST_F(FielderAgent, TheDevelopersLinesMarkTheBestCatcherWithAnUprightCone) {
    engine::DebugLines& lines = engine::Global<engine::DebugLines>();
    lines.visible = true;
    lines.Age(1.0f);
    const Fielder& shortstop = *At(eDefensePosition::ke_Shortstop);

    Model().SetBestCatcherPosition(eDefensePosition::ke_Shortstop);
    RunFrames(1);
    const std::vector<engine::Vec3> cone = BlueLineEndsOverHead();

    ASSERT_FALSE(cone.empty());
    float highest = 0.0f;
    for (const engine::Vec3& end : cone) {
        EXPECT_LT(engine::Distance(engine::Vec2(end.x, end.z), shortstop.GetXZPosition()), 1.0f);
        highest = std::max(highest, end.y);
    }
    EXPECT_GT(highest, 2.9f);

    Model().SetBestCatcherPosition(eDefensePosition::ke_None);
    RunFrames(1);
    EXPECT_TRUE(BlueLineEndsOverHead().empty());
    lines.visible = false;
}

}  // namespace
}  // namespace game
