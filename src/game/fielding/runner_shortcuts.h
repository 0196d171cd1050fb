#pragma once

#include "game/fielding/base.h"
#include "game/fielding/baserunner.h"
#include "game/fielding/baserunners.h"
#include "game/fielding/shortcuts.h"
#include "game/match/scoring/records/base_type.h"

namespace game {

// The side at bat as the defence looks at it, in the match that the caller names. Not for use in headers.

/// From the one who started farthest ahead back to the batter.
inline BaserunnerView ActiveRunners(const BallGameModel& match) {
    return match.Baserunners().ActiveRunners();
}

/// Null when there is none.
inline Baserunner* LeadRunner(const BallGameModel& match) {
    return ActiveRunners(match).First();
}

inline Base& BaseAt(const BallGameModel& match, eBaseType base) {
    return *match.GetBase(base);
}

}  // namespace game
