/*
 * Checks the targets that tell a camera where to look: a transform, a weighted mean of other
 * targets, the active player and the ball. Each target answers Valid and Position, and several
 * expectations read Position while Valid is false, so it has to give an answer then too. The mean
 * is tested on bare nodes, while the player, ball and virtual camera tests need a running match
 * and share its model. Player changes are raised directly on the model's events, without any ball
 * being thrown.
 */
#include "game/camera/camera_targets.h"

#include <memory>

#include "engine/camera/virtual_camera.h"
#include "engine/scene/scene.h"
#include "game/ball/vozazezi.h"
#include "game/fielding/fielder.h"
#include "game/match/ball_game_model.h"
#include "game/match/scoring/records/base_type.h"
#include "game/running/runner.h"
#include "probe/harness/full_match.h"
#include "support/engine_test.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

using engine::Vec3;

class CameraTargetsTest : public EngineTest {
protected:
    static std::shared_ptr<TransformCameraTarget> At(Vec3 position) {
        engine::Node* node = engine::CreateNode("Target");
        node->SetPosition(position);
        return std::make_shared<TransformCameraTarget>(node);
    }
};

TEST_F(CameraTargetsTest, AWeightedMeanLeavesOutATargetThatHasGoneAndWithNoneLeftIsNoTarget) {
    WeightedMeanCameraTarget mean;
    EXPECT_FALSE(mean.Valid());
    // An empty mean has no weight to divide by and answers with the origin.
    EXPECT_EQ(mean.Position(), Vec3(0.0f));

    engine::Node* fielder = engine::CreateNode("Fielder");
    fielder->SetPosition({10.0f, 0.0f, 0.0f});
    mean.Add(std::make_shared<TransformCameraTarget>(fielder), 1.0f);
    mean.Add(At({0.0f, 0.0f, 10.0f}), 3.0f);
    // The weights add up to 4, so x = 10 * 1 / 4 = 2.5 and z = 10 * 3 / 4 = 7.5.
    EXPECT_EQ(mean.Position(), Vec3(2.5f, 0.0f, 7.5f));

    // A member that has gone adds neither its place nor its weight.
    engine::Destroy(fielder);
    RunFrame();
    EXPECT_TRUE(mean.Valid());
    // Only the second member counts now: 10 * 3 / 3 = 10. Had the lost weight stayed in the
    // divisor, z would still be 7.5.
    EXPECT_EQ(mean.Position(), Vec3(0.0f, 0.0f, 10.0f));
}

TEST_F(CameraTargetsTest, AWeightedMeanGivesThePlainSumWhenTheWeightsCancel) {
    struct Case {
        const char* name;
        float secondWeight;
        bool removeFirst;
        Vec3 expected;
    };
    for (const Case& c : {Case{"a mean", 3.0f, false, {2.5f, 0.0f, 7.5f}},
                          Case{"weights that cancel", -1.0f, false, {10.0f, 0.0f, -10.0f}},
                          Case{"one member taken out", 3.0f, true, {0.0f, 0.0f, 10.0f}}}) {
        SCOPED_TRACE(c.name);
        WeightedMeanCameraTarget mean;
        const std::shared_ptr<TransformCameraTarget> first = At({10.0f, 0.0f, 0.0f});
        mean.Add(first, 1.0f);
        mean.Add(At({0.0f, 0.0f, 10.0f}), c.secondWeight);
        if (c.removeFirst) {
            // Remove is given the same shared pointer that was passed to Add, which is why the
            // test keeps hold of it.
            mean.Remove(first);
        }
        EXPECT_TRUE(mean.Valid());
        EXPECT_EQ(mean.Position(), c.expected);
    }
}

/// A match of one device with its first batter up.
class CameraTargetsInAMatch : public ScenarioTest {
protected:
    // The model belongs to the match and is only referred to here. The constructor returns once a
    // batter is up, so tests can use CurrentBatter without checking for null.
    CameraTargetsInAMatch() : model(probe::EnterFullMatch(*this, {.innings = 9})) {
        RunUntil([this] { return model.CurrentBatter() != nullptr; }, "a batter", 120 * probe::kFramesPerSecond);
    }

    // The result of GetFielder is dereferenced unchecked, so the position asked for must be
    // filled.
    Fielder& FielderAt(eDefensePosition position) const { return *model.GetFielder(position); }

    BallGameModel& model;
};

TEST_F(CameraTargetsInAMatch, TheActivePlayerIsTheReceiverOfTheLastThrowUntilSomeoneCatchesTheBall) {
    Fielder& catcher = FielderAt(eDefensePosition::ke_Catcher);
    Fielder& shortstop = FielderAt(eDefensePosition::ke_Shortstop);
    // The target follows the model's events from its construction on, and has nobody to watch
    // until the first one arrives.
    ActivePlayerCameraTarget target(model);
    EXPECT_FALSE(target.Valid());

    model.OnBallThrownAttempt.Raise(&catcher, &shortstop, eThrowType::OutAttempt, 1.0f);
    EXPECT_TRUE(target.Valid());
    // The receiver is watched from the moment of the throw, before any catch.
    EXPECT_EQ(target.Position(), shortstop.GetNode().Position());

    model.OnBallCaught.Raise(&catcher);
    EXPECT_EQ(target.Position(), catcher.GetNode().Position());

    // A throw to nobody leaves nobody to watch.
    model.OnBallThrownAttempt.Raise(&catcher, nullptr, eThrowType::OutAttempt, 1.0f);
    EXPECT_FALSE(target.Valid());
    EXPECT_EQ(target.Position(), Vec3(0.0f));

    // The throw to nobody has just left the target empty. If it still listened after Destroy, the
    // catch raised next would make it valid again.
    target.Destroy();
    model.OnBallCaught.Raise(&shortstop);
    EXPECT_FALSE(target.Valid());
}

TEST_F(CameraTargetsInAMatch, TheBallTargetIsTheGroundUnderTheBallAndGoesWhenTheBallLeavesThePark) {
    Vozazezi& ball = *model.Vozazezi();
    const BallCameraTarget target(&ball);
    const Vec3 ballAt = ball.GetPosition();
    EXPECT_TRUE(target.Valid());
    // Only x and z come from the ball. The height is a constant, so the target does not rise and
    // fall with a fly ball.
    EXPECT_EQ(target.Position(), Vec3(ballAt.x, Vozazezi::kIndicatorHeight, ballAt.z));

    ball.SetOutside(true);
    EXPECT_FALSE(target.Valid());
    // Leaving the park changes Valid alone; the position can still be read and stays the same.
    EXPECT_EQ(target.Position(), Vec3(ballAt.x, Vozazezi::kIndicatorHeight, ballAt.z));
    ball.SetOutside(false);
}

TEST_F(CameraTargetsInAMatch, AVirtualCameraIsAimedByItsNameWheneverItHasNothingToLookAt) {
    // These nodes are looked up once, before the loop. Its six cases run two frames each, so the
    // same batter and pitcher must still be in place 12 frames later.
    engine::Node* ball = &model.Vozazezi()->GetNode();
    engine::Node* batter = &model.CurrentBatter()->GetNode();
    engine::Node* pitcher = &FielderAt(eDefensePosition::ke_Pitcher).GetNode();
    struct Case {
        const char* name;
        engine::Node* follow;
        engine::Node* lookAt;
    };
    // The node's name alone decides the outcome. NoDoubterCam watches the ball without following
    // it, IntroCam follows the batter while looking at the pitcher, and BullpenCam is given
    // neither.
    for (const Case& c : {Case{"FielderCam", ball, ball}, Case{"FoulCam", ball, ball}, Case{"FlyBallCam", ball, ball},
                          Case{"NoDoubterCam", nullptr, ball}, Case{"IntroCam", batter, pitcher},
                          Case{"BullpenCam", nullptr, nullptr}}) {
        SCOPED_TRACE(c.name);
        engine::Node* node = engine::CreateNode(c.name);
        engine::VirtualCamera* camera = node->AddComponent<engine::VirtualCamera>();
        // The assigner works on the virtual camera of its own node and fills both fields within
        // one frame.
        node->AddComponent<VirtualCameraTargetAssigner>();
        RunFrame();
        EXPECT_EQ(camera->follow.Get(), c.follow);
        EXPECT_EQ(camera->lookAt.Get(), c.lookAt);

        // Losing what it looks at makes it ask again on the next frame.
        camera->follow = nullptr;
        camera->lookAt = nullptr;
        RunFrame();
        EXPECT_EQ(camera->follow.Get(), c.follow);
        EXPECT_EQ(camera->lookAt.Get(), c.lookAt);
        engine::Destroy(node);
    }
}

}  // namespace
}  // namespace game
