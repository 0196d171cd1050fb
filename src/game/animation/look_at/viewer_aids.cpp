/*
 * Moves nodes about for watching animations: one component trails a character's hips, and one
 * state behaviour shifts the animated node along x at each entry.
 */
#include "game/animation/look_at/viewer_aids.h"

#include "engine/animation/animator.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/time/clocks.h"

namespace game {

ENGINE_TYPE(LookAtPlayer, engine::Component) {
    ENGINE_FIELD(follow);
    ENGINE_FIELD(hipTransform);
    ENGINE_FIELD(smooth);
    ENGINE_FIELD(followTargetObject);
    ENGINE_FIELD(smoothTime);
}

ENGINE_TYPE(LoopResetTransform, engine::StateBehaviour) {
    ENGINE_FIELD(offset);
}

ENGINE_TYPE(AnimationDebugText, engine::Component) {}

void LookAtPlayer::OnStart() {
    offset = GetNode().Position();
}

void LookAtPlayer::OnLateUpdate() {
    const engine::Vec3 hips = hipTransform->Position();
    follow->SetPosition({hips.x, follow->Position().y, hips.z});
    // The offset is the node's own starting position, and its y is used as it is, so the hips'
    // height has no effect. Starting at (0, 2, -5) with hips at (3, 1, 4), the target is (3, 2,
    // -1).
    targetPos = {hips.x + offset.x, offset.y, hips.z + offset.z};
    GetNode().SetPosition(engine::Lerp(GetNode().Position(), targetPos, engine::Time::Delta() * smooth));
    GetNode().LookAt(follow->Position());
}

void LookAtPlayer::smoothFollow() {
    followTargetObject->SetPosition(engine::SmoothDamp(followTargetObject->Position(), follow->Position(), velocity,
                                                       smoothTime, engine::Time::Delta()));
}

void LoopResetTransform::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& /*state*/,
                                      int /*layer*/) {
    // The sum is kept between entries: with 0.25 the node is put at x 0.25, then 0.5.
    xValue += offset;
    animator.GetNode().SetPosition({xValue, 0.0f, 0.0f});
    animator.GetNode().SetRotation(engine::kNoRotation);
}

}  // namespace game
