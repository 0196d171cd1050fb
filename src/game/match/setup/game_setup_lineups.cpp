/*
 * Sets up the two sides of a match: rosters chosen against the opposing pitcher, lineup cards, the
 * match's own player statistics and, in a season, its injury lists. PrepareGame takes the choices
 * for the game; when one is being resumed, it goes on to PrepareContinuedGame, which restores
 * teams, users, pitchers and rosters from the saved record and finishes with InitLineup.
 * InitLineup builds on that state, so teams, roster types and roster data have to be in place
 * before it runs.
 */
#include "game/match/setup/game_setup.h"

#include <memory>
#include <vector>

#include "engine/render/materials/texture.h"
#include "framework/core/device.h"
#include "framework/core/log.h"
#include "game/boot/records/global_data.h"
#include "game/data/i_season.h"
#include "game/data/injuries/team_player_injuries.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/handedness.h"
#include "game/data/roster_type.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/stats/team_player_stats.h"
#include "game/data/teams/team.h"
#include "game/data/teams/team_extension.h"
#include "game/data/teams/team_roster.h"
#include "game/data/teams/vexa_team_info.h"
#include "game/data/teams/zarvo_team.h"
#include "game/match/lineup/lineup_card.h"
#include "game/match/match_modes.h"
#include "game/match/records/game_mode.h"
#include "game/match/scoring/records/game_in_progress.h"
#include "game/match/scoring/records/team_side.h"
#include "game/save/game_progress.h"
#include "game/save/options.h"
#include "game/save/session.h"
#include "game/save/user.h"

namespace game {

eHandedness GameSetup::GetPitcherHandedness(TeamSide side) const {
    return side == TeamSide::Home ? _homeTeamPitcherHandedness : _awayTeamPitcherHandedness;
}

const std::shared_ptr<TeamRoster>& GameSetup::GetTeamRosterData(TeamSide side) const {
    return side == TeamSide::Home ? _homeTeamRosterData : _awayTeamRosterData;
}

// Asks the home club whichever side is being set up, so both sides play under one rule: a club
// that uses the designated hitter at home gets no such slot when it visits a club that does not.
// The home team must be set first.
bool GameSetup::HomeClubUsesDH() const {
    return SimulationDataManager::Instance()->GetVexaTeamInfo(GetTeam(TeamSide::Home))->UsesDH();
}

// The roster depends on the pitcher it will face, so the handedness passed is that of the other
// side: for Home, _awayTeamPitcherHandedness. Both teams and the opposing handedness must be set
// before the call, and the caller stores the result.
std::shared_ptr<TeamRoster> GameSetup::BuildTeamRosterData(TeamSide side) const {
    const auto club = SimulationDataManager::Instance()->GetZarvoTeam(GetTeam(side), GetRosterType(side));
    auto roster = club->GetRosterData(HomeClubUsesDH(), GetPitcherHandedness(TeamSideExt::OtherSide(side)),
                                      GlobalData::Instance()->RosterSize());
    roster->FixFieldersInBullpen();
    roster->FixPitchersOnBench();
    return roster;
}

// Drops the cards alone; the statistics and injury lists of each side stay.
void GameSetup::ClearLineUp() {
    for (SideData& side : _sides) {
        side.lineupCard = nullptr;
    }
}

void GameSetup::PrepareGame(eTeam homeTeam, eTeam awayTeam, bool isUserHome, int nbrInnings, bool continueGame) {
    _nbInnings = nbrInnings;
    const auto computer = SimulationDataManager::Instance()->GetVexaTeamInfo(isUserHome ? awayTeam : homeTeam);
    // Only the computer's side is dressed here. With isUserHome true the computer is awayTeam, so
    // its away uniform goes to TeamSide::Away.
    SetUniform(isUserHome ? TeamSide::Away : TeamSide::Home,
               isUserHome ? computer->AwayUniform() : computer->HomeUniform());
    _isContinuingGameInProgress = continueGame;
    if (continueGame) {
        PrepareContinuedGame(homeTeam, awayTeam, isUserHome ? TeamSide::Home : TeamSide::Away);
    }
}

// Follows an order of dependence: teams first, then the pitchers' handedness, then the rosters
// that need both, then the lineup.
void GameSetup::PrepareContinuedGame(eTeam homeTeam, eTeam awayTeam, TeamSide userSide) {
    User& user = *Session::Current().MainUser();
    const std::shared_ptr<GameInProgress> record = user.GameProgress()->ActiveGameInProgress();
    for (const TeamSide side : kBothSides) {
        SetTeam(side, side == TeamSide::Home ? homeTeam : awayTeam, user.Options()->RosterType(),
                record->GetTeamInfo(side).UseDesignatedHitter, side == userSide);
    }
    // The park chosen when the match began; older saves name none and play in the home club's.
    SetStadiumOverrideTeam(record->Stadium);
    // The main user is Player1 and the computer Player2, whichever of them is at home.
    SetUser(userSide, PlayingUser::Player1, user.shared_from_this());
    SetUser(TeamSideExt::OtherSide(userSide), PlayingUser::Player2,
            Session::Current().FindUser(framework::Device::Ai)->shared_from_this());
    // By day or at night, as it began; older saves leave the options as they stand.
    if (record->IsDayGame) {
        SetDayTime(*record->IsDayGame);
    }
    // Both values must be restored before either roster is built, because each roster reads the
    // other side's pitcher: the home one needs the away value set on the next line.
    _homeTeamPitcherHandedness = record->HomeTeamInfo.PitcherHandedness;
    _awayTeamPitcherHandedness = record->AwayTeamInfo.PitcherHandedness;
    _homeTeamRosterData = BuildTeamRosterData(TeamSide::Home);
    _awayTeamRosterData = BuildTeamRosterData(TeamSide::Away);
    SetUniform(userSide, record->GetTeamInfo(userSide).Uniform);
    InitLineup();
}

// Returns false only in a season without a main user, and does so before anything is changed.
// Outside a season no user is needed, and the default capacity applies.
bool GameSetup::InitLineup() {
    int capacity = TeamPlayerStats::kDefaultMaxPlayersPerTeam;
    if (IsSeasonMode()) {
        const User* user = Session::Current().MainUser();
        if (!user) {
            return false;
        }
        capacity = user->GameProgress()->ActiveSeason()->MaxPlayersPerTeam();
        if (MatchModes* modes = MatchModes::Installed()) {
            modes->InitFranchisePlayerLists(*user->GameProgress());
        }
        // Runs before the sides are set up, so that the lists are already in place when
        // InitSideLineup looks up the season's players.
        CloneSeasonInjuries();
    }
    for (const TeamSide side : kBothSides) {
        InitSideLineup(side, capacity);
    }
    return true;
}

void GameSetup::CloneSeasonInjuries() {
    if (eTeamExtension::IsAllStar(GetTeam(TeamSide::Home))) {
        framework::Log::Warning("GameSetup.InitLineup() skipping injury setup for allstar game");
        return;
    }
    const SimulationDataManager& clubs = *SimulationDataManager::Instance();
    framework::Log::Info("GameSetup.InitLineup() cloning season team injuries for {0} and {1}",
                         clubs.GetVexaTeamInfo(GetTeam(TeamSide::Home))->Name(),
                         clubs.GetVexaTeamInfo(GetTeam(TeamSide::Away))->Name());
    // While a match holds lists, the player lookups read them instead of the season's: those of an earlier set-up of
    // this match would hide the season's injuries, and half-built ones would lose them.
    ClearTeamPlayerInjuries();
    const PlayerDataManager& players = *PlayerDataManager::Instance();
    // The lists are filled here in the order of _sides and handed over together at the end, so the
    // second club's injuries are still looked up in the season after the first list is done.
    std::vector<std::shared_ptr<TeamPlayerInjuries>> lists;
    for (const SideData& side : _sides) {
        auto& list = lists.emplace_back(std::make_shared<TeamPlayerInjuries>(side.team));
        for (const int id : players.GetInjuredPlayerIdsByTeam(side.team)) {
            // An id whose injury can't be found is passed over, leaving the rest of the list
            // intact.
            if (const auto injury = players.GetPlayerInjury(id)) {
                list->ReplacePlayerInjury(injury);
            }
        }
    }
    for (std::size_t side = 0; side < _sides.size(); ++side) {
        _sides[side].injuries = std::move(lists[side]);
    }
}

void GameSetup::InitSideLineup(TeamSide side, int statsCapacity) {
    SideData& data = Side(side);
    const bool useDH = HomeClubUsesDH();
    data.lineupCard = std::make_shared<LineupCard>(useDH, data.rosterType, GetTeamRosterData(side), side, data.team);
    data.gameStats = std::make_shared<TeamPlayerStats>(statsCapacity);
    data.gameStats->InitLineupStats(data.team, *GetTeamRosterData(side), data.rosterType, useDH);
    // The card is built by the home club's rule, and a side that has given up its designated
    // hitter then loses the slot. With the rule on and data.useDH false it is disabled; with the
    // rule off there is no slot to disable.
    if (useDH && !data.useDH) {
        data.lineupCard->DisableDHPosition();
    }
    if (!IsSeasonMode()) {
        return;
    }
    for (const auto& record : data.gameStats->PlayerStatRecords()) {
        // A maximum stamina of zero marks a man who doesn't pitch. Pitchers carry over the stamina
        // saved in the season, so earlier work still counts; one without season statistics keeps
        // what InitLineupStats gave him.
        const bool isPitcher = record && record->MaxStamina() != 0.0f;
        if (const auto season = isPitcher ? PlayerDataManager::Instance()->GetPlayerStats(record->Id()) : nullptr) {
            record->SetSavedStamina(season->SavedStamina());
        }
    }
}

}  // namespace game
