#pragma once

#include "engine/core/data/enum.h"
#include "engine/scene/component.h"

namespace game {

/// The weights with which a character turns towards what it looks at.
class LookAtParameters {
    ENGINE_DESCRIBED(LookAtParameters);

public:
    float LookAtGlobalWeight() const { return _lookAtGlobalWeight; }
    void SetLookAtGlobalWeight(float weight) { _lookAtGlobalWeight = weight; }
    float LookAtBodyWeight() const { return _lookAtBodyWeight; }
    float LookAtHeadWeight() const { return _lookAtHeadWeight; }
    float LookAtEyeWeight() const { return _lookAtEyeWeight; }
    float LookAtRestraint() const { return _lookAtRestraint; }

private:
    float _lookAtGlobalWeight = 1.0f;
    float _lookAtBodyWeight = 0.2f;
    float _lookAtHeadWeight = 0.8f;
    float _lookAtEyeWeight = 1.0f;
    float _lookAtRestraint = 0.5f;
};

/// The tuning of a character's head tracking: its limits, and a set of weights for each situation.
class PlayerCommon : public engine::Component {
    ENGINE_DESCRIBED(PlayerCommon);

public:
    ENGINE_NESTED_ENUM(eLookAtParameters, Default, FielderIdle, FielderRunning, RunnerRunning, RunnerBatting);

    void SetLookAtParams(eLookAtParameters parameters) { _current = parameters; }
    /// Each set keeps its own global weight between uses.
    LookAtParameters& CurrentParams();

    float MinHeadTrackDistSqr() const { return _minHeadTrackDistSqr; }
    /// Degrees.
    float MaxHeadTrackAngle() const { return _maxHeadTrackAngle; }
    float LookThreshold() const { return _lookThreshold; }
    /// Change of the global weight in a second.
    float LookSpeed() const { return _lookSpeed; }
    float SmoothTime() const { return _smoothTime; }

    LookAtParameters Default;
    LookAtParameters FielderIdle;
    LookAtParameters FielderRunning;
    LookAtParameters RunnerRunning;

private:
    float _minHeadTrackDistSqr = 0.1f;
    float _maxHeadTrackAngle = 85.0f;
    float _lookThreshold = 0.0f;
    float _lookSpeed = 1.0f;
    float _smoothTime = 1.0f;
    eLookAtParameters _current = eLookAtParameters::Default;
};

}  // namespace game
