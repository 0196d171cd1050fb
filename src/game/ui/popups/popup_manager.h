#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"
#include "game/ui/popups/popup_data.h"

namespace engine {
class Label;
}  // namespace engine

namespace game {

/// The texts of a generic popup, and its layouts for one, two and three buttons.
class PopupManager : public engine::Component {
public:
    using NavigationGroups = std::vector<std::vector<engine::Ref<engine::Node>>>;

    void SetControllerIndex(int index) const;
    std::vector<engine::Ref<engine::Node>> AllButtons() const;
    /// Hides the layouts that are not needed and labels the other's buttons, which it returns as one group.
    NavigationGroups ShowButtons(const std::vector<PopupButtonData>& data) const;

    engine::Ref<engine::Label> title;
    engine::Ref<engine::Label> text;
    /// Each holds its buttons as its children, in order; a button's caption is its first label.
    engine::Ref<engine::Node> Layout1;
    engine::Ref<engine::Node> Layout2;
    engine::Ref<engine::Node> Layout3;

private:
    ENGINE_DESCRIBED(PopupManager);

    std::array<engine::Node*, 3> Layouts() const { return {Layout1, Layout2, Layout3}; }
};

}  // namespace game
