#pragma once

#include "engine/assets/asset.h"

namespace game {

/// The shape of the curve on which a runner rounds a base, and when he may take the extra one.
class BaseRoundingContext : public engine::Asset {
    ENGINE_DESCRIBED(BaseRoundingContext);

public:
    float FirstBaseCurveCtrlMag() const { return _firstBaseCurvCtrlMag; }
    void SetFirstBaseCurveCtrlMag(float value) { _firstBaseCurvCtrlMag = value; }
    float FirstBaseCurveCtrlDist() const { return _firstBaseCurveCtrlDist; }
    void SetFirstBaseCurveCtrlDist(float value) { _firstBaseCurveCtrlDist = value; }
    float SecondBaseCurveCtrlDist() const { return _secondBaseCurveCtrlDist; }
    void SetSecondBaseCurveCtrlDist(float value) { _secondBaseCurveCtrlDist = value; }
    float ThirdBaseCurveCtrlDist() const { return _thirdBaseCurveCtrlDist; }
    void SetThirdBaseCurveCtrlDist(float value) { _thirdBaseCurveCtrlDist = value; }
    float FollowingBaseCurveCtrlMag() const { return _followingBaseCurvCtrlMag; }
    void SetFollowingBaseCurveCtrlMag(float value) { _followingBaseCurvCtrlMag = value; }
    /// The share of the base path that may still be left when the runner starts to swing out.
    float MinDistToTakeDouble() const { return _minDistToTakeDouble; }
    void SetMinDistToTakeDouble(float value) { _minDistToTakeDouble = value; }
    float MaxDistToTakeDouble() const { return _maxDistToTakeDouble; }
    void SetMaxDistToTakeDouble(float value) { _maxDistToTakeDouble = value; }
    float SmoothingDistance() const { return _smoothingDistance; }
    void SetSmoothingDistance(float value) { _smoothingDistance = value; }
    float SmoothingFactor() const { return _smoothingFactor; }
    void SetSmoothingFactor(float value) { _smoothingFactor = value; }

private:
    float _firstBaseCurvCtrlMag = 5.0f;
    float _firstBaseCurveCtrlDist = 2.0f;
    float _secondBaseCurveCtrlDist = 2.0f;
    float _thirdBaseCurveCtrlDist = 2.0f;
    float _followingBaseCurvCtrlMag = 4.0f;
    float _minDistToTakeDouble = 0.5f;
    float _maxDistToTakeDouble = 0.9f;
    float _smoothingDistance = 6.0f;
    float _smoothingFactor = 4.0f;
};

}  // namespace game
