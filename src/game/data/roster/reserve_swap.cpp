/*
 * Exchanges one active player for one reserve. All refusals that can be known in advance come
 * first, while the roster is still untouched: ids, disabled list, place on the roster, then the
 * size limits. Only then does the incoming player join the bullpen or the bench, the outgoing
 * player's roles get refilled, and the two trade lists. The one late failure, a missing
 * substitute, undoes the single addition made by then.
 */
#include "game/data/roster/reserve_swap.h"

#include <set>

#include "game/data/roster/complete_roster_data.h"
#include "game/data/roster/roster_lookup.h"

namespace game {

namespace {

/// Staff places held by players who are no pitchers: each needs a real pitcher beside the minimum.
int FieldersHoldingStaffPlaces(const CompleteRosterData& roster) {
    int count = 0;
    for (const ZarvoTeam::PitcherInfo& entry : roster.Pitchers()) {
        // Relief places are left out. An id without a player record fails the pitcher test too, so
        // it counts here.
        if (entry.RotationPosition != ZarvoTeam::kReliefPitcherRotationPosition &&
            !roster::IsPitcher(roster::Player(entry.PlayerId))) {
            ++count;
        }
    }
    return count;
}

// A set, because one fielder usually stands in several of the four lineups and must count once.
// The placeholder entry for the pitcher's turn at bat is no fielder.
int DistinctLineupPlayers(const CompleteRosterData& roster) {
    std::set<int> ids;
    for (const auto& lineup : roster.Lineups()) {
        for (const ZarvoTeam::LineupEntry& entry : lineup) {
            if (entry.PlayerId != ZarvoTeam::kPitcherBatterEntryId) {
                ids.insert(entry.PlayerId);
            }
        }
    }
    return static_cast<int>(ids.size());
}

/// A starter or the closer, or a natural pitcher in any staff place.
bool IsStaffPitcher(const CompleteRosterData& roster, const PlayerData& player) {
    // The index is into the active staff, and a negative one means that he is not on it. It must
    // be tested before it picks a record.
    const int index = roster.Query.FindActivePitcherIndex(player.Id());
    if (index < 0) {
        return false;
    }
    const int rotation = roster.Pitchers()[index].RotationPosition;
    const bool holdsRole = rotation >= 1 && rotation <= ZarvoTeam::kCloserPitcherRotationPosition;
    return holdsRole || ZarvoTeamPositionExt::IsPitcher(player.NaturalPosition());
}

// Only an exchange that changes the balance can be refused; pitcher for pitcher passes at any
// size. With one fielder in a starting place the minimum rises by one, so a pitcher may leave for
// a fielder only while the staff numbers at least kMinFullRosterPitcherCount + 2.
eReserveSwapResult CheckLimits(const CompleteRosterData& roster, const PlayerData& outgoing, bool incomingIsPitcher) {
    if (IsStaffPitcher(roster, outgoing)) {
        const int minimum = FieldersHoldingStaffPlaces(roster) + ZarvoTeam::kMinFullRosterPitcherCount;
        if (!incomingIsPitcher && std::ssize(roster.Pitchers()) <= minimum) {
            return eReserveSwapResult::TooFewPitchers;
        }
    } else if (incomingIsPitcher && DistinctLineupPlayers(roster) <= ZarvoTeam::kRequiredFielders) {
        return eReserveSwapResult::TooFewFielders;
    }
    return eReserveSwapResult::Done;
}

}  // namespace

eReserveSwapResult SwapWithReserve(CompleteRosterData& roster, int outgoingId, int incomingId) {
    const PlayerPtr outgoing = roster::Player(outgoingId);
    const PlayerPtr incoming = roster::Player(incomingId);
    if (!outgoing || !incoming || !roster::Contains(roster.ReserveIds(), incomingId)) {
        return eReserveSwapResult::NotInReserves;
    }
    if (roster.Query.OnDL(outgoingId)) {
        return eReserveSwapResult::OnDisabledList;
    }
    // Decided once, before anything moves, since the refilling below changes the very places that
    // this looks up. A player found both on the staff and in a lineup is handled as staff.
    const bool isOnStaff = roster.Query.FindActivePitcherIndex(outgoingId) >= 0;
    if (!isOnStaff && !roster.Query.InBatterLineup(outgoingId)) {
        return eReserveSwapResult::NotOnRoster;
    }
    const bool incomingIsPitcher = ZarvoTeamPositionExt::IsPitcher(incoming->NaturalPosition());
    if (const eReserveSwapResult limit = CheckLimits(roster, *outgoing, incomingIsPitcher);
        limit != eReserveSwapResult::Done) {
        return limit;
    }

    // The newcomer goes in before the roles are refilled so that he can be chosen as the
    // substitute himself. He stays listed as a reserve until that succeeds, so the failure path
    // need not put him back.
    CompleteRosterUtils& utils = roster.Utils;
    if (incomingIsPitcher) {
        utils.AddToBullpen(*incoming);
    } else {
        utils.AddToBench(*incoming);
    }
    const bool isReplaced =
        isOnStaff ? utils.ReplaceActivePitcher(outgoingId, false) : utils.ReplaceActiveBatter(outgoingId, false);
    if (!isReplaced) {
        if (incomingIsPitcher) {
            utils.RemoveFromRelief(*incoming);
        } else {
            utils.RemoveFromBench(*incoming);
        }
        return eReserveSwapResult::NoSubstitute;
    }
    utils.RemoveFromReserves(*incoming);
    if (isOnStaff) {
        utils.RemoveFromRelief(*outgoing);
    } else {
        utils.RemoveFromBench(*outgoing);
    }
    utils.AddToReserves(*outgoing);
    return eReserveSwapResult::Done;
}

}  // namespace game
