#include "game/camera/shot_constants.h"

#include <gtest/gtest.h>

#include <initializer_list>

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

}  // namespace
}  // namespace game
