#pragma once

#include <optional>
#include <string>

#include "engine/input/key.h"

namespace game {

/// Keeps what labels draw for "[button_1]", "[swing]" and the like in step with the bindings and the device that the
/// player used last: key caps for the keyboard, buttons for a controller, and for the mouse or a finger the match's
/// on-screen buttons and a click for what goes on, with the menus' keys where neither stands.
class PromptSymbols {
public:
    /// The frame loop calls it while there is an interface.
    void Refresh();

private:
    std::optional<engine::DeviceKind> _shown;
    std::string _captions;
};

}  // namespace game
