/*
 * Tells where a player stands on one roster and in what role he plays there. Basic searches turn a
 * player id into an index or a list, and the role questions build on them: GetDH feeds the tests
 * for a fielding and a pure designated hitter, and those tests decide what GetBatterRosterInfo
 * reports. A miss comes back as a negative index, None, null or an empty optional, depending on
 * the return type. Players passed as pointers must not be null, since their id is read at once.
 */
#include "game/data/roster/complete_roster_queries.h"

#include <algorithm>
#include <cstddef>
#include <span>

#include "framework/core/log.h"
#include "game/data/roster/complete_roster_data.h"
#include "game/data/roster/roster_lookup.h"

namespace game {
namespace {

// A batter holds no place in the rotation, so that field gets the relief value, and the last area
// stays None because these records describe only the place he has now.
PlayerAreas BatterPlace(const PlayerPtr& player, eRosterArea area, eZarvoTeamPosition position, eDH role) {
    return {player, area, position, role, ZarvoTeam::kReliefPitcherRotationPosition, eRosterArea::None};
}

}  // namespace

std::string CompleteRosterQueries::ToString() const {
    return Roster.ToString();
}

int CompleteRosterQueries::ReservesCount() const {
    return static_cast<int>(Roster.ReserveIds().size());
}

int CompleteRosterQueries::ActiveCount() const {
    int batters = 0;
    // The visitor gets each lineup player once, so a man who stands in several lineups adds one to
    // the count, not one per lineup.
    ForEachLineupPlayer([&batters](int) { ++batters; });
    return batters + GetActivePitcherCount();
}

int CompleteRosterQueries::GetActivePitcherCount() const {
    return static_cast<int>(Roster.Pitchers().size());
}

int CompleteRosterQueries::GetReservePitcherCount() const {
    // Counted from the records in place, as `ReservePitchers` would list them: the reserves are men whom the games
    // hardly read otherwise, and a list of shares made only to be counted touched each man's count, a line of its own.
    const PlayerDataManager& players = *PlayerDataManager::Instance();
    return static_cast<int>(std::ranges::count_if(Roster.ReserveIds(), [&](int playerId) {
        const PlayerData* const player = players.FindPlayerData(playerId);
        // An id without a player record is passed over, so the result can be smaller than the
        // number of pitchers' ids on the list.
        return player && ZarvoTeamPositionExt::IsPitcher(player->NaturalPosition());
    }));
}

int CompleteRosterQueries::FindActivePitcherIndex(int playerId) const {
    return roster::IndexOfPlayer(Roster.Pitchers(), playerId);
}

bool CompleteRosterQueries::InBatterLineup(int playerId) const {
    // Whole lineups are searched, bench entries included, so this is wider than IsActiveBatter: a
    // man who only sits on the bench is found here too.
    return std::ranges::any_of(Roster.Lineups(),
                               [playerId](const auto& lineup) { return roster::IndexOfPlayer(lineup, playerId) >= 0; });
}

int CompleteRosterQueries::FindReserveIndex(int playerId) const {
    const auto& reserves = Roster.ReserveIds();
    const auto found = std::ranges::find(reserves, playerId);
    return found == reserves.end() ? -1 : static_cast<int>(found - reserves.begin());
}

bool CompleteRosterQueries::IsPresent(int playerId) const {
    // The minors and the disabled lists are not asked, so a man who is only there is not present.
    return FindActivePitcherIndex(playerId) >= 0 || InBatterLineup(playerId) || FindReserveIndex(playerId) >= 0;
}

bool CompleteRosterQueries::InMinors(int playerId) const {
    return roster::Contains(Roster.Minors(), playerId);
}

eDLType CompleteRosterQueries::GetDL(int playerId) const {
    // The lists are tried in the order of kDisabledLists and the first one that holds the player
    // is the answer.
    for (const eDLType list : kDisabledLists) {
        if (roster::Contains(*Roster[list], playerId)) {
            return list;
        }
    }
    return eDLType::None;
}

bool CompleteRosterQueries::HasActiveInjured() const {
    bool injured = false;
    // The visit cannot be broken off, but once one injured man is found the short circuit spares
    // the injury lookup for the rest.
    ForEachLineupPlayer([&injured](int playerId) { injured = injured || roster::IsInjured(playerId); });
    // The pitchers are searched only when no lineup player is hurt; the projection hands IsInjured
    // the id out of each entry.
    return injured || std::ranges::any_of(Roster.Pitchers(), roster::IsInjured, &ZarvoTeam::PitcherInfo::PlayerId);
}

bool CompleteRosterQueries::HasInjured() const {
    return HasActiveInjured() || std::ranges::any_of(Roster.ReserveIds(), roster::IsInjured);
}

bool CompleteRosterQueries::IsActiveBatter(eDatabaseLineupOrder lineup, const PlayerData& player) const {
    return Roster.IsBatter(lineup, player.Id());
}

bool CompleteRosterQueries::IsActiveBatter(const PlayerData& player) const {
    return Roster.IsBatter(player.Id());
}

eZarvoTeamPosition CompleteRosterQueries::GetFieldingPosition(eDatabaseLineupOrder lineup,
                                                              const PlayerData& player) const {
    // This test must come first: for a man who is not in the lineup the index below would be
    // negative and the read would fall outside the lineup.
    if (!IsActiveBatter(lineup, player)) {
        return eZarvoTeamPosition::None;
    }
    const eZarvoTeamPosition position =
        Roster[lineup][roster::IndexOfPlayer(Roster[lineup], player.Id())].ZarvoPosition;
    // The designated hitter bats but does not field, so he gets the same None as a man who does
    // not bat in this lineup.
    return position == eZarvoTeamPosition::DesignatedHitter ? eZarvoTeamPosition::None : position;
}

bool CompleteRosterQueries::IsFielder(eDatabaseLineupOrder lineup, const PlayerData& player) const {
    return ZarvoTeamPositionExt::IsValid(GetFieldingPosition(lineup, player));
}

// Gives an index into the whole lineup, not into the bench, because the bench entries follow the
// required fielders. The third man on the bench has place 2 and gets kRequiredFielders + 2, which
// GetBenchBatterRosterInfo uses directly on Roster[lineup].
int CompleteRosterQueries::FindBenchIdx(eDatabaseLineupOrder lineup, const PlayerData& player) const {
    const int place = roster::IndexOfPlayer(Roster.BenchOf(lineup), player.Id());
    return place < 0 ? -1 : ZarvoTeam::kRequiredFielders + place;
}

bool CompleteRosterQueries::IsActivePitcher(const PlayerData& player) const {
    return FindActivePitcherIndex(player.Id()) >= 0;
}

PlayerPtr CompleteRosterQueries::GetDH(eDatabaseLineupOrder lineup) const {
    // The batters are read in place, as `Batters(lineup, false)` would list them: the question is asked many times a
    // game, and a copy of the lineup for each was the most of its cost.
    const auto& entries = Roster[lineup];
    // The size is capped because taking more elements than a span holds is undefined, and a lineup
    // may be shorter than the required fielders.
    const auto batters = std::span(entries).first(std::min<std::size_t>(entries.size(), ZarvoTeam::kRequiredFielders));
    for (const auto& entry : batters) {
        // The pitcher's batting entry carries a marker instead of a player's id, so it is ruled
        // out before any player is looked up.
        if (entry.PlayerId != ZarvoTeam::kPitcherBatterEntryId &&
            entry.ZarvoPosition == eZarvoTeamPosition::DesignatedHitter) {
            return roster::Player(entry.PlayerId);
        }
    }
    return nullptr;
}

// Splits the lineups in two kinds. Those with a designated hitter only tell whether this player is
// one; those without tell where he fields. A man who is the hitter in the first lineup and plays
// shortstop in a second one without a hitter gets shortstop. If he fields in several such lineups,
// the last one decides.
eZarvoTeamPosition CompleteRosterQueries::GetFieldingDHPosition(const PlayerData& player) const {
    eZarvoTeamPosition position = eZarvoTeamPosition::None;
    bool isDH = false;
    for (const eDatabaseLineupOrder lineup : kLineupOrders) {
        if (const PlayerPtr hitter = GetDH(lineup)) {
            isDH = isDH || hitter->Id() == player.Id();
        } else if (IsFielder(lineup, player)) {
            position = GetFieldingPosition(lineup, player);
        }
    }
    // A fielding position alone is not enough: a regular fielder who is nobody's designated hitter
    // gets None.
    return isDH ? position : eZarvoTeamPosition::None;
}

bool CompleteRosterQueries::IsFieldingDH(const PlayerData& player) const {
    return GetFieldingDHPosition(player) != eZarvoTeamPosition::None;
}

bool CompleteRosterQueries::IsPureDH(const PlayerData& player) const {
    // He must be the hitter of at least one lineup and have no fielding position in the lineups
    // without one. This keeps Pure and Mixed from both being true of one man.
    return !IsFieldingDH(player) && std::ranges::any_of(kLineupOrders, [&](eDatabaseLineupOrder lineup) {
        const PlayerPtr hitter = GetDH(lineup);
        return hitter && hitter->Id() == player.Id();
    });
}

eDH CompleteRosterQueries::GetDHType(const PlayerData& player) const {
    if (IsPureDH(player)) {
        return eDH::Pure;
    }
    return IsFieldingDH(player) ? eDH::Mixed : eDH::No;
}

// Lineups without a hitter are passed over and leave the earlier find in place. Hitters A, none, A
// give A, while A, none, B give null. The man found may still field in another lineup, so this
// does not imply IsPureDH.
PlayerPtr CompleteRosterQueries::GetPureDH() const {
    PlayerPtr common;
    for (const eDatabaseLineupOrder lineup : kLineupOrders) {
        const PlayerPtr hitter = GetDH(lineup);
        if (hitter && common && hitter != common) {
            return nullptr;
        }
        common = hitter ? hitter : common;
    }
    return common;
}

eZarvoTeamPosition CompleteRosterQueries::GetPureDHBenchPosition(const PlayerData& player) const {
    for (const eDatabaseLineupOrder lineup : kLineupOrders) {
        for (const auto& entry : Roster.BenchOf(lineup)) {
            // A bench entry that itself says designated hitter tells nothing about where he could
            // field, so the search goes on to the next entry or lineup.
            if (entry.PlayerId == player.Id() && entry.ZarvoPosition != eZarvoTeamPosition::DesignatedHitter) {
                return entry.ZarvoPosition;
            }
        }
    }
    // Reached when no bench entry names a fielding position for him; the natural position stands
    // in, and the log records that.
    framework::Log::Warning("Returning NaturalPosition for pure DH {0} since fieldingPos is {1}", player.ToString(),
                            eZarvoTeamPosition::None);
    return player.NaturalPosition();
}

CompleteRosterQueries::Info CompleteRosterQueries::GetPitcherRosterInfo(const PlayerPtr& player) const {
    const int index = FindActivePitcherIndex(player->Id());
    if (index < 0) {
        return std::nullopt;
    }
    // The entry is the one FindActivePitcherIndex found, so a pitcher listed twice is described by
    // that entry.
    return PlayerAreas::FromPitcher(Roster.Pitchers()[index], player, eRosterArea::Starter, eRosterArea::None);
}

CompleteRosterQueries::Info CompleteRosterQueries::GetStartingBatterRosterInfo(eDatabaseLineupOrder lineup,
                                                                               const PlayerPtr& player) const {
    if (!IsActiveBatter(lineup, *player)) {
        return std::nullopt;
    }
    const int index = roster::IndexOfPlayer(Roster[lineup], player->Id());
    return BatterPlace(player, eRosterArea::Starter, Roster[lineup][index].ZarvoPosition, eDH::No);
}

CompleteRosterQueries::Info CompleteRosterQueries::GetBenchBatterRosterInfo(eDatabaseLineupOrder lineup,
                                                                            const PlayerPtr& player) const {
    const int index = FindBenchIdx(lineup, *player);
    if (index < 0) {
        return std::nullopt;
    }
    return BatterPlace(player, eRosterArea::Bench, Roster[lineup][index].ZarvoPosition, eDH::No);
}

// The order of the tests matters. Designated hitters are settled first, because the starting
// lineups would report them with the role No. After that all lineups are searched for a starting
// place before any bench, so a man who sits in the first lineup but starts in a later one is
// reported as a starter.
CompleteRosterQueries::Info CompleteRosterQueries::GetBatterRosterInfo(const PlayerPtr& player) const {
    if (IsPureDH(*player)) {
        return BatterPlace(player, eRosterArea::Starter, GetPureDHBenchPosition(*player), eDH::Pure);
    }
    if (IsFieldingDH(*player)) {
        return BatterPlace(player, eRosterArea::Starter, GetFieldingDHPosition(*player), eDH::Mixed);
    }
    for (const eDatabaseLineupOrder lineup : kLineupOrders) {
        if (Info info = GetStartingBatterRosterInfo(lineup, player)) {
            return info;
        }
    }
    for (const eDatabaseLineupOrder lineup : kLineupOrders) {
        if (Info info = GetBenchBatterRosterInfo(lineup, player)) {
            return info;
        }
    }
    return std::nullopt;
}

PlayerList CompleteRosterQueries::GetPureBenchPlayerList() const {
    PlayerList players;
    // Only entries of the first lineup are walked, but IsBatter is asked without a lineup, so a
    // man who sits here and bats elsewhere is left out.
    for (const auto& entry : Roster[eDatabaseLineupOrder::FIRST]) {
        if (entry.PlayerId != ZarvoTeam::kPitcherBatterEntryId && !Roster.IsBatter(entry.PlayerId)) {
            players.push_back(roster::Player(entry.PlayerId));
        }
    }
    return players;
}

PlayerList CompleteRosterQueries::FindPitchersOnBench(eDatabaseLineupOrder lineup) const {
    PlayerList pitchers;
    for (const auto& entry : Roster.BenchOf(lineup)) {
        if (PlayerPtr player = roster::Player(entry.PlayerId); roster::IsPitcher(player)) {
            pitchers.push_back(std::move(player));
        }
    }
    return pitchers;
}

PlayerList CompleteRosterQueries::FindFieldersInBullpen() const {
    PlayerList fielders;
    for (const auto& entry : Roster.Relief(false)) {
        // The null test must stand before the negated one, or an id without a record could end up
        // in the list as a fielder.
        if (PlayerPtr player = roster::Player(entry.PlayerId); player && !roster::IsPitcher(player)) {
            fielders.push_back(std::move(player));
        }
    }
    return fielders;
}

}  // namespace game
