/*
 * Describes the kinds of shared variable to the registry and keeps variables by name. The "value"
 * field described for a kind is what ToString looks up, so a kind without one, such as SharedNode,
 * is written as an empty Json. VariableStore owns its variables, and Install keeps the existing
 * object when a name is taken.
 */
#include "engine/behaviour/shared_variable.h"

#include <fmt/format.h>

#include "engine/core/data/registry.h"
#include "engine/core/global.h"

namespace engine {

ENGINE_TYPE(SharedVariable) {}

ENGINE_TYPE(SharedBool, SharedVariable) {
    type.Field("value", &SharedBool::mValue);
}

ENGINE_TYPE(SharedInt, SharedVariable) {
    type.Field("value", &SharedInt::mValue);
}

ENGINE_TYPE(SharedFloat, SharedVariable) {
    type.Field("value", &SharedFloat::mValue);
}

ENGINE_TYPE(SharedString, SharedVariable) {
    type.Field("value", &SharedString::mValue);
}

ENGINE_TYPE(SharedVector, SharedVariable) {
    type.Field("value", &SharedVector::mValue);
}

ENGINE_TYPE(SharedNode, SharedVariable) {}

std::string SharedVariable::ToString() const {
    const Reflected self = Reflected::Of(*this);
    const BoundField value = self ? self.FindField("value") : BoundField();
    const Json json = value ? value.field->Write(value.object) : Json();
    // A string is given bare, since Dump would put it in quotes.
    return json.IsString() ? json.AsString() : json.Dump();
}

SharedVariable* VariableStore::Find(std::string_view name) const {
    const auto found = _variables.find(name);
    return found == _variables.end() ? nullptr : found->second.get();
}

void VariableStore::Install(std::string_view name, std::unique_ptr<SharedVariable> variable) {
    if (SharedVariable* existing = Find(name)) {
        // Copies the value across and drops the new object, so pointers to the old one, as a
        // TaskValue holds, stay good. A value of another type makes SetValue throw.
        existing->SetValue(variable->GetValue());
    } else {
        _variables.emplace(name, std::move(variable));
    }
}

void VariableStore::Fail(std::string_view name, std::string_view problem) {
    throw VariableError(fmt::format("the shared variable '{}' {}", name, problem));
}

VariableStore& GlobalVariables() {
    return Global<VariableStore>();
}

}  // namespace engine
