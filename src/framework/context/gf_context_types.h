#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "engine/core/data/enum.h"

namespace framework {

/// Actions come in pairs, one pair for each status category.
ENGINE_ENUM(GFContextAction, eLoad, eUnload, eEnter, eLeave, eUnfocus, eFocus);
ENGINE_ENUM(GFContextStatusCategory, eLoadStatus, eEnterStatus, eFocusStatus);

// Each status runs: at rest, during the pair's first action, after it, during the second action.
ENGINE_ENUM(GFContextLoadStatus, eNotLoaded, eLoading, eLoaded, eUnloading);
ENGINE_ENUM(GFContextEnterStatus, eNotEntered, eEntering, eEntered, eLeaving);
ENGINE_ENUM(GFContextFocusStatus, eFocused, eUnfocusing, eUnfocused, eFocusing);

ENGINE_ENUM(GFContextSystemStatus, eIdle, eActive, eShuttingDown);

inline constexpr std::size_t kContextActionCount = 6;
inline constexpr std::size_t kContextStatusCategoryCount = 3;

constexpr GFContextStatusCategory CategoryOf(GFContextAction action) {
    return static_cast<GFContextStatusCategory>(static_cast<int>(action) / 2);
}

/// The states of its context in which a component runs every frame; join them with `|`.
enum class GFContextRunScope : std::uint32_t {
    eNever = 0,
    eRunWhenLoaded = 1,
    eRunWhenEntered = 2,
    eRunWhenFocused = 4,
    eRunWhenLoading = 8,
    eRunWhenUnloading = 16,
    eRunWhenEntering = 32,
    eRunWhenLeaving = 64,
    eRunWhenFocusing = 128,
    eRunWhenUnfocusing = 256,
    eRunWhenActive = 98,
    eRunWhenExecutingAnyAction = 504,
};

constexpr GFContextRunScope operator|(GFContextRunScope a, GFContextRunScope b) {
    return static_cast<GFContextRunScope>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}

/// A context uid, transition id or tag. It converts from any number or enumeration, so that each flow can pass its
/// own enumeration, and compares with them too: `mgr.CurrentContextUid() == ContextUid::eMainMenuContext`.
class GFId {
public:
    constexpr GFId() = default;
    template <class T>
        requires std::integral<T> || std::is_enum_v<T>
    constexpr GFId(T value) : _value(static_cast<std::uint32_t>(value)) {}

    constexpr operator std::uint32_t() const { return _value; }
    template <class T>
        requires std::is_enum_v<T>
    constexpr explicit operator T() const {
        return static_cast<T>(_value);
    }
    template <class T>
        requires std::is_enum_v<T>
    constexpr bool operator==(T other) const {
        return _value == static_cast<std::uint32_t>(other);
    }
    constexpr std::uint32_t Value() const { return _value; }

private:
    std::uint32_t _value = 0;
};

}  // namespace framework
