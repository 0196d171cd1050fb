#include "framework/core/log.h"
#include "game/data/franchise/player_progress.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_data.h"
#include "game/data/stats/team_player_stats.h"
#include "game/data/teams/team_extension.h"
#include "game/save/options.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/season/franchise/franchise.h"
#include "game/season/franchise/franchise_seasonal_data.h"
#include "game/season/franchise/player_generator.h"

namespace game {

namespace {

/// The club whose statistics a player's finished season belongs to: a retiree's are still his old club's.
eTeam ClubOfFinishedSeason(const PlayerData& player, int finishedYear) {
    const auto progress = PlayerDataManager::Instance()->GetPlayerProgress(player.Id());
    if (progress && progress->RetiredYear() == finishedYear && progress->RetiredTeam() != eTeam::None) {
        return progress->RetiredTeam();
    }
    return player.Team();
}

}  // namespace

void Franchise::SeasonRollover_AdvanceCareers() {
    const int comingYear = kCurrentYear + SeasonsPlayed();
    const int finishedYear = comingYear - 1;

    Generator().Setup(Session::Current().MainUser()->Options()->RosterType());
    FillFreeAgencyPlayerList(true, comingYear);
    AssignMissingCareerCurves(comingYear);
    AdvancePlayerCareers(finishedYear);

    _newlyRetiredList.clear();
    for (const DataAndStats& retiree : GetRetiredPlayers(finishedYear, _userTeam)) {
        const int id = retiree.PlayerData->Id();
        _newlyRetiredList[id] = PlayerProgressList()->GetPlayerProgress(id)->RetiringReplacement();
    }
}

void Franchise::SeasonRollover() {
    const std::shared_ptr<Season> finished = _currentSeason;
    if (finished->didSim || finished->Postseason()->didSim) {
        _didSim = true;
    }

    const int finishedYear = finished->CurrentYear();
    const int seasonIndex = SeasonsPlayed() - 1;
    if (seasonIndex >= 0 && seasonIndex < kMaxNumSeasons) {
        const PlayerDataManager& players = *PlayerDataManager::Instance();
        std::array<std::shared_ptr<TeamPlayerStats>, kClubCount> clubs;
        for (auto& club : clubs) {
            club = std::make_shared<TeamPlayerStats>(0);
        }
        for (const int id : finished->GetPlayerStatsList()->GetPlayerIdCollection()) {
            // A generated free agent who was let go keeps his statistics, but is no player any more.
            const auto player = players.GetPlayerData(id);
            if (!player) {
                continue;
            }
            const eTeam club = ClubOfFinishedSeason(*player, finishedYear);
            if (eTeamExtension::IsRegular(club)) {
                clubs[engine::ToInt(club)]->AddPlayer(finished->GetPlayerStatsByPlayerId(id));
            }
        }
        auto& archive = SeasonalData()->YearlyTeamPlayerStats();
        for (int club = 0; club < kClubCount; ++club) {
            archive[club][seasonIndex] = clubs[club];
        }
    }

    ResetAllSeasonSpecificAchievements();
    SeasonalData()->SetSeasonsPlayed(SeasonsPlayed() + 1);

    auto season = std::make_shared<Season>();
    season->Setup(finished->SeasonType(), finished->ChosenUserTeam(), finished->RosterType(), finished->RosterSize(),
                  kCurrentYear + SeasonsPlayed() - 1, finished->InjurySetting(), finished->TradesSetting());
    _currentSeason = season;
    AssignMissingCareerCurves(season->CurrentYear());

    // The postseason's list holds the season's injuries and its own. They run on across the winter, but those that
    // have ended by the first game must not keep the user's club from its opening day.
    const ZarvoPlayerInjuryList* injuries =
        finished->Completed() ? finished->Postseason()->GetInjuries() : finished->GetInjuries();
    season->InitInjuries(injuries);
    if (const auto opener = season->NextGame()) {
        season->UpdateInjuries(_userTeam, opener->Date(), true);
    }

    season->UpdateAllStarTeams();
}

}  // namespace game
