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
    for (GenericCameraConstants* record : std::initializer_list<GenericCameraConstants*>{&fielding, &noDoubter}) {
        record->SetFieldOfView(30.0f);
        for (const float refused : {0.0f, 180.0f, -5.0f}) {
            record->SetFieldOfView(refused);
            EXPECT_EQ(record->FieldOfView(), 30.0f) << refused;
        }
        record->SetFieldOfView(179.9f);
        EXPECT_EQ(record->FieldOfView(), 179.9f);
    }
    adjustable.SetFieldOfView(0.0f);
    EXPECT_EQ(adjustable.FieldOfView(), 23.0f);
}

TEST(ShotConstants, ResettingKeepsWhatTheDefaultsDoNotName) {
    FieldingCameraConstants fielding;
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
}

TEST(ShotConstants, AFieldingShotMovesOffTheLineBetweenTwoAnglesAndNotAtAllWhenTheyAreEqual) {
    SharedFieldingCameraConstants shared;
    shared.maxOffsetFromLine = 5.0f;
    shared.minAngleForOffsetFromLine = 25.0f;
    shared.maxAngleForOffsetFromLine = 45.0f;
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
    for (const float angle : {0.0f, 30.0f}) {
        const engine::Vec3 shift = VirtualCameraSelector::LineShift(shared, toRightField, angle);
        EXPECT_TRUE(std::isfinite(shift.x) && std::isfinite(shift.z)) << angle;
        EXPECT_EQ(shift, engine::kZero) << angle;
    }
}

}  // namespace
}  // namespace game
