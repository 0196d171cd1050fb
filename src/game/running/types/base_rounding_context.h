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
    float MinDistToTakeDouble() const { return _minDistToTakeDouble; }
    void SetMinDistToTakeDouble(float value) { _minDistToTakeDouble = value; }
    float MaxDistToTakeDouble() const { return _maxDistToTakeDouble; }
    void SetMaxDistToTakeDouble(float value) { _maxDistToTakeDouble = value; }
    float SmoothingDistance() const { return _smoothingDistance; }
    void SetSmoothingDistance(float value) { _smoothingDistance = value; }
    float SmoothingFactor() const { return _smoothingFactor; }
    void SetSmoothingFactor(float value) { _smoothingFactor = value; }

private:
    // Each value is read and set through the property of its name; the asset's data sets them, these defaults stand
    // for what it leaves out.

    /// Metres into foul ground of the control point for rounding first base.
    float _firstBaseCurvCtrlMag = 5.0f;
    /// Metres short of first base of that control point.
    float _firstBaseCurveCtrlDist = 2.0f;
    /// Metres short of second base of the control point of the first leg.
    float _secondBaseCurveCtrlDist = 2.0f;
    /// Metres: the x of the control point of the first leg to third base.
    float _thirdBaseCurveCtrlDist = 2.0f;
    /// Metres outside the line of the control points for second, third and home.
    float _followingBaseCurvCtrlMag = 4.0f;
    /// The share of the base path that may still be left when the runner is told to take the base after the next.
    float _minDistToTakeDouble = 0.5f;
    /// Not read by the match.
    float _maxDistToTakeDouble = 0.9f;
    /// Metres: a curve that starts nearer its base than this gets a control point that shrinks with the distance.
    float _smoothingDistance = 6.0f;
    /// The divisor of that distance.
    float _smoothingFactor = 4.0f;
};

}  // namespace game
