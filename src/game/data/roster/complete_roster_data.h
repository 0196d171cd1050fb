#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <vector>

#include "game/data/roster/complete_roster_queries.h"
#include "game/data/roster/complete_roster_utils.h"
#include "game/data/roster/roster_season.h"

namespace game {

/// An editable copy of a club's roster for one roster size. Nothing reaches the club until it is written back.
class CompleteRosterData {
public:
    using Lineup = std::vector<ZarvoTeam::LineupEntry>;
    using LineupArray = std::array<Lineup, static_cast<int>(eDatabaseLineupOrder::Count)>;
    using Staff = std::vector<ZarvoTeam::PitcherInfo>;
    using Ids = std::vector<int>;
    using Players = PlayerList;

    /// The lineups of one roster, in `eDatabaseLineupOrder`, where they lie.
    using LineupSources = std::array<const Lineup*, static_cast<int>(eDatabaseLineupOrder::Count)>;

    /// Holds no player until it is filled.
    explicit CompleteRosterData(eTeam team);
    /// Holds its own copy of these lists, as `Refill` takes them.
    CompleteRosterData(eTeam team, const LineupArray& lineups, std::span<const ZarvoTeam::PitcherInfo> pitchers,
                       const Ids* reserves, const Ids& minors, const Ids& dl7Day, const Ids& dl10Day,
                       const Ids& dl60Day, const RosterAreas& rosterAreas);
    CompleteRosterData(const CompleteRosterData&) = delete;
    CompleteRosterData& operator=(const CompleteRosterData&) = delete;

    /// Makes the copy hold these lists, the club's, in the room that its own lists have: a copy kept from one pass of
    /// the roster rules to the next is filled without making a list. The pitchers are taken healthy, as
    /// `ZarvoTeam::ClonePitchers` gives them; without `reserves` the roster is a classic one.
    void Refill(eTeam team, const LineupSources& lineups, std::span<const ZarvoTeam::PitcherInfo> pitchers,
                const Ids* reserves, const Ids& minors, const Ids& dl7Day, const Ids& dl10Day, const Ids& dl60Day,
                const RosterAreas& rosterAreas);
    std::string ToString() const;

    eTeam Team() const { return _team; }
    const LineupArray& Lineups() const { return _lineups; }
    LineupArray& Lineups() { return _lineups; }
    const Staff& Pitchers() const { return _pitchers; }
    Staff& Pitchers() { return _pitchers; }
    const std::optional<Ids>& Reserves() const { return _reserves; }
    std::optional<Ids>& Reserves() { return _reserves; }
    const Ids& Minors() const { return _minors; }
    Ids& Minors() { return _minors; }
    const Ids& DL_7Day() const { return _DL_7Day; }
    Ids& DL_7Day() { return _DL_7Day; }
    const Ids& DL_10Day() const { return _DL_10Day; }
    Ids& DL_10Day() { return _DL_10Day; }
    const Ids& DL_60Day() const { return _DL_60Day; }
    Ids& DL_60Day() { return _DL_60Day; }
    const RosterAreas& OriginalRosterArea() const { return _OriginalRosterArea; }
    RosterAreas& OriginalRosterArea() { return _OriginalRosterArea; }
    /// Empty for a classic roster.
    const Ids& ReserveIds() const;
    const Lineup& operator[](eDatabaseLineupOrder order) const { return _lineups.at(engine::ToInt(order)); }
    Lineup& operator[](eDatabaseLineupOrder order) { return _lineups.at(engine::ToInt(order)); }
    /// Null for anything but the three disabled lists.
    const Ids* operator[](eDLType list) const;
    Ids* operator[](eDLType list) { return const_cast<Ids*>(std::as_const(*this)[list]); }

    Lineup Batters(eDatabaseLineupOrder order, bool includePitcherSlot) const;
    Lineup Bench(eDatabaseLineupOrder order) const;
    /// The same bench where it lies, for reading: the rules look through a bench for a man in most passes.
    std::span<const ZarvoTeam::LineupEntry> BenchOf(eDatabaseLineupOrder order) const;
    /// Each player of the four benches once; with `excludeMixed`, only those who start in no lineup.
    Lineup Bench(bool excludeMixed) const;
    bool IsBatter(eDatabaseLineupOrder lineupType, int playerId) const;
    bool IsBatter(int playerId) const;
    Staff Starters(bool excludeCloser) const;
    Staff Relief(bool excludeCloser) const;
    Players ReserveBatters() const;
    Players ReservePitchers() const;
    Players ReserveStarters() const;
    Players ReserveRelief() const;
    Players ReserveByPosition(eZarvoTeamPosition goal, ePositionMatchQuality goalQuality) const;
    bool IsOnDL(int playerId) const { return Query.OnDL(playerId); }
    bool HasInjuries() const;

    void AddPlayer(int playerId);
    /// Fills no hole that he leaves.
    void RemovePlayer(int playerId);

    /// One day's repair: the healed return, then the injured are replaced. True when anything changed.
    bool HandleInjuries(RosterSeason& season, engine::DateTime gameTime, bool healOnly, bool subDayToDay,
                        RosterChanges& changeList);
    Players GetNonDLHealedInjuries(engine::DateTime gameTime) const;
    void HealNonDLInjuries(engine::DateTime gameTime);

private:
    using Infos = CompleteRosterQueries::Infos;

    bool ReplaceInjured(int pitchersBefore, int reservePitchersBefore, int reservesBefore, bool subDayToDay,
                        RosterChanges& changeList);
    void HandleHealedLineupInjuries(const Players& healedList);
    RosterAreaQ HandleReadyToReturn(const Players& readyToReturnList);
    CompleteRosterQueries::Info FindHolderOfPlace(const PlayerData& player, const PlayerInjury& injury,
                                                  eRosterArea area) const;
    void HandleDisplaced(RosterAreaQ& displacedQ);
    void PlaceAmongActive(const PlayerData& player, eRosterArea area, RosterAreaQ& displacedQ);
    void PlaceAmongInactive(const PlayerData& player, eRosterArea area, RosterAreaQ& displacedQ);
    void TakePlacesOf(const PlayerAreas& holder, const PlayerData& player, RosterAreaQ& displacedQ);
    bool HandleActiveBatterInjuries(Infos injuredBattersList, bool& movedTo60DayDL, Players& lostBenchBatters,
                                    Players& lostReserveBatters, bool subDayToDay);
    bool HandleActivePitcherInjuries(const Infos& injuredPitchersList, bool& movedTo60DayDL,
                                     Players& lostReservePitchers, bool subDayToDay);
    RosterAreaQ HandleUnconventionalActivePlayers(RosterChanges& changeList);
    bool HandleReserveInjuries(const Players& injuredList, bool& movedTo60DayDL);
    /// Takes a substitute out of the reserves or calls him up, and gives the area that he belongs to.
    eRosterArea Promote(const PlayerPtr& substitute, Players& lostReserves);
    /// Keeps a day-to-day player whom a substitute replaced on the club: no disabled list holds him.
    void KeepReplacedDayToDay(const PlayerData& player);
    void NoteBatterPlace(const PlayerAreas& info);
    void NotePitcherPlace(const PlayerAreas& info);

    eTeam _team;
    LineupArray _lineups;
    Staff _pitchers;
    std::optional<Ids> _reserves;
    Ids _minors;
    Ids _DL_7Day;
    Ids _DL_10Day;
    Ids _DL_60Day;
    RosterAreas _OriginalRosterArea;

public:
    // Last, because they are bound to the finished lists.
    const CompleteRosterQueries Query{*this};
    CompleteRosterUtils Utils{*this, Query};
};

template <typename Take>
void CompleteRosterQueries::ForEachLineupPlayer(Take&& take) const {
    // Those handed on are noted in place, on the heap only for lineups far longer than a roster's.
    constexpr std::size_t kEntriesInPlace = 128;
    std::size_t entries = 0;
    for (const auto& lineup : Roster.Lineups()) {
        entries += lineup.size();
    }
    std::array<int, kEntriesInPlace> inPlace;
    std::vector<int> onHeap(entries > kEntriesInPlace ? entries : 0);
    const std::span<int> handed = onHeap.empty() ? std::span<int>(inPlace) : std::span<int>(onHeap);
    std::size_t count = 0;
    for (const auto& lineup : Roster.Lineups()) {
        for (const auto& entry : lineup) {
            const int playerId = entry.PlayerId;
            if (playerId != ZarvoTeam::kPitcherBatterEntryId &&
                std::ranges::find(handed.first(count), playerId) == handed.begin() + count) {
                handed[count++] = playerId;
                take(playerId);
            }
        }
    }
}

}  // namespace game
