#pragma once

#include "engine/core/lifetime/subscriptions.h"
#include "game/animation/clips/animation_constants.h"
#include "game/running/states/runner_state.h"

namespace engine {
struct AnimationEvent;
}

namespace game {

/// He moves over the field: out of the box and on a walk by his animation, and otherwise as his action steers him.
class RunnerStateRun : public RunnerState {
    ENGINE_DESCRIBED(RunnerStateRun);

public:
    bool In() override;
    bool Execute() override;
    void Out() override;

private:
    void LeaveTheBox();
    void StartFreePass(bool wasHit);
    void StartNoDoubter();
    void UseSwingToRun(const SwingToRunConstants& left, const SwingToRunConstants& right);
    void StartOnThePaths();
    void StartAfterFoul();
    void SetPace(float shareOfFullSpeed) const;
    void UpdateDirection(engine::Vec3 target);

    bool IsRootMotionControlled() const;
    void UpdateRootMotionControlled();
    void StopRootMotionControlled();
    void OnEnableRootMotion(const engine::AnimationEvent& event);
    void UpdateCasualLocomotion();
    void MatchBaseLine();
    void MoveByCode();
    void HandOverToRunning() const;
    void PlayChangingDirectionAnimation();
    void UpdateChangingDirectionAnimation();
    void StopDirectionChange();

    bool _playingChangeDirectionAnim = false;
    bool _noDoubterHRAnim = false;
    bool _hitByPitchAnim = false;
    bool _overrunContinue = false;
    bool _casualLocomotion = false;
    engine::Vec3 _casualLocomotionTarget{0.0f};
    bool _casualLocomotionSpeedSet = false;
    bool _hasCompletedBattingToRunningTransition = false;
    SwingToRunConstants _swingToRun;
    bool _setMatchTargetForSwingToRun = false;
    bool _approachBaseInterrupt = false;
    /// The swing-to-run clip's switch of root motion, heard until it first turns it off.
    engine::Subscriptions _rootMotionSwitch;
};

}  // namespace game
