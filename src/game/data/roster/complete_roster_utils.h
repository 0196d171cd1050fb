#pragma once

#include <map>
#include <span>

#include "game/data/roster/player_areas.h"

namespace game {

class CompleteRosterData;
class CompleteRosterQueries;
class PlayerInjury;

/// Every change that the rules make to one roster: single moves, and the repairs that chain them.
class CompleteRosterUtils {
public:
    CompleteRosterUtils(CompleteRosterData& roster, const CompleteRosterQueries& queries);

    std::string ToString() const;
    std::string GetAreaString(const PlayerPtr& player) const;

    void AddToBench(const PlayerData& player);
    bool RemoveFromBench(eDatabaseLineupOrder lineupType, const PlayerData& player);
    bool RemoveFromBench(const PlayerData& player);
    /// The first player is left without any place; the second keeps those he had.
    bool ReplacePlayerInLineups(int searchForPlayerId, int replaceWithPlayer);
    void AddToBullpen(const PlayerData& player);
    bool RemoveFromRelief(const PlayerData& player);

    void AddToReserves(const PlayerData& player);
    bool RemoveFromReserves(const PlayerData& player);
    void ShiftBenchToReserves(const PlayerData& player);
    void ShiftReliefToReserves(const PlayerData& pitcher);
    void AddToNonActiveArea(const PlayerData& player, eRosterArea area);
    // The minor-league list names everyone the farm club holds, called up or not: these leave it alone.
    void SendToMinors(const PlayerData& player);
    void SendToMinors(std::span<const int> players);
    void CallUpFromMinors(const PlayerData& /*rookie*/) {}

    /// Both give the list that he was on.
    eDLType AddToDL(const PlayerData& player, eDLType destDL);
    eDLType RemoveFromDL(int playerId);
    /// False when the player was not found on the roster.
    bool ShiftPlayerToDL(const PlayerData& player, eDLType destDL, const PlayerData& sub);

    /// Both hand the player's starting roles to others, and change nothing when they answer false.
    bool ReplaceActivePitcher(int playerId, bool testOnly);
    bool ReplaceActiveBatter(int playerId, bool testOnly);

    // The repairs.
    bool ReplenishBench(const PlayerList& lostBenchBatters, PlayerList& lostReserveBatters, RosterChanges& changeList);
    bool FixupActiveOverCapacity(int pitcherCountBefore, RosterChanges& changeList);
    /// Sends minor leaguers called up to the reserves back down while the 40-player roster is over its limit: first of
    /// the kind, batters or pitchers, that has grown more past its count before the day, and the last called up first;
    /// with none left in the reserves, one who still stands in on the active roster, his places going to a reserve.
    bool FixupReserveOverCapacity(int batterCountBefore, int pitcherCountBefore);
    /// A minor leaguer called up who still stands in on the active roster gives his places to the reserve who fits
    /// them best and goes back down; false when none can.
    bool HandActiveRookiesPlacesToAReserve();
    bool FillOutReserveRoster();
    void HandleUnconventionalActiveBatters(RosterAreaQ& displacedQ, RosterChanges& changeList);
    bool ReplaceBadBatters(RosterAreaQ& displacedQ, const PlayerList& badBatters, RosterChanges& changeList);
    void HandleUnconventionalActivePitchers(RosterAreaQ& displacedQ, RosterChanges& changeList);
    bool ReplaceBadPitchers(RosterAreaQ& displacedQ, const PlayerList& badPitchers, RosterChanges& changeList);
    bool SetIdealBench(RosterChanges& changeList);
    bool SetIdealBench(eDatabaseLineupOrder lineupType, bool usingPureDH, RosterChanges& changeList);
    /// The positions that the bench lacks; `SecondBase` stands for any infielder.
    std::vector<eZarvoTeamPosition> IsBenchIdeal(eDatabaseLineupOrder lineupType, bool usingPureDH,
                                                 PlayerList& excessList) const;
    void VerifyRosterPostHandleInjuries() const;
    /// `newlyInjuredList` says of each player id whether the user has been told.
    void Dump(const std::string& title, const std::map<int, bool>& newlyInjuredList,
              const std::vector<std::shared_ptr<PlayerInjury>>& newlyReturningList) const;

    /// The roster's club, which a copy kept for refilling may change.
    eTeam Team() const;

    CompleteRosterData& Roster;
    const CompleteRosterQueries& Query;

private:
    bool ReplaceInReservesAndStaff(int playerId, int replacementId);
    PlayerPtr FindBenchCover(eDatabaseLineupOrder lineup, eZarvoTeamPosition position) const;
    bool ReplaceFromReserves(RosterAreaQ& displacedQ, const PlayerList& misplaced, bool withPitchers);
    void DumpList(std::string_view heading, std::span<const int> ids) const;
    void ReportDoublePlaces() const;
};

}  // namespace game
