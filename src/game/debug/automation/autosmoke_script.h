#pragma once

#include <string>

#include "game/debug/automation/base_automation_script.h"

namespace game {

/// The smoke run: from wherever the game is to an exhibition match between two random clubs, ten seconds of it, and
/// back to the main menu.
class AutosmokeScript : public BaseAutomationScript {
    ENGINE_DESCRIBED(AutosmokeScript);

public:
    /// How long the match runs before the script quits it.
    static constexpr float kSoakSeconds = 10.0f;

protected:
    engine::Routine Run() override;

private:
    engine::Routine SelectRandomTeamsAndGoToGame();
    /// Walks the club lists to the two clubs named, as the list shows them.
    engine::Routine SelectSpecificTeamsAndGoToGame(std::string teamLeft, std::string teamRight);
};

}  // namespace game
