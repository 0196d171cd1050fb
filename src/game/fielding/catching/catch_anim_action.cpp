/*
 * Carries out a catch that was already decided: it reads the decision from the behaviour tree,
 * turns the fielder, starts the clip and moves him until the glove meets the ball. Each running
 * update slides him, holds him at a base, or settles the catch directly once its time has come.
 * The meeting happens once, whichever cue arrives first, and ends the task with success even for a
 * fumble or a miss. Some animation subscriptions outlive that success, because the hand switch and
 * getting up from a dive come later; the next start or a reset clears them.
 */
#include "game/fielding/catching/catch_anim_action.h"

#include <utility>

#include "engine/animation/animator_state_info.h"
#include "engine/behaviour/behaviour_task.h"
#include "engine/core/data/registry.h"
#include "engine/core/lifetime/event.h"
#include "engine/core/math.h"
#include "framework/core/log.h"
#include "game/animation/animator/animation_event_dispatcher.h"
#include "game/animation/animator/animator_bridge.h"
#include "game/animation/clips/animation_data.h"
#include "game/animation/clips/throw_catch_tag_data.h"
#include "game/animation/clips/transition_conditions.h"
#include "game/animation/helpers/common_anim_helper.h"
#include "game/animation/helpers/def_anim_helper.h"
#include "game/ball/trajectory/vozazezi_trajectory.h"
#include "game/ball/types/ball_enums.h"
#include "game/ball/vozazezi.h"
#include "game/fielding/fielder.h"
#include "game/fielding/outs/tag_data.h"
#include "game/fielding/shortcuts.h"
#include "game/fielding/trees/fielder_bt.h"
#include "game/fielding/types/catch_data.h"
#include "game/fielding/types/catch_enums.h"
#include "game/match/scoring/records/base_type.h"
#include "game/match/simulation/simulation_manager.h"

namespace game {

namespace {
/// The layer that shows a fumble.
constexpr int kFumbleLayer = 3;
// A displacement of this length or less is not slid at all.
constexpr float kShortestSlide = 0.1f;
// Radius around the base within which a fielder taking a leading throw stops being moved by his
// clip.
constexpr float kOnTheBagDistance = 0.3f;
// The sides of a standing bare-handed pick-up.
constexpr int kPickUpBehind = -2;
// Both pick-up values go to SetCatch in place of the number of an eCatchSide.
constexpr int kPickUpAhead = 3;
}  // namespace

ENGINE_TYPE(CatchAnimAction, engine::ActionTask) {}

// Needs the decision on the tree before it runs; without one the task fails before subscribing to
// anything. The running status is set last, once the clip and slide are in place.
void CatchAnimAction::OnStart() {
    Fielder& fielder = *_fielder;
    // Subscriptions for the hand switch and for kneeling can remain from an earlier catch, and
    // would otherwise fire during this one.
    Unsubscribe();
    fielder.AnimatorBridge()->ResetTrigger(DefAnimHelper::Turn);
    _hasMetBall = false;
    _catchData = fielder.FielderBT()->GetCatchData();
    if (!_catchData) {
        framework::Log::Error("Could not get the CatchData from the behavior tree");
        _status = engine::TaskStatus::Failure;
        return;
    }

    AnimationEventDispatcher& events = *fielder.AnimationEventDispatcher();
    // A ball that bounces before the glove meets it settles the catch at the bounce, a planned miss too.
    if (fielder.bestCatchRange && fielder.bestCatchRange->TrajectoryIndex == 0) {
        _subscriptions.Add(Ball(Match()).InterruptBounceEventCallback, this,
                           &CatchAnimAction::OnBallBounceWithImpendingCatch);
    }
    if (IsClean()) {
        _subscriptions.Add(events.OnPreCatchBallAnimEvent, this, &CatchAnimAction::OnAnimPreCatchBall);
    } else {
        // A catch that is not clean is announced as missed right at the start. This covers both a
        // planned miss and a ball that will be touched but not held.
        Match().DispatchBallMissedCatch();
    }
    if (IsKneelingDive()) {
        _subscriptions.Add(events.OnCanKneelAnimEvent, this, &CatchAnimAction::OnCanKneel);
        _subscriptions.Add(events.OnMostlyUpAnimEvent, this, &CatchAnimAction::OnMostlyUp);
    }
    _subscriptions.Add(events.OnCatchBallAnimEvent, this, &CatchAnimAction::OnAnimCatchBall);

    ReturnToLocomotion();
    FaceTheCatch();
    PlayClip();
    PlanSlide();
    // The ball is told of the catch even when it will be fumbled, since the glove still touches
    // it; only a complete miss is withheld.
    if (!_catchData->MissCatch) {
        Ball(Match()).SetCatchData(_catchData);
    }
    // Blocks the throw until a later step allows it: a bare-handed meeting, a complete miss, the
    // hand switch, or kneeling after a dive.
    fielder.FielderBT()->SetIsThrowTransitionReady(false);
    _status = engine::TaskStatus::Running;
}

engine::TaskStatus CatchAnimAction::OnUpdate() {
    // After the meeting the tree holds no catch data, so a finished task must return here, before
    // the check below turns its success into a failure.
    if (_status != engine::TaskStatus::Running) {
        return _status;
    }
    if (!_fielder->FielderBT()->HasCatchData()) {
        framework::Log::Error("OnUpdate() - Could not get the CatchData from the behavior tree");
        return _status = engine::TaskStatus::Failure;
    }
    if (IsKneelingDive()) {
        // Written on each running update, so a change to MostlyUpright lasts only once the ball
        // has been met and these updates have ended.
        _fielder->DivingState = Fielder::DivingType::DivingDown;
    }
    // The catch time itself already counts as past. With a catch at 12.50, an update at 12.48
    // still moves him and one at 12.50 meets the ball without waiting for the clip's event.
    if (_catchData->CatchTime <= PlayTime()) {
        framework::Log::Warning(
            "CatchAnimAction.OnUpdate catch time is in past. Doing OnAnimCatchBall() directly for {0}",
            _fielder->ToString());
        MeetBall(false);
    } else if (_catchData->IsLeadingThrow) {
        HoldAtBase();
    } else {
        Slide();
    }
    return _status;
}

// The failsafe timer calls back into this task, so it is cancelled along with the subscriptions.
// The failure status makes an update without a new start return at once.
void CatchAnimAction::Reset() {
    if (_fielder) {
        Unsubscribe();
        _fielder->CancelSwitchHandsThrowFailsafe();
    }
    _status = engine::TaskStatus::Failure;
}

void CatchAnimAction::Unsubscribe() {
    _subscriptions.Clear();
}

// Reads the task's own copy of the decision, which stays set after the tree's has been cleared, so
// the answer still holds during and after the meeting.
bool CatchAnimAction::IsKneelingDive() const {
    return _catchData->Type == eCatchType::Diving && IsClean() && _fielder->IsInfielder() && !_fielder->IsCatcher();
}

void CatchAnimAction::ReturnToLocomotion() {
    Fielder& fielder = *_fielder;
    const AnimatorBridge& animator = *fielder.AnimatorBridge();
    // A next state with hash 0 means no transition is under way; a fielder who is blending out of
    // locomotion does not count as running.
    const bool isRunning = animator.GetCurrentAnimatorStateInfo(0).fullPathHash == DefAnimHelper::LocomotionStateHash &&
                           animator.GetNextAnimatorStateInfo(0).fullPathHash == 0;
    // These stances lead into the catch by themselves, so forcing locomotion first would break
    // them off.
    const bool hasOwnStance = fielder.isForceCatching() || animator.GetBool(DefAnimHelper::IsCutoffHash) ||
                              fielder.IsFlyballGlide() || fielder.DivingState != Fielder::DivingType::Upright;
    if (!isRunning && !hasOwnStance) {
        fielder.SetAnimatorBool(DefAnimHelper::StoppingHash, false);
        fielder.PlayAnim(DefAnimHelper::AnimType::LocomotionStateInstant);
    }
}

// A leading throw leaves both movement and facing alone, and a flyball glide keeps its facing. A
// fielder covering a run-down keeps his movement but is still turned.
void CatchAnimAction::FaceTheCatch() {
    const CatchData& decision = *_catchData;
    if (decision.IsLeadingThrow) {
        return;
    }
    if (!_fielder->IsCoveringRunDown()) {
        _fielder->FielderBT()->ResetMovement();
    }
    if (decision.IsFlyballGlideCatch) {
        return;
    }

    // Chooses between facing the ball where it is now and facing the point of the catch. A low
    // General catch on the run is a scoop and faces the ball; a low Reaching catch in the Middle
    // is also a scoop, but reachesAhead overrules it and he faces the catch point. A dive is
    // neither scoop nor set, so it faces the catch point too. The height tests depend on the order
    // of the enumerators.
    const bool reachesAhead = decision.Type == eCatchType::Reaching && decision.Side == eCatchSide::Middle &&
                              decision.Height <= eCatchHeight::High;
    const bool isScoop = (decision.Type == eCatchType::General || decision.Type == eCatchType::Reaching) &&
                         decision.Height <= eCatchHeight::Low;
    const bool isSet =
        !eCatchRunSpeedExt::Moving(_fielder->MoveSpeedToAnimRunSpeed()) && decision.Type != eCatchType::Diving;
    const bool facesTheBall = !reachesAhead && (isScoop || isSet);
    _fielder->FaceDirection_XZ((facesTheBall ? Ball(Match()).GetPosition() : decision.BallPositionAtCatch) -
                               _fielder->GetPosition());
}

void CatchAnimAction::PlayClip() {
    Fielder& fielder = *_fielder;
    const CatchData& decision = *_catchData;
    AnimatorBridge& animator = *fielder.AnimatorBridge();
    // Root motion is on for just the three kinds that PlanSlide refuses, so the clip and the slide
    // never both move him at the start.
    animator.SetApplyRootMotion(decision.IsLeadingThrow || decision.MissCatch || decision.IsWallCatch);
    fielder.SetRunningAnimationSpeed(fielder.ActualMoveSpeed());
    animator.SetInt(CommonAnimHelper::RandomHash, decision.Random);

    if (decision.IsWallCatch) {
        PlayWallCatch();
    } else if (decision.IsFlyballGlideCatch) {
        fielder.SetCatch(decision.Height, engine::ToInt(decision.Side), decision.Type);
        animator.SetBool(DefAnimHelper::FlyBallGlideCatchHash, true);
        animator.SetBool(DefAnimHelper::FlyBallHash, false);
        fielder.PlayAnim(decision.MissCatch ? DefAnimHelper::AnimType::MissCatch : DefAnimHelper::AnimType::Catch);
        // PlanSlide leaves glides out, so a computer's fielder is carried here instead. With 3
        // units to go, a catch at 12.5 and the clock at 12.0, he covers them in 0.5 seconds.
        if (fielder.IsAIControlled()) {
            fielder.TranslateOverTime(decision.FielderCatchPosition - fielder.GetXZPosition(),
                                      decision.CatchTime - PlayTime());
        }
    } else if (decision.IsForceCatch) {
        fielder.SetCatch(decision.Height, engine::ToInt(decision.Side), decision.Type);
        // A forced catch is started by this trigger instead of PlayAnim. MeetBall resets it so
        // that it cannot start another catch later.
        animator.SetTrigger(DefAnimHelper::IsForceCatchHash);
    } else {
        PlayPlainCatch();
    }

    const TransitionConditionsData request =
        fielder.CatchConditions(fielder.MoveSpeedToAnimRunSpeed(), decision.Height, decision.Side, decision.Type,
                                decision.IsBarehanded, decision.IsForceCatch, decision.IsFlyballGlideCatch);
    // When no clip fits the request, the previously stored end time stays in force.
    if (const ThrowCatchTagData* clip = AnimationData::GetCatchAnimData(fielder, request)) {
        fielder.SetLastBehaviorTreeAnimationEndTime(clip->AllowedTransitionTime);
    }
}

void CatchAnimAction::PlayWallCatch() {
    const CatchData& decision = *_catchData;
    // Only a standing catch right at the wall is turned along it; others keep the facing from
    // FaceTheCatch. The trajectory must have a fence event, as it is used without a test.
    if (decision.RunningSpeed == eCatchRunSpeed::Stand && decision.WallDistance == 0) {
        const auto& ends = Ball(Match()).Trajectory()->FirstFenceEvent()->CollidingEdge.Vertices;
        const engine::Vec3 alongWall = ends[1] - ends[0];
        // Makes the facing independent of the order of the edge's vertices. For an edge of (1, 0,
        // 0) the product is -1, so a negative side faces (-1, 0, 0). With the vertices swapped the
        // product is 1, the edge is not negated, and he again faces (-1, 0, 0).
        const bool runsLeftwards = engine::Dot(alongWall, engine::Vec3(-1.0f, 0.0f, 1.0f)) > 0.0f;
        _fielder->FaceDirection_XZ(runsLeftwards != (decision.WallCatchSide < 0) ? -alongWall : alongWall);
    }
    AnimatorBridge& animator = *_fielder->AnimatorBridge();
    _fielder->SetCatch(decision.Height, decision.Side, decision.Type, false);
    animator.SetInt(DefAnimHelper::WallHeight, decision.WallHeight);
    animator.SetInt(DefAnimHelper::WallDistance, decision.WallDistance);
    animator.SetInt(DefAnimHelper::WallCatchSide, decision.WallCatchSide);
    _fielder->PlayAnim(DefAnimHelper::AnimType::WallCatch);
}

void CatchAnimAction::PlayPlainCatch() {
    const CatchData& decision = *_catchData;
    int side = engine::ToInt(decision.Side);
    if (decision.Side == eCatchSide::Middle && decision.IsBarehanded &&
        !eCatchRunSpeedExt::Moving(_fielder->MoveSpeedToAnimRunSpeed())) {
        side = engine::Dot(_fielder->GetTransform_Forward(), Ball(Match()).GetPosition()) < 0.0f ? kPickUpBehind
                                                                                                 : kPickUpAhead;
    }
    _fielder->SetCatch(decision.Height, side, decision.Type);
    _fielder->PlayAnim(decision.IsBarehanded ? DefAnimHelper::AnimType::Barehand : DefAnimHelper::AnimType::Catch);
    _fielder->AnimatorBridge()->SetBool(DefAnimHelper::FlyBallHash, false);
}

// Sets a constant velocity that covers the way to the catch position in the clip's time to the
// catch. A dive slides even when the decision is marked Stationnary; other catches do not.
void CatchAnimAction::PlanSlide() {
    const CatchData& decision = *_catchData;
    const bool stepsToTheBall = decision.RunningSpeed > eCatchRunSpeed::Stand ||
                                (decision.Type == eCatchType::Reaching && decision.Height <= eCatchHeight::High);
    const bool slides = !decision.IsLeadingThrow && !decision.MissCatch && !decision.IsWallCatch &&
                        !decision.IsFlyballGlideCatch &&
                        ((stepsToTheBall && !decision.Stationnary) || decision.Type == eCatchType::Diving);
    const engine::Vec2 motion = decision.FielderCatchPosition - _fielder->GetXZPosition();
    // With 1.5 units to go and an AnimTime of 0.5, the velocity is 3 units per second. The test on
    // AnimTime also keeps the division from a zero time.
    _slideVelocity = slides && engine::Length(motion) > kShortestSlide && decision.AnimTime > 0.0f
                         ? motion / decision.AnimTime
                         : engine::Vec2(0.0f);
}

void CatchAnimAction::Slide() {
    Fielder& fielder = *_fielder;
    // The velocity is kept while the root motion state is not yet playing, so the slide begins
    // when that state does.
    if (_slideVelocity == engine::Vec2(0.0f) || !fielder.IsAnimPlaying(DefAnimHelper::CatchRootMotionHash)) {
        return;
    }
    const engine::Vec2 step = _slideVelocity * SimulationManager::Instance()->DeltaTime();
    // The product turns negative once he has passed the catch position. With 0.04 left and a step
    // of 0.06 he still takes the step, ends 0.02 beyond, and stops on the next update.
    if (engine::Dot(step, _catchData->FielderCatchPosition - fielder.GetXZPosition()) <= 0.0f ||
        fielder.IsColliding() || fielder.IsNearTheFence()) {
        // Zero is final for this catch: a slide stopped by a collision or the fence does not
        // resume when the way is free again.
        _slideVelocity = engine::Vec2(0.0f);
        return;
    }
    fielder.ResetLocalTransform();
    fielder.SetPosition_XZ(fielder.GetXZPosition() + step);
}

void CatchAnimAction::HoldAtBase() {
    // The assigned base takes precedence; the one he touches serves only when none is assigned.
    const eBaseType base =
        _fielder->AssignedBase != eBaseType::ke_None ? _fielder->AssignedBase : _fielder->CurrentTouchingBase();
    if (base != eBaseType::ke_None && _fielder->IsInCircle(Match().GetBasePosition(base), kOnTheBagDistance)) {
        _fielder->AnimatorBridge()->SetApplyRootMotion(false);
    }
}

void CatchAnimAction::OnAnimPreCatchBall(const engine::AnimationEvent& animEvent) {
    // Ended at the first event, so the early announcement goes out once per catch.
    _subscriptions.End(_fielder->AnimationEventDispatcher()->OnPreCatchBallAnimEvent);
    Match().DispatchBallPreCaught(_fielder, _catchData->IsBarehanded, animEvent.floatParameter);
}

// Can be reached from the update as well as from a cue. The hand layer and the animator resets
// above the guard are repeated on each call, while everything after it runs once per start.
void CatchAnimAction::MeetBall(bool isCuedByClip) {
    Fielder& fielder = *_fielder;
    AnimatorBridge& animator = *fielder.AnimatorBridge();
    fielder.RaiseHandLayer(DefAnimHelper::handCatch);
    animator.ResetTrigger(DefAnimHelper::IsForceCatchHash);
    animator.SetBool(DefAnimHelper::FlyBallGlideCatchHash, false);
    if (std::exchange(_hasMetBall, true)) {
        return;
    }

    // A man on a base stays on it.
    const bool staysPut =
        fielder.IsColliding() || fielder.IsNearTheFence() || fielder.CurrentTouchingBase() != eBaseType::ke_None;
    animator.SetApplyRootMotion(!staysPut);
    _status = engine::TaskStatus::Success;
    AnimationEventDispatcher& events = *fielder.AnimationEventDispatcher();
    _subscriptions.End(events.OnPreCatchBallAnimEvent);
    _subscriptions.End(events.OnCatchBallAnimEvent);
    _subscriptions.End(Ball(Match()).InterruptBounceEventCallback);

    // A bare-handed catch needs no change of hands, so the throw is open at once. A gloved one
    // waits for the switch.
    if (_catchData->IsBarehanded) {
        fielder.FielderBT()->SetIsThrowTransitionReady(true);
        animator.ResetTrigger(DefAnimHelper::IsBarehand);
    } else {
        _subscriptions.Add(events.OnThrowSwitchHandsAnimEvent, this, &CatchAnimAction::OnThrowSwitchHands);
        // Without a cue from the clip, a timer stands in for the switch event. A kneeling dive
        // needs none, since OnCanKneel opens the throw.
        if (!isCuedByClip && !IsKneelingDive()) {
            fielder.EnableSwitchHandsThrowFailsafeTimer(engine::Bind(this, &CatchAnimAction::SwitchHands));
        }
    }

    fielder.ResetCatches();
    // A clean catch clears the tree's decision after its announcement, a failed one before it, so
    // the tree is already empty when the failure is dispatched.
    if (IsClean()) {
        SuccessCatchAction();
        fielder.FielderBT()->SetCatchData(nullptr);
    } else {
        fielder.FielderBT()->SetCatchData(nullptr);
        ErrorCatchAction();
    }
}

void CatchAnimAction::SuccessCatchAction() {
    Fielder& fielder = *_fielder;
    // The ball's glide into the hand may have announced the catch already.
    if (!fielder.HasBall()) {
        Match().DispatchBallCaught(&fielder, _catchData->IsBarehanded);
    }
    if (!fielder.IsCoveringRunDown()) {
        fielder.FielderBT()->ResetMovement();
    }
    // Possession is asked again because the dispatch above may have changed it.
    if (_catchData->IsBarehanded && fielder.HasBall()) {
        Ball(Match()).AttachToOwner(true);
    }
    fielder.SetAnimatorBool(DefAnimHelper::bHasBallHash, true);
}

void CatchAnimAction::ErrorCatchAction() {
    const bool ballTouched = !_catchData->MissCatch;
    const bool isDive = _catchData->Type == eCatchType::Diving;
    if (!ballTouched) {
        _fielder->FielderBT()->SetIsThrowTransitionReady(true);
    }
    _fielder->SetLayerWeight(kFumbleLayer, isDive ? 0.0f : 1.0f);
    // Somebody else may have got there while he was in the air.
    if (BallPath(Match()) != nullptr) {
        // The third argument is true only for a ball touched without a dive; a touched ball in a
        // dive and a complete miss both give false.
        Match().DispatchCatchFailed(_fielder, ballTouched, ballTouched && !isDive, true);
    }
}

// Cancels the timer and the event together, so whichever comes first keeps the other from
// switching a second time.
void CatchAnimAction::SwitchHands() {
    Fielder& fielder = *_fielder;
    FielderBT& tree = *fielder.FielderBT();
    fielder.CancelSwitchHandsThrowFailsafe();
    _subscriptions.End(fielder.AnimationEventDispatcher()->OnThrowSwitchHandsAnimEvent);
    fielder.AnimatorBridge()->ResetTrigger(DefAnimHelper::IsCatchHash);
    // During a base tag the ball stays where it is and the throw stays closed.
    if (fielder.IsTagging() && tree.GetTagData() && tree.GetTagData()->IsBaseTag) {
        return;
    }
    tree.SetIsThrowTransitionReady(true);
    // The throw is opened even if he no longer has the ball; only the switch itself needs it.
    if (fielder.HasBall()) {
        Ball(Match()).SwitchHands();
        fielder.RaiseHandLayer(DefAnimHelper::handSwitchHands);
    }
}

void CatchAnimAction::OnCanKneel(const engine::AnimationEvent& /*animEvent*/) {
    _subscriptions.End(_fielder->AnimationEventDispatcher()->OnCanKneelAnimEvent);
    _fielder->SetAnimatorBool(DefAnimHelper::StoppingHash, true);
    // With tag data waiting, the throw is not opened here, so the tag can go first.
    if (!_fielder->FielderBT()->GetTagData()) {
        _fielder->FielderBT()->SetIsThrowTransitionReady(true);
    }
}

void CatchAnimAction::OnMostlyUp(const engine::AnimationEvent& /*animEvent*/) {
    _subscriptions.End(_fielder->AnimationEventDispatcher()->OnMostlyUpAnimEvent);
    // A fielder who is already upright must not be put back to MostlyUpright by a late event.
    if (_fielder->DivingState != Fielder::DivingType::Upright) {
        _fielder->DivingState = Fielder::DivingType::MostlyUpright;
    }
}

}  // namespace game
