#pragma once

#include <cstdint>
#include <type_traits>

namespace engine {

/// Tells whether one object still lives, and may outlast it. A default one is dead.
class Lifetime {
public:
    Lifetime() = default;

    /// A lifetime that never ends, for handlers and routines that belong to no object.
    static Lifetime Endless() { return {&kFixedGeneration, kFixedGeneration}; }

    bool IsAlive() const { return *_slot == _generation; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Trackable;

    static constexpr uint64_t kFixedGeneration = 1;

    Lifetime(const uint64_t* slot, uint64_t generation) : _slot(slot), _generation(generation) {}

    const uint64_t* _slot = &kFixedGeneration;
    uint64_t _generation = 0;
};

/// The base of whatever can be held by a Ref, subscribe to an Event or own a Routine. A copy is another object.
class Trackable {
public:
    Trackable();
    Trackable(const Trackable&) : Trackable() {}
    Trackable& operator=(const Trackable&) { return *this; }
    virtual ~Trackable();

    const Lifetime& GetLifetime() const { return _lifetime; }
    bool IsAlive() const { return _lifetime.IsAlive(); }

protected:
    /// Dies ahead of the destructor: references read as null, handlers are skipped and routines end.
    void Expire();

private:
    Lifetime _lifetime;
};

/// The Trackable behind an object or one of its interfaces; null when it has none.
template <class T>
Trackable* AsTrackable(T* object) {
    auto* plain = const_cast<std::remove_const_t<T>*>(object);
    if constexpr (std::is_base_of_v<Trackable, T>) {
        return plain;
    } else {
        static_assert(std::is_polymorphic_v<T>, "Derive this class from engine::Trackable");
        return dynamic_cast<Trackable*>(plain);
    }
}

/// Dead for null. Throws for an interface whose object is no Trackable.
Lifetime LifetimeOf(const Trackable* trackable, bool hasObject);

template <class T>
Lifetime LifetimeOf(T* object) {
    return LifetimeOf(AsTrackable(object), object != nullptr);
}

}  // namespace engine
