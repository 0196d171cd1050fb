#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace engine {

/// `dynamic_cast<T*>` of a component, remembered by the component's exact class. A search of components asks it of
/// every component that it passes, and most answers are "no": a full cast walks the class's bases and compares their
/// names, where this is a look-up by the class's number.
///
/// Each class of component is given a small number the first time one is made (see Component::AdoptClass), and the
/// answers are kept in a table indexed by that number. So which classes share a place in the table depends only on
/// how many classes there are, never on where the program happens to lie in memory.
///
/// The answer for one exact class never changes: a class either has no `T` at all, or has its `T` at the same place
/// in every object of the class. So what is remembered is that place, as an offset from the object's address.
namespace detail {

/// 0 is for an object whose class was never numbered: its answers are worked out at every asking.
using ClassNumber = std::uint16_t;

inline std::atomic<std::uint32_t> nextClassNumber{1};

/// The number of class T, given at its first asking; 0 once the numbers have run out.
template <class T>
ClassNumber ClassNumberOf() {
    static const ClassNumber number = [] {
        const std::uint32_t next = nextClassNumber.fetch_add(1, std::memory_order_relaxed);
        return next <= std::numeric_limits<ClassNumber>::max() ? static_cast<ClassNumber>(next) : ClassNumber{0};
    }();
    return number;
}

/// A place for every class of component the game has (under nine hundred), so that no two push each other out.
constexpr std::size_t kClassCastPlaces = 1024;

/// A class's number in the high half and its offset in the low half, read and written whole: the tables are shared
/// by all threads (the game has one thread of logic, but loaders may search too), and a thread that meets another's
/// answer half written would take one class's offset for another's. A zero entry holds no class.
using ClassCastEntry = std::uint32_t;
constexpr std::int16_t kNoClassMatch = std::numeric_limits<std::int16_t>::min();

constexpr ClassCastEntry MakeClassCastEntry(ClassNumber number, std::int16_t offset) {
    return (ClassCastEntry{number} << 16) | static_cast<std::uint16_t>(offset);
}

/// A class met for the first time, or again after another took its place: the full cast, kept out of line so that
/// every search that is inlined stays short. An offset too far to be kept is worked out again at every asking.
template <class T, class From>
[[gnu::noinline]] T* LearnClassCast(From* object, ClassNumber number, std::atomic<ClassCastEntry>& entry) {
    T* cast = dynamic_cast<T*>(object);
    if (number == 0) {
        return cast;
    }
    if (cast == nullptr) {
        entry.store(MakeClassCastEntry(number, kNoClassMatch), std::memory_order_relaxed);
        return cast;
    }
    const std::ptrdiff_t offset = reinterpret_cast<const std::byte*>(cast) - reinterpret_cast<const std::byte*>(object);
    if (offset > kNoClassMatch && offset <= std::numeric_limits<std::int16_t>::max()) {
        entry.store(MakeClassCastEntry(number, static_cast<std::int16_t>(offset)), std::memory_order_relaxed);
    }
    return cast;
}

}  // namespace detail

template <class T, class From>
T* ClassCast(From* object) {
    // One table per target class. An entry only ever holds a class's true answer, so entries need no order among
    // themselves, only to be read whole.
    constinit static std::array<std::atomic<detail::ClassCastEntry>, detail::kClassCastPlaces> known{};

    const detail::ClassNumber number = object->ClassNumber();
    std::atomic<detail::ClassCastEntry>& place = known[number % detail::kClassCastPlaces];
    const detail::ClassCastEntry entry = place.load(std::memory_order_relaxed);
    if ((entry >> 16) != number || number == 0) [[unlikely]] {
        return detail::LearnClassCast<T>(object, number, place);
    }
    const auto offset = static_cast<std::int16_t>(entry & 0xFFFF);
    if (offset == detail::kNoClassMatch) {
        return nullptr;
    }
    return reinterpret_cast<T*>(reinterpret_cast<std::byte*>(object) + offset);
}

}  // namespace engine
