#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include "framework/core/singleton.h"
#include "game/data/roster_type.h"
#include "game/data/teams/team.h"

namespace game {

class BattingAttributes;
class FieldingAttributes;
class PitchingAttributes;
class PlayerData;
class PlayerInjury;
class PlayerProgress;
class PlayerStats;
class PlayerTradeInfo;
class ZarvoPlayerTrades;
class ZarvoPlayerAttributesList;
class ZarvoPlayerInjuryList;

ENGINE_ENUM(eDataSource, Default, Franchise, StandalonePostseason);

class InvalidDataSourceException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Answers every lookup by player id, from the database, the franchise or the stand-alone postseason as the current
/// mode has selected. The records are the stores' own; an unknown id gives null. The modes' stores, and the injuries
/// of the match being set up, are read through `PlayerDataSources`.
class PlayerDataManager : public framework::ManagerSingleton<PlayerDataManager> {
public:
    ENGINE_DESCRIBED(PlayerDataManager);

    using eDataSource = game::eDataSource;

    eDataSource DataSource() const { return _dataSource; }
    void SetDataSource(eDataSource source) { _dataSource = source; }
    eRosterType RosterType() const { return _rosterType; }
    void SetRosterType(eRosterType rosterType) { _rosterType = rosterType; }

    std::shared_ptr<PlayerData> GetPlayerData(int id) const;
    std::shared_ptr<PlayerStats> GetPlayerStats(int id) const;
    std::shared_ptr<PlayerStats> GetPlayerStatsRegularSeason(int id) const;
    std::shared_ptr<BattingAttributes> GetPlayerBattingAttributes(int id) const;
    std::shared_ptr<PitchingAttributes> GetPlayerPitchingAttributes(int id) const;
    std::shared_ptr<FieldingAttributes> GetPlayerFieldingAttributes(int id) const;
    /// The records as the look-ups above find them, for a reader that keeps no hold on them past its own pass.
    const PlayerData* FindPlayerData(int id) const;
    const BattingAttributes* FindBattingAttributes(int id) const;
    const PitchingAttributes* FindPitchingAttributes(int id) const;
    /// The identities (`ListIdentity`) of the lists that the look-ups of players and of ratings read as things stand.
    /// That of the players is made anew whenever a player comes, goes or is replaced.
    std::uint64_t PlayersIdentity() const;
    std::uint64_t RatingsIdentity() const;
    std::shared_ptr<PlayerInjury> GetPlayerInjury(int id) const;
    /// Where `GetPlayerInjury` reads injuries as things stand, for a pass over many players in which nothing changes.
    struct InjurySource {
        bool fromMatch = false;
        const ZarvoPlayerInjuryList* list = nullptr;  // Read unless the match's are.
    };
    InjurySource CurrentInjurySource() const;
    std::shared_ptr<PlayerInjury> GetPlayerInjury(int id, const InjurySource& source) const;
    std::shared_ptr<PlayerInjury> ClearPlayerInjury(int id);
    std::shared_ptr<PlayerProgress> GetPlayerProgress(int id) const;
    /// The franchise's latest move of each player who has changed clubs; null outside a franchise.
    /// Where a franchise's trades have taken the player; none outside a franchise or for a player never traded.
    std::shared_ptr<PlayerTradeInfo> GetPlayerTradeInfo(int id) const;
    const ZarvoPlayerTrades* FranchiseMoves() const;

    std::vector<int> GetAllPlayerIds() const;
    std::vector<int> GetAllInjuredPlayerIds() const;
    std::vector<int> GetPlayerIdsByTeam(eTeam team) const;
    std::vector<int> GetInjuredPlayerIdsByTeam(eTeam team) const;

private:
    /// Throws for a data source that does not exist.
    bool UsesFranchise() const;
    const ZarvoPlayerAttributesList& Attributes() const;
    ZarvoPlayerInjuryList* Injuries() const;
    std::vector<int> KeepTeam(std::vector<int> ids, eTeam team) const;

    eDataSource _dataSource = eDataSource::Default;
    eRosterType _rosterType = eRosterType::Original;
};

}  // namespace game
