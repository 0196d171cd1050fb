#pragma once

#include <any>
#include <type_traits>
#include <vector>

namespace game {

using RpcArguments = std::vector<std::any>;

/// Packs the arguments of a remote call. Enumerations travel as ints.
template <class... Args>
RpcArguments MakeRpcArguments(const Args&... args) {
    [[maybe_unused]] const auto pack = []<class T>(const T& value) {
        if constexpr (std::is_enum_v<T>) {
            return std::any(static_cast<int>(value));
        } else {
            return std::any(value);
        }
    };
    return {pack(args)...};
}

}  // namespace game
