/*
 * Checks which view the derby camera enters for a given hit result, and when it switches on the
 * ball's effect. The fixture builds a camera manager and two kinds of hit: bare ones holding just
 * a result and a velocity, and full ones with a trajectory and a ball node. Each test hands such a
 * hit to SetCameraPositionForBallTrajectory by address and then reads the camera's state, which
 * carries over from one call to the next within a test.
 */
#include "game/camera/derby/derby_camera_manager.h"

#include <cmath>
#include <map>
#include <memory>

#include "engine/assets/assets.h"
#include "engine/core/data/registry.h"
#include "engine/core/time/clocks.h"
#include "engine/scene/scene.h"
#include "game/ball/ball_constants.h"
#include "game/ball/trajectory/trajectory_calculation_context.h"
#include "game/ball/trajectory/vozazezi_trajectory.h"
#include "game/ball/types/ball_physics_context.h"
#include "game/derby/derby_vozazezi.h"
#include "support/engine_test.h"

namespace game {
namespace {

using enum DerbyCameraState;

class DerbyCameraViews : public EngineTest {
protected:
    // The node and its component are made while the members are initialised, so the reference is
    // bound from the start. The frame run in the body comes after the tuning assets are loaded
    // too, and lets the new component pass through a frame before a test uses it.
    DerbyCameraViews() : camera(*engine::CreateNode("DerbyCamera")->AddComponent<DerbyCameraManager>()) { RunFrame(); }

    // Sets no ball object and no trajectory, so a hit from here must not be passed to EffectIsOn,
    // which goes through the ball.
    static DerbyHitInfoData Result(HitResult result, engine::Vec3 velocity = engine::Vec3(0.0f)) {
        DerbyHitInfoData hit;
        hit.hitResult = result;
        hit.hitVelocity = velocity;
        return hit;
    }

    /// How often each view is entered over `trials` home runs of this hit velocity.
    std::map<DerbyCameraState, int> ViewsOfHomeRuns(engine::Vec3 velocity, int trials) {
        std::map<DerbyCameraState, int> views;
        // The same hit serves every trial, so any spread in the counts comes from the camera's own
        // choice. Each trial adds one to a single view, and the counts therefore sum to `trials`.
        const DerbyHitInfoData hit = Result(HitResult::HomeRun, velocity);
        for (int trial = 0; trial < trials; ++trial) {
            // A null hit comes before each home run so that a trial does not start from the view
            // the last one chose.
            camera.SetCameraPositionForBallTrajectory(nullptr);
            camera.SetCameraPositionForBallTrajectory(&hit);
            ++views[camera.CurrentState()];
        }
        return views;
    }

    /// A ball hit `degreesOffCentre` round from straightaway centre field and `feet` long, whose ball is `feetFromWall`
    /// short of the fence and carries the no-doubter effect, switched off.
    DerbyHitInfoData Landing(HitResult result, eHitType type, float degreesOffCentre, float feet,
                             float feetFromWall = 999.0f) {
        const float up = 35.0f * engine::kPi / 180.0f;
        // The angle is measured from the z axis towards x, so 45 is the diagonal between the two
        // foul lines. An offset of 44 gives 89 degrees, just inside the x axis, while 61 gives
        // 106, where z has turned negative and the ball is foul.
        const float round = (45.0f + degreesOffCentre) * engine::kPi / 180.0f;
        TrajectoryLaunch launch;
        launch.position = {0.0f, 1.0f, 0.0f};
        launch.velocity = engine::Vec3(std::sin(round), 0.0f, std::cos(round)) * (std::cos(up) * 38.0f) +
                          engine::Vec3(0.0f, std::sin(up) * 38.0f, 0.0f);
        launch.startTime = engine::Time::Now();
        const TrajectoryTuning tuning{*_ball, *_batted, *_thrown, 3.0f, 2.0f, 1};
        // The launch speed is the same for every case, so `feet` is not worked out from the
        // flight. It is stated outright, here and in `distance` below.
        DerbyHitInfoData hit(result, std::make_shared<const VozazeziTrajectory>(launch, tuning, nullptr), feet);
        hit.distance = feet;
        hit.hitType = type;
        hit.hitVelocity = launch.velocity;
        engine::Node* ball = engine::CreateNode("Ball");
        ball->SetPosition({20.0f, 10.0f, 20.0f});
        engine::Node* effect = engine::CreateNode("Effect", ball);
        // Starts dark, so finding it active later means the camera switched it on.
        effect->SetActive(false);
        auto* derbyBall = ball->AddComponent<DerbyVozazezi>();
        engine::Reflected::Of(*derbyBall).FindField("particles").Set(engine::Ref<engine::Node>(effect));
        derbyBall->distanceFromWall = feetFromWall;
        hit.vozazeziObject = ball;
        return hit;
    }

    static bool EffectIsOn(const DerbyHitInfoData& hit) {
        return hit.vozazeziObject->GetComponent<DerbyVozazezi>()->particles()->IsActive();
    }

    DerbyCameraManager& camera;

private:
    // GoogleTest builds a new fixture for every test, so these are requested again each time.
    // Landing dereferences all three without a check.
    std::shared_ptr<BallConstants> _ball = engine::LoadAsset<BallConstants>("ball/tuning/ball.json");
    std::shared_ptr<BallPhysicsContext> _batted = engine::LoadAsset<BallPhysicsContext>("ball/tuning/batted_ball.json");
    std::shared_ptr<BallPhysicsContext> _thrown = engine::LoadAsset<BallPhysicsContext>("ball/tuning/thrown_ball.json");
};

TEST_F(DerbyCameraViews, AHomeRunTowardsFirstIsWatchedFromTheFirstViewAndAnyOtherFromOneOfTheLastThree) {
    // Here x is greater than z, which puts the ball on the first base side of the diagonal. The
    // whole map is compared, so a single trial in another view fails.
    EXPECT_EQ(ViewsOfHomeRuns(engine::Vec3(30.0f, 10.0f, 20.0f), 50),
              (std::map<DerbyCameraState, int>{{PositionOne, 50}}));

    constexpr int kTrials = 300;
    const auto views = ViewsOfHomeRuns(engine::Vec3(20.0f, 10.0f, 30.0f), kTrials);
    EXPECT_EQ(views.size(), 3u) << "only the third, fourth and fifth views";
    for (const DerbyCameraState view : {PositionThree, PositionFour, PositionFive}) {
        // An assertion rather than an expectation, because `at` throws on a missing key.
        ASSERT_TRUE(views.contains(view));
        // An even draw gives about 100 of the 300 to each view. The bound of 60 lies nearly five
        // standard deviations below that, so chance alone should hardly ever fail it.
        EXPECT_GT(views.at(view), kTrials / 5) << "each about a third of the time";
    }
}

TEST_F(DerbyCameraViews, AStrikeGoesBackToBattingAndAResultOfNothingLeavesTheViewAsItIs) {
    const DerbyHitInfoData homeRun = Result(HitResult::HomeRun, engine::Vec3(30.0f, 10.0f, 20.0f));
    // This velocity leads to one known view, which gives the later steps a fixed state to compare
    // with.
    camera.SetCameraPositionForBallTrajectory(&homeRun);
    ASSERT_EQ(camera.CurrentState(), PositionOne);
    const DerbyHitInfoData nothing = Result(HitResult::None);
    camera.SetCameraPositionForBallTrajectory(&nothing);
    EXPECT_EQ(camera.CurrentState(), PositionOne);
    const DerbyHitInfoData strike = Result(HitResult::Strike);
    camera.SetCameraPositionForBallTrajectory(&strike);
    EXPECT_EQ(camera.CurrentState(), Batting);
    EXPECT_EQ(camera.PreviousState(), PositionOne);
}

TEST_F(DerbyCameraViews, OnlyALongHomeRunStraightAwayLightsTheBallsNoDoubterEffect) {
    struct Case {
        eHitType type;
        float degreesOffCentre;
        float feet;
        bool lit;
    };
    // The pairs bracket a limit on length that depends on the hit type: between 435 and 445 feet
    // for a line drive, between 415 and 425 for a fly ball. The last two rows show that a wide
    // angle or a ground ball stays dark even when the length would do.
    const Case cases[] = {
        {eHitType::LineDrive, 10.0f, 445.0f, true},      {eHitType::LineDrive, 10.0f, 435.0f, false},
        {eHitType::FlyBall, 0.0f, 425.0f, true},         {eHitType::FlyBall, 0.0f, 415.0f, false},
        {eHitType::PopUp, 5.0f, 425.0f, true},           {eHitType::FlyBall, 44.0f, 425.0f, false},
        {eHitType::FastGroundBall, 0.0f, 500.0f, false},
    };
    for (const Case& c : cases) {
        // Each case gets a new ball with a dark effect, so a lit one cannot leak into the next
        // row.
        const DerbyHitInfoData hit = Landing(HitResult::HomeRun, c.type, c.degreesOffCentre, c.feet);
        camera.SetCameraPositionForBallTrajectory(&hit);
        EXPECT_NE(camera.CurrentState(), Batting);
        EXPECT_EQ(EffectIsOn(hit), c.lit) << c.feet << " ft, " << c.degreesOffCentre << " degrees off centre";
    }
}

TEST_F(DerbyCameraViews, AHitIsFollowedIntoTheFieldOnlyWhenItIsFairAndComesDownNearTheWall) {
    struct Case {
        float degreesOffCentre;
        float feetFromWall;
        bool watched;
    };
    // The first two rows differ just in the distance from the wall. The third lands closest of all
    // but is foul, so nearness alone is not enough.
    const Case cases[] = {{10.0f, 100.0f, true}, {10.0f, 200.0f, false}, {61.0f, 10.0f, false}};
    for (const Case& c : cases) {
        // Without this the second row would begin in the view that the first row entered, and
        // could not show that the camera stayed at batting.
        camera.SetCameraPositionForBallTrajectory(nullptr);
        const DerbyHitInfoData hit =
            Landing(HitResult::Hit, eHitType::FlyBall, c.degreesOffCentre, 300.0f, c.feetFromWall);
        camera.SetCameraPositionForBallTrajectory(&hit);
        EXPECT_EQ(camera.CurrentState() != Batting, c.watched)
            << c.degreesOffCentre << " degrees off centre, " << c.feetFromWall << " ft from the wall";
        EXPECT_FALSE(EffectIsOn(hit));
    }
}

}  // namespace
}  // namespace game
