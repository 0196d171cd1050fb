/*
 * Pins down the numbers that the camera records start with, which values their setters refuse, and
 * what a reset restores. It then checks two calculations built on them: the rotation of the
 * adjustable pose and the sideways shift of a fielding shot. The tests share no fixture; each
 * builds its own records, so a changed value cannot reach another test.
 */
#include "game/camera/shot_constants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "game/camera/virtual_camera_selector.h"

namespace game {
namespace {

TEST(ShotConstants, AFieldOfViewOutsideAnOpenHalfTurnKeepsThePreviousOne) {
    FieldingCameraConstants fielding;
    NoDoubterCameraConstants noDoubter;
    AdjustableCameraConstants adjustable;
    // The list type is spelled out because pointers to two different classes give no common type
    // to deduce. Both records are then driven through their shared base.
    for (GenericCameraConstants* record : std::initializer_list<GenericCameraConstants*>{&fielding, &noDoubter}) {
        // 30 differs from the default of 20, so a refused value that fell back to the default
        // would be noticed.
        record->SetFieldOfView(30.0f);
        // Both ends of the range are refused as well as a value below it, while 179.9 further down
        // is accepted.
        for (const float refused : {0.0f, 180.0f, -5.0f}) {
            record->SetFieldOfView(refused);
            EXPECT_EQ(record->FieldOfView(), 30.0f) << refused;
        }
        record->SetFieldOfView(179.9f);
        EXPECT_EQ(record->FieldOfView(), 179.9f);
    }
    adjustable.SetFieldOfView(0.0f);
    // The adjustable record has had no earlier setting here, so what it keeps is its starting
    // value.
    EXPECT_EQ(adjustable.FieldOfView(), 23.0f);
}

TEST(ShotConstants, ResettingKeepsWhatTheDefaultsDoNotName) {
    FieldingCameraConstants fielding;
    // Both values are moved off their defaults of 0.1 and 59.2. After the reset the distance is
    // back and the near plane is not, so a reset is not the same as building a new record.
    fielding.SetNearClippingPlaneDistance(0.3f);
    fielding.SetHorizontalDistance(10.0f);
    fielding.ResetConstantsToDefaults();
    EXPECT_EQ(fielding.NearClippingPlaneDistance(), 0.3f);
    EXPECT_EQ(fielding.HorizontalDistance(), 59.2f);
    NoDoubterCameraConstants noDoubter;
    noDoubter.SetCameraTilt(12.0f);
    noDoubter.ResetConstantsToDefaults();
    EXPECT_EQ(noDoubter.CameraTilt(), 12.0f);

    const AdjustableCameraConstants batting;
    EXPECT_EQ(batting.RotationX(), 14.48f);
    EXPECT_EQ(batting.RotationY(), 45.0f);

    // Only the thresholds that choose a shot come back; the sideways shift is the asset's alone.
    SharedFieldingCameraConstants shared;
    shared.InfieldHitThreshold = 30.0f;
    shared.MaxFieldingCameraAngle = 50.0f;
    shared.maxOffsetFromLine = 4.0f;
    // All four fields now differ from their defaults, so the checks below can tell a restored
    // field from one the reset left alone.
    shared.BaseFocusFOV = 12.0f;
    shared.ResetConstantsToDefaults();
    EXPECT_EQ(shared.InfieldHitThreshold, 45.0f);
    EXPECT_EQ(shared.MaxFieldingCameraAngle, 70.0f);
    EXPECT_EQ(shared.maxOffsetFromLine, 4.0f);
    EXPECT_EQ(shared.BaseFocusFOV, 12.0f);
}

// What each record holds when its asset names nothing.
TEST(ShotConstants, EachRecordStartsFromItsDefaults) {
    const FieldingCameraConstants fielding;
    const NoDoubterCameraConstants noDoubter;
    // One row per plain number, with a name that is printed on failure. Exact comparison works
    // because nothing is computed on the way.
    const struct {
        const char* record;
        float value;
        float expected;
    } cases[] = {
        {"fielding field of view", fielding.FieldOfView(), 20.0f},
        {"fielding distance", fielding.HorizontalDistance(), 59.2f},
        {"fielding height", fielding.VerticalDistance(), 41.5f},
        {"fielding near plane", fielding.NearClippingPlaneDistance(), 0.1f},
        {"no-doubter field of view", noDoubter.FieldOfView(), 20.0f},
        {"no-doubter distance", noDoubter.HorizontalDistance(), 59.2f},
        {"no-doubter height", noDoubter.VerticalDistance(), 41.5f},
        {"no-doubter orientation", noDoubter.OrientationXZ(), 0.0f},
        {"no-doubter fade", noDoubter.FadeDuration(), 1.0f},
        {"no-doubter tilt", noDoubter.CameraTilt(), 0.0f},
    };
    for (const auto& [record, value, expected] : cases) {
        EXPECT_EQ(value, expected) << record;
    }
    // This orientation is a vector, unlike the single number in the no-doubter record, so it
    // cannot go in the table. It is the unit vector at 45 degrees between x and z, about 0.707 in
    // each.
    EXPECT_EQ(fielding.OrientationXZ(), engine::Vec3(std::sqrt(0.5f), 0.0f, std::sqrt(0.5f)));

    const SharedFieldingCameraConstants shared;
    EXPECT_EQ(shared.TransitionSpeed, 0.05f);
    EXPECT_EQ(shared.MaxFieldingCameraAngle, 70.0f);
    EXPECT_EQ(shared.MaximumBackwardsTravel, 2.0f);
    EXPECT_EQ(shared.FoulPopupMaximumBackwardsTravel, 7.0f);
    EXPECT_EQ(shared.InfieldHitThreshold, 45.0f);
    EXPECT_EQ(shared.maxOffsetFromLine, 0.0f);

    const SharedNoDoubterCameraConstants homeRun;
    EXPECT_EQ(homeRun.NoDoubterThreshold(), 8.0f);
    EXPECT_EQ(homeRun.CutToFieldingCameraDistance(), 65.0f);
    EXPECT_EQ(homeRun.DistanceLimitFromFoulPoleForNoDoubterCamera(), 2.5f);
    // The record nested inside starts with the same distance as one that stands alone.
    EXPECT_EQ(homeRun.NoDoubterCamera().HorizontalDistance(), 59.2f);
    EXPECT_TRUE(homeRun.StationaryFieldCameras.empty());
    EXPECT_EQ(homeRun.Elasticity, 1.3f);
    EXPECT_EQ(homeRun.BallTargetVerticalViewportOffset, 0.5f);
    EXPECT_EQ(homeRun.FramingOffset, 2.0f);
    EXPECT_EQ(homeRun.LHBatterCamDistOnHitsToLF, 1.0f);

    const StationaryCameraConstants stationary;
    EXPECT_EQ(stationary.Position, engine::kZero);
    EXPECT_TRUE(stationary.Enabled);
    EXPECT_EQ(stationary.FieldOfView, 23.0f);

    const AdjustableCameraConstants adjustable;
    EXPECT_EQ(adjustable.Position(), engine::Vec3(-8.084f, 5.044f, -8.084f));
    EXPECT_EQ(adjustable.FieldOfView(), 23.0f);

    // Not const like the others, because its setter is tried too. Its field of view starts at 0,
    // and a refused 180 leaves it there until 35 is accepted.
    HomeRunSequenceCameraConstants sequence;
    EXPECT_EQ(sequence.FieldOfView(), 0.0f);
    EXPECT_EQ(sequence.PositionXYZ(), engine::kZero);
    EXPECT_EQ(sequence.RotationXYZ(), engine::kZero);
    sequence.SetFieldOfView(180.0f);
    EXPECT_EQ(sequence.FieldOfView(), 0.0f);
    sequence.SetFieldOfView(35.0f);
    EXPECT_EQ(sequence.FieldOfView(), 35.0f);
}

// The free pose turns 14.48 degrees about x (down) and then 45 about y: it looks from behind the plate, between
// the first and third base lines, a little down at the field.
TEST(ShotConstants, TheFreePoseTurnsAboutXThenAboutY) {
    AdjustableCameraConstants adjustable;
    // Turning the z axis by the pose gives the direction the camera looks in.
    const engine::Vec3 forward = adjustable.Orienation() * engine::Vec3(0.0f, 0.0f, 1.0f);
    const float down = glm::radians(14.48f);
    // With 14.48 degrees down this is about (0.685, -0.250, 0.685). The second turn is about the
    // upright axis and so leaves the height alone. Turning about y first would give a y of about
    // -0.177 instead, which is how the check tells the two orders apart.
    const engine::Vec3 expected(std::cos(down) * std::sqrt(0.5f), -std::sin(down), std::cos(down) * std::sqrt(0.5f));
    EXPECT_NEAR(forward.x, expected.x, 1e-5f);
    EXPECT_NEAR(forward.y, expected.y, 1e-5f);
    EXPECT_NEAR(forward.z, expected.z, 1e-5f);

    // The opposite sign swings the view across the z axis to negative x, and a zero turn about x
    // makes it level.
    adjustable.SetRotationY(-45.0f);
    adjustable.SetRotationX(0.0f);
    const engine::Vec3 level = adjustable.Orienation() * engine::Vec3(0.0f, 0.0f, 1.0f);
    EXPECT_NEAR(level.x, -std::sqrt(0.5f), 1e-5f);
    EXPECT_NEAR(level.y, 0.0f, 1e-5f);
    EXPECT_NEAR(level.z, std::sqrt(0.5f), 1e-5f);
}

TEST(ShotConstants, AFieldingShotMovesOffTheLineBetweenTwoAnglesAndNotAtAllWhenTheyAreEqual) {
    SharedFieldingCameraConstants shared;
    // With these settings the shift grows from 0 at 25 degrees to 5 at 45 and stays there beyond.
    // At 35 degrees it is halfway, (35 - 25) / (45 - 25) * 5 = 2.5.
    shared.maxOffsetFromLine = 5.0f;
    shared.minAngleForOffsetFromLine = 25.0f;
    shared.maxAngleForOffsetFromLine = 45.0f;
    // The larger component decides the axis: a heading mostly along x is shifted along z, and one
    // mostly along z is shifted along x. Neither vector has unit length, yet the full shift is
    // exactly 5, so the heading's length does not scale it.
    const engine::Vec3 toLeftField(0.2f, 0.0f, 1.0f);
    const engine::Vec3 toRightField(1.0f, 0.0f, 0.2f);
    const struct {
        engine::Vec3 heading;
        float angle;
        engine::Vec3 shift;
    } plays[] = {
        {toRightField, 10.0f, engine::kZero},
        {toRightField, 35.0f, engine::Vec3(0.0f, 0.0f, 2.5f)},
        {toRightField, 80.0f, engine::Vec3(0.0f, 0.0f, 5.0f)},
        {toLeftField, 45.0f, engine::Vec3(5.0f, 0.0f, 0.0f)},
    };
    for (const auto& play : plays) {
        EXPECT_EQ(VirtualCameraSelector::LineShift(shared, play.heading, play.angle), play.shift) << play.angle;
    }

    // As the tuning ships by default: both angles 0.
    shared.minAngleForOffsetFromLine = shared.maxAngleForOffsetFromLine = 0.0f;
    // A plain ramp would divide by zero here, as 0 / 0 for the first angle and 30 / 0 for the
    // second. The largest offset is still 5, so the zero shift comes from the equal angles alone.
    for (const float angle : {0.0f, 30.0f}) {
        const engine::Vec3 shift = VirtualCameraSelector::LineShift(shared, toRightField, angle);
        EXPECT_TRUE(std::isfinite(shift.x) && std::isfinite(shift.z)) << angle;
        EXPECT_EQ(shift, engine::kZero) << angle;
    }
}

}  // namespace
}  // namespace game
