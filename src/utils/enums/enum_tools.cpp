#include "utils/enums/enum_tools.h"

#include "engine/core/random.h"
#include "framework/core/log.h"

namespace utils::EnumTools::detail {

std::vector<int> ValuesBetween(const engine::EnumInfo& info, int start, int limit) {
    std::vector<int> values;
    for (const std::int64_t value : info.Values()) {
        if (value >= start && value < limit) {
            values.push_back(static_cast<int>(value));
        }
    }
    return values;
}

std::vector<int> ValuesWithoutCount(const engine::EnumInfo& info) {
    if (info.Values().empty() || info.Values().back() < 0) {
        throw std::out_of_range(info.Name() + " has no member to list.");
    }
    return ValuesBetween(info, 0, static_cast<int>(info.Values().back()));
}

int DrawWeightedIndex(const std::vector<int>& weights, int weightsSum) {
    const int draw = engine::PlayRandom().Range(0, weightsSum);
    int total = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        total += weights[i];
        if (weights[i] != 0 && draw < total) {
            return static_cast<int>(i);
        }
    }
    framework::Log::Warning("All weights are zero! Returning -1/None!");
    return -1;
}

}  // namespace utils::EnumTools::detail
