#pragma once

#include "engine/core/data/named_field.h"

/// Registers, as ENGINE_FIELD does, a data member that only the debug pages see, under the member's own name:
/// `ENGINE_DEBUG_FIELD(avgFps).Inspect("Average FPS")`.
#define ENGINE_DEBUG_FIELD(member) \
    type.DebugField(#member, &::engine::detail::DescribedClass<std::remove_cvref_t<decltype(type)>>::type::member)
