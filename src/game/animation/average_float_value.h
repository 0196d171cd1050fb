#pragma once

#include <optional>
#include <vector>

namespace game {

/// The last few values of something, with their mean.
class AverageFloatValue {
public:
    explicit AverageFloatValue(int capacity) : floatArray(static_cast<std::size_t>(capacity), 0.0f) {}

    void Add(float value);
    /// Index 0 is the oldest value of a full ring.
    float GetValueAtIndex(int index) const;
    float Average() const;
    /// Whether the ring's last slots, by position and not by age, average next to nothing.
    bool ShouldIdle(int framesToCheck) const;

private:
    std::vector<float> floatArray;
    std::size_t currentArrayIndex = 0;
    std::size_t numItemCount = 0;
    mutable std::optional<float> currentAverage;
};

}  // namespace game
