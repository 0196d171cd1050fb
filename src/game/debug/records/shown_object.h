/*
 * Pairs an object's address with its runtime type, so that one plain struct can carry an object of
 * any class.
 */
#pragma once

#include <typeinfo>

#include "engine/core/data/registry.h"

namespace game::debug {

/// An object of any described class, or none.
struct ShownObject {
    template <class T>
    static ShownObject Of(T& object) {
        // For a polymorphic T, typeid gives the object's actual class, not T.
        return {&typeid(object), engine::detail::WholeObject(object)};
    }

    bool operator==(const ShownObject&) const = default;
    explicit operator bool() const { return object != nullptr; }
    engine::Reflected Reflect() const;

    const std::type_info* type = nullptr;
    void* object = nullptr;
};

}  // namespace game::debug
