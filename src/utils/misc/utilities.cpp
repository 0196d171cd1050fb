/*
 * Implements the non-template helpers: node placement and walks, percent and angle arithmetic,
 * text and byte conversion, and random picks. They keep no state of their own, but the random ones
 * advance the engine's shared play generator, so each call affects later draws.
 */
#include "utils/misc/utilities.h"

#include <fmt/core.h>

#include <cmath>
#include <numeric>
#include <stdexcept>

#include "framework/core/class_name.h"
#include "utils/math/vector_tools.h"

namespace utils {
namespace Utilities {

void AttachObjectToTarget(engine::Node& object, engine::Node& target) {
    object.SetParent(&target);
    object.SetLocalPosition(engine::kZero);
    object.SetLocalRotation(engine::kNoRotation);
}

void CallOnChildGOs(const engine::Node& root, const std::function<void(engine::Node&)>& action) {
    // By index, because the action may add children.
    for (int i = 0; i < root.ChildCount(); ++i) {
        engine::Node& child = root.Child(i);
        action(child);
        // Recursing after the action means that children it adds to this node are visited as well.
        CallOnChildGOs(child, action);
    }
}

float ToClampedPercent(float value, float max) {
    return ToClampedPercent(value, 0.0f, max);
}

float ToClampedPercent(float value, float min, float max) {
    // Needs max to differ from min, or this divides by zero. For 15 between 10 and 20 it gives
    // 0.5.
    return (engine::Clamp(value, min, max) - min) / (max - min);
}

float ToClampedSignedPercent(float value, float min, float max) {
    // The range applies to the magnitude: -15 with 10 to 20 gives -0.5.
    return (value > 0.0f ? 1.0f : -1.0f) * ToClampedPercent(std::abs(value), min, max);
}

float PercentToRange(float percent, float rangeStart, float rangeEnd) {
    return engine::LerpUnclamped(rangeStart, rangeEnd, percent);
}

float MoveToTargetValue(float currentValue, float targetValue, float amount) {
    // The sign of the amount is dropped, so a negative one also moves towards the target.
    return engine::MoveTowards(currentValue, targetValue, std::abs(amount));
}

float MoveToTargetAngle(float currentValue, float targetValue, float amount) {
    constexpr float kHalfTurn = 180.0f;
    const float current = VectorTools::ClampAngle_0_360(currentValue);
    float target = VectorTools::ClampAngle_0_360(targetValue);
    if (std::abs(current - target) > kHalfTurn) {
        // Shifts the target by a full turn so that the plain move takes the short way. From 350 to
        // 10 the target becomes 370; an amount of 15 reaches 365, which wraps to 5.
        target += std::copysign(2.0f * kHalfTurn, current - target);
    }
    return VectorTools::ClampAngle_0_360(MoveToTargetValue(current, target, amount));
}

float Curve_LinearUpDown(float timePercent) {
    return std::abs(timePercent - 0.5f) * 2.0f;
}

std::string GetTimeString_MMSS(float time) {
    return StringExtensions::GetTimeString(time, true);
}

std::vector<std::uint8_t> GetBytes(std::u16string_view text) {
    std::vector<std::uint8_t> bytes;
    for (const char16_t unit : text) {
        // The cast keeps the low 8 bits: 0x20AC is stored as 0xAC, then 0x20.
        bytes.push_back(static_cast<std::uint8_t>(unit));
        bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    return bytes;
}

std::u16string GetString(std::span<const std::uint8_t> bytes) {
    // The loop below reads bytes in pairs, and an odd count would make it read past the end.
    if (bytes.size() % 2 != 0) {
        throw std::invalid_argument("A text takes an even number of bytes.");
    }
    std::u16string text;
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        text += static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8));
    }
    return text;
}

std::size_t GetWeightedIndex(std::span<const float> weights) {
    float draw = engine::PlayRandom().Range(0.0f, std::accumulate(weights.begin(), weights.end(), 0.0f));
    std::size_t index = 0;
    // With weights 1, 3 and 6, a draw of 5 drops to 4, then to 1, and stops at index 2. The last
    // index is never tested, so it takes whatever rounding leaves over; an empty list gives 0.
    while (index + 1 < weights.size() && draw > weights[index]) {
        draw -= weights[index++];
    }
    return index;
}

bool RandomBool() {
    return engine::PlayRandom().Range(0, 2) == 0;
}

int RandomSign() {
    return RandomBool() ? -1 : 1;
}

}  // namespace Utilities

void GameObjectTools::ChangeTransformToIndentity(engine::Node& node) {
    node.SetLocalPose(engine::kZero, engine::kNoRotation, engine::kOne);
}

std::string StringExtensions::GetTimeString(float time, bool ignoreMS) {
    constexpr int kSecondsPerMinute = 60;
    const int seconds = engine::TruncateToInt(time);
    // Minutes are not carried into hours: 3725 seconds gives "62:05".
    const std::string text = fmt::format("{0:02}:{1:02}", seconds / kSecondsPerMinute, seconds % kSecondsPerMinute);
    // Hundredths are cut, not rounded; 75.5 gives "01:15:50".
    return ignoreMS ? text : fmt::format("{0}:{1:02}", text, engine::TruncateToInt(std::fmod(time, 1.0f) * 100.0f));
}

float TypeExtensions::Truncate(float value, int digits) {
    // Scaling in double avoids float rounding that could lift a value over the next step. With one
    // digit, -2.75 becomes -27.5, then -27, then -2.7.
    const double scale = std::pow(10.0, digits);
    return static_cast<float>(std::trunc(value * scale) / scale);
}

engine::DateTime TypeExtensions::Max(engine::DateTime lhs, engine::DateTime rhs) {
    return std::max(lhs, rhs);
}

std::string TypeExtensions::ToGenericTypeString(const std::type_info& type) {
    return framework::ClassName(type);
}

}  // namespace utils
