#pragma once

#include <string>

namespace game {

/// One entry of an option list, or one menu button.
struct CommonButtonData {
    /// The value or id that the entry stands for.
    int Uid = 0;
    std::string Label;
    std::string LabelButton;
    std::string Description;
    std::string Control;
    bool IsLocked = false;
    bool IsVisible = true;
};

}  // namespace game
