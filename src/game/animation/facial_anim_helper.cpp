/*
 * Writes the mood's number before firing the trigger, so the change it starts finds the new mood.
 */
#include "game/animation/facial_anim_helper.h"

#include "game/animation/animator_bridge.h"

namespace game {

void FacialAnimHelper::UpdateFacialMood(AnimType type, AnimatorBridge& bridge) {
    bridge.SetInt(iMoodHash, engine::ToInt(type));
    bridge.SetTrigger(changeMoodHash);
}

}  // namespace game
