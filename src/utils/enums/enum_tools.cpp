#include "utils/enums/enum_tools.h"

#include <algorithm>
#include <ranges>

#include "engine/core/random.h"
#include "framework/core/log.h"

namespace utils::EnumTools::detail {

std::vector<int> ValuesBetween(const engine::EnumInfo& info, int start, int limit) {
    // The members are walked as unsigned words: from 0 up, then the negative ones. The walk ends at the limit.
    const std::vector<std::int64_t>& sorted = info.Values();
    const auto firstNonNegative = std::ranges::lower_bound(sorted, 0);
    std::vector<int> values;
    for (auto walked : {std::ranges::subrange(firstNonNegative, sorted.end()),
                        std::ranges::subrange(sorted.begin(), firstNonNegative)}) {
        for (const std::int64_t value : walked) {
            if (value >= limit) {
                return values;
            }
            if (value >= start) {
                values.push_back(static_cast<int>(value));
            }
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

int DrawBelow(int weightsSum) {
    return engine::PlayRandom().Range(0, weightsSum);
}

void WarnNoWeightDrawn() {
    framework::Log::Warning("All weights are zero! Returning -1/None!");
}

}  // namespace utils::EnumTools::detail
