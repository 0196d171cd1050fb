#include "game/data/roster/club_exchange.h"

#include <set>

#include "game/data/roster/complete_roster_data.h"
#include "game/data/roster/roster_lookup.h"

namespace game {

namespace {

/// Staff places of the rotation and the closer's held by players who are no pitchers.
int FieldersInPitchingRoles(const CompleteRosterData& roster) {
    int count = 0;
    for (const ZarvoTeam::PitcherInfo& entry : roster.Pitchers()) {
        const bool isRole = entry.RotationPosition != ZarvoTeam::kReliefPitcherRotationPosition &&
                            entry.RotationPosition != ZarvoTeam::kCloserPitcherRotationPosition;
        if (isRole && !roster::IsPitcher(roster::Player(entry.PlayerId))) {
            ++count;
        }
    }
    return count;
}

/// A club that gives a pitcher for a batter, or the reverse, must keep enough of each.
bool KeepsEnoughOfEach(const CompleteRosterData& roster) {
    const int pitchers = roster.Query.GetActivePitcherCount();
    const int active = roster.Query.GetActiveCount();
    return pitchers > ZarvoTeam::kMinFullRosterPitcherCount + FieldersInPitchingRoles(roster) &&
           active - pitchers > ZarvoTeam::kRequiredFielders;
}

/// He is in exactly one part of the roster, which his kind of player may leave: the staff for a pitcher, the lineups
/// or the reserves for anyone else.
bool IsMovable(const CompleteRosterData& roster, const PlayerData& player) {
    const int id = player.Id();
    if (roster.Query.OnDL(id)) {
        return false;
    }
    const bool onStaff = roster.Query.FindActivePitcherIndex(id) >= 0;
    const bool inLineups = roster.Query.InBatterLineup(id);
    const bool inReserves = roster.Query.FindReserveIndex(id) >= 0;
    if (roster::IsPitcher(roster::Player(id))) {
        return onStaff && !inLineups && !inReserves;
    }
    return !onStaff && (inLineups != inReserves);
}

/// He joins the club in the kind of place that the one he is exchanged for leaves.
void Arrive(CompleteRosterData& roster, const PlayerData& player, bool asReserve) {
    if (asReserve) {
        roster.Utils.AddToReserves(player);
    } else if (roster::IsPitcher(roster::Player(player.Id()))) {
        roster.Utils.AddToBullpen(player);
    } else {
        roster.Utils.AddToBench(player);
    }
}

void Leave(CompleteRosterData& roster, const PlayerData& player) {
    roster.Utils.RemoveFromReserves(player);
    if (roster::IsPitcher(roster::Player(player.Id()))) {
        if (roster.Query.FindActivePitcherIndex(player.Id()) >= 0) {
            roster.Utils.RemoveFromRelief(player);
        }
    } else {
        roster.Utils.RemoveFromBench(player);
    }
}

bool HandOverRoles(CompleteRosterData& roster, const PlayerData& player, bool testOnly) {
    return roster::IsPitcher(roster::Player(player.Id())) ? roster.Utils.ReplaceActivePitcher(player.Id(), testOnly)
                                                          : roster.Utils.ReplaceActiveBatter(player.Id(), testOnly);
}

}  // namespace

eClubExchangeResult ExchangePlayers(CompleteRosterData& left, int leftPlayer, CompleteRosterData& right,
                                    int rightPlayer) {
    const PlayerPtr fromLeft = roster::Player(leftPlayer);
    const PlayerPtr fromRight = roster::Player(rightPlayer);
    if (!fromLeft || !fromRight || &left == &right) {
        return eClubExchangeResult::NotMovable;
    }
    // The counts come first: a club short of pitchers or fielders is told so, whoever of its players was picked.
    if (roster::IsPitcher(fromLeft) != roster::IsPitcher(fromRight) &&
        (!KeepsEnoughOfEach(left) || !KeepsEnoughOfEach(right))) {
        return eClubExchangeResult::TooFewPitchersOrFielders;
    }
    if (!IsMovable(left, *fromLeft) || !IsMovable(right, *fromRight)) {
        return eClubExchangeResult::NotMovable;
    }

    const bool leftWasReserve = left.Query.FindReserveIndex(leftPlayer) >= 0;
    const bool rightWasReserve = right.Query.FindReserveIndex(rightPlayer) >= 0;
    Arrive(right, *fromLeft, rightWasReserve);
    Arrive(left, *fromRight, leftWasReserve);
    if (!HandOverRoles(left, *fromLeft, true) || !HandOverRoles(right, *fromRight, true)) {
        Leave(right, *fromLeft);
        Leave(left, *fromRight);
        return eClubExchangeResult::NoSubstitute;
    }
    HandOverRoles(left, *fromLeft, false);
    HandOverRoles(right, *fromRight, false);
    Leave(left, *fromLeft);
    Leave(right, *fromRight);
    return eClubExchangeResult::Done;
}

}  // namespace game
