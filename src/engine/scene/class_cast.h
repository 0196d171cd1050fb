#pragma once

#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <utility>

namespace engine {

/// `dynamic_cast<T*>` of a polymorphic object, remembered by the object's exact class. A search of components asks it
/// of every component that it passes, and most answers are "no": a full cast walks the class's bases and compares
/// their names, where this is a look-up by the address of the class's `type_info`.
///
/// The answer for one exact class never changes: a class either has no `T` at all, or has its `T` at the same place
/// in every object of the class. So what is remembered is that place, as an offset from the object's address.
namespace detail {

struct ClassCastEntry {
    const std::type_info* type = nullptr;
    std::ptrdiff_t offset = 0;
};
constexpr std::ptrdiff_t kNoClassMatch = PTRDIFF_MIN;

/// A class met for the first time, or again after another took its place: the full cast, kept out of line so that
/// every search that is inlined stays short.
template <class T, class From>
[[gnu::noinline]] void LearnClassCast(From* object, ClassCastEntry& entry) {
    T* cast = dynamic_cast<T*>(object);
    entry.type = &typeid(*object);
    entry.offset = cast == nullptr
                       ? kNoClassMatch
                       : reinterpret_cast<const std::byte*>(cast) - reinterpret_cast<const std::byte*>(object);
}

}  // namespace detail

template <class T, class From>
T* ClassCast(From* object) {
    // One table per target class and thread: the game has one thread of logic, but loaders may search too. Each set
    // holds two classes, the latest met in front: a walk over a figure's parts meets a few dozen classes in turn, and
    // with one class a set two of them that share it would push each other out at every step.
    constexpr int kSetBits = 5;
    constexpr std::size_t kSets = std::size_t{1} << kSetBits;
    // Fibonacci hashing: the classes' `type_info`s lie close together, and their addresses differ in a few bits.
    constexpr std::uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;
    thread_local std::array<std::array<detail::ClassCastEntry, 2>, kSets> known{};

    const std::type_info* type = &typeid(*object);
    const std::uint64_t address = reinterpret_cast<std::uintptr_t>(type);
    std::array<detail::ClassCastEntry, 2>& set = known[(address * kGoldenRatio) >> (64 - kSetBits)];
    detail::ClassCastEntry* entry = &set[0];
    if (entry->type != type) [[unlikely]] {
        if (set[1].type == type) {
            std::swap(set[0], set[1]);
        } else {
            set[1] = set[0];
            detail::LearnClassCast<T>(object, set[0]);
        }
    }
    if (entry->offset == detail::kNoClassMatch) {
        return nullptr;
    }
    return reinterpret_cast<T*>(reinterpret_cast<std::byte*>(object) + entry->offset);
}

}  // namespace engine
