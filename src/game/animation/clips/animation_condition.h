#pragma once

#include <string>

#include "engine/core/data/described.h"
#include "engine/core/data/enum.h"

namespace game {

/// One of the conditions under which the animator enters a clip.
class AnimationCondition {
    ENGINE_DESCRIBED(AnimationCondition);

public:
    ENGINE_NESTED_ENUM(eConditionMode, None, If, IfNot, Greater, Less, Equals, NotEqual);

    AnimationCondition() = default;
    AnimationCondition(eConditionMode mode, std::string parameter, int threshold);
    AnimationCondition(eConditionMode mode, std::string parameter, float threshold);

    const std::string& Parameter() const { return _parameter; }
    void SetParameter(std::string parameter);
    int ParameterHash() const { return _parameterHash; }

    /// Reading the threshold of the other kind logs an error.
    int IntThreshold() const;
    float FloatThreshold() const;
    void SetIntThreshold(int threshold) { _intThreshold = threshold; }
    void SetFloatThreshold(float threshold) { _floatThreshold = threshold; }

    bool EvaluateInt(int value) const;
    bool EvaluateFloat(float value) const;

    bool operator==(const AnimationCondition& other) const;
    int GetHashCode() const;
    std::string ToString() const;

    /// How the parameter is compared with the threshold.
    eConditionMode Mode = eConditionMode::None;
    /// Whether the parameter is a whole number.
    bool IsInt = false;
    /// Whether it is a fraction.
    bool IsFloat = false;

private:
    std::string _parameter;
    int _parameterHash = 0;
    /// The threshold of a whole-number parameter.
    int _intThreshold = 0;
    /// The threshold of a fractional one.
    float _floatThreshold = 0.0f;
};

}  // namespace game
