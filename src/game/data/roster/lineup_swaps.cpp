/*
 * Carries out the swaps of the lineups editor directly on a CompleteRosterData and picks a new
 * closer. The swap functions first look up where both players stand, then exchange ids or
 * positions, while roster.Utils moves players between bench and bullpen. On the staff the role
 * belongs to the place: SwapOnStaff moves the id and leaves RotationPosition alone, except that
 * DemoteCloser turns a closer's place that changes hands into a reliever's. The club may then have
 * no closer, which closerLost reports and SetNewCloser settles.
 */
#include "game/data/roster/lineup_swaps.h"

#include <cmath>

#include "game/data/players/player_attributes.h"
#include "game/data/roster/complete_roster_data.h"
#include "game/data/roster/roster_lookup.h"

namespace game {

namespace {

constexpr int kEmptySlot = -999;
constexpr float kCloserRatingScale = 0.25f;

bool IsNaturalPitcher(int playerId) {
    return roster::IsPitcher(roster::Player(playerId));
}

// Anything that is neither the closer's nor the reliever's value counts as a place in the
// rotation.
bool IsRotationStarter(const ZarvoTeam::PitcherInfo& entry) {
    return entry.RotationPosition != ZarvoTeam::kCloserPitcherRotationPosition &&
           entry.RotationPosition != ZarvoTeam::kReliefPitcherRotationPosition;
}

/// A closer's place that changes hands loses its role.
bool DemoteCloser(ZarvoTeam::PitcherInfo& entry) {
    if (entry.RotationPosition != ZarvoTeam::kCloserPitcherRotationPosition) {
        return false;
    }
    entry.RotationPosition = ZarvoTeam::kReliefPitcherRotationPosition;
    return true;
}

/// A pitcher who bats nowhere any more returns to the bullpen.
void ReturnPitcherToBullpen(CompleteRosterData& roster, int playerId) {
    const PlayerPtr pitcher = roster::Player(playerId);
    // A pitcher who still bats in some lineup stays where he is, so this can be called after a
    // mere change of batting order without moving him.
    if (!pitcher || roster.Query.IsActiveBatter(*pitcher)) {
        return;
    }
    roster.Utils.RemoveFromBench(*pitcher);
    roster.Utils.AddToBullpen(*pitcher);
}

/// One of the two is a player of the bullpen who comes into the lineup at the other's place.
bool BringInFromBullpen(CompleteRosterData& roster, eDatabaseLineupOrder order, int incoming, int outgoing) {
    auto& lineup = roster[order];
    const int place = roster::IndexOfPlayer(lineup, outgoing);
    const int staffIndex = roster.Query.FindActivePitcherIndex(incoming);
    const PlayerPtr coming = roster::Player(incoming);
    const PlayerPtr going = roster::Player(outgoing);
    if (place < 0 || staffIndex < 0 || !coming || !going) {
        return false;
    }

    // The role is lowered while staffIndex still matches the staff, before RemoveFromRelief below
    // takes the player out.
    const bool closerLost = DemoteCloser(roster.Pitchers()[staffIndex]);
    // Only the id is replaced, so the newcomer takes over the fielding position stored at that
    // place.
    lineup[place].PlayerId = incoming;
    roster.Utils.AddToBench(*coming);
    roster.Utils.RemoveFromRelief(*coming);
    roster.Utils.AddToBench(*going);
    return closerLost;
}

float CloserRating(int playerId) {
    const auto pitching = PlayerDataManager::Instance()->GetPlayerPitchingAttributes(playerId);
    if (!pitching) {
        return 0.0f;
    }
    const float sum = pitching->SpeedDiff() + pitching->Curve() + pitching->Sink() +
                      pitching->GetPitchAverageSpeed(PitchSpeedType::Fast);
    // Four values times 0.25 make an average, and truncation drops the fraction: sums of 300 and
    // 303 both rate 75. SetNewCloser settles such ties.
    return std::trunc(sum * kCloserRatingScale);
}

}  // namespace

LineupSwapResult SwapInLineup(CompleteRosterData& roster, eDatabaseLineupOrder order, int first, int second) {
    auto& lineup = roster[order];
    if (first == kEmptySlot || second == kEmptySlot || first == second) {
        return {};
    }
    const int iS = roster::IndexOfPlayer(lineup, first);
    const int iD = roster::IndexOfPlayer(lineup, second);
    // Indices from 0 up to kRequiredFielders - 1 are the batting order, higher ones the bench; a
    // negative index means the player is not in this lineup.
    const auto bats = [](int index) { return index >= 0 && index < ZarvoTeam::kRequiredFielders; };
    const bool holdsPitcherSlot =
        first == ZarvoTeam::kPitcherBatterEntryId || second == ZarvoTeam::kPitcherBatterEntryId;
    if ((holdsPitcherSlot && !(bats(iS) && bats(iD))) || (iS < 0 && iD < 0)) {
        return {};
    }

    LineupSwapResult result{.isDone = true};
    if (iS < 0 || iD < 0) {
        // Two missing players were refused above, so exactly one is missing here, and he has to
        // come from the staff.
        const int incoming = iS < 0 ? first : second;
        const int outgoing = iS < 0 ? second : first;
        const int staffIndex = roster.Query.FindActivePitcherIndex(incoming);
        if (staffIndex < 0 || IsRotationStarter(roster.Pitchers()[staffIndex])) {
            return {};
        }
        result.closerLost = BringInFromBullpen(roster, order, incoming, outgoing);
        result.pitcherCameIn = IsNaturalPitcher(incoming);
    } else if (bats(iS) == bats(iD)) {
        // Id and position travel together, so each player keeps his fielding position and only the
        // places trade: batters at indices 2 and 5 change their turn at bat, not their job in the
        // field.
        std::swap(lineup[iS].PlayerId, lineup[iD].PlayerId);
        std::swap(lineup[iS].ZarvoPosition, lineup[iD].ZarvoPosition);
    } else {
        const int up = bats(iS) ? iS : iD;
        const int down = bats(iS) ? iD : iS;
        // Read before the swap, while the bench place still holds the player coming in.
        result.pitcherCameIn = lineup[down].PlayerId >= 0 && IsNaturalPitcher(lineup[down].PlayerId);
        // Only the ids trade, so the newcomer inherits the fielding position of the batting place.
        // The benched player would otherwise keep the newcomer's old bench position; he gets his
        // natural one instead.
        std::swap(lineup[up].PlayerId, lineup[down].PlayerId);
        if (const PlayerPtr benched = roster::Player(lineup[down].PlayerId)) {
            lineup[down].ZarvoPosition = benched->NaturalPosition();
        }
    }

    // The indices still describe the lineup before the exchange, so this finds a pitcher who was
    // batting. If both players batted, he still does, and ReturnPitcherToBullpen leaves him alone.
    if (bats(iD) && second >= 0 && IsNaturalPitcher(second)) {
        ReturnPitcherToBullpen(roster, second);
    } else if (bats(iS) && first >= 0 && IsNaturalPitcher(first)) {
        ReturnPitcherToBullpen(roster, first);
    }
    return result;
}

LineupSwapResult SwapOnStaff(CompleteRosterData& roster, int first, int second) {
    auto& staff = roster.Pitchers();
    const int jS = roster.Query.FindActivePitcherIndex(first);
    const int jD = roster.Query.FindActivePitcherIndex(second);
    const PlayerPtr playerS = roster::Player(first);
    const PlayerPtr playerD = roster::Player(second);
    if ((jS < 0 && jD < 0) || !playerS || !playerD || first == second) {
        return {};
    }
    // Whoever comes from off the staff must come from a bench, and start in no lineup: he leaves every bench.
    const auto isBenchOnly = [&roster](const PlayerPtr& player) {
        return roster.Query.InBatterLineup(player->Id()) && !roster.Query.IsActiveBatter(*player);
    };
    if ((jS < 0 && !isBenchOnly(playerS)) || (jD < 0 && !isBenchOnly(playerD))) {
        return {};
    }
    // Taken before the exchange, so that each flag describes the player who stood at the place and
    // not his successor.
    const bool wasStarterS = jS >= 0 && IsRotationStarter(staff[jS]);
    const bool wasStarterD = jD >= 0 && IsRotationStarter(staff[jD]);
    if (jS < 0) {
        // The bench player takes the place with its role, and the one he displaces joins the
        // bullpen.
        staff[jD].PlayerId = first;
        roster.Utils.RemoveFromBench(*playerS);
        roster.Utils.AddToBullpen(*playerD);
    } else if (jD < 0) {
        staff[jS].PlayerId = second;
        roster.Utils.RemoveFromBench(*playerD);
        roster.Utils.AddToBullpen(*playerS);
    } else {
        std::swap(staff[jS].PlayerId, staff[jD].PlayerId);
    }

    LineupSwapResult result{.isDone = true};
    // This has to precede the loop below, which recognises a reliever's place by its role and
    // would miss a closer's place not yet lowered.
    for (const int place : {jS, jD}) {
        if (place >= 0 && DemoteCloser(staff[place])) {
            result.closerLost = true;
        }
    }
    // A position player who leaves a place in the rotation for a reliever's goes to the bench.
    for (const auto& [place, wasStarter, player] :
         {std::tuple{jS, wasStarterS, playerS}, std::tuple{jD, wasStarterD, playerD}}) {
        if (place < 0 || !wasStarter || roster::IsPitcher(player)) {
            continue;
        }
        // The exchange moved him, so his place is looked up again. Example: a shortstop in the
        // rotation trades with the closer; the closer's place is now a reliever's, the shortstop
        // is found there, and he goes to the bench.
        const int now = roster.Query.FindActivePitcherIndex(player->Id());
        if (now >= 0 && staff[now].RotationPosition == ZarvoTeam::kReliefPitcherRotationPosition) {
            roster.Utils.RemoveFromRelief(*player);
            roster.Utils.AddToBench(*player);
        }
    }
    return result;
}

bool SwapFieldingPositions(CompleteRosterData& roster, eDatabaseLineupOrder order, int first, int second) {
    auto& lineup = roster[order];
    const int iS = roster::IndexOfPlayer(lineup, first);
    const int iD = roster::IndexOfPlayer(lineup, second);
    const auto isStarter = [](int index, int player) {
        return index >= 0 && index < ZarvoTeam::kRequiredFielders && player >= 0;
    };
    if (!isStarter(iS, first) || !isStarter(iD, second) || iS == iD) {
        return false;
    }
    std::swap(lineup[iS].ZarvoPosition, lineup[iD].ZarvoPosition);
    return true;
}

void SetNewCloser(CompleteRosterData& roster, int rosterSize) {
    auto& staff = roster.Pitchers();
    const int closerPlace =
        rosterSize == kFullRosterSize ? ZarvoTeam::kPitchersInRotation : ZarvoTeam::kPitchersInRotationClassic;
    int best = -1;
    float bestRating = 0.0f;
    // The first candidate is accepted whatever his rating, later ones only if strictly better.
    // Ratings of 70, 82 and 82 from closerPlace on pick the second man.
    for (int index = closerPlace; index < std::ssize(staff); ++index) {
        const float rating = CloserRating(staff[index].PlayerId);
        if (best < 0 || rating > bestRating) {
            best = index;
            bestRating = rating;
        }
    }
    // Nobody stands past the rotation, so the staff stays without a new closer.
    if (best < 0) {
        return;
    }
    if (best != closerPlace) {
        // Whole entries trade, roles included, which is why both places have their role written
        // afterwards.
        std::swap(staff[best], staff[closerPlace]);
        staff[best].RotationPosition = ZarvoTeam::kReliefPitcherRotationPosition;
    }
    staff[closerPlace].RotationPosition = ZarvoTeam::kCloserPitcherRotationPosition;
}

}  // namespace game
