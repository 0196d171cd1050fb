#pragma once

#include <cstdint>
#include <cstring>

namespace engine {

/// A pointer to a function or member function with its type forgotten, so that it can be stored and compared.
class MemberKey {
public:
    MemberKey() = default;

    template <class Pointer>
    explicit MemberKey(Pointer pointer) {
        static_assert(sizeof(pointer) <= sizeof(_words));
        std::memcpy(_words, &pointer, sizeof(pointer));
    }

    /// `Pointer` must be the type that the key was made from.
    template <class Pointer>
    Pointer As() const {
        Pointer pointer;
        std::memcpy(&pointer, _words, sizeof(pointer));
        return pointer;
    }

    bool operator==(const MemberKey&) const = default;

private:
    uintptr_t _words[2] = {};
};

}  // namespace engine
