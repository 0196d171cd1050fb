#pragma once

#include <functional>

#include "game/ui/framework/elements/ui_element.h"
#include "game/ui/popups/popup_data.h"
#include "game/ui/records/popup_transition.h"

namespace game {

class GenericPopupUIView;
class PopupUIView;

/// Makes widget popups on the popup layer. They come back inactive, for the caller to fill and then activate.
class PopupUIViewFactory {
public:
    using Action = std::function<void()>;

    /// Null when there is no template.
    PopupUIView* Instantiate(UIElementID::Popup::eID id);
    /// A popup of the catalogue, or null without a generic popup template. A button closes it and then calls its
    /// action, which may be empty.
    GenericPopupUIView* Instantiate(ePopupTransition id, Action onPressButton1, Action onPressButton2 = {},
                                    Action onPressButton3 = {});

    struct Answer {
        PopupButtonData::eButtonType type;
        std::string label;
        /// Gets the device that answered. It may be empty.
        std::function<void(framework::Device)> action;
    };
    /// Shows a question at once. Only its first answer counts, and closes it.
    GenericPopupUIView& Ask(std::string title, std::string description, const std::vector<Answer>& answers);
};

}  // namespace game
