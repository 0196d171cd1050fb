#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/lifetime/event.h"
#include "game/data/players/positions.h"
#include "game/data/roster_type.h"
#include "game/data/teams/team.h"
#include "game/data/teams/zarvo_team.h"
#include "game/match/lineup/entry_room.h"
#include "game/match/lineup/lineup_entries.h"
#include "game/match/scoring/records/simulation_results.h"
#include "game/match/scoring/records/team_side.h"

namespace game {

class ClubPlayers;
struct GameInProgressTeamData;
class PlayerData;
class TeamPlayerStats;
class TeamRoster;

/// One side's lineup and box score for one game. Batters are reached in two ways: by batting index (0 is the leadoff
/// man) and by slot, which is named after a field position and holds everybody who has played it, the current man
/// last. Slot 0 is the designated hitter's, or without one the pitcher's. A replaced player never returns.
class LineupCard {
public:
    using PlayerEntry = game::PlayerEntry;
    using BatterEntry = game::BatterEntry;
    using PitcherEntry = game::PitcherEntry;
    using Players = std::vector<std::shared_ptr<PlayerData>>;
    // The lists of lines lie in the card's own room, as the lines do.
    using BatterHistory = std::vector<std::shared_ptr<BatterEntry>, EntryRoomAllocator<std::shared_ptr<BatterEntry>>>;
    using PitcherHistory =
        std::vector<std::shared_ptr<PitcherEntry>, EntryRoomAllocator<std::shared_ptr<PitcherEntry>>>;

    static constexpr int kBatterCount = 9;

    /// The card starts without a pitcher: the starter comes in through ReplacePitcher.
    LineupCard(bool useDesignatedHitter, eRosterType rosterType, std::shared_ptr<TeamRoster> teamRoster,
               game::TeamSide teamSide, eTeam team);
    /// The same, with the roster's men found among the club's kept men.
    LineupCard(bool useDesignatedHitter, eRosterType rosterType, std::shared_ptr<TeamRoster> teamRoster,
               game::TeamSide teamSide, eTeam team, ClubPlayers& players);

    /// Becomes the card that the constructor above makes of the same, in the room that its lists have: a simulated
    /// game makes a card of each side. Whoever still holds one of its entries keeps it as it is; the entries that
    /// nobody else holds are written over for the new game's men.
    void Refill(bool useDesignatedHitter, eRosterType rosterType, std::shared_ptr<TeamRoster> teamRoster,
                game::TeamSide teamSide, eTeam team, ClubPlayers& players);
    /// Nobody listens to its events.
    bool HasNoListeners() const;

    engine::Event<BatterEntry&, BattingResults::CumulativeStats, int> OnBattingStatUpdate;
    engine::Event<PitcherEntry&, PitchingResults::CumulativeStats, int> OnPitchingStatUpdate;
    engine::Event<PlayerEntry&, FieldingResults::CumulativeStats, int> OnFieldingStatUpdate;

    const std::array<BatterHistory, kBatterCount>& UsedBatters() const { return _lineup.usedBatters; }
    const PitcherHistory& UsedPitchers() const { return _lineup.usedPitchers; }
    const Players& Bench() const { return _lineup.bench; }
    const std::vector<ZarvoTeam::PitcherInfo>& Bullpen() const { return _lineup.bullpen; }
    /// By batting index.
    const std::vector<eZarvoTeamPosition>& FieldPositions() const { return _lineup.fieldPositions; }
    const Players& GetAvailableBatters() const { return Bench(); }
    const std::vector<ZarvoTeam::PitcherInfo>& GetAvailablePitchers() const { return Bullpen(); }
    const Players& AllBenchPlayers() const { return _allBenchPlayers; }
    const Players& AllPitchers() const { return _allPitchers; }
    bool UseDesignatedHitter() const { return _useDesignatedHitter; }
    void SetUseDesignatedHitter(bool value) { _useDesignatedHitter = value; }
    eRosterType RosterType() const { return _rosterType; }
    /// The pitcher has been hit for and nobody has taken his place yet.
    bool LastPitcherRemoved() const { return _lastPitcherRemoved; }
    const std::shared_ptr<TeamRoster>& TeamRosterData() const { return _teamRosterData; }
    game::TeamSide TeamSide() const { return _teamSide; }
    eTeam Team() const { return _team; }
    std::string ToString() const;

    // Changes.
    /// The new pitcher's entry takes the stamina that the season left him, else his most. A simulated game keeps its
    /// pitchers' staminas in its records and reads none from the card: its pitchers come in without `takesStamina`.
    void ReplacePitcher(const std::shared_ptr<PlayerData>& replacementPitcher, bool takesStamina = true);
    bool IsPitcherReplacementAllowed() const { return !_lineup.bullpen.empty(); }
    void ReplaceBatterFromBench(int battingPosition, const std::shared_ptr<PlayerData>& replacementBatter);
    /// Gives a player a place in the order and leaves the bench and the bullpen as they are.
    void AppendBatter(int battingPosition, const std::shared_ptr<PlayerData>& player);
    bool IsBatterReplacementAllowed(int battingPosition) const;
    void DisableDHPosition();
    /// Both men keep their places in the order.
    void SwitchPlayerFieldPositions(eZarvoTeamPosition position1, eZarvoTeamPosition position2);

    /// Keeps the lineup as it is before a tutorial, and brings it back afterwards, together with whether the side
    /// still has its designated hitter and whether its pitcher has been hit for: the order's places follow both.
    void SaveBlackboardData();
    void RestoreBlackboardData();

    void SaveForGameInProgress(GameInProgressTeamData& teamData) const;
    /// The card must be fresh.
    void RestoreForGameInProgress(const GameInProgressTeamData& teamData);

    // Queries. What is not there is null or -1.
    int GetDHBatterPosition() const;
    eZarvoTeamPosition GetZarvoPosForBattingPos(int battingPos) const;
    std::shared_ptr<BatterEntry> GetCurrentBatterEntry(int battingPosition) const;
    std::shared_ptr<BatterEntry> GetCurrentBatterEntry(eOffensePosition offensePosition) const;
    /// The same line without a share of it, for a reader that holds the card: a simulated game looks at the man at the
    /// plate several times a plate appearance, and each share taken and given back is a locked count of the line.
    /// Good while the card stands as it is.
    const BatterEntry* CurrentBatterLine(int battingPosition) const;
    std::shared_ptr<PitcherEntry> GetCurrentPitcherEntry() const;
    std::shared_ptr<PitcherEntry> GetFirstPitcherEntry() const;
    std::shared_ptr<PitcherEntry> GetLastPitcherEntry() const;
    std::shared_ptr<PlayerData> GetCurrentPitcherData() const;
    std::shared_ptr<PlayerEntry> GetCurrentFielderEntry(eDefensePosition defensePosition) const;
    std::shared_ptr<PlayerData> GetCloserPitcher() const;
    /// The closer's id while he is still in the bullpen, read without his record.
    int GetCloserPitcherId() const;
    /// By slot.
    Players GetCurrentBatters() const;
    Players GetStartingBatters() const;
    Players GetCurrentBattersInBattingOrder() const;
    Players GetStartingBattersInBattingOrder() const;
    Players GetSubbedBatters() const;
    std::array<Players, kBatterCount> GetSubbedBattersByPosition() const;
    Players GetSubbedPitchers() const;
    int GetPlayerBatterPosition(int playerId) const;
    bool GetPlayerPositions(int playerId, eOffensePosition& defensePosition, int& batterPosition) const;
    std::shared_ptr<BatterEntry> GetBatterEntryByPlayerId(int playerId) const;
    std::shared_ptr<PitcherEntry> GetPitcherEntryByPlayerId(int playerId) const;
    /// The batter entry, if the player has both.
    std::shared_ptr<PlayerEntry> GetPlayerEntryByPlayerId(int playerId) const;
    bool TryGetPlayerEntryByPlayerId(int playerId, std::shared_ptr<PlayerEntry>& playerEntry) const;
    bool HasPlayer(int playerId) const;

    // The box score.
    void IncreaseBattingStat(BatterEntry& entry, BattingResults::CumulativeStats stat, int qty);
    /// Does nothing without a pitcher.
    void IncreasePitchingStat(PitcherEntry* entry, PitchingResults::CumulativeStats stat, int qty);
    void IncreaseFieldingStat(PlayerEntry& entry, FieldingResults::CumulativeStats stat, int qty);
    const BattingResults* GetBattingResultsFromPlayerId(int playerId) const;
    const PitchingResults* GetPitchingResultsFromPlayerId(int playerId) const;
    BattingResults GetTotalBattingResults() const;
    PitchingResults GetTotalPitchingResults() const;
    FieldingResults GetTotalFieldingResults() const;
    /// The reliever who pitched best, for a win that the starter cannot take.
    std::shared_ptr<PitcherEntry> DetermineReliefWinnerForStarter(TeamPlayerStats& teamStats) const;

    void Dump(std::string_view title) const;

private:
    struct Lineup {
        std::array<BatterHistory, kBatterCount> usedBatters;
        PitcherHistory usedPitchers;
        Players bench;
        // The ids of the bench's men, in its order: a man leaves it without a look at the others' records.
        std::vector<int> benchIds;
        std::vector<ZarvoTeam::PitcherInfo> bullpen;
        std::vector<eZarvoTeamPosition> fieldPositions;

        /// Empties every list and keeps its memory.
        void Clear();
    };

    /// Gives the lists of lines the card's room, before anything is put in them.
    void GiveListsTheRoom();
    /// `players` may be null: the men are then looked up.
    void FillFromRoster(ClubPlayers* players);
    void AddRosterFielders(ClubPlayers* players);
    void AddRosterPitchers(ClubPlayers* players);
    eOffensePosition SlotOf(eZarvoTeamPosition position) const;
    eOffensePosition SlotAt(int battingPosition) const { return SlotOf(GetZarvoPosForBattingPos(battingPosition)); }
    BatterHistory& History(eOffensePosition slot) { return _lineup.usedBatters.at(static_cast<std::size_t>(slot)); }
    bool IsPitchersPlace(int battingPosition) const;
    void AddToBench(std::shared_ptr<PlayerData> player, int playerId);
    void TakeOffBench(int playerId);
    /// Logs when the starter has not been brought in yet.
    bool HasPitcher() const;
    Players InBattingOrder(const Players& bySlot) const;
    /// Puts by the entries of the last game that nobody else holds, and their game data.
    void KeepSpareEntries();
    /// What the entries' constructors would make, in the room of one put by where there is one.
    std::shared_ptr<GamePlayerData> NewGameData(const std::shared_ptr<PlayerData>& player, bool setStamina);
    /// `playerId` is that of the game data's player, known to the caller without a look at his record.
    std::shared_ptr<BatterEntry> NewBatterEntry(std::shared_ptr<GamePlayerData> gameData, int playerId);
    std::shared_ptr<PitcherEntry> NewPitcherEntry(std::shared_ptr<GamePlayerData> gameData, int playerId);

    // Where the card's lines, their game data and the lists of them are made: a simulated game looks at them many
    // times a plate appearance, and in a room of their own they stay in a few pages however broken up the heap is.
    std::shared_ptr<EntryRoom> _room = std::make_shared<EntryRoom>();
    Lineup _lineup;
    Lineup _lineupToRestore;
    // Entries of earlier games, made over for the next ones: in a season of simulated games they then stay in the
    // same few pages of memory however much the rest of the heap has been broken up since.
    std::vector<std::shared_ptr<BatterEntry>> _spareBatters;
    std::vector<std::shared_ptr<PitcherEntry>> _sparePitchers;
    std::vector<std::shared_ptr<GamePlayerData>> _spareGameData;
    bool _useDesignatedHitterToRestore = false;
    bool _lastPitcherRemovedToRestore = false;
    // Whether the lineup has been kept to be brought back: a card refilled game after game for simulated games never
    // is, and its copy, empty, lies on lines that nothing else of the game reads.
    bool _hasLineupToRestore = false;
    Players _allBenchPlayers;
    Players _allPitchers;
    bool _useDesignatedHitter = false;
    eRosterType _rosterType;
    bool _lastPitcherRemoved = false;
    std::shared_ptr<TeamRoster> _teamRosterData;
    game::TeamSide _teamSide;
    eTeam _team;
};

}  // namespace game
