#pragma once

#include <any>
#include <optional>

#include "game/platform/downloads/roster_info.h"
#include "game/ui/framework/elements/event_data.h"
#include "game/ui/framework/elements/ui_input.h"
#include "game/ui/popups/popup_data.h"
#include "game/ui/records/popup_transition.h"

namespace game {

/// Builds a popup's content from the catalogue, and keeps each popup's answer until its screen fetches it.
class PopupTransitionMap {
public:
    using ePopupTransition = game::ePopupTransition;

    /// Nothing for an id that the catalogue does not describe. A few popups take `userData`, a `std::string`, as their
    /// description.
    static std::optional<PopupData> CreatePopupData(ePopupTransition id, Device device = Device::Invalid,
                                                    const std::any& userData = {});

    static void SetPopupFeedback(ePopupTransition id, EventData::ItemSelectionData answer);
    static std::optional<EventData::ItemSelectionData> GetPopupFeedback(ePopupTransition id);
    static void ResetPopupFeedback(ePopupTransition id);
};

namespace PopupTransitionExt {

bool IsRosterUpdatePermissionPopup(ePopupTransition id);
ePopupTransition GetRosterUpdatePermissionPopup(eRosterUpdateReason reason, bool online);

}  // namespace PopupTransitionExt

}  // namespace game
