#pragma once

#include "engine/core/data/enum.h"

namespace game {

class CompleteRosterData;

/// Why an exchange of players between two clubs did not happen.
ENGINE_ENUM(eClubExchangeResult, Done, TooFewPitchersOrFielders, NotMovable, NoSubstitute);

/// Sends a player of one club to the other and one of the other to the first. Each takes the kind of place that the
/// other leaves: a place on the active roster, by the bench or the bullpen, or one in the reserves. A starting role
/// that a player leaves goes to the best substitute of his club, the newcomer included. Any answer but `Done` leaves
/// both rosters as they were.
///
/// A player who stands in more than one part of his roster (a batter on the staff, a pitcher in a lineup) or on a
/// disabled list cannot move: the exchange would leave him in both clubs.
eClubExchangeResult ExchangePlayers(CompleteRosterData& left, int leftPlayer, CompleteRosterData& right,
                                    int rightPlayer);

}  // namespace game
