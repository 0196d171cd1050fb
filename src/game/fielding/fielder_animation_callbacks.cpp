/*
 * Registers two clip-event handlers under their names and, once the pivot ends, turns root motion
 * off on the animator found on the component's own node; without an animator, nothing happens.
 */
#include "game/fielding/fielder_animation_callbacks.h"

#include "engine/animation/animator.h"
#include "engine/core/data/registry.h"
#include "engine/scene/node.h"

namespace game {

ENGINE_TYPE(FielderAnimationCallbacks, engine::Component) {
    type.Method("PivotIsComplete", &FielderAnimationCallbacks::PivotIsComplete);
    type.Method("TurnCancelWindowEnded", &FielderAnimationCallbacks::TurnCancelWindowEnded);
}

void FielderAnimationCallbacks::PivotIsComplete() {
    if (auto* animator = GetNode().GetComponent<engine::Animator>()) {
        animator->SetApplyRootMotion(false);
    }
}

}  // namespace game
