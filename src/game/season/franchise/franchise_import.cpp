/*
 * Brings a newer downloaded roster into a running franchise, either by adding the players it does
 * not yet know or by replacing its rosters outright. A difference between the franchise's roster
 * version and the local one opens the import. New players are found by subtracting everyone the
 * franchise already knows from the download, then sent to reserves, free agents or alumni with
 * fresh stats. After either kind of import the player list is rebuilt, missing career curves are
 * assigned, the version is brought level and the franchise is saved. NoteRosterClubs separately
 * brings recorded moves and the free agent and alumni lists into line with the active rosters.
 */
#include <algorithm>
#include <set>

#include "game/data/franchise/player_progress.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_attributes.h"
#include "game/data/players/player_data.h"
#include "game/data/players/zarvo_player_attributes_list.h"
#include "game/data/players/zarvo_player_list.h"
#include "game/data/roster/complete_roster_data.h"
#include "game/data/roster_type.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/teams/team_extension.h"
#include "game/data/teams/zarvo_roster.h"
#include "game/match/setup/game_setup.h"
#include "game/save/game_progress.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/season/franchise/franchise.h"
#include "game/season/franchise/franchise_year.h"

namespace game {

namespace {

int StandardLocalRosterVersion() {
    return Session::Current().MainUser()->GameProgress()->GetStandardLocalRosterVersion();
}

/// Everyone on a roster: minor leaguers, reserves, the disabled lists, the staff and the lineups, in that order.
std::vector<int> EveryoneOn(const ZarvoTeam& team, int rosterSize) {
    const auto roster = team.GetCompleteRosterData(rosterSize);
    std::vector<int> ids = roster->Minors();
    if (roster->Reserves()) {
        ids.insert(ids.end(), roster->Reserves()->begin(), roster->Reserves()->end());
    }
    for (const auto* list : {&roster->DL_7Day(), &roster->DL_10Day(), &roster->DL_60Day()}) {
        ids.insert(ids.end(), list->begin(), list->end());
    }
    for (const auto& pitcher : roster->Pitchers()) {
        ids.push_back(pitcher.PlayerId);
    }
    for (const auto& lineup : roster->Lineups()) {
        for (const auto& entry : lineup) {
            ids.push_back(entry.PlayerId);
        }
    }
    std::erase(ids, -1);
    return ids;
}

bool IsLegendsOrClassics(eTeam team) {
    return team == eTeam::AL_Legends || team == eTeam::NL_Legends || team == eTeam::AL_Classics ||
           team == eTeam::NL_Classics;
}

bool IsAlumnus(const PlayerData& player) {
    return player.PlayerType() == ePlayerDataType::AlumniModern || player.PlayerType() == ePlayerDataType::AlumniLegend;
}

/// His ratings are not yet the franchise's: his stamina is the downloaded one.
void InitImportedStats(Season& season, const PlayerData& player) {
    const auto pitching =
        SimulationDataManager::Instance()->ZarvoPlayerAttributesListUpdated()->GetPitchingAttributes(player.Id());
    // A position player starts with zero stamina even if he has pitching attributes.
    const bool isPitcher = pitching && ZarvoTeamPositionExt::IsPitcher(player.NaturalPosition());
    auto record = std::make_shared<PlayerStats>();
    record->InitRecord(player.Id(), isPitcher ? pitching->Stamina() : 0.0f);
    season.GetPlayerStatsList()->AddPlayer(record);
}

bool IsGeneratedType(ePlayerDataType type) {
    return type == ePlayerDataType::GeneratedMinorLeaguer || type == ePlayerDataType::GeneratedFreeAgent;
}

}  // namespace

// No value means that the versions already match; an empty map means that they differ but no new
// player was found. Nothing is changed here, so the list can be shown before an import is chosen.
std::optional<std::map<int, eTeam>> Franchise::GetNewPlayerListFromUpdatedRosters() const {
    if (ActiveRosterVersion == StandardLocalRosterVersion()) {
        return std::nullopt;
    }
    return BuildNewPlayerIdTeamMapping(BuildExistingPlayerIdHashSet());
}

void Franchise::ImportUpdatedRosters(eImportRostersType importType) {
    if (ActiveRosterVersion == StandardLocalRosterVersion()) {
        return;
    }
    _currentSeason->NewRostersImported();
    // The first two choices add new players to the existing rosters, while the last replaces the
    // rosters and drops recorded trades.
    switch (importType) {
        case eImportRostersType::NewPlayersToFreeAgency:
            ImportNewPlayers(false);
            break;
        case eImportRostersType::NewPlayersToReserves:
            ImportNewPlayers(true);
            break;
        case eImportRostersType::OverwriteRosters:
            ImportOverwriteRosters();
            break;
    }
    RebuildFranchisePlayerList(_currentSeason->RosterType());
    AssignMissingCareerCurves(_currentSeason->CurrentYear());
    // Set only once the import has run, because a matching version makes both this method and
    // GetNewPlayerListFromUpdatedRosters stop at once. It comes before the save, so the save
    // happens with the new version in place.
    ActiveRosterVersion = StandardLocalRosterVersion();

    FranchiseYear::Save();
}

std::set<int> Franchise::BuildExistingPlayerIdHashSet() const {
    std::set<int> existing;
    for (const auto& team : *ActiveRoster->TeamList()) {
        const std::vector<int> ids = EveryoneOn(*team, _currentSeason->RosterSize());
        existing.insert(ids.begin(), ids.end());
    }
    existing.insert(_freeAgentPlayers.begin(), _freeAgentPlayers.end());
    existing.insert(_alumniPlayers.begin(), _alumniPlayers.end());
    const auto careers = PlayerProgressList();
    for (const int id : careers->GetKeys()) {
        // Retired players may be on no club or list any more. Without this step a download that
        // still contains them would bring them back as new.
        if (careers->GetPlayerProgress(id)->Retired()) {
            existing.insert(id);
        }
    }
    return existing;
}

// Works in two passes. The club rosters come first and tie each unknown id to its club; the full
// player list then adds those left over with None. If an unknown player 500 is on a club's roster
// and an unknown player 501 is on none, the result is 500 with that club and 501 with None.
std::map<int, eTeam> Franchise::BuildNewPlayerIdTeamMapping(const std::set<int>& existingPlayers) const {
    SimulationDataManager& database = *SimulationDataManager::Instance();
    const auto downloaded = database.GetPlayerList(eRosterType::Current);
    const auto teams = database.UpdatedZarvoTeamList();

    std::map<int, eTeam> mapping;
    for (const auto& team : *teams) {
        // Players on these teams get no club from this pass, but can still enter through the full
        // list below with None.
        if (IsLegendsOrClassics(team->Team())) {
            continue;
        }
        for (const int id : EveryoneOn(*team, _currentSeason->RosterSize())) {
            if (!existingPlayers.contains(id)) {
                mapping[id] = team->Team();
            }
        }
    }
    for (const auto& player : downloaded->GetRawList()) {
        if (mapping.contains(player->Id()) || player->PlayerType() == ePlayerDataType::Deleted ||
            existingPlayers.contains(player->Id())) {
            continue;
        }
        mapping[player->Id()] = eTeam::None;
    }
    return mapping;
}

// The rosters decide here: a player on a regular club's roster belongs to that club, whatever the
// trades or lists say. The first pass collects everyone held and records the moves that are
// missing; the second finds players still credited to a regular club that no longer holds them.
// Does nothing without an active roster.
void Franchise::NoteRosterClubs() {
    if (!ActiveRoster) {
        return;
    }
    const PlayerDataManager& players = *PlayerDataManager::Instance();
    std::set<int> held;
    for (const auto& team : *ActiveRoster->TeamList()) {
        const eTeam club = team->Team();
        if (!eTeamExtension::IsRegular(club)) {
            continue;
        }
        // The sixteen-man set has no reserves: a club holds the players of its full roster and of the set it plays.
        std::set<int> ids;
        for (const int rosterSize : {kFullRosterSize, _currentSeason->RosterSize()}) {
            const std::vector<int> onRoster = EveryoneOn(*team, rosterSize);
            ids.insert(onRoster.begin(), onRoster.end());
        }
        for (const int id : ids) {
            held.insert(id);
            const auto player = players.GetPlayerData(id);
            // A move is recorded only where the club worked out from earlier moves differs from
            // the roster, so a player already credited correctly adds no entry.
            if (player && player->TeamAfterMoves(nullptr) != club) {
                _playerTrades.AddTradeInfo(id, club);
            }
        }
    }
    const auto isHeld = [&held](int id) { return held.contains(id); };
    // Held players leave both lists, so nobody is on a club and available at the same time.
    std::erase_if(_freeAgentPlayers, isHeld);
    std::erase_if(_alumniPlayers, isHeld);
    // One released from his club joins the free agents.
    for (const int id : players.GetAllPlayerIds()) {
        const auto player = players.GetPlayerData(id);
        if (!player || held.contains(id) || player->PlayerType() == ePlayerDataType::Deleted ||
            !eTeamExtension::IsRegular(player->TeamAfterMoves(nullptr))) {
            continue;
        }
        _playerTrades.AddTradeInfo(id, eTeam::None);
        // Someone already among the free agents is not added twice, and his stats are not
        // initialised again.
        if (std::ranges::find(_freeAgentPlayers, id) == _freeAgentPlayers.end()) {
            _freeAgentPlayers.push_back(id);
            _currentSeason->InitPlayerStats(*player);
        }
    }
}

void Franchise::ImportNewPlayers(bool toReserves) {
    SimulationDataManager& database = *SimulationDataManager::Instance();
    const auto players = database.GetPlayerList(_currentSeason->RosterType());
    for (const auto& entry : BuildNewPlayerIdTeamMapping(BuildExistingPlayerIdHashSet())) {
        // The mapping is built from the Current roster type, while this lookup uses the season's
        // own type, so an id can be absent here and is then skipped.
        const auto player = players->TryGetPlayer(entry.first);
        if (!player) {
            continue;
        }
        // A player without a club has no reserve list to join, so he goes to free agency even when
        // reserves were chosen.
        if (toReserves && entry.second != eTeam::None) {
            ImportNewPlayerToReserves(entry, *player);
        } else {
            ImportNewPlayerToFreeAgency(entry, *player);
        }
    }
    // The team list is handed to the database after the loop, when the new reserves have been
    // added.
    database.SetZarvoTeamList(ActiveRoster->TeamList(), _currentSeason->RosterType());
    database.NoteSeasonTeamList(ActiveRoster->TeamList(), _currentSeason->RosterType());
}

// The team list is indexed by the club's enum value, so the pair must name a real club;
// ImportNewPlayers sends None elsewhere.
void Franchise::ImportNewPlayerToReserves(std::pair<int, eTeam> pair, const PlayerData& playerData) {
    ActiveRoster->TeamList()->at(engine::ToInt(pair.second))->AddReservePlayer(pair.first);
    InitImportedStats(*_currentSeason, playerData);
}

// Alumni go to their own list instead of the free agents, whichever club the pair names.
void Franchise::ImportNewPlayerToFreeAgency(std::pair<int, eTeam> pair, const PlayerData& playerData) {
    InitImportedStats(*_currentSeason, playerData);
    (IsAlumnus(playerData) ? _alumniPlayers : _freeAgentPlayers).push_back(pair.first);
}

void Franchise::ImportOverwriteRosters() {
    SimulationDataManager& database = *SimulationDataManager::Instance();
    // Earlier trades describe moves between the old rosters and would contradict the clubs in the
    // downloaded ones.
    _playerTrades.Clear();
    ActiveRoster = std::make_shared<ZarvoRoster>(std::string(engine::EnumName(GameSetup::Current().GameMode())),
                                                 database.UpdatedZarvoTeamList());
    database.SetZarvoTeamList(ActiveRoster->TeamList(), _currentSeason->RosterType());
    database.NoteSeasonTeamList(ActiveRoster->TeamList(), _currentSeason->RosterType());

    const PlayerDataManager& lookups = *PlayerDataManager::Instance();
    // True for the ids to be erased: those without player data and those not of a generated type.
    // Generated players are not part of the download, so they have to survive the clean-up, while
    // the others are added again from it.
    const auto keepsGenerated = [&](int id) {
        const auto player = lookups.GetPlayerData(id);
        return !player || !IsGeneratedType(player->PlayerType());
    };
    const auto downloaded = database.GetPlayerList(_currentSeason->RosterType())->GetRawList();
    // Erasing comes before adding, so a player who was listed already and is in the download again
    // ends up in the list once.
    std::erase_if(_alumniPlayers, keepsGenerated);
    for (const auto& player : downloaded) {
        if (IsAlumnus(*player)) {
            _alumniPlayers.push_back(player->Id());
        }
    }
    std::erase_if(_freeAgentPlayers, keepsGenerated);
    for (const auto& player : downloaded) {
        if (player->PlayerType() == ePlayerDataType::FreeAgent) {
            _freeAgentPlayers.push_back(player->Id());
        }
    }
    for (const auto& player : downloaded) {
        // Only players without a record get a fresh one; the others keep the stats they have
        // gathered so far.
        if (player->PlayerType() != ePlayerDataType::Deleted && !lookups.GetPlayerStats(player->Id())) {
            InitImportedStats(*_currentSeason, *player);
        }
    }
}

}  // namespace game
