/*
 * Tests an animator parameter's value against a stored threshold, whole or fractional, in the way
 * the mode asks. The constructors set the flag for the threshold's kind; the getters, equality,
 * hash and text go by it, while the caller chooses the matching Evaluate method. A mismatch is
 * logged but not refused.
 */
#include "game/animation/clips/animation_condition.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/hash.h"
#include "engine/core/log.h"

namespace game {
namespace {

template <class Number>
bool MeetsThreshold(AnimationCondition::eConditionMode mode, Number value, Number threshold) {
    using enum AnimationCondition::eConditionMode;
    switch (mode) {
        case Greater:
            return value > threshold;
        case Less:
            return value < threshold;
        case Equals:
            return value == threshold;
        case NotEqual:
            return value != threshold;
        // None, If and IfNot compare no numbers, so a condition with one of these modes is never
        // met here.
        default:
            return false;
    }
}

}  // namespace

ENGINE_TYPE(AnimationCondition) {
    ENGINE_FIELD(Mode);
    // Registered through its setter, so that a name assigned this way gets its hash as well.
    type.Property("Parameter", &AnimationCondition::Parameter, &AnimationCondition::SetParameter);
    ENGINE_FIELD(IsInt);
    ENGINE_FIELD(IsFloat);
    ENGINE_FIELD(_intThreshold);
    ENGINE_FIELD(_floatThreshold);
}

AnimationCondition::AnimationCondition(eConditionMode mode, std::string parameter, int threshold)
    : Mode(mode), IsInt(true), _intThreshold(threshold) {
    SetParameter(std::move(parameter));
}

AnimationCondition::AnimationCondition(eConditionMode mode, std::string parameter, float threshold)
    : Mode(mode), IsFloat(true), _floatThreshold(threshold) {
    SetParameter(std::move(parameter));
}

void AnimationCondition::SetParameter(std::string parameter) {
    _parameter = std::move(parameter);
    _parameterHash = engine::NameHash(_parameter);
}

int AnimationCondition::IntThreshold() const {
    if (IsFloat) {
        engine::LogError("Getting IntThreshold for an AnimationCondition that is IsFloat!");
    }
    return _intThreshold;
}

float AnimationCondition::FloatThreshold() const {
    if (IsInt) {
        engine::LogError("Getting FloatThreshold for an AnimationCondition that is IsInt!");
    }
    return _floatThreshold;
}

bool AnimationCondition::EvaluateInt(int value) const {
    // On a fractional condition this logs an error, then still compares with the whole-number
    // threshold, which is 0 unless it was set.
    return MeetsThreshold(Mode, value, IntThreshold());
}

bool AnimationCondition::EvaluateFloat(float value) const {
    // The comparison is exact, with no tolerance: 0.3 does not equal 0.30001.
    if (Mode == eConditionMode::Equals) {
        engine::LogWarning("Doing float equality test for AnimationCondition parameter!");
    } else if (Mode == eConditionMode::NotEqual) {
        engine::LogWarning("Doing float non-equality test for AnimationCondition parameter!");
    }
    return MeetsThreshold(Mode, value, FloatThreshold());
}

bool AnimationCondition::operator==(const AnimationCondition& other) const {
    // A condition of neither kind is reported, then compared by its whole-number threshold.
    if (!IsInt && !IsFloat) {
        engine::LogError("Do not know how to test for equality in AnimationCondition.");
    }
    if (Mode != other.Mode || _parameter != other._parameter) {
        return false;
    }
    return IsFloat ? _floatThreshold == other._floatThreshold : _intThreshold == other._intThreshold;
}

int AnimationCondition::GetHashCode() const {
    if (!IsInt && !IsFloat) {
        engine::LogError("Do not know how to generate hashcode with a value in AnimationCondition.");
    }
    // Conditions of one kind that compare equal get the same hash. Fractions lose their decimals
    // here, so thresholds 1.2 and 1.7 under the same mode and name share a hash, and only
    // operator== tells them apart.
    return engine::ToInt(Mode) ^ _parameterHash ^ (IsFloat ? engine::TruncateToInt(_floatThreshold) : _intThreshold);
}

std::string AnimationCondition::ToString() const {
    if (IsInt) {
        return fmt::format("Condition: {} {} {}", Mode, _parameter, _intThreshold);
    }
    if (IsFloat) {
        return fmt::format("Condition: {} {} {}", Mode, _parameter, _floatThreshold);
    }
    return fmt::format("Condition: {} {} WARNING: Unknown value for threshold!", Mode, _parameter);
}

}  // namespace game
