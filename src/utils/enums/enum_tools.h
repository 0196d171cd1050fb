#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <vector>

#include "engine/core/data/enum.h"

namespace utils {

template <class T, class TEnum>
class EnumList;

/// Lists the members of an enumeration declared with ENGINE_ENUM, in ascending order and aliases once.
namespace EnumTools {

namespace detail {

std::vector<int> ValuesBetween(const engine::EnumInfo& info, int start, int limit);
std::vector<int> ValuesWithoutCount(const engine::EnumInfo& info);
/// The index of the weight that a draw below `weightsSum` falls on, or -1.
int DrawWeightedIndex(const std::vector<int>& weights, int weightsSum);

template <class TEnum>
std::vector<TEnum> ToMembers(const std::vector<int>& values) {
    std::vector<TEnum> members;
    members.reserve(values.size());
    for (const int value : values) {
        members.push_back(static_cast<TEnum>(value));
    }
    return members;
}

}  // namespace detail

/// Every value from 0 up except the greatest, which is taken to be the count.
template <engine::NamedEnum TEnum>
std::vector<int> IValues() {
    return detail::ValuesWithoutCount(engine::EnumInfoOf<TEnum>());
}

template <engine::NamedEnum TEnum>
std::vector<int> IValues(TEnum limit) {
    return detail::ValuesBetween(engine::EnumInfoOf<TEnum>(), 0, engine::ToInt(limit));
}

template <engine::NamedEnum TEnum>
std::vector<TEnum> Values() {
    return detail::ToMembers<TEnum>(IValues<TEnum>());
}

/// The limit is left out.
template <engine::NamedEnum TEnum>
std::vector<TEnum> Values(TEnum start, TEnum limit) {
    return detail::ToMembers<TEnum>(
        detail::ValuesBetween(engine::EnumInfoOf<TEnum>(), engine::ToInt(start), engine::ToInt(limit)));
}

template <engine::NamedEnum TEnum>
std::vector<TEnum> Values(TEnum limit) {
    return Values(TEnum{}, limit);
}

/// Draws once below the sum, and gives the member of value -1 when the draw falls on no weight.
template <engine::NamedEnum TEnum>
TEnum SelectWeightedValue(const EnumList<int, TEnum>& weights, int weightsSum) {
    const std::vector<TEnum> members = Values<TEnum>();
    std::vector<int> memberWeights;
    for (const TEnum member : members) {
        memberWeights.push_back(weights[member]);
    }
    const int index = detail::DrawWeightedIndex(memberWeights, weightsSum);
    return index < 0 ? static_cast<TEnum>(-1) : members[static_cast<std::size_t>(index)];
}

template <engine::NamedEnum TEnum>
TEnum SelectWeightedValue(const EnumList<int, TEnum>& weights) {
    int sum = 0;
    for (const TEnum member : Values<TEnum>()) {
        sum += weights[member];
    }
    return SelectWeightedValue(weights, sum);
}

/// The function is asked once for each member, before the draw.
template <engine::NamedEnum TEnum, std::invocable<TEnum> GetWeight>
TEnum SelectWeightedValue(GetWeight getWeightFunc) {
    EnumList<int, TEnum> weights;
    for (const TEnum member : Values<TEnum>()) {
        weights[member] = getWeightFunc(member);
    }
    return SelectWeightedValue(weights);
}

constexpr bool TestMask(int mask, int val) {
    return (mask & val) == val;
}

constexpr bool MaskOverlap(int mask, int mask2) {
    return (mask & mask2) != 0;
}

}  // namespace EnumTools

}  // namespace utils
