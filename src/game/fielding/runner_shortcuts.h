#pragma once

#include "game/fielding/base.h"
#include "game/fielding/baserunner.h"
#include "game/fielding/baserunners.h"
#include "game/fielding/shortcuts.h"
#include "game/match/scoring/records/base_type.h"

namespace game {

// The side at bat as the defence looks at it. Not for use in headers.

/// From the one who started farthest ahead back to the batter.
inline BaserunnerView ActiveRunners() {
    return Match().Baserunners().ActiveRunners();
}

/// Null when there is none.
inline Baserunner* LeadRunner() {
    return ActiveRunners().First();
}

inline Base& BaseAt(eBaseType base) {
    return *Match().GetBase(base);
}

}  // namespace game
