#include "game/stadium/field/field_logos.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"

namespace game {

ENGINE_TYPE(FieldLogos, engine::Component) {
    ENGINE_FIELD(_logoList);
}

engine::Node* FieldLogos::Logo(LogoType eType) const {
    const auto index = static_cast<size_t>(eType);
    return index < _logoList.size() ? _logoList[index].Get() : nullptr;
}

void FieldLogos::Show(LogoType eType, bool shown) {
    if (engine::Node* logo = Logo(eType)) {
        logo->SetActive(shown);
    }
}

void FieldLogos::ToggleActive(LogoType eType) {
    Show(eType, Logo(eType) != nullptr && !Logo(eType)->IsActive());
}

}  // namespace game
