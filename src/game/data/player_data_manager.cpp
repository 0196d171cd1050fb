/*
 * Routes each look-up by player id to one of several stores, chosen by the data source and, for
 * the database's records, by the roster type. The franchise has its own players, ratings, stats
 * and injuries, while the stand-alone postseason supplies only stats and injuries and takes
 * players and ratings from the database. Both settings are read anew at every call, so a change
 * takes effect at the next look-up. The queries by team gather ids first and then filter them in
 * `KeepTeam`.
 */
#include "game/data/player_data_manager.h"

#include "engine/core/data/registry.h"
#include "game/data/franchise/player_progress.h"
#include "game/data/franchise/zarvo_player_trades.h"
#include "game/data/injuries/zarvo_player_injury_list.h"
#include "game/data/player_data_sources.h"
#include "game/data/players/player_data_list.h"
#include "game/data/players/zarvo_player_attributes_list.h"
#include "game/data/players/zarvo_player_list.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/stats/player_stats_list.h"
#include "game/data/teams/team_extension.h"

namespace game {
namespace {

SimulationDataManager& Database() {
    return *SimulationDataManager::Instance();
}

const PlayerDataSources& Modes() {
    return PlayerDataSources::Installed();
}

}  // namespace

ENGINE_TYPE(PlayerDataManager, engine::Component) {}

// The sources run from `Default` to `StandalonePostseason`, and a value outside them throws
// instead of quietly reading the database. The stand-alone postseason is valid but gives false,
// which sends its look-ups of players and ratings to the database.
bool PlayerDataManager::UsesFranchise() const {
    if (_dataSource < eDataSource::Default || _dataSource > eDataSource::StandalonePostseason) {
        throw InvalidDataSourceException(fmt::format("DataSource {} is not supported.", _dataSource));
    }
    return _dataSource == eDataSource::Franchise;
}

std::shared_ptr<PlayerData> PlayerDataManager::GetPlayerData(int id) const {
    return UsesFranchise() ? Modes().FranchisePlayers().TryGetPlayer(id)
                           : Database().GetPlayerList(_rosterType)->TryGetPlayer(id);
}

const PlayerData* PlayerDataManager::FindPlayerData(int id) const {
    return UsesFranchise() ? Modes().FranchisePlayers().FindPlayer(id)
                           : Database().GetPlayerList(_rosterType)->FindPlayer(id);
}

// Picks the list by the same test as `GetPlayerData`. `ClubPlayers` relies on this: a switch to
// another list must show as another identity, or it would go on handing out men of the old one.
std::uint64_t PlayerDataManager::PlayersIdentity() const {
    return UsesFranchise() ? Modes().FranchisePlayers().Identity() : Database().GetPlayerList(_rosterType)->Identity();
}

std::uint64_t PlayerDataManager::RatingsIdentity() const {
    return Attributes().Identity();
}

std::shared_ptr<PlayerStats> PlayerDataManager::GetPlayerStats(int id) const {
    // Tested first because `UsesFranchise` gives false for the postseason, which would otherwise
    // fall through to the database's regular-season stats.
    if (_dataSource == eDataSource::StandalonePostseason) {
        return Modes().PostseasonStats(id);
    }
    if (UsesFranchise()) {
        return Modes().FranchiseStats(id, /*regularSeason=*/false);
    }
    return GetPlayerStatsRegularSeason(id);
}

// The stand-alone postseason reaches the database here, as the default source does, so the roster
// type decides which of the two stats lists answers.
std::shared_ptr<PlayerStats> PlayerDataManager::GetPlayerStatsRegularSeason(int id) const {
    if (UsesFranchise()) {
        return Modes().FranchiseStats(id, /*regularSeason=*/true);
    }
    const bool isShipped = _rosterType == eRosterType::Original;
    return (isShipped ? Database().PlayerStatsList() : Database().PlayerStatsListUpdated())
        ->TryGetPlayerStatsRecord(id);
}

// The look-ups of ratings and `RatingsIdentity` share this one choice, so the identity belongs to
// the list that the ratings are read from.
const ZarvoPlayerAttributesList& PlayerDataManager::Attributes() const {
    if (UsesFranchise()) {
        return Modes().FranchiseAttributes();
    }
    const bool isShipped = _rosterType == eRosterType::Original;
    return *(isShipped ? Database().ZarvoPlayerAttributesList() : Database().ZarvoPlayerAttributesListUpdated());
}

std::shared_ptr<BattingAttributes> PlayerDataManager::GetPlayerBattingAttributes(int id) const {
    return Attributes().GetBattingAttributes(id);
}

std::shared_ptr<PitchingAttributes> PlayerDataManager::GetPlayerPitchingAttributes(int id) const {
    return Attributes().GetPitchingAttributes(id);
}

const BattingAttributes* PlayerDataManager::FindBattingAttributes(int id) const {
    return Attributes().FindBattingAttributes(id);
}

const PitchingAttributes* PlayerDataManager::FindPitchingAttributes(int id) const {
    return Attributes().FindPitchingAttributes(id);
}

std::shared_ptr<FieldingAttributes> PlayerDataManager::GetPlayerFieldingAttributes(int id) const {
    return Attributes().GetFieldingAttributes(id);
}

// Null when the source is neither of the two modes, which the callers take as nobody being hurt.
// It makes its own tests and so, unlike `UsesFranchise`, does not throw for an unknown source.
ZarvoPlayerInjuryList* PlayerDataManager::Injuries() const {
    if (_dataSource == eDataSource::StandalonePostseason) {
        return Modes().PostseasonInjuries();
    }
    return _dataSource == eDataSource::Franchise ? Modes().FranchiseInjuries() : nullptr;
}

std::shared_ptr<PlayerInjury> PlayerDataManager::GetPlayerInjury(int id) const {
    return GetPlayerInjury(id, CurrentInjurySource());
}

PlayerDataManager::InjurySource PlayerDataManager::CurrentInjurySource() const {
    // An empty source makes `GetPlayerInjury` give null for everyone, and neither the match nor a
    // list is asked.
    if (!Modes().CanReadInjuries()) {
        return {};
    }
    // The match's injuries replace the franchise's list only; the stand-alone postseason reads its
    // own list even during a match.
    if (_dataSource == eDataSource::Franchise && Modes().MatchHoldsInjuries()) {
        return {.fromMatch = true};
    }
    return {.list = Injuries()};
}

std::shared_ptr<PlayerInjury> PlayerDataManager::GetPlayerInjury(int id, const InjurySource& source) const {
    if (source.fromMatch) {
        return Modes().MatchInjury(id);
    }
    return source.list ? source.list->GetInjury(id) : nullptr;
}

// Goes to the mode's own list, even while `GetPlayerInjury` is reading the match's injuries.
std::shared_ptr<PlayerInjury> PlayerDataManager::ClearPlayerInjury(int id) {
    ZarvoPlayerInjuryList* injuries = Injuries();
    return injuries ? injuries->ClearInjury(id) : nullptr;
}

std::shared_ptr<PlayerProgress> PlayerDataManager::GetPlayerProgress(int id) const {
    if (_dataSource != eDataSource::Franchise) {
        return nullptr;
    }
    return Modes().FranchiseProgress().GetPlayerProgress(id);
}

std::shared_ptr<PlayerTradeInfo> PlayerDataManager::GetPlayerTradeInfo(int id) const {
    const ZarvoPlayerTrades* const moves = FranchiseMoves();
    return moves ? moves->TryGetTradeInfo(id) : nullptr;
}

const ZarvoPlayerTrades* PlayerDataManager::FranchiseMoves() const {
    return _dataSource == eDataSource::Franchise ? Modes().FranchiseTrades() : nullptr;
}

std::vector<int> PlayerDataManager::GetAllPlayerIds() const {
    return UsesFranchise() ? Modes().FranchisePlayers().GetPlayerIdCollection()
                           : Database().GetPlayerList(_rosterType)->GetPlayerIdCollections();
}

std::vector<int> PlayerDataManager::GetAllInjuredPlayerIds() const {
    const ZarvoPlayerInjuryList* injuries = Injuries();
    return injuries ? injuries->GetPlayerIdCollection() : std::vector<int>();
}

std::vector<int> PlayerDataManager::GetPlayerIdsByTeam(eTeam team) const {
    return KeepTeam(GetAllPlayerIds(), team);
}

std::vector<int> PlayerDataManager::GetInjuredPlayerIdsByTeam(eTeam team) const {
    return KeepTeam(GetAllInjuredPlayerIds(), team);
}

// Thins out its own copy of the ids and keeps their order. A regular club's men are found by their
// records and the franchise's moves, so an id with no record and a deleted player both drop out;
// outside a franchise the moves are null. Any other team is asked for its roster instead.
std::vector<int> PlayerDataManager::KeepTeam(std::vector<int> ids, eTeam team) const {
    if (eTeamExtension::IsRegular(team)) {
        // The moves are found once for the whole pass, and not again for each player.
        const ZarvoPlayerTrades* const moves = FranchiseMoves();
        std::erase_if(ids, [&](int id) {
            const PlayerData* const player = FindPlayerData(id);
            return !player || player->TeamAfterMoves(moves) != team || player->PlayerType() == ePlayerDataType::Deleted;
        });
    } else if (!ids.empty()) {
        // Reached only with ids to test, so an empty list costs no look-up of the team.
        const auto roster = Database().GetZarvoTeam(team, _rosterType);
        std::erase_if(ids, [&](int id) { return !roster->ContainsPlayer(id); });
    }
    return ids;
}

}  // namespace game
