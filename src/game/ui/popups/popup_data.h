#pragma once

#include <string>
#include <vector>

namespace game {

/// One button of a popup. Screens act on its type, never on its label.
struct PopupButtonData {
    enum class eButtonType { PositiveAnswer, NegativeAnswer, Choice1, Choice2, Choice3, Cancel };

    eButtonType Type = eButtonType::PositiveAnswer;
    /// Already in the current language.
    std::string Label;
};

enum class ePopupButtonSorting { Vertical, Horizontal, VerticalAndHorizontal };

/// What one showing of a popup says and offers.
struct PopupData {
    std::string PopupTitle;
    std::string PopupDescription;
    std::vector<PopupButtonData> Data;
    bool IsCancelable = false;
    int DefaultFocus = 0;
    ePopupButtonSorting SortingType = ePopupButtonSorting::Vertical;
};

}  // namespace game
