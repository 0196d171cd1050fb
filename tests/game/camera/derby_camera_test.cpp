#include "game/camera/derby/derby_camera_manager.h"

#include <map>

#include "engine/scene/scene.h"
#include "support/engine_test.h"

namespace game {
namespace {

using enum DerbyCameraState;

class DerbyCameraViews : public EngineTest {
protected:
    DerbyCameraViews() : camera(*engine::CreateNode("DerbyCamera")->AddComponent<DerbyCameraManager>()) { RunFrame(); }

    static DerbyHitInfoData Result(HitResult result, engine::Vec3 velocity = engine::Vec3(0.0f)) {
        DerbyHitInfoData hit;
        hit.hitResult = result;
        hit.hitVelocity = velocity;
        return hit;
    }

    /// How often each view is entered over `trials` home runs of this hit velocity.
    std::map<DerbyCameraState, int> ViewsOfHomeRuns(engine::Vec3 velocity, int trials) {
        std::map<DerbyCameraState, int> views;
        const DerbyHitInfoData hit = Result(HitResult::HomeRun, velocity);
        for (int trial = 0; trial < trials; ++trial) {
            camera.SetCameraPositionForBallTrajectory(nullptr);
            camera.SetCameraPositionForBallTrajectory(&hit);
            ++views[camera.CurrentState()];
        }
        return views;
    }

    DerbyCameraManager& camera;
};

TEST_F(DerbyCameraViews, AHomeRunTowardsFirstIsWatchedFromTheFirstViewAndAnyOtherFromOneOfTheLastThree) {
    EXPECT_EQ(ViewsOfHomeRuns(engine::Vec3(30.0f, 10.0f, 20.0f), 50),
              (std::map<DerbyCameraState, int>{{PositionOne, 50}}));

    constexpr int kTrials = 300;
    const auto views = ViewsOfHomeRuns(engine::Vec3(20.0f, 10.0f, 30.0f), kTrials);
    EXPECT_EQ(views.size(), 3u) << "only the third, fourth and fifth views";
    for (const DerbyCameraState view : {PositionThree, PositionFour, PositionFive}) {
        ASSERT_TRUE(views.contains(view));
        EXPECT_GT(views.at(view), kTrials / 5) << "each about a third of the time";
    }
}

TEST_F(DerbyCameraViews, AStrikeGoesBackToBattingAndAResultOfNothingLeavesTheViewAsItIs) {
    const DerbyHitInfoData homeRun = Result(HitResult::HomeRun, engine::Vec3(30.0f, 10.0f, 20.0f));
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

}  // namespace
}  // namespace game
