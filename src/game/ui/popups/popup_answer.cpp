/*
 * Passes a button's press up the node tree to the popup around it.
 */
#include "game/ui/popups/popup_answer.h"

#include "engine/core/data/registry.h"
#include "engine/scene/call.h"
#include "game/ui/framework/elements/ui_element.h"

namespace game {

ENGINE_TYPE(PopupAnswer, engine::Component) {
    type.Method("Give", &PopupAnswer::Give);
}

void PopupAnswer::Give() const {
    const std::any id = UIElementID::Of(&GetNode());
    engine::Node* node = GetNode().Parent();
    // Zero means the node did not take the call, so the climb continues, ending quietly past the
    // root.
    while (node != nullptr && engine::CallByName(*node, "OnButtonPressed", {&id, 1}) == 0) {
        node = node->Parent();
    }
}

}  // namespace game
