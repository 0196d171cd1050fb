#pragma once

#include <span>
#include <string_view>

#include "game/ui/popups/popup_data.h"
#include "game/ui/records/popup_transition.h"

namespace game {

/// The fixed part of one popup: its text keys and buttons. `PopupTransitionMap` turns it into a `PopupData`.
struct PopupCatalogueEntry {
    /// What completes the description.
    enum class Detail {
        Nothing,
        OpponentTag,
        OpponentWord,
        OpponentWordCapital,
        RosterName,
        CallerText,
        GameSummary,
        RosterErrorCode,
        RosterResult,
        FranchiseGrade,
    };

    struct Button {
        PopupButtonData::eButtonType type;
        std::string_view key;
    };

    ePopupTransition id;
    std::string_view titleKey;
    std::string_view descriptionKey;
    std::span<const Button> buttons;
    int defaultFocus = 0;
    Detail detail = Detail::Nothing;
    /// A player who is signed out is told so instead.
    bool needsSignIn = false;
};

std::span<const PopupCatalogueEntry> PopupCatalogue();

}  // namespace game
