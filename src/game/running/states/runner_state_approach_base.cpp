/*
 * Brings a runner into a base, from the choice of clip to the moment he stands or runs on. In
 * works out the urgency and whether he is going back to his own base, and from these picks a
 * slide, a stretch or a plain approach. Execute then waits for the clip to start, steers it once
 * onto the base through MatchBase, and watches for a way out. Out undoes the root motion, the
 * sliding flag and the event listener that In may have set.
 */
#include "game/running/states/runner_state_approach_base.h"

#include "engine/animation/animator.h"
#include "engine/core/data/registry.h"
#include "engine/core/random.h"
#include "game/animation/animator/animation_event_dispatcher.h"
#include "game/animation/animator/animator_bridge.h"
#include "game/animation/helpers/common_anim_helper.h"
#include "game/fielding/base.h"
#include "game/fielding/shortcuts.h"
#include "game/running/actions/runner_action.h"
#include "game/running/runner.h"
#include "game/running/states/standing_states.h"

namespace game {

ENGINE_TYPE(RunnerStateApproachBase, RunnerState) {}

bool RunnerStateApproachBase::In() {
    Runner& runner = *_runner;
    AnimatorBridge& animator = *runner.AnimatorBridge();
    if (auto* events = runner.AnimationEventDispatcher()) {
        events->OnTouchBaseAnimEvent.Add(this, &RunnerStateApproachBase::OnTouchBase);
    }
    runner.SetIdleBlendValue(Runner::kAtBaseIdleBlend);
    _canExit = false;
    _moveTargetSet = false;
    runner.StateApproachBaseStatus().SetCurrentStateStatus(StateInfo::eStateStatus::Entering);

    _urgency = runner.GetApproachBaseUrgency();
    _returnToBase = runner.CurrentBaseType() == runner.TargetBaseType();
    animator.SetInt(OffAnimHelper::BaseUrgencyHash, engine::ToInt(_urgency));
    // Shifted by one, so a location whose number is 0 reaches the animator as 1.
    animator.SetInt(OffAnimHelper::BaseIntHash, engine::ToInt(runner.TargetBaseLocation()) + 1);
    animator.SetBool(OffAnimHelper::ReturnToBaseHash, _returnToBase);
    // At high urgency he slides, except when advancing to first base; going back to first, he may
    // still slide.
    if (_urgency == eApproachUrgency::High && (_returnToBase || runner.TargetBaseType() != eBaseType::ke_FirstBase)) {
        ChooseSlide();
    } else if (_urgency == eApproachUrgency::Medium) {
        runner.SetRandomAnimParam("StretchStepForBase");
    }

    // The animator is already blending into a running state, which Execute would read as the end
    // of the approach. He is put straight into locomotion, and the flag makes Execute pass over
    // that check once.
    if (animator.GetNextAnimatorStateInfo(0).tagHash == CommonAnimHelper::RunningStateTagHash) {
        runner.PlayAnim(OffAnimHelper::AnimType::LocomotionStateInstant);
        _skipLocomotionExitCheckThisFrame = true;
    }
    runner.PlayAnim(OffAnimHelper::AnimType::ApproachBase);
    animator.SetApplyRootMotion(true);
    return true;
}

void RunnerStateApproachBase::ChooseSlide() {
    const bool prefersFeet = engine::PlayRandom().Chance(0.5f);
    // A forced runner goes feet first whatever the draw; otherwise it is an even chance between
    // feet and a dive. The draw is made before the test, so each slide uses one random number
    // either way.
    _slideFeetFirst = prefersFeet || _runner->ForcedBaseType() == _runner->NextBaseType();
    _runner->AnimatorBridge()->SetInt(OffAnimHelper::SlideTypeHash, _slideFeetFirst ? 0 : 1);
    _runner->StatusFlags().SetFlag(Runner::eStatusFlags::Sliding);
    _runner->ApproachBaseSetTransforms(_slideFeetFirst);
}

bool RunnerStateApproachBase::Execute() {
    Runner& runner = *_runner;
    const AnimatorBridge& animator = *runner.AnimatorBridge();
    runner.StateApproachBaseStatus().SetCurrentStateStatus(StateInfo::eStateStatus::Running);

    const int tag = animator.GetCurrentAnimatorStateInfo(0).tagHash;
    const bool isCommitted = runner.IsSliding() && runner.CurrentAction() &&
                             runner.CurrentAction()->ActionType() == eActionType::ApproachBase &&
                             runner.OverrunContinueState() != Runner::eOverrunContinueState::Right;
    // While he is committed to the slide, _canExit keeps its last value. Otherwise it is worked
    // out afresh: false while he slides, and false while a runner bound for the dugout is still in
    // the approach clip.
    if (!isCommitted) {
        _canExit = !runner.IsSliding() && !(runner.ReturnToDugout() && tag == OffAnimHelper::ApproachBaseTagHash);
    }
    // Run (16) is tried before Idle (256) and ReturnToDugout (512), so a waiting Run event wins
    // over standing still.
    if (_canExit && _machine->Try(eTransitions::Run | eTransitions::Idle | eTransitions::ReturnToDugout)) {
        return true;
    }

    // Steering waits until the approach or overrun clip is the current one, since a target set
    // earlier would meet the clip before it.
    if (!_moveTargetSet && (tag == OffAnimHelper::ApproachBaseTagHash || tag == OffAnimHelper::OverrunTagHash)) {
        MatchBase();
    }
    // The exchange clears the flag as it reads it, so the check is skipped for one step only.
    // After that, a blend towards running means the clip is over.
    if (!std::exchange(_skipLocomotionExitCheckThisFrame, false) &&
        animator.GetNextAnimatorStateInfo(0).tagHash == CommonAnimHelper::RunningStateTagHash) {
        runner.StatusFlags().ClearFlag(Runner::eStatusFlags::Sliding);
        runner.StateApproachBaseStatus().SetCurrentAnimationStatus(StateInfo::eAnimationStatus::Finished);
        _machine->ChangeState<RunnerStateIdle>();
    }
    return true;
}

void RunnerStateApproachBase::MatchBase() {
    // Set before the lookup, so a base without data is not looked up again every step; the clip
    // then plays unsteered.
    _moveTargetSet = true;
    const eBaseType base = _runner->TargetBaseType();
    const eApproachType way = eApproachExt::ToApproachType(_urgency, base, _returnToBase, _slideFeetFirst);
    const BaseApproachMatchTargetData* data = _runner->AnimationConstants().GetApproachDataForBase(base, way);
    if (data == nullptr) {
        return;
    }
    // The left foot is the default. A dive reaches with the right hand, and a stretch step with
    // the right foot when advancing but the left when returning.
    engine::BodyPart part = engine::BodyPart::LeftFoot;
    if (way == eApproachType::Dive) {
        part = engine::BodyPart::RightHand;
    } else if (way == eApproachType::StretchStep && !_returnToBase) {
        part = engine::BodyPart::RightFoot;
    }
    _runner->AnimatorBridge()->Animator()->MatchTarget(
        {.position = _returnToBase ? data->TargetPositionReturn : data->TargetPositionAdvance,
         .part = part,
         .endTime = _returnToBase ? data->TargetNormalizedTimeReturn : data->TargetNormalizedTimeAdvance});
}

void RunnerStateApproachBase::Out() {
    _runner->StateApproachBaseStatus().SetCurrentStateStatus(StateInfo::eStateStatus::Exiting);
    _runner->AnimatorBridge()->SetApplyRootMotion(false);
    _canExit = true;
    _moveTargetSet = false;
    _runner->StatusFlags().ClearFlag(Runner::eStatusFlags::Sliding);
    if (auto* events = _runner->AnimationEventDispatcher()) {
        events->OnTouchBaseAnimEvent.Remove(this, &RunnerStateApproachBase::OnTouchBase);
    }
    // A trigger stays set until it is used, so one left over from a broken-off approach could
    // start the clip later.
    if (_runner->IsVeering()) {
        _runner->AnimatorBridge()->ResetTrigger(OffAnimHelper::IsApproachBaseHash);
    }
}

void RunnerStateApproachBase::OnTouchBase(const engine::AnimationEvent& /*event*/) {}

// Gives the point at that distance from the centre on the runner's side. With the centre at (10,
// 0), the runner at (6, 0) and a distance of 0.5, the direction is (1, 0) and the result (9.5, 0).
engine::Vec3 RunnerStateApproachBase::GetEdgeOfBaseClosestToRunner(float distanceFromCenter) const {
    const engine::Vec2 center = Ground(_runner->TargetBase()->GetCenterOfBase());
    return OnGround(center - engine::Normalized(center - _runner->GetXZPosition()) * distanceFromCenter);
}

}  // namespace game
