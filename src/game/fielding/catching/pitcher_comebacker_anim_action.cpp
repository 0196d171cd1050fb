/*
 * Runs a comebacker as a task driven by animation events. OnStart looks up the clip for the stored
 * catch decision, starts the animation and settles the outcome; OnUpdate then just reports the
 * status until an event changes it. The catch event either ends the task with a failed catch or
 * announces the catch and waits for the switch-hands event, which ends it. One handler is
 * subscribed at a time, and Reset drops it before the next stage.
 */
#include "game/fielding/catching/pitcher_comebacker_anim_action.h"

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/animation/animator_state_info.h"
#include "engine/behaviour/behaviour_task.h"
#include "engine/core/data/registry.h"
#include "engine/core/random.h"
#include "engine/core/text/strings.h"
#include "engine/core/text/unicode.h"
#include "framework/core/log.h"
#include "game/animation/animator/animation_event_dispatcher.h"
#include "game/animation/animator/animator_bridge.h"
#include "game/animation/clips/animation_condition.h"
#include "game/animation/clips/animation_data.h"
#include "game/animation/clips/throw_catch_tag_data.h"
#include "game/animation/clips/transition_conditions.h"
#include "game/animation/helpers/def_anim_helper.h"
#include "game/ball/trajectory/vozazezi_trajectory.h"
#include "game/fielding/fielder.h"
#include "game/fielding/shortcuts.h"
#include "game/fielding/trees/fielder_bt.h"
#include "game/fielding/types/catch_data.h"
#include "game/fielding/types/catch_enums.h"
#include "game/fielding/types/fielder_constants.h"

namespace game {

namespace {
// Empty when the clip has no such condition. An empty optional never equals a value, so ChooseClip
// treats a missing condition as a mismatch.
std::optional<int> ThresholdOf(const ThrowCatchTagData& clip, std::string_view parameter) {
    const AnimationCondition* condition = clip.FindCondition(parameter);
    return condition != nullptr ? std::optional(condition->IntThreshold()) : std::nullopt;
}
}  // namespace

ENGINE_TYPE(PitcherComebackerAnimAction, engine::ActionTask) {}

void PitcherComebackerAnimAction::OnStart() {
    Reset();
    // The decision may be null. That case and an id without a clip both end in the branch below.
    const std::shared_ptr<CatchData> decision = _fielder->FielderBT()->GetCatchData();
    const ThrowCatchTagData* found = decision ? _fielder->ClipTable().GetAnimationData(decision->Id) : nullptr;
    if (found == nullptr) {
        framework::Log::Error("Comebackers - No animation found for provided catch");
        _fielder->FielderBT()->SetCatchData(nullptr);
        // Ends the task at the next update, before any handler was added or any animation started.
        _status = engine::TaskStatus::Success;
        return;
    }
    // Subscribed before the clip is played, so the handler is in place when the catch event comes.
    _subscriptions.Add(_fielder->AnimationEventDispatcher()->OnCatchBallAnimEvent, this,
                       &PitcherComebackerAnimAction::OnAnimCatchBall);
    StartCatchAnimation(*decision, ChooseClip(*decision, *found));
    // A miss is settled by the clip that the decision named, whichever one is played.
    _catchOutcome = DetermineCatchOutcome(*decision, *found);
    _status = engine::TaskStatus::Running;
}

engine::TaskStatus PitcherComebackerAnimAction::OnUpdate() {
    // Root motion is switched on again at each update for as long as the catch clip plays, in case
    // something else turned it off.
    if (_status == engine::TaskStatus::Running && _fielder->IsAnimPlaying(DefAnimHelper::CatchRootMotionHash)) {
        _fielder->AnimatorBridge()->SetApplyRootMotion(true);
    }
    return _status;
}

void PitcherComebackerAnimAction::OnEnd() {
    // StartCatchAnimation cleared this flag, and only a completed catch sets it again through its
    // event. Setting it here as well keeps a miss or a deflection from blocking later throws.
    _fielder->FielderBT()->SetIsThrowTransitionReady(true);
    if (_status != engine::TaskStatus::Running) {
        Reset();
        _fielder->AnimatorBridge()->SetApplyRootMotion(false);
    }
}

void PitcherComebackerAnimAction::Reset() {
    // Status and outcome are left alone. The handlers call this in mid-task, and OutcomeOfRoll may
    // fall back on the outcome drawn before.
    _subscriptions.Clear();
}

const ThrowCatchTagData& PitcherComebackerAnimAction::ChooseClip(const CatchData& decision,
                                                                 const ThrowCatchTagData& clip) const {
    // Both conditions must match the decision. A clip for the right height but the other side goes
    // on to the search below.
    if (ThresholdOf(clip, "catchHeight") == engine::ToInt(decision.Height) &&
        ThresholdOf(clip, "catchSide") == AnimValue(decision.Side)) {
        return clip;
    }
    const TransitionConditionsData request(std::nullopt, decision.Height, decision.Side, eCatchType::Comebacker, false,
                                           false, true, false, 0.0f);
    const ThrowCatchTagData* better = AnimationData::GetAnimationData(
        _fielder->ClipTable().DataList(), request.GetConditionsList(), eAnimationGroups::Catch);
    // With no better clip in the table, the one the decision named is played, so there is always a
    // clip to start.
    return better != nullptr ? *better : clip;
}

void PitcherComebackerAnimAction::StartCatchAnimation(const CatchData& decision, const ThrowCatchTagData& clip) {
    Fielder& pitcher = *_fielder;
    // A pitcher who was to catch on the run is stopped first, since root motion moves him from
    // here on.
    if (decision.RunningSpeed > eCatchRunSpeed::Stand) {
        pitcher.SetMovingSpeed(0.0f);
    }
    pitcher.AnimatorBridge()->SetApplyRootMotion(true);
    // The vector runs from the pitcher to where the ball's path began, so he turns towards the
    // hit.
    pitcher.FaceDirection_XZ(Ball(Match()).Trajectory()->GetStartPosition() - pitcher.GetPosition());
    pitcher.SetCatch(decision.Height, decision.Side, decision.Type, false);
    // A clip without this condition sends 0 to the animator.
    pitcher.AnimatorBridge()->SetInt(DefAnimHelper::ComebackerHash, ThresholdOf(clip, "iComebacker").value_or(0));
    pitcher.PlayAnim(DefAnimHelper::AnimType::Catch);
    pitcher.FielderBT()->SetIsThrowTransitionReady(false);
}

PitcherComebackerAnimAction::eComebackerOutcome PitcherComebackerAnimAction::DetermineCatchOutcome(
    const CatchData& decision, const ThrowCatchTagData& clip) const {
    // The test ignores case and looks only at the start of the id. Such a clip is always a miss,
    // and no random number is drawn for it.
    if (engine::ToLower(clip.Id).starts_with("miss")) {
        return eComebackerOutcome::Miss;
    }
    return OutcomeOfRoll(Tuning(Match()).GetComebackerOutcomeChances(decision.Height), engine::PlayRandom().Value(),
                         _catchOutcome);
}

PitcherComebackerAnimAction::eComebackerOutcome PitcherComebackerAnimAction::OutcomeOfRoll(
    const ComebackerOutcomeChances& chances, float roll, eComebackerOutcome previous) {
    constexpr std::array kInOrder = {eComebackerOutcome::Miss, eComebackerOutcome::Deflection,
                                     eComebackerOutcome::Catch};
    // The shares must come in the order of kInOrder. With shares of 0.2, 0.3 and 0.5 the running
    // sums are 0.2, 0.5 and 1.0, so a roll of 0.35 passes the miss and lands on the deflection.
    const std::array<float, 3> shares = chances.ToArray();
    float sum = 0.0f;
    for (std::size_t i = 0; i < kInOrder.size(); ++i) {
        sum += shares[i];
        if (roll <= sum) {
            return kInOrder[i];
        }
    }
    return previous;
}

void PitcherComebackerAnimAction::OnAnimCatchBall(const engine::AnimationEvent& /*animEvent*/) {
    Reset();
    // The outcome was settled in OnStart, so the decision is no longer needed once the ball
    // arrives.
    _fielder->FielderBT()->SetCatchData(nullptr);
    _fielder->RaiseHandLayer(DefAnimHelper::handCatch);
    if (_catchOutcome == eComebackerOutcome::Catch) {
        // The status stays Running after a catch; OnThrowSwitchHands is what finishes the task.
        _subscriptions.Add(_fielder->AnimationEventDispatcher()->OnThrowSwitchHandsAnimEvent, this,
                           &PitcherComebackerAnimAction::OnThrowSwitchHands);
        _fielder->SetAnimatorBool(DefAnimHelper::bHasBallHash, true);
        Match().DispatchBallCaught(_fielder, false);
        return;
    }
    // Success means that the task is over, not that the ball was caught; the failed catch is
    // reported by the dispatch that follows.
    _status = engine::TaskStatus::Success;
    Match().DispatchCatchFailed(_fielder, _catchOutcome == eComebackerOutcome::Deflection, false, true);
}

void PitcherComebackerAnimAction::OnThrowSwitchHands(const engine::AnimationEvent& /*animEvent*/) {
    Reset();
    _status = engine::TaskStatus::Success;
    _fielder->RaiseHandLayer(DefAnimHelper::handSwitchHands);
    _fielder->FielderBT()->SetIsThrowTransitionReady(true);
    // He may have lost the ball since the catch, or it may already be at the throwing joint; in
    // either case it is not moved.
    if (_fielder->HasBall() && !Ball(Match()).IsAttachedToThrowJoint()) {
        Ball(Match()).SwitchHands();
    }
}

}  // namespace game
