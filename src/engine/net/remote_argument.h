#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// Names one network view on both machines. The host allocates odd ids and the guest even ones; 0 is unassigned.
struct NetworkViewId {
    std::uint32_t value = 0;

    bool IsAssigned() const { return value != 0; }
    auto operator<=>(const NetworkViewId&) const = default;
};

/// The values that a remote call can carry. The order of the alternatives is part of the wire format.
using RemoteArgument = std::variant<std::int32_t, std::uint32_t, float, bool, std::string, NetworkViewId, Vec3>;
using RemoteArguments = std::vector<RemoteArgument>;

/// Enumerations travel as signed integers and every kind of text as a string.
template <class T>
RemoteArgument ToRemoteArgument(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        return static_cast<std::int32_t>(value);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else {
        return RemoteArgument(value);
    }
}

template <class... Args>
RemoteArguments MakeRemoteArguments(const Args&... args) {
    return {ToRemoteArgument(args)...};
}

}  // namespace engine
