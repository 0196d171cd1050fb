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
