#pragma once

#include <cstddef>
#include <stdexcept>
#include <type_traits>

#include "engine/core/lifetime/trackable.h"

namespace engine {

class NullReferenceError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

[[noreturn]] void ThrowNullReference(const char* function);

/// A pointer that reads as null once its target is destroyed, and throws when a null one is used. T is a Trackable or
/// an interface of one; it may be incomplete everywhere but where a raw pointer is assigned.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U* object) : _object(object), _lifetime(LifetimeOf(object)) {}

    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) : _object(other.Get()), _lifetime(other.GetLifetime()) {}

    T* Get() const { return _lifetime.IsAlive() ? _object : nullptr; }
    operator T*() const { return Get(); }

    T* operator->() const {
        if (!_lifetime.IsAlive()) {
            ThrowNullReference(__PRETTY_FUNCTION__);
        }
        return _object;
    }

    T& operator*() const { return *operator->(); }

    /// The target as another class, or null.
    template <class U>
    U* As() const {
        return dynamic_cast<U*>(Get());
    }

    const Lifetime& GetLifetime() const { return _lifetime; }

    /// No decision may depend on an address.
    bool operator<(const Ref&) const = delete;

private:
    T* _object = nullptr;
    Lifetime _lifetime;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace engine

// These let the range algorithms look for a raw pointer among references.
template <class T, class U>
struct std::common_type<engine::Ref<T>, U*> : std::common_type<T*, U*> {};
template <class T, class U>
struct std::common_type<U*, engine::Ref<T>> : std::common_type<T*, U*> {};
