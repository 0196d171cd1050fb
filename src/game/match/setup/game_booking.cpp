#include "game/match/setup/game_booking.h"

#include <memory>
#include <optional>

#include "framework/core/log.h"
#include "game/boot/global_data.h"
#include "game/data/player_data.h"
#include "game/data/player_data_manager.h"
#include "game/data/roster_type.h"
#include "game/data/team.h"
#include "game/data/team_extension.h"
#include "game/data/team_player_stats.h"
#include "game/match/ball_game_model.h"
#include "game/match/lineup/lineup_card.h"
#include "game/match/match_enums.h"
#include "game/match/scoring/game_score.h"
#include "game/match/scoring/game_statistic.h"
#include "game/match/setup/game_in_progress.h"
#include "game/match/setup/game_setup.h"
#include "game/match/team_side.h"
#include "game/platform/leaderboards/leaderboard.h"
#include "game/save/game_progress.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/stadium/field/field_logos.h"

namespace game {

namespace {

void KeepStaminaForNextGame(TeamSide side, bool isAllStarGame) {
    const LineupCard& card = *GameSetup::Current().GetLineupCard(side);
    for (const auto& pitcher : card.AllPitchers()) {
        const auto entry = card.GetPitcherEntryByPlayerId(pitcher->Id());
        const auto season = PlayerDataManager::Instance()->GetPlayerStats(pitcher->Id());
        const auto record = isAllStarGame ? season : GameSetup::Current().GetPlayerStatRecord(side, pitcher->Id());
        if (record && (entry || season)) {
            record->SetSavedStamina(entry ? entry->GameData()->Stamina() : season->SavedStamina());
        }
    }
}

void BookSeasonGame(const BallGameModel& model) {
    // TODO(season): return if the season already holds this game's result (a finished match can be continued).
    if (GlobalData::Instance()->RosterSize() == kFullRosterSize) {
        for (const TeamSide side : kBothSides) {
            KeepStaminaForNextGame(side, eTeamExtension::IsAllStar(GameSetup::Current().GetTeam(TeamSide::Home)));
        }
    }
    // TODO(season): hand both sides' statistics and injuries (not of an all-star game) and the result, with the model's
    // pitchers of record, to the franchise and its season or to the stand-alone postseason.
}

}  // namespace

void GameBooking::UpdateGameProgress(const BallGameModel& model) {
    if (model.GameOverType() != eGameOverType::QuitGame && Session::Current().MainUser()) {
        if (GameSetup::Current().IsSeasonMode()) {
            BookSeasonGame(model);
        } else if (const auto saved = BallGameModel::SavedMatch()) {
            saved->SetIsDataValid(false);
        }
    }
    GameSetup::Current().ClearTeamPlayerInjuries();
}

bool GameBooking::WillEliminateUser(const GameScore& score) {
    // TODO(season): ask the active postseason (GameResultWillEliminateUser).
    return false;
}

std::optional<FieldLogos::LogoType> GameBooking::FieldLogoFor(eTeam homeTeam) {
    // TODO(season): VEXA_SERIES or POST_SEASON by the user's series; OPENING_DAY before the club's first home game.
    return eTeamExtension::IsAllStar(homeTeam) ? std::optional(FieldLogos::LogoType::ALL_STAR_GAME) : std::nullopt;
}

void GameBooking::PostToLeaderboards(BallGameModel& model, const std::shared_ptr<GameStatistic>& game) {
    const GameSetup& setup = GameSetup::Current();
    for (const TeamSide side : {TeamSide::Home, TeamSide::Away}) {
        if (const auto& user = setup.GetUser(side); user && framework::DeviceExt::IsLocalUser(user->Device())) {
            model.StartRoutine(Leaderboard::RecordStandardGameplayStats(
                game->gameMode, setup.GetTeamPlayerStats(side), user, [](Leaderboard::Status status) {
                    framework::Log::Error(status != Leaderboard::Status::Failed, "The match could not be recorded.");
                }));
        }
    }
}

}  // namespace game
