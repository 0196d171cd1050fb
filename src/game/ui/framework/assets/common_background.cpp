#include "game/ui/framework/assets/common_background.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/ui/widgets/panel.h"

namespace game {

ENGINE_TYPE(CommonBackground, engine::Component) {
    ENGINE_FIELD(_background);
}

engine::Panel* CommonBackground::UiPanel() const {
    return GetComponent<engine::Panel>();
}

void CommonBackground::SetVisible(bool isVisible) {
    UiPanel()->SetEnabled(isVisible);
    _background->SetActive(isVisible);
}

}  // namespace game
