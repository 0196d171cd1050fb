#pragma once

#include <cstdint>
#include <type_traits>

namespace utils {

/// Thirty-two numbered flags in one word. A flag is named by a number or an enumerator, taken modulo 32.
class Flags {
public:
    std::uint32_t FlagValue() const { return m_flags; }

    template <class Flag>
    bool GetFlag(Flag flag) const {
        return (m_flags & Bit(flag)) != 0;
    }
    template <class Flag>
    void SetFlag(Flag flag, bool set = true) {
        m_flags = set ? m_flags | Bit(flag) : m_flags & ~Bit(flag);
    }
    template <class Flag>
    void ClearFlag(Flag flag) {
        SetFlag(flag, false);
    }

    /// Adds the other set's flags to this one.
    void SetFlags(const Flags& flags) { m_flags |= flags.m_flags; }
    /// Replaces the whole word.
    void SetFlags(std::uint32_t flags) { m_flags = flags; }
    void SetAllFlags() { m_flags = ~std::uint32_t{0}; }
    void ClearAllFlags() { m_flags = 0; }

    static void DebugPrintFlag(int flags);

private:
    template <class Flag>
    static constexpr std::uint32_t Bit(Flag flag) {
        return std::uint32_t{1} << (static_cast<std::uint32_t>(flag) % 32);
    }

    std::uint32_t m_flags = 0;
};

}  // namespace utils
