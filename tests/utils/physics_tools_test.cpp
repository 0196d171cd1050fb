/*
 * Checks launch speeds, collision impulses, angle conversions and fixed-step moves against values
 * worked out by hand. The first tests call pure functions with plain numbers. The moves need a
 * live scene, so their fixture puts an actor and a rigid body on one node and each test makes its
 * calls directly. No physics step runs between those calls: the test sees the velocity or position
 * that the call itself has set.
 */
#include "utils/math/physics_tools.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/time/clocks.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/scene/kelm_game_object.h"
#include "support/engine_test.h"
#include "utils/math/quaternion_tools.h"

namespace utils {
namespace {

using engine::Quat;
using engine::Vec3;

// Compares component by component, so a failure names the axis that is off. A tolerance of 0 asks
// for exact equality.
void ExpectNear(Vec3 found, Vec3 expected, float tolerance) {
    EXPECT_NEAR(found.x, expected.x, tolerance);
    EXPECT_NEAR(found.y, expected.y, tolerance);
    EXPECT_NEAR(found.z, expected.z, tolerance);
}

TEST(PhysicsTools, ALobRisesToItsApexAndComesDownOnTheTarget) {
    // As high above the target as above the start: as long up as down, 1.0102 s each way.
    ExpectNear(PhysicsTools::GetLaunchSpeed(engine::kZero, {10, 0, 0}, 5, 9.8f), {4.949f, 9.899f, 0}, 1e-3f);
    // From a mound 2 m up, the rise is shorter than the fall; the flight's length is covered all the same.
    const Vec3 launch = PhysicsTools::GetLaunchSpeed({0, 2, 0}, {0, 0, 8}, 5, 9.8f);
    // The rise ends when gravity has used up the vertical speed. The apex is measured from the
    // target: 5 m above it is 3 m above the mound, which is what the rise must come to.
    const float timeUp = launch.y / 9.8f;
    const float timeDown = std::sqrt(2.0f * 5.0f / 9.8f);
    EXPECT_NEAR(timeUp * timeUp * 9.8f / 2.0f, 3.0f, 1e-4f);
    EXPECT_NEAR(launch.z * (timeUp + timeDown), 8.0f, 1e-4f);
    EXPECT_EQ(launch.x, 0.0f);
}

TEST(PhysicsTools, AnImmovableBodyLeavesTheWholeImpulseToTheOther) {
    const engine::Vec2 normal(0, 2);
    const engine::Vec2 velocity(3, -4);
    // (e + 1) (v . n) / (n . n k): 1.5 * 8 / (4 * 0.5)
    EXPECT_FLOAT_EQ(PhysicsTools::GetImpulseMagnitude(2, 0, normal, velocity, 0.5f), 6.0f);
    // A mass of zero or below counts as immovable and adds nothing to the sum of inverse masses,
    // in either position. Two masses of 2 add up to 1 instead of 0.5, which halves the impulse to
    // 3.
    EXPECT_FLOAT_EQ(PhysicsTools::GetImpulseMagnitude(-1, 2, normal, velocity, 0.5f), 6.0f);
    EXPECT_FLOAT_EQ(PhysicsTools::GetImpulseMagnitude(2, 2, normal, velocity, 0.5f), 3.0f);
}

TEST(QuaternionTools, EulerAnglesTurnRollThenPitchThenYaw) {
    // The three-number form takes yaw, pitch, roll, while the vector form holds pitch in x, yaw in
    // y and roll in z. That is why 30, 20, 10 comes back as {20, 30, 10}.
    const Quat turned = QuaternionTools::Vector3ToQuaternion(30, 20, 10);
    EXPECT_NEAR(turned.x, 0.18931f, 1e-5f);
    EXPECT_NEAR(turned.y, 0.23930f, 1e-5f);
    EXPECT_NEAR(turned.z, 0.03813f, 1e-5f);
    EXPECT_NEAR(turned.w, 0.95155f, 1e-5f);
    ExpectNear(QuaternionTools::QuaternionToVector3(turned), {20, 30, 10}, 1e-3f);

    const Quat quarterAboutUp = engine::AngleAxis(90, engine::kUp);
    const Quat fromAngles = QuaternionTools::Vector3ToQuaternion(Vec3(0, 90, 0));
    // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1.
    EXPECT_NEAR(std::abs(glm::dot(fromAngles, quarterAboutUp)), 1.0f, 1e-6f);
    ExpectNear(QuaternionTools::QuaternionToVector3(quarterAboutUp), {0, 90, 0}, 1e-4f);
    ExpectNear(QuaternionTools::QuaternionToVector3(engine::kNoRotation), engine::kZero, 0);
}

TEST(QuaternionTools, NormalizedAnglesKeepAFullTurnAndDropWholeNegativeTurns) {
    struct Case {
        float angle;
        float expected;
    };
    for (const auto [angle, expected] : {Case{-30, 330}, {720, 360}, {360, 360}, {0, 0}, {725, 5}, {-360, 0}}) {
        const float normalized = QuaternionTools::NormalizeAngle(angle);
        EXPECT_EQ(normalized, expected) << angle;
        // Negative zero compares equal to 0, so only the sign bit shows that -360 gives a plain 0.
        EXPECT_FALSE(std::signbit(normalized)) << angle;
    }
}

class FixedMoves : public EngineTest {
protected:
    FixedMoves() {
        engine::Node* node = engine::CreateNode("runner");
        actor = node->AddComponent<framework::Kelm_GameObject>();
        body = node->AddComponent<engine::RigidBody>();
        // Without gravity, the moves alone decide the body's velocity.
        body->SetUseGravity(false);
    }
    ~FixedMoves() override { Stop(); }

    framework::Kelm_GameObject* actor = nullptr;
    engine::RigidBody* body = nullptr;
};

TEST_F(FixedMoves, TheActorHeadsForItsTargetSlowsOverTheLastTwoStepsAndStopsThere) {
    const float step = engine::Time::FixedDelta();
    body->SetVelocity({0, 3, 7});

    EXPECT_FALSE(PhysicsTools::FixedMoveToMoveTarget(*actor, *body, {10, 0, 0}, 5, 0.1f));
    ExpectNear(body->Velocity(), {5, 0, 0}, 1e-5f);
    ExpectNear(actor->GetNode().Forward(), engine::kRight, 1e-5f);

    // Less than two steps away: half of what is left goes in this step.
    const float near = step * 5 * 1.5f;
    EXPECT_FALSE(PhysicsTools::FixedMoveToMoveTarget(*actor, *body, {0, 0, -near}, 5, 0.01f, false));
    ExpectNear(body->Velocity(), {0, 0, -near * 0.5f / step}, 1e-4f);
    ExpectNear(actor->GetNode().Forward(), engine::kRight, 1e-5f);

    // The target is 0.05 away, within the tolerance of 0.1, so the move reports arrival and clears
    // the velocity.
    EXPECT_TRUE(PhysicsTools::FixedMoveToMoveTarget(*actor, *body, {0.05f, 0, 0}, 5, 0.1f));
    EXPECT_EQ(body->Velocity(), engine::kZero);
}

TEST_F(FixedMoves, OnTheGroundTheBodyKeepsItsVerticalSpeed) {
    body->SetVelocity({1, -2, 0});
    // The target's height of 30 plays no part: x and z are set towards it and the fall of -2
    // stays.
    EXPECT_FALSE(PhysicsTools::FixedMoveToMoveTarget_XZ(*actor, *body, {0, 30, 10}, 4, 0.1f));
    ExpectNear(body->Velocity(), {0, -2, 4}, 1e-5f);
}

TEST_F(FixedMoves, WithoutABodyTheActorIsMovedByOneStep) {
    const float step = engine::Time::FixedDelta();
    EXPECT_FALSE(PhysicsTools::FixedMoveToMoveTarget(*actor, {0, 0, 10}, 6, 0.1f));
    ExpectNear(actor->GetPosition(), {0, 0, 6 * step}, 1e-6f);
    EXPECT_TRUE(PhysicsTools::FixedMoveToMoveTarget(*actor, {0, 0, 6 * step}, 6, 0.1f));
    ExpectNear(actor->GetPosition(), {0, 0, 6 * step}, 1e-6f);
}

}  // namespace
}  // namespace utils
