#pragma once

#include <optional>

#include "engine/core/time/date_time.h"
#include "game/data/roster/player_areas.h"

namespace game {

class CompleteRosterData;

/// The questions that the roster rules and the roster screens ask of one roster. Nothing is cached or changed.
/// A called-up player stays on the minor-league list, so searches of that list skip whoever has a place already.
class CompleteRosterQueries {
public:
    using Info = std::optional<PlayerAreas>;
    using Infos = std::vector<PlayerAreas>;

    static constexpr int kActiveLimit = 25;
    static constexpr int kProtectedLimit = 40;

    explicit CompleteRosterQueries(const CompleteRosterData& roster) : Roster(roster) {}
    std::string ToString() const;

    // Counts and limits. The minors and the disabled lists never count.
    int ReservesCount() const;
    int ActiveCount() const;
    int GetActiveCount() const { return ActiveCount(); }
    int GetActiveRosterCount() const { return ActiveCount(); }
    int ReserveCount() const { return ActiveCount() + ReservesCount(); }
    int GetReserveRosterCount() const { return ReserveCount(); }
    bool IsActiveRosterFull() const { return ActiveCount() == kActiveLimit; }
    bool IsActiveRosterOvercapacity() const { return ActiveCount() > kActiveLimit; }
    bool IsReserveRosterFull() const { return ReserveCount() == kProtectedLimit; }
    bool IsReserveRosterOvercapacity() const { return ReserveCount() > kProtectedLimit; }
    int GetActivePitcherCount() const;
    int GetReservePitcherCount() const;

    // Where a player is.
    int FindActivePitcherIndex(int playerId) const;
    bool InBatterLineup(int playerId) const;
    int FindReserveIndex(int playerId) const;
    bool IsPresent(int playerId) const;
    bool InMinors(int playerId) const;
    eDLType GetDL(int playerId) const;
    bool OnDL(int playerId) const { return GetDL(playerId) != eDLType::None; }
    bool HasActiveInjured() const;
    bool HasInjured() const;

    // Roles.
    bool IsActiveBatter(eDatabaseLineupOrder lineup, const PlayerData& player) const;
    bool IsActiveBatter(const PlayerData& player) const;
    bool PlayerAppearsInAnyLineup(const PlayerData& player) const { return IsActiveBatter(player); }
    eZarvoTeamPosition GetFieldingPosition(eDatabaseLineupOrder lineup, const PlayerData& player) const;
    bool IsFielder(eDatabaseLineupOrder lineup, const PlayerData& player) const;
    int FindBenchIdx(eDatabaseLineupOrder lineup, const PlayerData& player) const;
    bool IsActivePitcher(const PlayerData& player) const;
    PlayerPtr GetDH(eDatabaseLineupOrder lineup) const;
    eZarvoTeamPosition GetFieldingDHPosition(const PlayerData& player) const;
    bool IsFieldingDH(const PlayerData& player) const;
    bool IsPureDH(const PlayerData& player) const;
    eDH GetDHType(const PlayerData& player) const;
    /// The one player who is the designated hitter of every lineup that has one.
    PlayerPtr GetPureDH() const;
    eZarvoTeamPosition GetPureDHBenchPosition(const PlayerData& player) const;
    Info GetPitcherRosterInfo(const PlayerPtr& player) const;
    Info GetBatterRosterInfo(const PlayerPtr& player) const;
    PlayerList GetPureBenchPlayerList() const;
    PlayerList FindPitchersOnBench(eDatabaseLineupOrder lineup) const;
    PlayerList FindFieldersInBullpen() const;

    // Substitutes: the first healthy player who fits, or null.
    PlayerPtr FindBenchSubForInjuryBatter(const PlayerAreas& injuryInfo, ePositionMatchQuality desiredQuality) const;
    PlayerPtr FindReserveSubForInjuryBatter(const PlayerAreas& injuryInfo, ePositionMatchQuality desiredQuality,
                                            bool usePositionHistory) const;
    PlayerPtr FindReserveSubForInjuryPitcher(const PlayerAreas& injuryInfo, ePositionMatchQuality desiredQuality,
                                             bool usePositionHistory) const;
    PlayerPtr FindRookieSubForInjuryBatter(const PlayerAreas& injuryInfo, ePositionMatchQuality desiredQuality,
                                           bool usePositionHistory) const;
    PlayerPtr FindRookieSubForInjuryPitcher(const PlayerAreas& injuryInfo, ePositionMatchQuality desiredQuality,
                                            bool usePositionHistory) const;
    PlayerPtr FindRookieSubForInjuryReserve(const PlayerData& player, ePositionMatchQuality desiredQuality) const;
    /// The best reliever, injured or not; never the closer.
    PlayerPtr FindReliefSubForPitcher(const PlayerData& pitcher) const;
    PlayerPtr FindBenchReplacementForBatter(eZarvoTeamPosition lineupPosition,
                                            ePositionMatchQuality desiredQuality) const;
    PlayerPtr FindReserveReplacementForBench(const PlayerData& batter, ePositionMatchQuality desiredQuality,
                                             bool usePositionHistory) const;
    PlayerPtr FindRookieReplacementForBatter(const PlayerData& batter, ePositionMatchQuality desiredQuality,
                                             bool usePositionHistory) const;
    bool AreInjuredAndSubBothBatting(eDatabaseLineupOrder lineup, const PlayerData& injured,
                                     const PlayerData& sub) const;
    bool AreInjuredAndSubBothBatting(const PlayerData& injured, const PlayerData& sub) const;

    // The injured and the healed.
    Infos GetInjuredActiveBatters() const;
    Infos GetInjuredActivePitchers() const;
    PlayerList GetInjuredReservePlayers() const;
    /// The healed of the disabled lists. Those who healed where they stood are added to `healedInLineup`.
    PlayerList GetPlayersReadyToReturn(engine::DateTime gameTime, PlayerList& healedInLineup) const;

    // Players who hold a place above the area they belong to.
    Info FindActiveFielderByPositionWithLowerArea(eZarvoTeamPosition goalPosition, eRosterArea goalArea,
                                                  bool lessThanOrEqual,
                                                  ePositionMatchQuality quality = ePositionMatchQuality::Exact) const;
    Info FindActivePitcherWithLowerAreaByRotation(int goalRotation, eRosterArea goalArea, bool lessThanOrEqual) const;
    Info FindActivePitcherWithLowerArea(bool starters, eRosterArea goalArea, bool lessThanOrEqual) const;
    /// Searches from the goal area down to the reserves: a minor leaguer has no place to give up.
    Infos FindLowerAreaCandidatesByPosition(eRosterArea goalArea, eZarvoTeamPosition goalPosition,
                                            ePositionMatchQuality goalQuality) const;

    // Who goes down and who comes up.
    PlayerList FindReliefToDeactivate() const;
    PlayerList FindBenchToDeactivate() const;
    PlayerList FindReservePitchersToDeactivate(bool favorRelief) const;
    PlayerList FindReserveBatterToDeactivate() const;
    PlayerList FindRookieCandidatePitchers(bool favorRelief) const;
    PlayerList FindRookieCandidateBatters() const;

    const CompleteRosterData& Roster;

private:
    /// Hands `take` the player of every entry of the four lineups, each player once, in the order of the lineups. No
    /// list of them is made: the rules count them several times in each pass over a roster.
    template <typename Take>
    void ForEachLineupPlayer(Take&& take) const;
    /// Everyone on a bench, each once.
    std::vector<int> BenchPlayerIds() const;
    /// The healthy minor leaguers who hold no other place.
    std::vector<int> AvailableRookieIds() const;
    Info GetStartingBatterRosterInfo(eDatabaseLineupOrder lineup, const PlayerPtr& player) const;
    Info GetBenchBatterRosterInfo(eDatabaseLineupOrder lineup, const PlayerPtr& player) const;
    eRosterArea RecordedArea(const PlayerPtr& player, eRosterArea defaultArea) const;
    Infos HoldersOf(eRosterArea area, eRosterArea goalArea, eZarvoTeamPosition goalPosition,
                    ePositionMatchQuality quality) const;
};

}  // namespace game
