/*
 * Sets the mood number before firing the trigger, so the change is already described when the
 * animator reacts.
 */
#include "game/animation/helpers/facial_anim_helper.h"

#include "game/animation/animator/animator_bridge.h"

namespace game {

void FacialAnimHelper::UpdateFacialMood(AnimType type, AnimatorBridge& bridge) {
    bridge.SetInt(iMoodHash, engine::ToInt(type));
    bridge.SetTrigger(changeMoodHash);
}

}  // namespace game
