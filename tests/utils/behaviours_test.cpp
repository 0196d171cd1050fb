/*
 * Tests behaviours that move, turn, scale or remove their node, by building small scenes and
 * running them for a number of seconds or frames. Time adds up within a test, so a check depends
 * on all the runs before it and changing one of them shifts the later expectations.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/data/registry.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"
#include "utils/behaviours/followers.h"
#include "utils/behaviours/rotators.h"
#include "utils/behaviours/self_removal.h"
#include "utils/math/vector_tools.h"

namespace utils {
namespace {

class Behaviours : public EngineTest {
protected:
    ~Behaviours() override { Stop(); }

    // In degrees, with 90 for a node that has not been turned. A test has to set swinger before
    // calling this.
    float UpAngle() const { return VectorTools::GetAbsoluteAngle_XY(swinger->GetNode().Up()); }

    Rotator_Clamped* swinger = nullptr;
};

TEST_F(Behaviours, AFollowerStopsAtItsDistanceAndMovesOnlyAlongTheAxesItFollows) {
    engine::Node* target = engine::CreateNode("target");
    target->SetPosition({2.5f, 0, 0});
    Follow* follower = engine::CreateNode("follower")->AddComponent<Follow>();
    follower->mo_Target = target;
    // With the target at 2.5, a distance of 2 puts the stopping point at 0.5.
    follower->mf_FollowDistance = 2.0f;
    Follow* still = engine::CreateNode("still")->AddComponent<Follow>();
    still->mo_Target = target;
    // With no axis left to follow, this node has to stay at the origin where it was made.
    still->mb_FollowX = still->mb_FollowY = still->mb_FollowZ = false;

    RunSeconds(1.0f);
    const float early = follower->GetNode().Position().x;
    // After a second the follower is on its way but not there yet: it approaches gradually and
    // does not jump.
    EXPECT_GT(early, 0.1f);
    EXPECT_LT(early, 0.5f);
    RunSeconds(30.0f);
    EXPECT_NEAR(follower->GetNode().Position().x, 0.5f, 1e-3f);
    EXPECT_LE(follower->GetNode().Position().x, 0.5f);
    EXPECT_EQ(still->GetNode().Position(), engine::kZero);
}

TEST_F(Behaviours, AClampedRotatorTurnsEachWayToItsTargetsAndWaitsAtEach) {
    swinger = engine::CreateNode("swinger")->AddComponent<Rotator_Clamped>();
    const engine::Reflected fields = engine::Reflected::Of(*swinger);
    // The three lists belong together by index: first to 0 at 45 a second with a wait of 1 second,
    // then to 90 at -45 with a wait of 2.
    fields.FindField("mtf_Angles").Set(std::vector<float>{0, 90});
    fields.FindField("mtf_Speeds").Set(std::vector<float>{45, -45});
    fields.FindField("mtf_WaitTimes").Set(std::vector<float>{1, 2});
    ASSERT_NEAR(UpAngle(), 90.0f, 1e-3f);

    // Up from 90 the long way round to 360, six seconds at 45 a second.
    RunSeconds(1.0f);
    EXPECT_NEAR(UpAngle(), 135.0f, 2.0f);
    RunSeconds(2.0f);
    EXPECT_NEAR(UpAngle(), 225.0f, 2.0f);
    RunSeconds(3.5f);
    // After 6.5 seconds the swinger waits at its first target. The direction is compared because
    // the angle there may read as 0 or as 360.
    EXPECT_NEAR(engine::Dot(swinger->GetNode().Up(), engine::kRight), 1.0f, 1e-5f);
    // After a second's wait, down from 360 to 90, again the long way.
    RunSeconds(1.5f);
    // Eight seconds in all: the way back began at 7, and one second has taken 45 from 360.
    EXPECT_NEAR(UpAngle(), 315.0f, 2.0f);
    RunSeconds(5.5f);
    EXPECT_NEAR(UpAngle(), 90.0f, 1e-3f);
    RunSeconds(1.0f);
    EXPECT_NEAR(UpAngle(), 90.0f, 1e-3f);
    // Two seconds there, and the round begins again.
    RunSeconds(1.5f);
    // Sixteen seconds in all: the second wait ended at 15, and one second at 45 leads from 90 to
    // 135.
    EXPECT_NEAR(UpAngle(), 135.0f, 4.0f);
}

TEST_F(Behaviours, AScalerClampsItsShareAndRemovalsTakeTheirNodeAwayOnlyOnceTheirConditionHolds) {
    Scaler* scaler = engine::CreateNode("scaler")->AddComponent<Scaler>();
    scaler->SetStartScale({1, 1, 1});
    scaler->SetEndScale({3, 5, 1});
    // A share of 1.5 is cut to 1 and gives the end scale. At 0.5 the scale lies midway: (1 + 3) /
    // 2 = 2 and (1 + 5) / 2 = 3.
    scaler->SetPercent(1.5f);
    EXPECT_EQ(scaler->Percent(), 1.0f);
    EXPECT_EQ(scaler->GetNode().LocalScale(), engine::Vec3(3, 5, 1));
    scaler->SetPercent(0.5f);
    EXPECT_EQ(scaler->GetNode().LocalScale(), engine::Vec3(2, 3, 1));

    // A Ref turns false once its node is destroyed, which a plain pointer could not show.
    engine::Ref<engine::Node> lonely = engine::CreateNode("lonely");
    lonely->AddComponent<AutoDestructWhenNoChildren>();
    engine::Ref<engine::Node> parent = engine::CreateNode("parent");
    parent->AddComponent<AutoDestructWhenNoChildren>();
    engine::Ref<engine::Node> child = engine::CreateNode("child", parent);
    engine::Ref<engine::Node> fuse = engine::CreateNode("fuse");
    SelfDestructSwitch* fuseSwitch = fuse->AddComponent<SelfDestructSwitch>();

    RunFrames(2);
    EXPECT_FALSE(lonely) << "made without children, it goes in its first frame";
    EXPECT_TRUE(parent);
    EXPECT_TRUE(fuse);

    // Takes away the parent's only child, which is what its component waits for. The fuse goes
    // only because its switch is called.
    engine::Destroy(child.Get());
    fuseSwitch->SelfDestruct();
    RunFrames(2);
    EXPECT_FALSE(parent);
    EXPECT_FALSE(fuse);
}

}  // namespace
}  // namespace utils
