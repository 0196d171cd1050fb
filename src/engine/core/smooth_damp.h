#pragma once

#include <limits>

#include "engine/core/math.h"

namespace engine {

/// What a step of `SmoothDamp` works out from its smooth time and length alone, for a follower that takes steps of
/// the same length with the same smooth time frame after frame: the exponential is then worked out once.
class SmoothDampStep {
public:
    /// For no step: `IsFor` is always false.
    SmoothDampStep() = default;
    SmoothDampStep(float smoothTime, float deltaTime);

    bool IsFor(float smoothTime, float deltaTime) const {
        return smoothTime == _givenSmoothTime && deltaTime == _deltaTime;
    }

    float SmoothTime() const { return _smoothTime; }
    float DeltaTime() const { return _deltaTime; }
    float Frequency() const { return _frequency; }
    float Decay() const { return _decay; }

private:
    float _givenSmoothTime = std::numeric_limits<float>::quiet_NaN();
    float _smoothTime = 0.0f;
    float _deltaTime = std::numeric_limits<float>::quiet_NaN();
    float _frequency = 0.0f;
    float _decay = 0.0f;
};

/// The same as the `SmoothDamp` of that smooth time and length, bit for bit.
Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, const SmoothDampStep& step,
                float maxSpeed = kInfinity);

}  // namespace engine
