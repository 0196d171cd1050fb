#pragma once

#include "game/data/roster/roster_enums.h"

namespace game {

class CompleteRosterData;

/// What a swap in the lineups editor did. A refused swap changes nothing.
struct LineupSwapResult {
    bool isDone = false;
    /// The club's closer became a plain reliever; a new one is chosen when the rosters are saved.
    bool closerLost = false;
    /// A pitcher from the bench or the bullpen now bats in the batting order.
    bool pitcherCameIn = false;
};

/// Exchanges two players of a batting page: in the batting order, on the bench, or between the lineup and the
/// players of the bullpen who are no pitchers. `first` is the player picked first. A pitcher who bats in none of the
/// four lineups any more goes back to the bullpen. Refused: an empty slot; the pitcher's slot with anyone off the
/// batting order; two players of whom neither is in the lineup; a starter of the rotation, who cannot leave the staff.
LineupSwapResult SwapInLineup(CompleteRosterData& roster, eDatabaseLineupOrder order, int first, int second);

/// Exchanges two players of the rotation page: their places on the staff, or a place on the staff with a player of
/// the bench. Whoever lands in the closer's place becomes a reliever. Refused: two players who are both off the staff,
/// and anyone off the staff who is not on a bench only.
LineupSwapResult SwapOnStaff(CompleteRosterData& roster, int first, int second);

/// Two starters of a batting page exchange their fielding positions; refused for the pitcher's slot, an empty slot or
/// anyone outside the batting order.
bool SwapFieldingPositions(CompleteRosterData& roster, eDatabaseLineupOrder order, int first, int second);

/// Makes the best-rated pitcher past the starters the closer, in the place after the rotation.
void SetNewCloser(CompleteRosterData& roster, int rosterSize);

}  // namespace game
