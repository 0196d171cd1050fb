#pragma once

#include "engine/animation/curve.h"
#include "engine/core/lifetime/ref.h"
#include "engine/scene/component.h"

namespace game {

class Runner;

/// Predicts how far a runner drifts on while he plants a foot and turns round.
class ChangeDirectionCurve : public engine::Component {
    ENGINE_DESCRIBED(ChangeDirectionCurve);

public:
    /// False unless he is turning, and still will be after `time`.
    bool CanGetRunnerPositionAtTime(float time, engine::Vec2& position) const;

    void OnStart() override;

private:
    /// The share of the greatest drift, over the turn's normalised time.
    engine::Curve _changeDirDisplacementCurve;
    /// The greatest sideways drift of a runner who turns back.
    float _maxDisplacementUnits = 0.6f;
    engine::Ref<Runner> _runner;
    float _maxCurveTime = 0.0f;
};

}  // namespace game
