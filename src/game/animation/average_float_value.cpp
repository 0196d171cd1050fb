/*
 * Keeps a fixed ring of floats and works out the mean when asked, holding it until the next Add.
 */
#include "game/animation/average_float_value.h"

#include <algorithm>
#include <numeric>
#include <span>

namespace game {
namespace {

float MeanOf(std::span<const float> values) {
    return std::accumulate(values.begin(), values.end(), 0.0f) / static_cast<float>(values.size());
}

}  // namespace

void AverageFloatValue::Add(float value) {
    floatArray[currentArrayIndex] = value;
    currentAverage.reset();
    // With a capacity of 3 the index runs 0, 1, 2, 0, so the fourth value replaces the first.
    currentArrayIndex = (currentArrayIndex + 1) % floatArray.size();
    numItemCount = std::min(numItemCount + 1, floatArray.size());
}

float AverageFloatValue::GetValueAtIndex(int index) const {
    return floatArray[(currentArrayIndex + static_cast<std::size_t>(index)) % floatArray.size()];
}

float AverageFloatValue::Average() const {
    if (!currentAverage && numItemCount > 0) {
        // A ring not yet full has been written from slot 0 up, so zeros in unused slots stay out.
        currentAverage = MeanOf(std::span(floatArray).first(numItemCount));
    }
    return currentAverage.value_or(0.0f);
}

bool AverageFloatValue::ShouldIdle(int framesToCheck) const {
    constexpr float kIdleThreshold = 0.09f;
    // `framesToCheck` must not exceed the capacity.
    return framesToCheck >= 1 &&
           MeanOf(std::span(floatArray).last(static_cast<std::size_t>(framesToCheck))) <= kIdleThreshold;
}

}  // namespace game
