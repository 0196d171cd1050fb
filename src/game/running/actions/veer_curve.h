#pragma once

#include "engine/core/math.h"

namespace game {

class Base;
class BaseRoundingContext;

/// One leg of a run around the bases: a quadratic curve that swings outside the base line on its way to a base.
class VeerCurve {
public:
    /// `firstCurve` is false for a leg that starts at a base that has just been rounded. `shape` is the match's.
    VeerCurve(bool firstCurve, engine::Vec2 startPoint, const Base& targetBase, float moveSpeed, float startTime,
              const BaseRoundingContext& shape);

    /// Beyond its end the parabola goes on.
    engine::Vec2 GetPosition(float time) const;
    float EndTime() const { return _startTime + _timeResFact; }
    engine::Vec2 GetVeerCtrlPt(const Base& targetBase, float distFromBase, const BaseRoundingContext& shape) const;

    /// Radians.
    static float GetAxisRotation(const Base& base);
    static float xPrime(float x, float z, float angle) { return std::cos(angle) * x + std::sin(angle) * z; }
    static float zPrime(float x, float z, float angle) { return std::cos(angle) * z - std::sin(angle) * x; }
    static float ArcLength(engine::Vec2 start, engine::Vec2 control, engine::Vec2 end);

private:
    static engine::Vec2 Turned(engine::Vec2 point, float angle);

    bool _firstCurve;
    float _startTime;
    /// The points are kept in a frame that stands on the target base.
    engine::Vec2 _origin;
    float _axisRot;
    engine::Vec2 _p0{0.0f};
    engine::Vec2 _p1{0.0f};
    engine::Vec2 _p2{0.0f};
    float _timeResFact = 0.0f;
};

}  // namespace game
