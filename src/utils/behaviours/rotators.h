#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "utils/misc/timers.h"

namespace utils {

/// Spins its node about the vertical, also while the game flow is paused.
class Rotate : public engine::Component {
public:
    void OnFixedUpdate() override;

private:
    ENGINE_DESCRIBED(Rotate);

    /// Degrees per fixed step.
    float speed = 0.0f;
    float yRotataion = 0.0f;
};

/// Spins its node about one of its own axes.
class Rotator : public engine::Component {
public:
    engine::Node& GetTransform() const { return GetNode(); }

    void OnFixedUpdate() override;

private:
    ENGINE_DESCRIBED(Rotator);

    engine::Vec3 mv3_RotationAxis = engine::kForward;
    /// Degrees per second.
    float mf_RotationSpeed = -5.0f;
};

/// Swings its node's up direction in the xy plane from one angle to the next, and waits at each.
class Rotator_Clamped : public Rotator {
public:
    void OnFixedUpdate() override {}
    void OnUpdate() override;

private:
    ENGINE_DESCRIBED(Rotator_Clamped);

    std::size_t mi_CurrentTargetAngleIndex = 0;
    /// One entry each for every target. A speed's sign says which way to turn.
    std::vector<float> mtf_Angles;
    std::vector<float> mtf_Speeds;
    std::vector<float> mtf_WaitTimes;
    Timer mo_WaitTimer;
};

/// Sets its node's scale between two values.
class Scaler : public engine::Component {
public:
    float Percent() const { return _percent; }
    void SetPercent(float percent);
    engine::Vec3 StartScale() const { return _startScale; }
    void SetStartScale(engine::Vec3 scale);
    engine::Vec3 EndScale() const { return _endScale; }
    void SetEndScale(engine::Vec3 scale);
    void Refresh() { GetNode().SetLocalScale(engine::Lerp(_startScale, _endScale, _percent)); }

private:
    ENGINE_DESCRIBED(Scaler);

    float _percent = 0.0f;
    engine::Vec3 _startScale = engine::kZero;
    engine::Vec3 _endScale = engine::kZero;
};

}  // namespace utils
