#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/data/described.h"
#include "engine/core/lifetime/ref.h"

namespace engine {
class Node;
}

namespace utils {

/// A node with the weight that it has in a random pick.
struct ProbabilityGroup {
    /// The list must not be empty.
    static engine::Node* GetRandomObject(std::span<const ProbabilityGroup> objects);

    engine::Ref<engine::Node> mo_Object;
    float mf_Probability = 0.0f;

    ENGINE_DESCRIBED(ProbabilityGroup);
};

struct ProbabilityGroupArray {
    engine::Node* GetRandomObject() const { return ProbabilityGroup::GetRandomObject(mto_ProbabilityGroupArray); }
    ProbabilityGroup& operator[](int index) { return mto_ProbabilityGroupArray.at(static_cast<std::size_t>(index)); }
    const ProbabilityGroup& operator[](int index) const {
        return mto_ProbabilityGroupArray.at(static_cast<std::size_t>(index));
    }
    int Length() const { return static_cast<int>(mto_ProbabilityGroupArray.size()); }
    std::int64_t LongLength() const { return static_cast<std::int64_t>(mto_ProbabilityGroupArray.size()); }

    std::vector<ProbabilityGroup> mto_ProbabilityGroupArray;

    ENGINE_DESCRIBED(ProbabilityGroupArray);
};

namespace RandomTable {

/// Uniform values with four decimals, the same in every run.
extern const std::array<float, 1024> Values;

}  // namespace RandomTable

}  // namespace utils
