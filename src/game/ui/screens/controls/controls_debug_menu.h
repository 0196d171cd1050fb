#pragma once

#include <string>

#include "engine/core/data/described.h"
#include "game/debug/records/debuggable_component.h"

namespace game {

/// The page "Controls" of the controls screen, whose buttons set the platform that the running game takes itself
/// for, so that the prompts of another platform's pads can be seen.
class ControlsDebugMenu : public debug::DebuggableComponent {
    ENGINE_DESCRIBED(ControlsDebugMenu);

public:
    std::string GetDebugPageName() const override { return "Controls"; }

    void SetPlatformConsoleA();
    void SetPlatformConsoleB();
    void SetPlatformConsoleC();
    void SetPlatformPC();
};

}  // namespace game
