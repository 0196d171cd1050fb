/*
 * Feeds the derby's hit overlay with drives built by hand and reads its labels and foul caption
 * back from the node tree. Drive computes a real trajectory that starts at the current engine
 * time, so running the clock plays the flight. The ball's node is placed separately, which lets a
 * test put the ball on either side of a foul line whatever the path says. Each call to Drive
 * replaces the shared path and moves the ball back to the launch point, so the ball is placed
 * after it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/core/time/clocks.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/label.h"
#include "game/ball/ball_constants.h"
#include "game/ball/hit/hit_records.h"
#include "game/ball/trajectory/trajectory_calculation_context.h"
#include "game/ball/trajectory/vozazezi_trajectory.h"
#include "game/ball/types/ball_physics_context.h"
#include "game/ui/screens/derby/hrd_hit_overlay.h"
#include "support/engine_test.h"

namespace game {
namespace {

/// The derby's overlay of a drive, fed by hand: a ball that flies in the open, with no wall in its way.
class HitOverlay : public EngineTest {
protected:
    engine::Node& overlay = *engine::InstantiateTemplate("UIPrefabs/HRD_HitOverlay.json");
    HRD_Overlay_HitVariables& figures = *overlay.GetComponent<HRD_Overlay_HitVariables>();
    engine::Node* ball = engine::CreateNode("Ball");

    /// A drive at 35 degrees up and 38 m/s, sent `degreesOffCentre` round from straightaway centre field.
    DerbyHitInfoData Drive(float degreesOffCentre, eFoulTrigger foul = eFoulTrigger::None) {
        const float up = 35.0f * engine::kPi / 180.0f;
        // Measured from the z axis towards the x axis. Straightaway centre is 45 degrees, where x
        // and z are equal, so the foul lines are the two axes: -80 comes to -35 degrees, well
        // outside, and 48 to 93, just 3 degrees past the x axis.
        const float round = (45.0f + degreesOffCentre) * engine::kPi / 180.0f;
        TrajectoryLaunch launch;
        launch.position = {0.0f, 1.0f, 0.0f};
        // Splits the 38 m/s into about 31.1 along the ground and 21.8 upwards.
        launch.velocity = engine::Vec3(std::sin(round), 0.0f, std::cos(round)) * (std::cos(up) * 38.0f) +
                          engine::Vec3(0.0f, std::sin(up) * 38.0f, 0.0f);
        launch.startTime = engine::Time::Now();
        const TrajectoryTuning tuning{*_ball, *_batted, *_thrown, 3.0f, 2.0f, 1};
        path = std::make_shared<const VozazeziTrajectory>(launch, tuning, nullptr);
        DerbyHitInfoData hit(foul == eFoulTrigger::None ? HitResult::Hit : HitResult::None, path, 0.0f);
        hit.FoulTrigger = foul;
        hit.verticalLaunchAngle = 35.0f;
        hit.hitVelocity = launch.velocity;
        hit.vozazeziObject = ball;
        ball->SetPosition(launch.position);
        return hit;
    }

    std::string Shown(const char* name) const {
        return overlay.FindDescendant(name)->GetComponent<engine::Label>()->Text();
    }
    /// The figure at the front of a label's text.
    float Figure(const char* name) const { return std::stof(Shown(name)); }
    bool IsFoulCalled() const { return overlay.FindDescendant("FoulCaption")->IsActive(); }
    // Counts down against the latest path, as Drive overwrites it.
    float SecondsToBounce() const { return path->FirstBounceTime() - engine::Time::Now(); }

    std::shared_ptr<const VozazeziTrajectory> path;

private:
    // Held for the whole test, since Drive passes the objects themselves to the tuning and not the
    // shared pointers.
    std::shared_ptr<BallConstants> _ball = engine::LoadAsset<BallConstants>("ball/tuning/ball.json");
    std::shared_ptr<BallPhysicsContext> _batted = engine::LoadAsset<BallPhysicsContext>("ball/tuning/batted_ball.json");
    std::shared_ptr<BallPhysicsContext> _thrown = engine::LoadAsset<BallPhysicsContext>("ball/tuning/thrown_ball.json");
};

TEST_F(HitOverlay, TheDistanceCountsUpWithTheFlightToWhereTheBallFirstComesDownAndStaysThere) {
    const DerbyHitInfoData hit = Drive(0.0f);
    figures.SetHitResult(hit, [](float) {});
    const float flight = path->FirstBounceTime() - path->StartTime();
    // Metres to feet, in a straight line from the launch point to the first bounce.
    const float feet = engine::Length(path->GetPosition(path->FirstBounceTime()) - path->GetStartPosition()) * 3.28084f;
    ASSERT_GT(flight, 2.0f);
    EXPECT_FLOAT_EQ(figures.FinalDistance(), feet);
    EXPECT_EQ(Shown("AngleValue"), "35.00°");
    // The speed is dressed up by as much as 3 mph.
    const float mph = engine::Length(hit.hitVelocity) / 0.44704f;
    // 38 m/s is 85.0 mph, and the label has one decimal. The lower bound is therefore cut to a
    // tenth, and the upper one leaves 0.05 for rounding on top of the 3.
    EXPECT_GE(Figure("SpeedValue"), std::floor(mph * 10.0f) / 10.0f);
    EXPECT_LE(Figure("SpeedValue"), mph + 3.05f);

    // The count is even over time, so half the flight shows half the distance. The tolerance is
    // the feet gained in 1/30 second plus a tenth for the label's rounding.
    RunSeconds(flight / 2.0f);
    // A frame's worth either way.
    EXPECT_NEAR(Figure("DistanceValue"), feet / 2.0f, feet / flight / 30.0f + 0.1f);
    RunSeconds(flight / 2.0f + 0.1f);
    // Only the front of the label is compared, so text after the number does not matter.
    const std::string landed = fmt::format("{:.1f}", feet);
    EXPECT_EQ(Shown("DistanceValue").substr(0, landed.size()), landed);
    RunSeconds(2.0f);
    EXPECT_EQ(Shown("DistanceValue").substr(0, landed.size()), landed);
}

TEST_F(HitOverlay, AFoulIsCalledAsTheBallLeavesTheFairSideOrHalfwayToItsBounceDownTheLine) {
    enum class Call { AtOnce, Halfway, Never };
    struct Case {
        const char* name;
        float degreesOffCentre;
        /// How long the ball stays by the plate before it flies off foul.
        float secondsByThePlate;
        Call call;
    };
    const Case cases[] = {
        {"far from the line", -80.0f, 0.5f, Call::AtOnce},
        {"down the line", 48.0f, 0.5f, Call::Halfway},
        {"a ball that stays by the plate too long", -80.0f, 8.5f, Call::Never},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new overlay for each case, so a caption put up in one case cannot carry over to the
        // next.
        engine::Node& shown = *engine::InstantiateTemplate("UIPrefabs/HRD_HitOverlay.json");
        const engine::Node& caption = *shown.FindDescendant("FoulCaption");
        shown.GetComponent<HRD_Overlay_HitVariables>()->SetHitResult(
            Drive(c.degreesOffCentre, eFoulTrigger::CrossThirdBaseLine), [](float) {});
        // Near the plate and between the two axes, on the fair side.
        ball->SetPosition({0.5f, 1.0f, 0.5f});
        RunSeconds(c.secondsByThePlate);
        EXPECT_FALSE(caption.IsActive());

        // Across the z axis, on the foul side.
        ball->SetPosition({-6.0f, 4.0f, 6.0f});
        const float halfway = SecondsToBounce() / 2.0f;
        RunFrames(2);
        EXPECT_EQ(caption.IsActive(), c.call == Call::AtOnce);
        if (c.call == Call::Halfway) {
            // Leaves a real wait before the next check, which falls about 0.3 seconds short of
            // halfway; the one after it falls about 0.2 seconds past.
            ASSERT_GT(halfway, 0.5f);
            RunSeconds(halfway - 0.3f);
            EXPECT_FALSE(caption.IsActive());
            RunSeconds(0.5f);
            EXPECT_TRUE(caption.IsActive());
        }
        if (c.call == Call::Never) {
            RunSeconds(3.0f);
            EXPECT_FALSE(caption.IsActive());
        }
        engine::DestroyNow(&shown);
    }
}

}  // namespace
}  // namespace game
