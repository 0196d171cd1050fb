#pragma once

#include "engine/animation/animator_state_info.h"
#include "game/running/states/runner_state.h"
#include "game/running/types/base_types.h"

namespace game {

/// He pulls up, stretches, slides, dives or runs through, by how near the ball is, and the clip is steered onto the
/// bag.
class RunnerStateApproachBase : public RunnerState {
    ENGINE_DESCRIBED(RunnerStateApproachBase);

public:
    bool In() override;
    bool Execute() override;
    void Out() override;

    engine::Vec3 GetEdgeOfBaseClosestToRunner(float distanceFromCenter) const;

    /// Heard for as long as he comes in, so that a clip's touch of the bag finds a listener; it changes nothing.
    void OnTouchBase(const engine::AnimationEvent& event);

private:
    void ChooseSlide();
    void MatchBase();

    bool _canExit = false;
    bool _moveTargetSet = false;
    eApproachUrgency _urgency = eApproachUrgency::Low;
    bool _slideFeetFirst = false;
    bool _returnToBase = false;
    bool _skipLocomotionExitCheckThisFrame = false;
};

}  // namespace game
