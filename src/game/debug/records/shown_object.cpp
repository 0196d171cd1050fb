/*
 * Turns a type and address into a reflected object, empty if either is null.
 */
#include "game/debug/records/shown_object.h"

namespace game::debug {

engine::Reflected ShownObject::Reflect() const {
    if (object == nullptr || type == nullptr) {
        return {};
    }
    return {engine::FindType(*type), object};
}

}  // namespace game::debug
