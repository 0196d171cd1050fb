#pragma once

#include "game/fielding/base.h"
#include "game/fielding/shortcuts.h"
#include "game/match/types/base_type.h"
#include "game/running/runner.h"
#include "game/running/runner_collection.h"

namespace game {

// The side at bat as the defence looks at it. Not for use in headers.

/// From the one who started farthest ahead back to the batter.
inline RunnerView ActiveRunners() {
    return Match().RunnerCollection()->ActiveRunners();
}

/// Null when there is none.
inline Runner* LeadRunner() {
    return ActiveRunners().First();
}

inline Base& BaseAt(eBaseType base) {
    return *Match().GetBase(base);
}

}  // namespace game
