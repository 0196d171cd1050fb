/*
 * Turns a popup id into a popup under the node tagged as the popup layer. A lookup finds the
 * template, the plain Instantiate copies it and switches it off, and both the catalogue overload
 * and Ask build on such a copy of the generic popup, which they fill before they call Init. Ask
 * also activates the popup, and joins its buttons to the close event through one shared flag.
 */
#include "game/ui/popups/popup_ui_view_factory.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/scene/scene.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/models/device_model.h"
#include "game/ui/popups/generic_popup_ui_view.h"
#include "game/ui/popups/popup_transition_map.h"
#include "game/ui/records/ui_config.h"

namespace game {
namespace {

using PopupKind = UIElementID::Popup::eID;

constexpr std::pair<PopupKind, UIScreenID> kPopupScreens[] = {
    {PopupKind::Settings, UIScreenID::eSettings},
    {PopupKind::Online, UIScreenID::eOnlinePopup},
    {PopupKind::TeamSelectionOptions, UIScreenID::eTeamSelectionOptions},
    {PopupKind::HRDWinnerPopup, UIScreenID::eDerbyWinner},
    {PopupKind::GenericOnboarding, UIScreenID::eGenericOnboarding},
    {PopupKind::Generic, UIScreenID::eGenericPopupUIView},
};

// Kinds in the table load a screen's template. Any other id is cast to eElementID, so its number
// has to stand for the same element in both enums.
const engine::Node* PopupPrefab(PopupKind id) {
    for (const auto& [kind, screen] : kPopupScreens) {
        if (kind == id) {
            return UIView::RetrievePrefab(screen);
        }
    }
    return UIView::RetrievePrefab(static_cast<eElementID>(id));
}

}  // namespace

PopupUIView* PopupUIViewFactory::Instantiate(UIElementID::Popup::eID id) {
    const engine::Node* prototype = PopupPrefab(id);
    if (prototype == nullptr) {
        return nullptr;
    }
    engine::Node* copy = engine::Instantiate(*prototype, engine::FindWithTag(UITags::kPopupLayer));
    PopupUIView* view = copy->GetComponent<PopupUIView>();
    copy->SetActive(view == nullptr);
    return view;
}

GenericPopupUIView* PopupUIViewFactory::Instantiate(ePopupTransition id, Action onPressButton1, Action onPressButton2,
                                                    Action onPressButton3) {
    auto* popup = dynamic_cast<GenericPopupUIView*>(Instantiate(PopupKind::Generic));
    if (popup == nullptr) {
        return nullptr;
    }
    if (const std::optional<PopupData> data = PopupTransitionMap::CreatePopupData(id)) {
        popup->SetData(*data);
        const Action actions[] = {onPressButton1, onPressButton2, onPressButton3};
        // Button numbers start at 1 and the array at 0, so button 2 runs actions[1]; a fourth
        // button would need a fourth entry.
        for (int number = 1; number <= popup->ButtonCount(); ++number) {
            popup->ButtonEvent(number).Add(popup, [popup, action = actions[number - 1]](Device) {
                popup->PopupController()->Close();
                popup->Input().Suspend();
                if (action) {
                    action();
                }
            });
        }
    }
    popup->Init();
    return popup;
}

GenericPopupUIView& PopupUIViewFactory::Ask(std::string title, std::string description,
                                            const std::vector<Answer>& answers) {
    auto& popup = dynamic_cast<GenericPopupUIView&>(*Instantiate(PopupKind::Generic));
    PopupData data{.PopupTitle = std::move(title),
                   .PopupDescription = std::move(description),
                   .DefaultFocus = 1,
                   .SortingType = ePopupButtonSorting::Horizontal};
    // Shared because the handlers outlive this call and must all see the same flag.
    const auto isAnswered = std::make_shared<bool>(false);
    for (const Answer& answer : answers) {
        data.Data.push_back({answer.type, answer.label});
        // The size after the push is the answer's one-based button number: 1 for the first answer,
        // 2 for the second.
        popup.ButtonEvent(static_cast<int>(data.Data.size()))
            .Add(&popup, [&popup, isAnswered, action = answer.action](Device device) {
                if (popup.Input().Suspended()) {
                    return;
                }
                *isAnswered = true;
                // The flag is set before the popup closes, so the close event does not report a
                // cancel as well.
                popup.Input().Suspend();
                popup.PopupController()->Close();
                if (action) {
                    action(device);
                }
            });
    }
    // Backing out of the question is its cancel answer: whoever asked must not be left waiting for an answer.
    const auto cancel = std::ranges::find(answers, PopupButtonData::eButtonType::Cancel, &Answer::type);
    // Without a cancel answer, or with one whose action is empty, backing out reports nothing.
    if (cancel != answers.end() && cancel->action) {
        popup.OnPopupClose.Add(&popup, [isAnswered, action = cancel->action] {
            // The exchange returns the old value: false after backing out, so the action runs with
            // the default device, and true after a button, so it is skipped.
            if (!std::exchange(*isAnswered, true)) {
                action(App::M().Device().Default());
            }
        });
    }
    popup.SetData(data);
    popup.Init();
    popup.GetNode().SetActive(true);
    return popup;
}

}  // namespace game
