/*
 * Puts button labels into whichever prepared layout has as many children as there are buttons, and
 * hides the others. The buttons of the matching layout are returned as a navigation group.
 */
#include "game/ui/popups/popup_manager.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/ui/input/key_navigation.h"
#include "engine/ui/text/label.h"

namespace game {

ENGINE_TYPE(PopupManager, engine::Component) {
    ENGINE_FIELD(title);
    ENGINE_FIELD(text);
    ENGINE_FIELD(Layout1);
    ENGINE_FIELD(Layout2);
    ENGINE_FIELD(Layout3);
}

void PopupManager::SetControllerIndex(int index) const {
    for (engine::KeyNavigation* navigation : GetComponentsInChildren<engine::KeyNavigation>()) {
        navigation->SetController(index);
    }
}

std::vector<engine::Ref<engine::Node>> PopupManager::AllButtons() const {
    std::vector<engine::Ref<engine::Node>> buttons;
    for (const engine::Node* layout : Layouts()) {
        buttons.insert(buttons.end(), layout->Children().begin(), layout->Children().end());
    }
    return buttons;
}

PopupManager::NavigationGroups PopupManager::ShowButtons(const std::vector<PopupButtonData>& data) const {
    NavigationGroups groups;
    // More buttons than there are layouts gives an empty result and leaves the layouts as they
    // were.
    if (data.size() > Layouts().size()) {
        return groups;
    }
    for (engine::Node* layout : Layouts()) {
        // The number of children decides, not the layout's name: for two buttons, layouts with one
        // or three children are hidden and the one with two is labelled.
        if (layout->Children().size() != data.size()) {
            layout->SetActive(false);
            continue;
        }
        for (std::size_t i = 0; i < data.size(); ++i) {
            layout->Children()[i]->GetComponentInChildren<engine::Label>()->SetText(data[i].Label);
        }
        groups.emplace_back(layout->Children().begin(), layout->Children().end());
    }
    return groups;
}

}  // namespace game
