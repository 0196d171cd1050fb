/*
 * Checks the arithmetic of a ball's flight, of throws, of bounces and of spin tuning against
 * results worked out by hand, with no scene or match running. The flight tests share a fixture
 * that builds a trajectory from a launch velocity, spin, drag and starting point, then query the
 * finished object. The throw tests call static solvers and put their answer back into the equation
 * of motion. The surface and spin tests walk tables of cases through lookups, so a new surface or
 * kind of hit needs its own row to be covered.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "engine/core/data/enum.h"
#include "engine/core/math.h"
#include "game/ball/ball_constants.h"
#include "game/ball/hit/hit_records.h"
#include "game/ball/trajectory/dynamic_ballistic_trajectory.h"
#include "game/ball/trajectory/field_surface.h"
#include "game/ball/trajectory/i_trajectory.h"
#include "game/ball/types/ball_enums.h"
#include "game/ball/types/ball_physics_context.h"
#include "game/ball/types/hit_constants.h"
#include "game/ball/types/sim_math_constants.h"
#include "game/data/players/hit_type.h"

namespace game {

namespace {

constexpr float kSpeed = 20.0f;
constexpr float kBackspin = 2.0f;

// Compares component by component within 1e-4. A failure is reported at these lines and not at the
// caller's, so look for the test's name in the output.
void ExpectNear(engine::Vec3 actual, engine::Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class Flight : public testing::Test {
protected:
    // Spin is read by component: y is backspin, negative for topspin, and z is the sideways pull.
    // What a test leaves out is zero, so each one names just the effects that it examines.
    DynamicBallisticTrajectory Launch(engine::Vec3 velocity, engine::Vec3 spin = engine::kZero, float drag = 0.0f,
                                      engine::Vec3 from = engine::kZero) const {
        return {from, velocity, spin, drag, _constants};
    }

    // Side spin 1, lift 0.1, reverse 0.2.
    BallConstants _constants;
};

TEST_F(Flight, WithoutSpinOrDragItIsTheParabolaInVacuum) {
    const DynamicBallisticTrajectory flight = Launch({10.0f, 10.0f, 0.0f});
    ExpectNear(flight.Acceleration(), {0.0f, kBallGravity, 0.0f});
    ExpectNear(flight.GetPositionAtTime(1.0f, false), {10.0f, 10.0f + kBallGravity / 2.0f, 0.0f});
    // The peak is v² / 2g above the launch, with the climb of 10 giving the 100; the launch height
    // is zero here and adds nothing.
    EXPECT_NEAR(flight.GetMaxHeight(), 100.0f / (2.0f * -kBallGravity), 1e-3f);
}

TEST_F(Flight, DragAndSideSpinAreAConstantSidewaysPull) {
    const DynamicBallisticTrajectory flight = Launch({kSpeed, 5.0f, 10.0f}, {0.0f, 0.0f, 3.0f}, 0.05f);
    // Drag is the launch velocity times the factor, fixed for the whole flight: x gets -20 * 0.05
    // = -1, and z gets 3 - 10 * 0.05 = 2.5. Gravity alone acts on y, although the launch climbs at
    // 5.
    ExpectNear(flight.Acceleration(), {-kSpeed * 0.05f, kBallGravity, 3.0f - 10.0f * 0.05f});
    // The launch itself is left alone by everything but backspin.
    ExpectNear(flight.StartVelocity(), {kSpeed, 5.0f, 10.0f});
    // The ground velocity is never zero as a whole: x runs out after 20 / 1 = 20 s, but z only
    // grows from 10.
    EXPECT_EQ(flight.TimeAtVelocityZero(), kNever);
}

TEST_F(Flight, BackspinLiftsAFlatLaunchAndHoldsBackASteepOne) {
    // A flat launch has steepness 0 and takes the full lift: 20 * 2 * 0.1 = 4 upwards, with
    // nothing held back.
    ExpectNear(Launch({kSpeed, 0.0f, 0.0f}, {0.0f, kBackspin, 0.0f}).StartVelocity(),
               {kSpeed, kSpeed * kBackspin * 0.1f, 0.0f});
    ExpectNear(Launch({0.0f, kSpeed, 0.0f}, {0.0f, kBackspin, 0.0f}).StartVelocity(), {0.0f, kSpeed, 0.0f});

    // Steepness is the climb's share of the speed, here 0.707 at 45 degrees. Lift shrinks to 20 *
    // 2 * 0.293 * 0.1 = 1.17, and the reverse takes 0.707 * 2 * 0.2 * 20 = 5.66 off the horizontal
    // 14.14.
    const float half = kSpeed * SimMathConstants::kOneOverSqrtTwo;
    const float steepness = SimMathConstants::kOneOverSqrtTwo;
    ExpectNear(
        Launch({half, half, 0.0f}, {0.0f, kBackspin, 0.0f}).StartVelocity(),
        {half - steepness * kBackspin * 0.2f * kSpeed, half + kSpeed * kBackspin * (1.0f - steepness) * 0.1f, 0.0f});

    // Topspin changes nothing at the launch.
    ExpectNear(Launch({kSpeed, 0.0f, 0.0f}, {0.0f, -kBackspin, 0.0f}).StartVelocity(), {kSpeed, 0.0f, 0.0f});
}

TEST_F(Flight, TheBallNeverSinksIntoTheGroundUnlessAskedForTheRawParabola) {
    const DynamicBallisticTrajectory flight = Launch({5.0f, 5.0f, 0.0f}, engine::kZero, 0.0f, {0.0f, 0.5f, 0.0f});
    // With the flag set the height is held at the ball's radius, the centre of a ball resting on
    // the ground; without it the same moment lies below ground.
    EXPECT_EQ(flight.GetPositionAtTime(3.0f, true).y, kBallRadius);
    EXPECT_LT(flight.GetPositionAtTime(3.0f, false).y, 0.0f);

    float takeOff = 0.0f;
    float landing = 0.0f;
    // The return value counts the solutions. From height zero the ball is at that height at the
    // launch and again after 2 * 5 / g.
    ASSERT_EQ(Launch({5.0f, 5.0f, 0.0f}).Solve(0.0f, takeOff, landing, eAxisType::Y_AXIS), 2u);
    EXPECT_NEAR(takeOff, 0.0f, 1e-5f);
    EXPECT_NEAR(landing, 10.0f / -kBallGravity, 1e-4f);
}

TEST_F(Flight, AStillBallCoversNoDistance) {
    // Starts at a value other than zero, to show that the failing call still writes its output.
    float time = 1.0f;
    EXPECT_FALSE(Launch(engine::kZero).Solve(10.0f, time));
    EXPECT_EQ(time, 0.0f);
}

TEST_F(Flight, TheHeightAboveAGroundPointIsTakenWhenTheBallFirstPassesIt) {
    // Drag turns the ball back in the end, so it passes x = 10 twice, at 2 - √2 s and 2 + √2 s: the first time is the
    // one that it flies.
    const DynamicBallisticTrajectory flight = Launch({kSpeed, 8.0f, 1.0f}, engine::kZero, 0.5f, {0.0f, 1.0f, 0.0f});
    // Along x the ball follows 20t - 5t², as drag pulls at 20 * 0.5 = 10. Setting that to 10 gives
    // t² - 4t + 2 = 0, whose smaller root is about 0.586 s. By then z has reached 0.5, so the
    // point lies on the ground track.
    const float passing = 2.0f - std::sqrt(2.0f);
    EXPECT_NEAR(flight.GetBallHeightAtXZ({10.0f, 0.5f}),
                1.0f + 8.0f * passing + 0.5f * kBallGravity * passing * passing, 1e-4f);
    // A point behind the launch is answered with the launch's height.
    EXPECT_EQ(flight.GetBallHeightAtXZ({-5.0f, 0.0f}), 1.0f);
}

TEST(Throw, ATargetOutOfReachIsThrownAtTheAngleLimit) {
    constexpr float kLimitDegrees = 40.0f;
    EXPECT_NEAR(DynamicBallisticTrajectory::GetLaunchAngle(200.0f, 0.0f, kBallGravity, 20.0f, kLimitDegrees),
                kLimitDegrees * 0.017453292f, 1e-6f);

    // Within reach it takes the flatter of the two arcs, and the throw arrives.
    const engine::Vec3 from{0.0f, 1.8f, 0.0f};
    const engine::Vec3 to{30.0f, 1.2f, 10.0f};
    const engine::Vec3 velocity = DynamicBallisticTrajectory::GetLaunchVelocity(from, to, 30.0f, kBallGravity, 45.0f);
    EXPECT_NEAR(engine::Length(velocity), 30.0f, 1e-3f);
    const float flightTime = std::hypot(to.x, to.z) / std::hypot(velocity.x, velocity.z);
    EXPECT_NEAR(from.y + velocity.y * flightTime + 0.5f * kBallGravity * flightTime * flightTime, to.y, 1e-2f);
    // Climbing at 45 degrees would mean about 21.2, so a smaller value tells the flat arc from
    // both the high one and the angle limit.
    EXPECT_LT(velocity.y, 30.0f * std::sin(0.25f * 3.14159265f));
}

TEST(Throw, AGivenGroundSpeedArrivesAtTheTargetsHeightAndAHeightCapLowersOnlyTheClimb) {
    const engine::Vec3 from{0.0f, 1.8f, 0.0f};
    const engine::Vec3 to{24.0f, 1.0f, 18.0f};
    const engine::Vec2 ground{16.0f, 12.0f};
    const engine::Vec3 velocity = DynamicBallisticTrajectory::GetLaunchVelocity(from, to, ground, kBallGravity);
    EXPECT_EQ(velocity.x, ground.x);
    EXPECT_EQ(velocity.z, ground.y);
    // The target is hypot(24, 18) = 30 m away and the ground speed is hypot(16, 12) = 20, so the
    // climb is the one unknown left to solve.
    const float flightTime = 30.0f / 20.0f;
    EXPECT_NEAR(from.y + velocity.y * flightTime + 0.5f * kBallGravity * flightTime * flightTime, to.y, 1e-4f);

    const engine::Vec3 capped =
        DynamicBallisticTrajectory::LimitToMaximumHeight({3.0f, 20.0f, 4.0f}, kBallGravity, 5.0f);
    // The climb that peaks exactly at the cap is sqrt(2gh). The ground velocity stays as it was,
    // so a capped throw is flatter and not merely slower.
    ExpectNear(capped, {3.0f, std::sqrt(2.0f * 5.0f * -kBallGravity), 4.0f});
    ExpectNear(DynamicBallisticTrajectory::LimitToMaximumHeight({3.0f, 2.0f, 4.0f}, kBallGravity, 5.0f),
               {3.0f, 2.0f, 4.0f});
}

TEST(Surfaces, EachSurfaceAnswersWithItsOwnRestitution) {
    const BallPhysicsContext physics;
    struct Case {
        SurfaceType surface;
        float vertical;
        float horizontal;
    };
    // Redslag shares the dirt's values and the net those of the pole, while a surface of no known
    // kind falls back to 0.8 both ways.
    const Case cases[] = {
        {SurfaceType::Grass, physics.GrassVRestitution(), physics.GrassHRestitution()},
        {SurfaceType::Dirt, physics.DirtVRestitution(), physics.DirtHRestitution()},
        {SurfaceType::Redslag, physics.DirtVRestitution(), physics.DirtHRestitution()},
        {SurfaceType::FoulPole, physics._foulPoleVRestitution, physics._foulPoleHRestitution},
        {SurfaceType::FoulPoleNet, physics._foulPoleVRestitution, physics._foulPoleHRestitution},
        {SurfaceType::Tarp, physics._tarpVRestitution, physics._tarpHRestitution},
        {SurfaceType::None, 0.8f, 0.8f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(physics.GetVRestitutionBySurfaceType(c.surface), c.vertical) << static_cast<int>(c.surface);
        EXPECT_EQ(physics.GetHRestitutionBySurfaceType(c.surface), c.horizontal) << static_cast<int>(c.surface);
    }
}

TEST(Surfaces, AColliderIsKnownByItsExactTagAndTheBullpenIsGrass) {
    const std::pair<const char*, SurfaceType> cases[] = {
        {"FieldDirt", SurfaceType::Dirt},     {"FieldGrass", SurfaceType::Grass},
        {"FieldBullpen", SurfaceType::Grass}, {"FieldRedSlag", SurfaceType::Redslag},
        {"fielddirt", SurfaceType::None},     {"FieldDirt ", SurfaceType::None},
        {"Untagged", SurfaceType::None},      {"", SurfaceType::None},
    };
    for (const auto& [tag, surface] : cases) {
        EXPECT_EQ(FieldSurface::GetContactSurfaceByTag(tag), surface) << '"' << tag << '"';
    }
}

TEST(Surfaces, AGrazingBounceKeepsMoreOfItsClimbThanASteepOne) {
    const BallConstants constants;  // incidence weight 0.4
    constexpr float kVertical = 0.5f;
    const engine::Vec3 steep = constants.Rebound({0.0f, 10.0f, 0.0f}, 0.8f, kVertical);
    EXPECT_NEAR(steep.y, 10.0f * kVertical, 1e-4f);

    const engine::Vec3 grazing = constants.Rebound({30.0f, 1.0f, 0.0f}, 0.8f, kVertical);
    const float steepness = 1.0f / std::hypot(30.0f, 1.0f);
    // Steepness is 1 / 30.02 = 0.033, so the ball keeps 0.983 * 0.4 + 0.5 * 0.6 = 0.69 of its
    // climb. Straight down, steepness is 1 and the same formula gives back the plain 0.5.
    EXPECT_NEAR(grazing.y, (1.0f - steepness * (1.0f - kVertical)) * 0.4f + kVertical * 0.6f, 1e-4f);
    EXPECT_NEAR(grazing.x, 24.0f, 1e-4f);
}

// Each kind of hit takes the spin factors of its own record in the hit tuning.
TEST(Spin, EachKindOfHitTakesTheMagnusFactorsOfItsOwnRecord) {
    HitConstants tuning;
    const std::pair<DerbyMagnusEffectMultipliers HitConstants::*, eHitType> records[] = {
        {&HitConstants::BattingSlowGroundBallMagnus, eHitType::SlowGroundBall},
        {&HitConstants::BattingFastGroundBallMagnus, eHitType::FastGroundBall},
        {&HitConstants::BattingLineDriveMagnus, eHitType::LineDrive},
        {&HitConstants::BattingFlyBallMagnus, eHitType::FlyBall},
        {&HitConstants::BattingPopUpMagnus, eHitType::PopUp},
        {&HitConstants::BattingBuntMagnus, eHitType::Bunt},
    };
    for (const auto& [record, type] : records) {
        // Values made from the type's own number differ between records, so a mixed-up record or a
        // swapped pair shows. Quarters and halves are exact in a float, which permits the equality
        // checks below.
        const float n = static_cast<float>(engine::ToInt(type));
        tuning.*record = {.HorizontalMultiplier = n + 0.25f, .VerticalMultiplier = n + 0.5f};
    }
    const MagnusEffectHitTypeMultipliers multipliers(tuning);
    for (const auto& [record, type] : records) {
        const float n = static_cast<float>(engine::ToInt(type));
        EXPECT_EQ(multipliers.Get(type).horizontalMultiplier, n + 0.25f) << engine::ToInt(type);
        EXPECT_EQ(multipliers.Get(type).verticalMultiplier, n + 0.5f) << engine::ToInt(type);
    }
}

}  // namespace

}  // namespace game
