#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/data/value_type.h"
#include "utils/containers/range.h"
#include "utils/enums/enum_tools.h"

namespace utils {

/// One value for each member of an enumeration, at the position of the member's value. Neither "none" nor the count
/// has a slot: asking for one throws. Content writes it by position, as {"Data": [...]}.
template <class T, class TEnum>
class EnumList {
public:
    EnumList() : Data(EnumTools::IValues<TEnum>().size()) {}

    explicit EnumList(const std::vector<T>& data) {
        for (const int value : EnumTools::IValues<TEnum>()) {
            Data.push_back(data.at(static_cast<std::size_t>(value)));
        }
    }

    decltype(auto) operator[](TEnum member) { return Data.at(static_cast<std::size_t>(member)); }
    decltype(auto) operator[](TEnum member) const { return Data.at(static_cast<std::size_t>(member)); }

    /// The list has as many slots as were stored.
    void ReadJson(const engine::Json& json, engine::ReadContext& context) {
        context.AllowOnly(json, {"Data"});
        engine::ReadMember(Data, json, "Data", context);
    }

    engine::Json ToJson() const { return engine::Json::Object({{"Data", engine::WriteValue(Data)}}); }

    std::vector<T> Data;
};

template <class TEnum>
using EnumIntList = EnumList<int, TEnum>;
template <class TEnum>
using EnumFloatList = EnumList<float, TEnum>;
template <class TEnum>
using EnumBoolList = EnumList<bool, TEnum>;
template <class TEnum>
using EnumIntRangeList = EnumList<RangeInt, TEnum>;
template <class TEnum>
using EnumFloatRangeList = EnumList<RangeFloat, TEnum>;

}  // namespace utils
