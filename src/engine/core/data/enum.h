#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <fmt/core.h>

namespace engine {

/// The members of an enumeration, read from the text of its declaration.
class EnumInfo {
public:
    struct Member {
        std::string name;
        int64_t value = 0;
    };

    /// Values may be written with numbers, earlier members, brackets and the operators + - ~ << | &.
    EnumInfo(std::string_view name, std::string_view declaration, bool isFlags);

    const std::string& Name() const { return _name; }
    bool IsFlags() const { return _isFlags; }
    /// In the order declared, aliases included.
    const std::vector<Member>& Members() const { return _members; }
    /// Ascending, each once.
    const std::vector<int64_t>& Values() const { return _values; }

    /// Whether a member has this value or, for flags, members add up to it.
    bool IsDefined(int64_t value) const;
    /// The first member with this value, "A, B" for flags, or else the number.
    std::string NameOf(int64_t value) const;
    /// Takes a member's name or, for flags, several joined by ',' or '|'.
    std::optional<int64_t> Parse(std::string_view text, bool ignoreCase = false) const;

private:
    std::string _name;
    bool _isFlags;
    std::vector<Member> _members;
    std::vector<int64_t> _values;
    /// The places of the members in `_members`, in the order of their names, and of their places among equal names.
    std::vector<std::size_t> _byName;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { DescribeEnum(value); };

template <NamedEnum E>
const EnumInfo& EnumInfoOf() {
    return DescribeEnum(E{});
}

template <class E>
    requires std::is_enum_v<E>
constexpr int ToInt(E value) {
    return static_cast<int>(value);
}

template <NamedEnum E>
std::string EnumName(E value) {
    return EnumInfoOf<E>().NameOf(static_cast<int64_t>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view text, bool ignoreCase = false) {
    const std::optional<int64_t> value = EnumInfoOf<E>().Parse(text, ignoreCase);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// The checked way from a number in a file or a packet to an enumeration.
template <NamedEnum E>
std::optional<E> EnumFromInt(int64_t value) {
    return EnumInfoOf<E>().IsDefined(value) ? std::optional(static_cast<E>(value)) : std::nullopt;
}

/// Ascending, each once.
template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const int64_t value : EnumInfoOf<E>().Values()) {
        values.push_back(static_cast<E>(value));
    }
    return values;
}

/// Whether the two share a bit.
template <class E>
    requires std::is_enum_v<E>
constexpr bool HasFlag(E value, E flags) {
    return (static_cast<int64_t>(value) & static_cast<int64_t>(flags)) != 0;
}

}  // namespace engine

template <engine::NamedEnum E>
struct fmt::formatter<E, char> {
    constexpr auto parse(format_parse_context& context) { return context.begin(); }
    auto format(E value, format_context& context) const {
        // Not fmt::format_to: from fmt's light header, Clang asks for it by a name that Debian's library lacks.
        auto out = context.out();
        for (const char letter : engine::EnumName(value)) {
            *out++ = letter;
        }
        return out;
    }
};

#define ENGINE_ENUM_DECLARE(Linkage, Name, Underlying, IsFlags, Text, ...)  \
    enum class Name : Underlying { __VA_ARGS__ };                           \
    [[maybe_unused]] Linkage const ::engine::EnumInfo& DescribeEnum(Name) { \
        static const ::engine::EnumInfo info(#Name, Text, IsFlags);         \
        return info;                                                        \
    }                                                                       \
    static_assert(true)

#define ENGINE_FLAG_OPERATORS(Linkage, Name)                                 \
    [[maybe_unused]] Linkage constexpr Name operator|(Name a, Name b) {      \
        return static_cast<Name>(static_cast<int>(a) | static_cast<int>(b)); \
    }                                                                        \
    [[maybe_unused]] Linkage constexpr Name operator&(Name a, Name b) {      \
        return static_cast<Name>(static_cast<int>(a) & static_cast<int>(b)); \
    }                                                                        \
    [[maybe_unused]] Linkage constexpr Name operator~(Name a) {              \
        return static_cast<Name>(~static_cast<int>(a));                      \
    }                                                                        \
    [[maybe_unused]] Linkage constexpr Name& operator|=(Name& a, Name b) {   \
        return a = a | b;                                                    \
    }                                                                        \
    [[maybe_unused]] Linkage constexpr Name& operator&=(Name& a, Name b) {   \
        return a = a & b;                                                    \
    }                                                                        \
    static_assert(true)

/// Declares `enum class Name : int { ... }` with its names known at run time.
#define ENGINE_ENUM(Name, ...) ENGINE_ENUM_DECLARE(inline, Name, int, false, #__VA_ARGS__, __VA_ARGS__)
/// The same inside a class.
#define ENGINE_NESTED_ENUM(Name, ...) ENGINE_ENUM_DECLARE(friend, Name, int, false, #__VA_ARGS__, __VA_ARGS__)
/// An enumeration of bits, with | & ~ |= and &=.
#define ENGINE_FLAGS(Name, ...)                                              \
    ENGINE_ENUM_DECLARE(inline, Name, int, true, #__VA_ARGS__, __VA_ARGS__); \
    ENGINE_FLAG_OPERATORS(inline, Name)
#define ENGINE_NESTED_FLAGS(Name, ...)                                       \
    ENGINE_ENUM_DECLARE(friend, Name, int, true, #__VA_ARGS__, __VA_ARGS__); \
    ENGINE_FLAG_OPERATORS(friend, Name)
