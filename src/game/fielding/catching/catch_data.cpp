/*
 * Sorts a fielder's move speed into the pace bands of a catch, and writes a catch's data out as
 * one line of text.
 */
#include "game/fielding/catching/catch_data.h"

#include <string>

#include "framework/core/vector_ext.h"
#include "game/animation/clips/animation_constants.h"
#include "game/animation/clips/catch_enums.h"
#include "game/fielding/shortcuts.h"

namespace game {

// Each limit belongs to the slower band: with a walk limit of 2 and a jog limit of 5, a speed of 5
// is Jog and 5.1 is Run. Only exactly 0 is Stand, so 0.01 is already past it.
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

std::string CatchData::ToString() const {
    return fmt::format(
        "CatchData : {} BallPositionAtCatch: {} FielderCatchPosition: {} AnimTime: {} CatchTime: {} MissCatch: {} "
        "IsError: {} IsWallCatch: {} RunningSpeed: {} Side: {} IsForceCatch: {} IsFlyballGlideCatch: {}",
        Type, framework::Vector3Ext::ToString(BallPositionAtCatch),
        framework::Vector3Ext::ToString(OnGround(FielderCatchPosition)), AnimTime, CatchTime, MissCatch, IsError,
        IsWallCatch, RunningSpeed, Side, IsForceCatch, IsFlyballGlideCatch);
}

}  // namespace game
