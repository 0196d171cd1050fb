#pragma once

#include "engine/core/data/enum.h"

namespace game {

class CompleteRosterData;

/// Why an exchange of an active player for a reserve did not happen.
ENGINE_ENUM(eReserveSwapResult, Done, NotOnRoster, NotInReserves, OnDisabledList, TooFewPitchers, TooFewFielders,
            NoSubstitute);

/// Sends an active player to the reserves and brings a reserve onto the active roster in his place. A starting role
/// that the outgoing player leaves goes to the best substitute already on the roster, the incoming player included.
/// Any answer but `Done` leaves the roster as it was.
///
/// A player on a disabled list is not on the active roster: exchanging him would leave the club with one active
/// player too many, so he is refused.
eReserveSwapResult SwapWithReserve(CompleteRosterData& roster, int outgoingId, int incomingId);

/// Whether a refusal is one of the limits on the size of the pitching staff or of the lineups.
inline bool IsRosterLimit(eReserveSwapResult result) {
    return result == eReserveSwapResult::TooFewPitchers || result == eReserveSwapResult::TooFewFielders;
}

}  // namespace game
