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
/// A draw from the play's random stream, at least 0 and below `weightsSum`.
int DrawBelow(int weightsSum);
/// Said when a weighted draw falls on no weight.
void WarnNoWeightDrawn();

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

/// Every value from 0 up except the greatest, which is taken to be the count. An enumeration's members never change,
/// so the list is made once and shared: every EnumList and every weighted draw asks for it.
template <engine::NamedEnum TEnum>
const std::vector<int>& IValues() {
    static const std::vector<int> values = detail::ValuesWithoutCount(engine::EnumInfoOf<TEnum>());
    return values;
}

template <engine::NamedEnum TEnum>
std::vector<int> IValues(TEnum limit) {
    return detail::ValuesBetween(engine::EnumInfoOf<TEnum>(), 0, engine::ToInt(limit));
}

/// Made once, as IValues.
template <engine::NamedEnum TEnum>
const std::vector<TEnum>& Values() {
    static const std::vector<TEnum> members = detail::ToMembers<TEnum>(IValues<TEnum>());
    return members;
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

/// Draws once below the sum, and gives the member of value -1 when the draw falls on no weight. The weights are read
/// in place, in the order of the members' values; the draw falls on the first nonzero weight that takes the running
/// total above it.
template <engine::NamedEnum TEnum>
TEnum SelectWeightedValue(const EnumList<int, TEnum>& weights, int weightsSum) {
    const std::vector<TEnum>& members = Values<TEnum>();
    // A list with too few slots throws before anything is drawn: the greatest member asks for the furthest slot.
    if (!members.empty()) {
        static_cast<void>(weights[members.back()]);
    }
    const int draw = detail::DrawBelow(weightsSum);
    int total = 0;
    for (const TEnum member : members) {
        const int weight = weights[member];
        total += weight;
        if (weight != 0 && draw < total) {
            return member;
        }
    }
    detail::WarnNoWeightDrawn();
    return static_cast<TEnum>(-1);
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
