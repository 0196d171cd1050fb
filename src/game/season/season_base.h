#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "game/data/i_season.h"
#include "game/data/injuries/zarvo_player_injury_list.h"
#include "game/data/stats/player_stats_list.h"
#include "game/data/stats/team_player_stats.h"
#include "game/season/standings/game_result.h"

namespace game {

class CompleteRosterData;
class PitchConstants;
class ZarvoTeam;

/// What a season and a postseason keep in the same way: the settings, the players' statistics, the league's injuries
/// and the user's notices of them.
class SeasonBase : public ISeason {
public:
    static constexpr int kWildCardPerLeague = 2;

    bool Initialized() const override { return _userTeam != eTeam::None; }
    eTeam ChosenUserTeam() const override { return _userTeam; }
    eTeam CompTeam() const override { return CurrentUserTeam() == HomeTeam() ? AwayTeam() : HomeTeam(); }

    int MaxPlayersPerTeam() const override { return _maxPlayersPerTeam; }
    int RosterSize() const override { return _rosterSize; }
    void SetRosterSize(int size) override { _rosterSize = size; }
    eRosterType RosterType() const override { return _rosterType; }
    void SetRosterType(eRosterType rosterType) { _rosterType = rosterType; }
    eInjurySetting InjurySetting() const override { return _injurySetting; }
    void SetInjurySetting(eInjurySetting setting) override { _injurySetting = setting; }
    eTradesSetting TradesSetting() const override { return _tradesSetting; }
    void SetTradesSetting(eTradesSetting setting) override { _tradesSetting = setting; }

    eLeague AllStarGameWinner() const { return _allStarGameWinner; }
    void SetAllStarGameWinner(eLeague league) { _allStarGameWinner = league; }
    eDayOrNight NextGameTimeOfDay() const { return _nextGameTimeOfDay; }
    void SetNextGameTimeOfDay(eDayOrNight choice) { _nextGameTimeOfDay = choice; }
    void SetIsDayGame(bool isDay) override { _nextGameTimeOfDay = isDay ? eDayOrNight::Day : eDayOrNight::Night; }

    // Statistics.
    const std::shared_ptr<PlayerStatsList>& GetPlayerStatsList() const override { return _playerStats; }
    std::shared_ptr<PlayerStats> GetPlayerStatsByPlayerId(int id) const override {
        return _playerStats->TryGetPlayerStatsRecord(id);
    }
    /// Gives every known player a fresh record.
    void InitStats();
    void InitPlayerStats(const PlayerData& player);
    void RestPlayers(const std::vector<int>& playerIds, int days);
    /// Every player with a record of this competition.
    void RestAllPlayers(int days);

    // Injuries.
    ZarvoPlayerInjuryList* GetInjuries() { return &_playerInjuries; }
    /// Shares the records of the list, if there is one.
    void InitInjuries(const ZarvoPlayerInjuryList* injuries);
    void UpdateInjuriesFromGame(TeamPlayerInjuries& gameInjuries, engine::DateTime gameTime) override;
    void UpdateInjuriesFromSimGame(eTeam team, InjuryRecords& gameInjuries, engine::DateTime gameTime) override;
    void UpdateInjuries(eTeam teamId, engine::DateTime gameTime, bool healOnly) override;
    void HealNonDLInjuries(eTeam teamId, engine::DateTime gameTime);
    void UpdatePlayersBackFromDL(const std::vector<std::shared_ptr<PlayerData>>& healed) override;
    std::map<int, bool>& GetNewlyInjuredList() override { return _newlyInjuredList; }
    void ClearNewlyInjuredList() override { _newlyInjuredList.clear(); }
    InjuryRecords& GetNewlyHealedList() override { return _newlyHealedList; }
    void ClearNewlyHealedList() override { _newlyHealedList.clear(); }
    void ClearAllInjuries();

    /// Heals whoever is due, then has the simulation play the game. The result is not booked.
    LWGameScore SimulateGame(eTeam homeTeam, eTeam awayTeam, engine::DateTime gameTime);

    /// Whether a game of the user's was simulated instead of played.
    bool didSim = false;

    // For debugging: after a simulated game, the computer's clubs also heal this far ahead.
    bool testHealing = false;
    int testHealingDays = 20;

protected:
    static eTeam ReadClub(IBufferDeserializer& reader, FieldId id);
    static int ReadPlayerLimit(IBufferDeserializer& reader, FieldId id);
    void ReadNotices(IBufferDeserializer& reader);
    void WriteNotices(IBufferSerializer& writer) const;

    eTeam _userTeam = eTeam::None;
    eRosterType _rosterType = eRosterType::Original;
    int _rosterSize = kFullRosterSize;
    int _maxPlayersPerTeam = TeamPlayerStats::kDefaultMaxPlayersPerTeam;
    eInjurySetting _injurySetting = eInjurySetting::Off;
    eTradesSetting _tradesSetting = eTradesSetting::Unrestricted;
    eLeague _allStarGameWinner = eLeague::None;
    eDayOrNight _nextGameTimeOfDay = eDayOrNight::None;
    std::shared_ptr<PlayerStatsList> _playerStats = std::make_shared<PlayerStatsList>();
    ZarvoPlayerInjuryList _playerInjuries;

private:
    /// Gives `record` to the player, fresh.
    void InitPlayerStats(const PlayerData& player, const std::shared_ptr<PlayerStats>& record);
    static void Rest(PlayerStats& record, int days, const PitchConstants& tuning);
    /// Whether a player of the club may be fit again by then.
    bool AnyoneDueBack(const ZarvoTeam& club, engine::DateTime gameTime) const;
    void EnterInjuries(std::string_view caller, eTeam team, InjuryRecords& gameInjuries);
    void NoteHealed(const RecordMap<PlayerInjury>& before);

    /// The players in the places of a club's roster where the roster rules look for those who are fit again, and the
    /// injuries among them: a club is asked whether any of them is due back before and after each of its games, and
    /// between two questions its places mostly stand and the injuries that change are mostly other clubs' men's.
    struct RosterPlayers {
        std::uint64_t placesMark = 0;  // None yet.
        int rosterSize = 0;
        std::vector<int> ids;  // In order, each once.
        // As the club's places listed them when `ids` were sorted out of them.
        std::vector<int> inPlaces;
        // Those of them who are hurt and the dates of return of their injuries, as the list stood at `injuriesSeen`.
        std::vector<std::pair<int, engine::DateTime>> hurt;
        ZarvoPlayerInjuryList::ChangesMark injuriesSeen;
    };
    /// The club's players and the injuries among them, brought up to date with its places and with the list.
    const RosterPlayers& HurtOnRoster(const ZarvoTeam& club, std::size_t slot) const;
    /// Puts the player's injury, or that he has none, among the hurt.
    void NoteInjuryOf(int playerId, RosterPlayers& players) const;

    std::map<int, bool> _newlyInjuredList;
    InjuryRecords _newlyHealedList;
    // By club. Asked before and after each game of a club, while its places change only with its own roster moves.
    mutable std::vector<RosterPlayers> _rosterPlayers;
    // The copy of a club's roster that the last pass of the roster rules worked on, kept for the room of its lists.
    std::shared_ptr<CompleteRosterData> _rosterRoom;
};

}  // namespace game
