/*
 * Registers the variable kinds of the fielding trees with the engine and writes some of them out
 * as text. Kinds that hold an enum expose their value as a field, while records and the map are
 * registered without one.
 */
#include "game/fielding/trees/shared_variables.h"

#include <string>

#include "engine/behaviour/shared_variable.h"
#include "engine/core/data/enum.h"
#include "engine/core/data/registry.h"
#include "game/fielding/fielder.h"

namespace game {

ENGINE_TYPE(SharedBaseType, engine::SharedVariable) {
    type.Field("value", &SharedBaseType::mValue);
}

ENGINE_TYPE(SharedBranchType, engine::SharedVariable) {
    type.Field("value", &SharedBranchType::mValue);
}

ENGINE_TYPE(SharedControllerType, engine::SharedVariable) {
    type.Field("value", &SharedControllerType::mValue);
}

ENGINE_TYPE(SharedMovementType, engine::SharedVariable) {
    type.Field("value", &SharedMovementType::mValue);
}

ENGINE_TYPE(SharedRole, engine::SharedVariable) {
    type.Field("value", &SharedRole::mValue);
}

ENGINE_TYPE(SharedPitchData, engine::SharedVariable) {}

ENGINE_TYPE(SharedCatchData, engine::SharedVariable) {}

ENGINE_TYPE(SharedTagData, engine::SharedVariable) {}

ENGINE_TYPE(SharedThrowData, engine::SharedVariable) {}

ENGINE_TYPE(SharedCutoffData, engine::SharedVariable) {}

ENGINE_TYPE(SharedBaseFielderMap, engine::SharedVariable) {}

std::string SharedCatchData::ToString() const {
    // Replaces the plain "set" of SharedRecord with the record's own text.
    return mValue ? mValue->ToString() : "null";
}

std::string SharedCutoffData::ToString() const {
    return mValue ? mValue->ToString() : "null";
}

std::string SharedBaseFielderMap::ToString() const {
    std::string text = "{";
    for (const auto& [base, fielder] : mValue) {
        // More than the opening brace means that an entry has been written, so a comma is due. An
        // empty map gives "{}".
        if (text.size() > 1) {
            text += ", ";
        }
        // A base may be in the map with no fielder, and is then shown as null rather than left
        // out.
        text += engine::EnumName(base) + ": " + (fielder ? fielder->ToString() : "null");
    }
    return text + "}";
}

}  // namespace game
