#include "game/match/setup/game_booking.h"

#include <memory>

#include "game/match/ball_game_model.h"
#include "game/match/match_modes.h"
#include "game/match/scoring/game_statistic.h"
#include "game/match/scoring/records/game_in_progress.h"
#include "game/match/setup/game_setup.h"
#include "game/match/types/match_enums.h"
#include "game/save/autosave_game_type.h"
#include "game/save/game_progress.h"
#include "game/save/session.h"
#include "game/save/user.h"

namespace game {

void GameBooking::UpdateGameProgress(const BallGameModel& model) {
    if (model.GameOverType() != eGameOverType::QuitGame && Session::Current().MainUser()) {
        if (GameSetup::Current().IsSeasonMode()) {
            if (MatchModes* modes = MatchModes::Installed()) {
                modes->BookSeasonGame(model);
            }
        } else if (const auto saved = BallGameModel::SavedMatch()) {
            saved->SetIsDataValid(false);
        }
        // The finished match is over in its file at once, and its result is written with it into the mode's own: a
        // game that ended there only when its box score was left would be offered again, as one still in progress,
        // after a kill while the box score shows.
        if (BallGameModel::SavedMatch()) {
            Session::Current().MainUser()->GameProgress()->ActiveAutosaveGame()->DiscardUnfinishedMatch();
        }
    }
    GameSetup::Current().ClearTeamPlayerInjuries();
}

bool GameBooking::WillEliminateUser(const GameScore& score) {
    const User* user = Session::Current().MainUser();
    if (user == nullptr || !GameSetup::Current().IsSeasonMode()) {
        return false;
    }
    MatchModes* modes = MatchModes::Installed();
    return modes != nullptr && modes->WillEliminateUser(*user->GameProgress(), score);
}

void GameBooking::PostToLeaderboards(BallGameModel& model, const std::shared_ptr<GameStatistic>& game) {
    if (MatchModes::Installed() != nullptr) {
        model.StartRoutine(PostEachSide(game->gameMode));
    }
}

engine::Routine GameBooking::PostEachSide(eGameMode mode) {
    return MatchModes::Required("A game's sides are posted to the leaderboards").PostEachSide(mode);
}

}  // namespace game
