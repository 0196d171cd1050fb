#include "game/season/simulation/simulation_utilities.h"

#include "game/match/setup/game_in_progress.h"
#include "game/match/setup/game_setup.h"
#include "game/save/autosave_game_type.h"
#include "game/save/game_progress.h"
#include "game/save/session.h"
#include "game/save/user.h"

namespace game {

void SimulationUtilities::OnSimulationFinished() const {
    User& user = *Session::Current().MainUser();
    if (const auto unfinished = user.GameProgress()->ActiveGameInProgress()) {
        unfinished->SetIsDataValid(false);
    }
    user.SaveGameProgressData();

    if (GameSetup::Current().IsSeasonMode()) {
        // Saving the empty match writes the competition's own file too.
        const auto competition = user.GameProgress()->ActiveAutosaveGame();
        competition->EnableAutosave();
        competition->ResetGameInProgress();
        competition->SaveGameProgress(GameInProgress(), nullptr, false);
    }
    if (RedrawView) {
        RedrawView();
    }
}

}  // namespace game
