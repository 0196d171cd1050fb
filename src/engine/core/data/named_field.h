#pragma once

#include <type_traits>

#include "engine/core/data/registry.h"

namespace engine::detail {

/// The class that an ENGINE_TYPE body describes, from the type of its builder.
template <class Builder>
struct DescribedClass;

template <class T>
struct DescribedClass<TypeBuilder<T>> {
    using type = T;
};

}  // namespace engine::detail

/// Registers a data member of the class that an ENGINE_TYPE body describes under the member's own name, which is the
/// key that content files give it, so that the member is named once: `ENGINE_FIELD(_throwSpeed).FloatField("Speed")`.
/// The member's declaration holds its default, and beside it its unit and what it means.
#define ENGINE_FIELD(member) \
    type.Field(#member, &::engine::detail::DescribedClass<std::remove_cvref_t<decltype(type)>>::type::member)

/// The same for a member of a part that the class holds by value: `ENGINE_PART_FIELD(_tuning, _batConstants)` registers
/// `_tuning._batConstants` under "_batConstants", as if the class held it itself, so that content files do not change
/// when a class gathers its fields into parts.
#define ENGINE_PART_FIELD(part, member)                                                              \
    type.Field(                                                                                      \
        #member, &::engine::detail::DescribedClass<std::remove_cvref_t<decltype(type)>>::type::part, \
        &std::remove_cvref_t<                                                                        \
            decltype(::engine::detail::DescribedClass<std::remove_cvref_t<decltype(type)>>::type::part)>::member)
