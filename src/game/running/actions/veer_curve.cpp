/*
 * Describes the path to a base as a quadratic Bezier curve over time. The constructor moves the
 * points into a frame around the base's runner position, turned by the base's axis, and divides
 * the length by the speed to get the duration. GetPosition turns a time into a share of that
 * duration, evaluates the curve and goes back to field coordinates.
 */
#include "game/running/actions/veer_curve.h"

#include "game/fielding/base.h"
#include "game/fielding/shortcuts.h"
#include "game/running/types/base_rounding_context.h"

namespace game {

VeerCurve::VeerCurve(bool firstCurve, engine::Vec2 startPoint, const Base& targetBase, float moveSpeed, float startTime,
                     const BaseRoundingContext& shape)
    : _firstCurve(firstCurve),
      _startTime(startTime),
      _origin(Ground(targetBase.RunnerPosition())),
      _axisRot(2.0f * engine::kPi - GetAxisRotation(targetBase)) {
    _p0 = Turned(startPoint - _origin, _axisRot);
    _p1 = Turned(GetVeerCtrlPt(targetBase, engine::Distance(startPoint, _origin), shape) - _origin, _axisRot);
    // The time the whole curve takes: a length of 30 at a speed of 7.5 gives 4 seconds.
    _timeResFact = ArcLength(_p0, _p1, _p2) / moveSpeed;
}

engine::Vec2 VeerCurve::Turned(engine::Vec2 point, float angle) {
    return {xPrime(point.x, point.y, angle), zPrime(point.x, point.y, angle)};
}

float VeerCurve::GetAxisRotation(const Base& base) {
    switch (base.BaseType()) {
        case eBaseType::ke_FirstBase:
        case eBaseType::ke_ThirdBase:
            return engine::kPi / 2.0f;
        case eBaseType::ke_HomePlate:
            return engine::kPi;
        default:
            return 0.0f;
    }
}

engine::Vec2 VeerCurve::GetVeerCtrlPt(const Base& targetBase, float distFromBase,
                                      const BaseRoundingContext& shape) const {
    const float fullSwing = shape.FollowingBaseCurveCtrlMag();
    // The nearer to the base he starts, the less he swings out.
    const auto swing = [&](float full) {
        // With a smoothing distance of 20 and a factor of 4, a start 12 away swings out by 3, and
        // one 25 away by the full amount. At or below the smoothing distance the full amount has
        // no influence.
        return distFromBase > shape.SmoothingDistance() ? full : distFromBase / shape.SmoothingFactor();
    };
    const engine::Vec2 center = Ground(targetBase.GetCenterOfBase());
    switch (targetBase.BaseType()) {
        case eBaseType::ke_FirstBase:
            return {center.x - shape.FirstBaseCurveCtrlDist(), -swing(shape.FirstBaseCurveCtrlMag())};
        case eBaseType::ke_SecondBase:
            // A later curve starts at the base before, so it takes the full swing without
            // smoothing and puts the control point halfway along the other axis.
            return _firstCurve ? center + engine::Vec2(swing(fullSwing), -shape.SecondBaseCurveCtrlDist())
                               : engine::Vec2(center.x + fullSwing, center.y * 0.5f);
        case eBaseType::ke_ThirdBase:
            return _firstCurve ? engine::Vec2(shape.ThirdBaseCurveCtrlDist(), center.y + swing(fullSwing))
                               : engine::Vec2(center.x * 0.5f, center.y + fullSwing);
        case eBaseType::ke_HomePlate:
            return {-swing(fullSwing), Base::PositionThirdBase.z * 0.5f};
        default:
            return center;
    }
}

float VeerCurve::ArcLength(engine::Vec2 start, engine::Vec2 control, engine::Vec2 end) {
    const engine::Vec2 bend = start - 2.0f * control + end;
    const engine::Vec2 launch = 2.0f * (control - start);
    // The squared speed along the curve is a*u*u + b*u + c, with u from 0 to 1; the length is the
    // integral of its root.
    const double a = 4.0 * engine::Dot(bend, bend);
    const double b = 4.0 * engine::Dot(bend, launch);
    const double c = engine::Dot(launch, launch);
    // Both speeds are held doubled, as the closed form below uses them.
    const double endSpeed = 2.0 * std::sqrt(a + b + c);
    const double startSpeed = 2.0 * std::sqrt(c);
    // This is zero when the control point is the midpoint, as with (0,0), (1,0) and (2,0). The
    // divisions by it then give no finite number, and the straight distance of 2 is returned.
    const double rootA = std::sqrt(a);
    const double cubed = 2.0 * a * rootA;
    const double logarithm = std::log((2.0 * rootA + b / rootA + endSpeed) / (b / rootA + startSpeed));
    const double length =
        (cubed * endSpeed + rootA * b * (endSpeed - startSpeed) + (4.0 * c * a - b * b) * logarithm) / (4.0 * cubed);
    // The closed form has no value when the three points lie on one line.
    return std::isfinite(length) ? static_cast<float>(length) : engine::Distance(start, end);
}

engine::Vec2 VeerCurve::GetPosition(float time) const {
    // With a start at 10 and a duration of 4, time 11 gives 0.25. A duration of zero gives the end
    // of the curve. The share is not limited, so a later time runs on past the end; VeerAroundBase
    // caps the time it asks for.
    const float u = _timeResFact > 0.0f ? (time - _startTime) / _timeResFact : 1.0f;
    // The three weights add up to 1: at 0.25 they are 0.5625, 0.375 and 0.0625.
    return _origin + Turned((1.0f - u) * (1.0f - u) * _p0 + 2.0f * u * (1.0f - u) * _p1 + u * u * _p2, -_axisRot);
}

}  // namespace game
