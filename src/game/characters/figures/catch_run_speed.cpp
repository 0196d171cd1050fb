// The member of the catch's plain types that reads the figures' animation tuning: which of the catch clips' running
// speeds a speed of the feet is.

#include "game/animation/clips/animation_constants.h"
#include "game/fielding/types/catch_data.h"
#include "game/match/ball_game_model.h"

namespace game {

eCatchRunSpeed eCatchRunSpeedExt::MoveSpeedToEnumSpeed(float moveSpeed) {
    if (moveSpeed == 0.0f) {
        return eCatchRunSpeed::Stand;
    }
    const AnimationConstants& constants = *Match().AnimationConstants();
    if (moveSpeed <= constants.RunSpeedWalkMax()) {
        return eCatchRunSpeed::Walk;
    }
    return moveSpeed <= constants.RunSpeedJogMax() ? eCatchRunSpeed::Jog : eCatchRunSpeed::Run;
}

}  // namespace game
