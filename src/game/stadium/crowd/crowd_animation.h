#pragma once

#include <string>
#include <vector>

#include "engine/animation/state_behaviour.h"
#include "engine/scene/component.h"

namespace game {

/// On the entry state of a group of a fan's states: draws which of them plays, as "RandomAnim".
class RandomCrowdAnimation : public engine::StateBehaviour {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;

    int CurrentAnimation = 0;
    /// How many idle animations a fan picks among at random.
    int TotalAnimations = 0;

private:
    ENGINE_DESCRIBED(RandomCrowdAnimation);
};

/// The same for "crowdRandomRoll".
class crowdRandomRoll : public engine::StateBehaviour {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;

    /// How many animations the roll picks among.
    int randomCount = 0;

private:
    ENGINE_DESCRIBED(crowdRandomRoll);
};

/// Names some fans and their triggers. It does nothing itself.
class ZarvoCrowdAnimationDispatcher : public engine::Component {
public:
    std::vector<engine::Ref<engine::Animator>> crowdAnimators;
    std::string normalTriggerName;
    std::string seatedTriggerName;
    std::string armWavingTriggerName;

private:
    ENGINE_DESCRIBED(ZarvoCrowdAnimationDispatcher);
};

}  // namespace game
