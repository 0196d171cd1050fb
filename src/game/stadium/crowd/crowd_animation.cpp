#include "game/stadium/crowd/crowd_animation.h"

#include "engine/animation/animator.h"
#include "engine/core/data/registry.h"
#include "engine/core/random.h"

namespace game {

ENGINE_TYPE(RandomCrowdAnimation, engine::StateBehaviour) {
    type.Field("TotalAnimations", &RandomCrowdAnimation::TotalAnimations);
}

ENGINE_TYPE(crowdRandomRoll, engine::StateBehaviour) {
    type.Field("randomCount", &crowdRandomRoll::randomCount);
}

ENGINE_TYPE(ZarvoCrowdAnimationDispatcher, engine::Component) {
    type.Field("crowdAnimators", &ZarvoCrowdAnimationDispatcher::crowdAnimators);
    type.Field("normalTriggerName", &ZarvoCrowdAnimationDispatcher::normalTriggerName);
    type.Field("seatedTriggerName", &ZarvoCrowdAnimationDispatcher::seatedTriggerName);
    type.Field("armWavingTriggerName", &ZarvoCrowdAnimationDispatcher::armWavingTriggerName);
}

void RandomCrowdAnimation::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    CurrentAnimation = engine::CosmeticRandom().Range(0, TotalAnimations);
    animator.SetInt("RandomAnim", CurrentAnimation);
}

void crowdRandomRoll::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    animator.SetInt("crowdRandomRoll", engine::CosmeticRandom().Range(0, randomCount));
}

}  // namespace game
