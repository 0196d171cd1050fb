#pragma once

#include "engine/core/data/enum.h"

namespace game {

/// `BuildTargets::Platform`. Stored data uses the values.
ENGINE_ENUM(BuildPlatform, Windows, Linux, OSX, PhoneB, PhoneA, OlderConsoleB, ConsoleB, OlderConsoleA, ConsoleA,
            EarlyConsoleC, OlderConsoleC, ConsoleC, WebPlayer);

}  // namespace game
