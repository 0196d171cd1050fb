/*
 * Carries out single moves on a roster: onto and off the bench, bullpen, reserves and disabled
 * lists, and swaps of one player for another. The moves edit the lists of the roster held by
 * reference, while the query object finds indexes and substitutes. Beside the lists runs a record
 * of each moved player's original area, which several moves clear once he is back where he came
 * from. Many moves handle only one side, so a caller has to take a player out of his old place as
 * well as put him in the new one.
 */
#include "game/data/roster/complete_roster_utils.h"

#include "framework/core/log.h"
#include "game/data/injuries/player_injury.h"
#include "game/data/roster/complete_roster_data.h"
#include "game/data/roster/roster_lookup.h"

namespace game {

CompleteRosterUtils::CompleteRosterUtils(CompleteRosterData& roster, const CompleteRosterQueries& queries)
    : Roster(roster), Query(queries) {}

eTeam CompleteRosterUtils::Team() const {
    return Roster.Team();
}

std::string CompleteRosterUtils::ToString() const {
    return Roster.ToString();
}

// Empty both for a null player and for one with no recorded original area.
std::string CompleteRosterUtils::GetAreaString(const PlayerPtr& player) const {
    eRosterArea area = eRosterArea::None;
    return player && Roster.OriginalRosterArea().TryGet(*player, area) ? engine::EnumName(area) : std::string();
}

// Adds him to each lineup that doesn't hold him yet, so a starter in one lineup is left alone
// there and benched in the others. Lineup positions count from 1: in a lineup of 12 he gets 13.
void CompleteRosterUtils::AddToBench(const PlayerData& player) {
    for (auto& lineup : Roster.Lineups()) {
        if (roster::IndexOfPlayer(lineup, player.Id()) < 0) {
            lineup.emplace_back(player.Id(), static_cast<int>(lineup.size()) + 1, player.NaturalPosition());
        }
    }
}

// Refuses a starter, whose lineup position is at most kRequiredFielders, because erasing him would
// leave a hole in the batting order.
bool CompleteRosterUtils::RemoveFromBench(eDatabaseLineupOrder lineupType, const PlayerData& player) {
    auto& lineup = Roster[lineupType];
    const int index = roster::IndexOfPlayer(lineup, player.Id());
    if (index < 0 || lineup[index].LineupPosition <= ZarvoTeam::kRequiredFielders) {
        return false;
    }
    // Closes the gap so that positions stay consecutive, which AddToBench relies on when it
    // numbers by size. With bench positions 11, 12 and 13, removing 11 turns the others into 11
    // and 12. The decrement applies to the position, not to the iterator.
    for (auto later = lineup.erase(lineup.begin() + index); later != lineup.end(); ++later) {
        --later->LineupPosition;
    }
    return true;
}

bool CompleteRosterUtils::RemoveFromBench(const PlayerData& player) {
    bool removed = false;
    for (const eDatabaseLineupOrder lineup : kLineupOrders) {
        // The call stands on the right of |= so that it runs for every lineup, even after one
        // removal has succeeded.
        removed |= RemoveFromBench(lineup, player);
    }
    return removed;
}

// Only the id is overwritten, so the replacement takes over the same reserve slot and the same
// rotation position. Either index is negative when the player isn't there.
bool CompleteRosterUtils::ReplaceInReservesAndStaff(int playerId, int replacementId) {
    const int reserveIndex = Query.FindReserveIndex(playerId);
    if (reserveIndex >= 0) {
        (*Roster.Reserves())[reserveIndex] = replacementId;
    }
    const int staffIndex = Query.FindActivePitcherIndex(playerId);
    if (staffIndex >= 0) {
        Roster.Pitchers()[staffIndex].PlayerId = replacementId;
    }
    return reserveIndex >= 0 || staffIndex >= 0;
}

// Doesn't look for the replacement's own earlier places. A caller must clear those itself, or he
// ends up listed twice.
bool CompleteRosterUtils::ReplacePlayerInLineups(int searchForPlayerId, int replaceWithPlayer) {
    bool changed = ReplaceInReservesAndStaff(searchForPlayerId, replaceWithPlayer);
    for (auto& lineup : Roster.Lineups()) {
        for (auto& entry : lineup) {
            if (entry.PlayerId == searchForPlayerId) {
                entry.PlayerId = replaceWithPlayer;
                changed = true;
            }
        }
    }
    return changed;
}

void CompleteRosterUtils::AddToBullpen(const PlayerData& player) {
    Roster.Pitchers().emplace_back(player.Id(), ZarvoTeam::kReliefPitcherRotationPosition);
    // Back on the staff, a pitcher recorded as coming from there is no longer displaced, so his
    // record goes. A record of any other area stays.
    Roster.OriginalRosterArea().ForgetIfMatch(player, eRosterArea::Starter);
}

bool CompleteRosterUtils::RemoveFromRelief(const PlayerData& player) {
    auto& staff = Roster.Pitchers();
    const int index = Query.FindActivePitcherIndex(player.Id());
    if (index < 0) {
        framework::Log::Warning("Is not pitcher: {0}", player.ToString());
        return false;
    }
    // A pitcher with a rotation slot is refused, since erasing him would leave that slot empty.
    if (staff[index].RotationPosition != ZarvoTeam::kReliefPitcherRotationPosition) {
        framework::Log::Warning("Is not relief: {0}", player.ToString());
        return false;
    }
    staff.erase(staff.begin() + index);
    return true;
}

void CompleteRosterUtils::AddToReserves(const PlayerData& player) {
    // Needs a roster that has reserves: value() throws on an empty optional. Callers that may meet
    // a Classic roster test for this first.
    Roster.Reserves().value().push_back(player.Id());
    Roster.OriginalRosterArea().ForgetIfMatch(player, eRosterArea::Reserve);
}

bool CompleteRosterUtils::RemoveFromReserves(const PlayerData& player) {
    return Roster.Reserves() && roster::RemoveFirst(*Roster.Reserves(), player.Id());
}

// The result of the removal isn't checked. For a player who starts in some lineup the removal is
// refused there, and he would then stand in both areas, so pass only one who starts nowhere.
void CompleteRosterUtils::ShiftBenchToReserves(const PlayerData& player) {
    RemoveFromBench(player);
    AddToReserves(player);
}

void CompleteRosterUtils::ShiftReliefToReserves(const PlayerData& pitcher) {
    RemoveFromRelief(pitcher);
    AddToReserves(pitcher);
}

// Acts on Reserve and Minors; any other area is ignored without a message. A player who is already
// there is reported and not added twice.
void CompleteRosterUtils::AddToNonActiveArea(const PlayerData& player, eRosterArea area) {
    bool isThereAlready = false;
    if (area == eRosterArea::Reserve) {
        if (!Roster.Reserves()) {
            framework::Log::Error("AddToNonActiveArea Reserves specified but using Classic rosters. area {0} for: {1}",
                                  area, player.ToString());
            return;
        }
        isThereAlready = Query.FindReserveIndex(player.Id()) >= 0;
        if (!isThereAlready) {
            Roster.Reserves()->push_back(player.Id());
        }
    } else if (area == eRosterArea::Minors) {
        // A called-up player is still on the minors list, so finding him there proves nothing.
        // Only one without a record of having come from the minors counts as being there already.
        const bool wasCalledUp = Roster.OriginalRosterArea().Get(player) == eRosterArea::Minors;
        isThereAlready = Query.InMinors(player.Id()) && !wasCalledUp;
        if (!isThereAlready) {
            SendToMinors(player);
        }
    }
    if (isThereAlready) {
        framework::Log::Error("AddToNonActiveArea Expecting to not be present already in area {0} for: {1}", area,
                              player.ToString());
    }
}

// Only drops the record that he was called up. His place in the reserves or the lineups has to be
// cleared by the caller.
void CompleteRosterUtils::SendToMinors(const PlayerData& player) {
    Roster.OriginalRosterArea().ForgetIfMatch(player, eRosterArea::Minors);
}

void CompleteRosterUtils::SendToMinors(std::span<const int> players) {
    for (const int playerId : players) {
        // An id that no record answers to, left behind by an earlier roster, has no area to forget.
        if (const PlayerPtr player = roster::Player(playerId)) {
            SendToMinors(*player);
        }
    }
}

// Clears every disabled list before adding, so that a move from one list to another doesn't leave
// him on both.
eDLType CompleteRosterUtils::AddToDL(const PlayerData& player, eDLType destDL) {
    eDLType previous = eDLType::None;
    for (const eDLType list : kDisabledLists) {
        if (roster::RemoveFirst(*Roster[list], player.Id())) {
            previous = list;
        }
    }
    // A destination without a list gives null, and the player is then just taken off the lists.
    if (auto* list = Roster[destDL]) {
        list->push_back(player.Id());
    }
    if (const auto injury = roster::Injury(player.Id()); injury && destDL == eDLType::DL_10_Day) {
        injury->SetOn10DayList(true);
    }
    return previous;
}

eDLType CompleteRosterUtils::RemoveFromDL(int playerId) {
    const eDLType list = Query.GetDL(playerId);
    if (list != eDLType::None) {
        roster::RemoveFirst(*Roster[list], playerId);
    }
    return list;
}

// Gives the substitute the injured man's places, lineup by lineup, and then puts the injured man
// on the list. Also true when he held no place but came from a list that counts against the
// reserve roster.
bool CompleteRosterUtils::ShiftPlayerToDL(const PlayerData& player, eDLType destDL, const PlayerData& sub) {
    bool changed = ReplaceInReservesAndStaff(player.Id(), sub.Id());
    for (const eDatabaseLineupOrder lineup : kLineupOrders) {
        const int index = roster::IndexOfPlayer(Roster[lineup], player.Id());
        if (index < 0) {
            continue;
        }
        if (Query.FindBenchIdx(lineup, player) < 0) {
            // He starts here, so the substitute must leave this bench before taking the spot, or
            // he would be in the lineup twice. The index still holds, because bench players are
            // appended behind the starters.
            RemoveFromBench(lineup, sub);
            Roster[lineup][index].PlayerId = sub.Id();
        } else {
            RemoveFromBench(lineup, player);
            if (Query.FindBenchIdx(lineup, sub) < 0) {
                // This benches him in every lineup that lacks him, perhaps including one where the
                // injured man starts. When the loop gets there, the branch above takes him off
                // that bench again.
                AddToBench(sub);
            }
        }
        changed = true;
    }
    const eDLType previous = AddToDL(player, destDL);
    return changed || DLTypeExt::CountsAgainstReserveRoster(previous);
}

// Moves a starting pitcher to the bullpen and gives his slot to the best reliever. A reserve or a
// reliever has no starting role to hand over, so the answer is true with nothing changed.
bool CompleteRosterUtils::ReplaceActivePitcher(int playerId, bool testOnly) {
    const int index = Query.FindActivePitcherIndex(playerId);
    if (index < 0) {
        return false;
    }
    if (Query.FindReserveIndex(playerId) >= 0 ||
        Roster.Pitchers()[index].RotationPosition == ZarvoTeam::kReliefPitcherRotationPosition) {
        return true;
    }
    const PlayerPtr player = roster::Player(playerId);
    const PlayerPtr sub = Query.FindReliefSubForPitcher(*player);
    if (sub && !testOnly) {
        // The order matters because pitchers are looked up by id. The reliever leaves the bullpen
        // before he gets the slot, and the starter joins it only after his old entry has been
        // overwritten; otherwise one id would have two staff entries.
        RemoveFromRelief(*sub);
        ReplacePlayerInLineups(playerId, sub->Id());
        AddToBullpen(*player);
    }
    return sub != nullptr;
}

PlayerPtr CompleteRosterUtils::FindBenchCover(eDatabaseLineupOrder lineup, eZarvoTeamPosition position) const {
    // Quality is the outer loop, so the whole bench is tried at one quality before a worse one is
    // considered, and bench order only settles ties.
    for (const ePositionMatchQuality quality : kMatchQualities) {
        for (const auto& entry : Roster.BenchOf(lineup)) {
            const PlayerPtr candidate = roster::Player(entry.PlayerId);
            if (candidate && !roster::IsInjured(entry.PlayerId) &&
                roster::HistoryMatch(*candidate, position, quality)) {
                return candidate;
            }
        }
    }
    return nullptr;
}

bool CompleteRosterUtils::ReplaceActiveBatter(int playerId, bool testOnly) {
    if (Query.FindReserveIndex(playerId) >= 0) {
        return true;
    }
    // Looks the entry up afresh on each call, since removing a bench player from the vector can
    // invalidate a reference kept from before. Valid only while the player is in that lineup.
    const auto entryIn = [&](eDatabaseLineupOrder lineup) -> ZarvoTeam::LineupEntry& {
        return Roster[lineup][roster::IndexOfPlayer(Roster[lineup], playerId)];
    };

    // All substitutes are found before any change is made. If one lineup has no cover, the method
    // can then answer false with the roster untouched.
    std::vector<std::pair<eDatabaseLineupOrder, PlayerPtr>> substitutes;
    for (const eDatabaseLineupOrder lineup : kLineupOrders) {
        if (Roster.IsBatter(lineup, playerId)) {
            PlayerPtr sub = FindBenchCover(lineup, entryIn(lineup).ZarvoPosition);
            if (!sub) {
                return false;
            }
            substitutes.emplace_back(lineup, std::move(sub));
        }
    }
    if (!testOnly) {
        for (const auto& [lineup, sub] : substitutes) {
            RemoveFromBench(lineup, *sub);
            entryIn(lineup).PlayerId = sub->Id();
        }
        // Comes last, when his starting entries already carry other ids. Done earlier, he would
        // still be found in those lineups and not be added to their benches.
        AddToBench(*roster::Player(playerId));
    }
    return true;
}

}  // namespace game
