// The one rule of the dead ball's awards that asks the batter himself. It stands with the runners, since the plain
// types of the bases know no figure.

#include "game/running/runner.h"
#include "game/running/types/base_types.h"

namespace game {

bool DeadBallTypeExtension::AwardFirstBaseToBatter(eDeadBallType deadBallType, const Runner* batter) {
    return deadBallType == eDeadBallType::HitByPitch && batter != nullptr && !batter->Swung();
}

}  // namespace game
