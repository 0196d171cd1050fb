#pragma once

#include "engine/core/angle_limit.h"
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
    /// The weight of the whole look, 0 to 1; the only one that changes as the game runs.
    float _lookAtGlobalWeight = 1.0f;
    /// The body's share of the look.
    float _lookAtBodyWeight = 0.2f;
    /// The head's share.
    float _lookAtHeadWeight = 0.8f;
    /// The eyes' share.
    float _lookAtEyeWeight = 1.0f;
    /// How far the look may turn, as a share of half a turn.
    float _lookAtRestraint = 0.5f;
};

/// The tuning of a character's head tracking: its limits, and a set of weights for each situation.
class PlayerCommon : public engine::Component {
    ENGINE_DESCRIBED(PlayerCommon);

public:
    ENGINE_NESTED_ENUM(eLookAtParameters, Default, FielderIdle, FielderRunning, RunnerRunning, RunnerBatting);

    void SetLookAtParams(eLookAtParameters parameters) { _current = parameters; }
    /// Each set keeps its own global weight between uses. Here in the header, as every figure asks in every frame.
    LookAtParameters& CurrentParams() {
        switch (_current) {
            case eLookAtParameters::FielderIdle:
                return FielderIdle;
            case eLookAtParameters::FielderRunning:
                return FielderRunning;
            case eLookAtParameters::RunnerRunning:
                return RunnerRunning;
            default:
                return Default;
        }
    }

    float MinHeadTrackDistSqr() const { return _minHeadTrackDistSqr; }
    /// Degrees.
    float MaxHeadTrackAngle() const { return _maxHeadTrackAngle; }
    /// The same angle, kept for the tests of every frame.
    const engine::AngleLimit& HeadTrackLimit() const {
        if (_headTrackLimit.Degrees() != _maxHeadTrackAngle) {
            _headTrackLimit = engine::AngleLimit(_maxHeadTrackAngle);
        }
        return _headTrackLimit;
    }
    float LookThreshold() const { return _lookThreshold; }
    /// Change of the global weight in a second.
    float LookSpeed() const { return _lookSpeed; }
    float SmoothTime() const { return _smoothTime; }

    LookAtParameters Default;
    LookAtParameters FielderIdle;
    LookAtParameters FielderRunning;
    LookAtParameters RunnerRunning;

private:
    /// Square metres: a target at most this square of a distance away along the ground is not tracked.
    float _minHeadTrackDistSqr = 0.1f;
    /// Degrees: the head tracks only targets within this angle of the chest's forward.
    float _maxHeadTrackAngle = 85.0f;
    /// How far in front of the character a target must be to be tracked.
    float _lookThreshold = 0.0f;
    /// The change of a set's global weight in a second.
    float _lookSpeed = 1.0f;
    /// How long the followed point takes to catch up with the target.
    float _smoothTime = 1.0f;
    eLookAtParameters _current = eLookAtParameters::Default;
    /// Made again whenever the angle it was made from has been changed.
    mutable engine::AngleLimit _headTrackLimit{_maxHeadTrackAngle};
};

}  // namespace game
