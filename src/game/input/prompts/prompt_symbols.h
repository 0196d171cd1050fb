#pragma once

#include <optional>

#include "engine/input/key.h"

namespace game {

/// Keeps what labels draw for "[button_1]", "[swing]" and the like in step with the bindings and the device that the
/// player used last: key caps for the keyboard and the mouse, buttons for a controller.
class PromptSymbols {
public:
    /// The frame loop calls it while there is an interface.
    void Refresh();

private:
    std::optional<bool> _showsController;
};

}  // namespace game
