#pragma once

#include <vector>

#include "engine/animation/easing.h"
#include "engine/core/data/described.h"

namespace engine {

/// A value at a time, and how a curve arrives there from the key before.
struct Keyframe {
    enum class Approach { Eased, Step, Tangents };

    float time = 0.0f;
    float value = 0.0f;
    eEase ease = eEase::Linear;
    Approach approach = Approach::Eased;
    float inTangent = 0.0f;  ///< Slopes in units a second.
    float outTangent = 0.0f;
};

/// A function of time given by keys; it holds its end values outside them, and is 0 without any.
///
/// In content it is a list of keys: `[time, value]` (straight), `[time, value, "EaseOutCubic"]`,
/// `[time, value, "Step"]` or `[time, value, inTangent, outTangent]`.
class Curve {
public:
    Curve() = default;
    explicit Curve(std::vector<Keyframe> keys);

    static Curve Constant(float value);
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);

    void ReadJson(const Json& json, ReadContext& context);
    Json ToJson() const;

    /// Keys stay ordered by time.
    void Add(const Keyframe& key);

    float Evaluate(float time) const;
    float EndTime() const { return _keys.empty() ? 0.0f : _keys.back().time; }
    const std::vector<Keyframe>& Keys() const { return _keys; }

private:
    std::vector<Keyframe> _keys;
};

}  // namespace engine
