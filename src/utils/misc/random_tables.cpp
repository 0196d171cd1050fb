/*
 * Draws a node by weight and builds a fixed table of pseudo-random values. The draw splits the
 * groups into parallel lists for the shared weighted pick, while the table is filled once, during
 * static initialization.
 */
#include "utils/misc/random_tables.h"

#include <random>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "utils/misc/utilities.h"

namespace utils {

ENGINE_TYPE(ProbabilityGroup) {
    ENGINE_FIELD(mo_Object);
    ENGINE_FIELD(mf_Probability);
}

ENGINE_TYPE(ProbabilityGroupArray) {
    ENGINE_FIELD(mto_ProbabilityGroupArray);
}

engine::Node* ProbabilityGroup::GetRandomObject(std::span<const ProbabilityGroup> objects) {
    std::vector<engine::Node*> nodes;
    std::vector<float> weights;
    for (const ProbabilityGroup& group : objects) {
        nodes.push_back(group.mo_Object);
        weights.push_back(group.mf_Probability);
    }
    return Utilities::GetRandomElementFromArray(nodes, weights);
}

const std::array<float, 1024> RandomTable::Values = [] {
    constexpr std::size_t kGivenCount = 8;
    constexpr unsigned kLeast = 12;
    constexpr unsigned kGreatest = 9987;
    std::array<float, 1024> values = {0.4639f, 0.34f, 0.223f, 0.4684f, 0.3222f, 0.9792f, 0.0317f, 0.9733f};
    // The default seed is fixed by the standard, so the sequence repeats.
    std::minstd_rand generator;
    for (float& value : std::span(values).subspan(kGivenCount)) {
        // The remainder is 0 to 9975, giving 0.0012 to 0.9987; the first output, 48271, leaves
        // 8367 and becomes 0.8379.
        value = static_cast<float>(kLeast + generator() % (kGreatest - kLeast + 1)) / 10000.0f;
    }
    return values;
}();

}  // namespace utils
