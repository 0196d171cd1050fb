#pragma once

#include <optional>
#include <string_view>

namespace game::debug {

/// The one table through which a toggle on a debug page shows the live state of a game switch: its label, exactly
/// as written, names the switch. A new switch needs its marked method and a row here.
class ToggleStates {
public:
    /// The state of the switch that the label names; nothing for a label without a row, or a switch that cannot be
    /// read now.
    static std::optional<bool> Find(std::string_view label);
};

}  // namespace game::debug
