/*
 * Carries a fielder's throw from the data on his behaviour tree to the ball in flight. OnUpdate
 * starts the clip through the throw manager and then mainly keeps time; the throw itself is driven
 * by animation events, OnThrowBall at the release and OnThrowEnded at the end of the clip. The
 * release clears the tree's throw data, which lets the next OnUpdate succeed while the clip may
 * still be playing, so the handlers can outlive the task's run. Reset ends them, and CompleteThrow
 * tells the tree that the throw is over; where both are called, Reset comes first.
 */
#include "game/fielding/throwing/throw_anim_action.h"

#include <algorithm>
#include <memory>

#include "engine/animation/animator_state_info.h"
#include "engine/behaviour/behaviour_task.h"
#include "engine/core/data/registry.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "framework/core/log.h"
#include "game/animation/animator/animation_event_dispatcher.h"
#include "game/animation/animator/animator_bridge.h"
#include "game/animation/helpers/common_anim_helper.h"
#include "game/animation/helpers/def_anim_helper.h"
#include "game/ball/trajectory/dynamic_ballistic_trajectory.h"
#include "game/ball/trajectory/vozazezi_trajectory.h"
#include "game/ball/types/ball_enums.h"
#include "game/characters/figures/abstract_tasks.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_attributes.h"
#include "game/data/players/player_data.h"
#include "game/fielding/fielder.h"
#include "game/fielding/shortcuts.h"
#include "game/fielding/throwing/throw_area.h"
#include "game/fielding/throwing/throw_data.h"
#include "game/fielding/trees/fielder_bt.h"
#include "game/fielding/types/fielder_constants.h"
#include "game/match/ball_game_model.h"
#include "game/match/play_recorder.h"
#include "game/match/play_replay.h"
#include "game/match/scoring/records/base_type.h"
#include "game/match/simulation/simulation_manager.h"
#include "game/match/tuning/attribute_editor_context.h"
#include "game/match/types/match_enums.h"

namespace game {

ENGINE_TYPE(ThrowAnimAction, engine::ActionTask) {}

void ThrowAnimAction::OnAwake() {
    AbstractFielderAction::OnAwake();
    // Built on *_fielder, so the base class has to run first. Reset and StartThrow use the manager
    // without checking for it.
    _throwManager.emplace(*_fielder);
}

void ThrowAnimAction::OnStart() {
    // Empty means that no clip has been started in this run; OnUpdate tries to start one as long
    // as it stays so.
    _runningTimeSeconds.reset();
    if (_fielder->IsPitcher()) {
        _fielder->SetAnimatorBool(DefAnimHelper::PitcherHash, true);
    }
}

engine::TaskStatus ThrowAnimAction::OnUpdate() {
    Fielder& fielder = *_fielder;
    if (!Match().FieldingMode() && !Match().PickOff()) {
        framework::Log::Warning("ThrowAnimAction.OnUpdate not fieldingmode and not pickoff -> task Failure! {0}",
                                fielder.ToString());
        return engine::TaskStatus::Failure;
    }
    // The usual way out: OnThrowBall has cleared the data and set the flag. Data that is gone
    // without the flag is logged, but ends the task just the same.
    if (!fielder.FielderBT()->GetThrowData()) {
        if (!fielder.FielderBT()->IsThrowComplete()) {
            framework::Log::Warning("ThrowAnimAction.OnUpdate invalid throw data! {0}", fielder.ToString());
        }
        return engine::TaskStatus::Success;
    }
    // Once the match is over the players walk off, and a throw that has not left his hand is never made.
    if (Match().IsGameOver()) {
        // Ending the handlers keeps a clip that is still playing from letting the ball go.
        Reset();
        CompleteThrow();
        return engine::TaskStatus::Success;
    }
    // Thrown from the ground, he does not run.
    if (fielder.DivingState == Fielder::DivingType::DivingDown) {
        fielder.AnimatorBridge()->SetInt(CommonAnimHelper::iRunningSpeedHash, 0);
    }
    // Set afresh on each update that gets this far. After the release the updates return earlier,
    // and OnThrowEnded switches root motion off.
    fielder.AnimatorBridge()->SetApplyRootMotion(!fielder.IsColliding() &&
                                                 !fielder.IsTouchingLocation(LocationOf(fielder.LastTouchingBase())));

    if (!_runningTimeSeconds) {
        // A man whose figure has gone, taken off in a substitution say, has nothing left to throw with.
        if (!StartsThrow()) {
            Reset();
            CompleteThrow();
            return engine::TaskStatus::Success;
        }
        // Also covers the wait for an earlier clip: the clock then stays empty and the next update
        // tries again.
        return engine::TaskStatus::Running;
    }
    *_runningTimeSeconds += SimulationManager::Instance()->DeltaTime();
    // Time spent waiting for an earlier clip does not count, as the clock only exists once
    // StartThrow has run.
    if (*_runningTimeSeconds <= kRunningFailsafeTimeoutSeconds) {
        return engine::TaskStatus::Running;
    }
    framework::Log::Error(
        "ThrowAnimAction.OnUpdate task has ran for more than {0} seconds! Forcing task success for {1}",
        kRunningFailsafeTimeoutSeconds, fielder.ToString());
    // With the handlers gone, a release event that comes late can no longer throw the ball after
    // the tree has moved on.
    Reset();
    framework::Log::Info("ThrowAnimAction(1) clearing throw data for fielder: {0}", fielder.ToString());
    CompleteThrow();
    fielder.AnimatorBridge()->SetApplyRootMotion(false);
    return engine::TaskStatus::Success;
}

// Ends the handlers and forgets the throw, but leaves the clock and the tree's throw data alone;
// OnStart and StartThrow set the former, CompleteThrow clears the latter.
void ThrowAnimAction::Reset() {
    _subscriptions.Clear();
    if (_fielder && _fielder->AnimationEventDispatcher()) {
        _fielder->shouldFaceTargetAfter180Throw = false;
        _throwManager->IsAnimStarted = false;
    }
    _throwData = nullptr;
}

// True does not mean that a clip was started: it is also the answer while an earlier throwing clip
// plays. False is left for a fielder who has no dispatcher even after the attempt to subscribe
// again.
bool ThrowAnimAction::StartsThrow() {
    Fielder& fielder = *_fielder;
    // A figure built again has a new animator whose events he has not heard yet.
    if (fielder.AnimationEventDispatcher() == nullptr && fielder.AnimatorBridgeTransform() != nullptr) {
        fielder.SubscribeAnimationEvents();
    }
    if (fielder.AnimationEventDispatcher() == nullptr) {
        return false;
    }
    // The follow-through of an earlier throw must end first.
    if (fielder.IsAnimPlaying(DefAnimHelper::ThrowingTagHash)) {
        framework::Log::Warning("ThrowAnimAction.OnUpdate task is not running but alreadying playing the anim! {0}",
                                fielder.ToString());
    } else {
        StartThrow();
    }
    return true;
}

void ThrowAnimAction::StartThrow() {
    const Fielder& fielder = *_fielder;
    framework::Log::Info("ThrowAnimAction.OnUpdate task start running with ThrowingTagHash for {0}",
                         fielder.ToString());
    if (!fielder.FielderBT()->IsThrowComplete()) {
        framework::Log::Info("ThrowAnimAction.OnUpdate task starting but IsThrowComplete is already false for {0}",
                             fielder.ToString());
    }
    AnimationEventDispatcher& events = *_fielder->AnimationEventDispatcher();
    // The tree may have left an earlier throw before its clip ended; its handlers go, and these are heard once.
    const bool hookedThrowBall = _subscriptions.Holds(events.OnThrowballAnimEvent);
    const bool hookedThrowEnded = _subscriptions.Holds(events.OnThrowEndedAnimEvent);
    if (hookedThrowBall || hookedThrowEnded) {
        framework::Log::Info(
            "ThrowAnimAction.OnUpdate task starting but hooks are already set? _hookedThrowBall: {0} "
            "_hookedThrowEnded: {1} for {2}",
            hookedThrowBall, hookedThrowEnded, fielder.ToString());
    }
    // Has to come before the handlers are added and the clip is started, since it would end the
    // former and clear the manager's IsAnimStarted.
    Reset();
    _subscriptions.Add(events.OnThrowballAnimEvent, this, &ThrowAnimAction::OnThrowBall);
    _subscriptions.Add(events.OnThrowEndedAnimEvent, this, &ThrowAnimAction::OnThrowEnded);
    // Only a pick-off moves the ball to the throwing hand on its own.
    if (_fielder->IsPickoff()) {
        _subscriptions.Add(events.OnThrowSwitchHandsAnimEvent, this, &ThrowAnimAction::OnThrowSwitchHands);
    }
    // Called once the handlers are in place, so that no event of the clip is missed.
    _throwManager->UpdateThrow();
    _runningTimeSeconds = 0.0f;
}

// The two calls belong together: OnUpdate warns when it finds the data gone and the flag not set.
void ThrowAnimAction::CompleteThrow() {
    _fielder->FielderBT()->SetIsThrowComplete(true);
    _fielder->FielderBT()->SetThrowData(nullptr);
}

void ThrowAnimAction::OnThrowSwitchHands(const engine::AnimationEvent& /*animEvent*/) {
    _subscriptions.End(_fielder->AnimationEventDispatcher()->OnThrowSwitchHandsAnimEvent);
    if (_fielder->HasBall() && !Ball(Match()).IsAttachedToThrowJoint()) {
        _fielder->RaiseHandLayer(DefAnimHelper::handSwitchHands);
        Ball(Match()).SwitchHands();
    }
}

void ThrowAnimAction::OnThrowBall(const engine::AnimationEvent& /*animEvent*/) {
    Fielder& fielder = *_fielder;
    // Ended at once, so that a second release event in the same clip cannot throw again.
    _subscriptions.End(fielder.AnimationEventDispatcher()->OnThrowballAnimEvent);
    // Kept here because CompleteThrow clears the tree's pointer, while OnThrowEnded still needs
    // the type and the target.
    _throwData = fielder.FielderBT()->GetThrowData();
    if (!_throwData) {
        framework::Log::Error("_throwData is null! _fielder.DefensivePosition: {0} {1}", fielder.DefensivePosition(),
                              fielder.ToString());
        return;
    }
    // A fake throw keeps the ball in hand, and a fielder who no longer has it cannot let it go.
    // Both still raise the hand layer and complete the throw.
    if (_throwData->ThrowType != eThrowType::FakeThrow && fielder.HasBall()) {
        ThrowBall(*_throwData);
        fielder.SetAnimatorBool(DefAnimHelper::bHasBallHash, false);
    }
    fielder.RaiseHandLayer(DefAnimHelper::handThrow);
    framework::Log::Info("ThrowAnimAction(2) clearing throw data for fielder: {0}", fielder.ToString());
    CompleteThrow();
}

void ThrowAnimAction::ThrowBall(const ThrowData& data) {
    BallGameModel& match = Match();
    match.DispatchBallThrown(data.ThrowLocation, data.ThrowType);
    const engine::Vec3 start = Ball(Match()).GetPosition();
    engine::Vec3 target = OnGround(data.ThrowTarget) + engine::kUp * Tuning(Match()).ThrowReceptionHeight();
    eCatchSide catchSide = eCatchSide::Middle;
    // A leading throw goes exactly to its target at reception height and is caught in the middle;
    // only the others can stray.
    if (!data.IsLeadingThrow) {
        const eThrowArea area = GetThrowVariability(data, engine::Distance(Ground(start), data.ThrowTarget));
        target = ThrowAreaExtension::UpdateTargetPosition(Tuning(match), area, data.ThrowTarget, Ground(start));
        catchSide = ThrowAreaExtension::GetThrowTargetSide(area);
    }
    const engine::Vec3 velocity = DynamicBallisticTrajectory::GetLaunchVelocity(
        start, target, ReleaseSpeed(data), engine::physics::Gravity().y, Tuning(Match()).MaxThrowingAngle());
    if (PlayRecorder* log = PlayRecorder::Active()) {
        log->AddFielderRecord(*_fielder, PlayReplay::PlayerActionType::ThrowingInfo, -1,
                              {{PlayReplay::ThrowLocationKey, target}, {PlayReplay::ThrowVelocityKey, velocity}});
    }
    _fielder->SetIdle();
    Ball(Match()).Throw(start, velocity, target, PlayTime(), data.ThrowLocation);
    if (data.ThrowType == eThrowType::PickOff) {
        match.DispatchPickOffPerformed(data.ThrowLocation);
    }

    const VozazeziTrajectory& path = *Ball(Match()).Trajectory();
    float catchTime = 0.0f;
    // The receiver waits for the ball where it really is, drag and all: a long throw arrives later than its
    // launch speed alone would say.
    path.SolveCoveredDistance(engine::Distance(Ground(start), Ground(target)), catchTime);
    // The clamp keeps the announced catch time between the start and the end of the flight.
    match.DispatchBallThrownAttempt(_fielder, data.Receiver, data.ThrowLocation,
                                    engine::Clamp(catchTime, path.StartTime(), path.EndTime()), data.ThrowType,
                                    catchSide, data.IsLeadingThrow, data.CatchAnimData);
}

// Half of all throws are tested against their length, the other half against the thrower's accuracy.
eThrowArea ThrowAnimAction::GetThrowVariability(const ThrowData& data, float throwDistance) const {
    // One number serves as choice and as roll: up to 1 it is the distance roll itself, above 1 it
    // is the accuracy roll plus 1. A coin of 1.9 thus means an accuracy roll of 0.9.
    const float coin = engine::PlayRandom().Range(0.0f, 2.0f);
    const bool byDistance = coin <= 1.0f;
    // A close play that is neither a force nor at first base takes its areas from the close-out
    // table. The coin still decides which test the throw has to pass.
    const bool isTagPlay = data.OutcomeIsClose && !data.ForcedOut && data.ThrowLocation != eThrowLocation::ke_FirstBase;
    const eThrowVariability usual = byDistance ? eThrowVariability::DistanceFactor : eThrowVariability::AccuracyFactor;
    const ThrowAreaChances& chances =
        ThrowAreaExtension::GetChances(Tuning(Match()), isTagPlay ? eThrowVariability::CloseOutFactor : usual);

    if (byDistance) {
        const ThrowVariabilityInfo& limits = Tuning(Match()).ThrowVariability();
        // The share of throws of this length that stray: none below the minimum, then the length
        // over the maximum, capped at 1. With a maximum of 40, a throw of 30 gives 0.75.
        const float wildness =
            throwDistance < limits.MinThrowDistance ? 0.0f : std::min(1.0f, throwDistance / limits.MaxThrowDistance);
        // The division stretches the failing rolls back over 0 to 1. At a wildness of 0.75 a coin
        // of 0.9 is accurate, while 0.6 strays with a roll of 0.8. A wildness of 0 never reaches
        // the division, since no coin is below it.
        return coin >= wildness ? ThrowAreaExtension::GetAccurateThrowArea(chances)
                                : ThrowAreaExtension::GetThrowArea(coin / wildness, chances);
    }
    const float roll = coin - 1.0f;
    // The attribute counts as a percentage, scaled by the difficulty: 80 with a factor of 1 gives
    // 0.8.
    const float accuracy = PlayerDataManager::Instance()
                               ->GetPlayerFieldingAttributes(_fielder->PlayerData()->Id())
                               ->FieldingThrowAccuracy() /
                           100.0f * Match().GetAiDifficultyValue(eDifficultyConstantType::eThrowAccuracy);
    // Stretched in the same way: at an accuracy of 0.8 a roll of 0.9 becomes 0.1 / 0.2 = 0.5. From
    // an accuracy of 1 upwards every roll passes, so the divisor is never zero.
    return roll <= accuracy ? ThrowAreaExtension::GetAccurateThrowArea(chances)
                            : ThrowAreaExtension::GetThrowArea((roll - accuracy) / (1.0f - accuracy), chances);
}

float ThrowAnimAction::ReleaseSpeed(const ThrowData& data) const {
    // The override is final: neither the cap nor the factors below apply to it.
    if (Match().AttributeContext()->FielderThrowPowerOverride()) {
        return _fielder->GetAttributeContextThrowSpeed();
    }
    // The cap comes before the factors, so a boosted throw may exceed it: 40 capped to 35 and
    // boosted by 1.2 leaves at 42.
    float speed = std::min(_fielder->ThrowSpeed(), Tuning(Match()).GetThrowDistanceMaxSpeed(data.ThrowDistanceType));
    if (data.ThrowType == eThrowType::FastOutAttempt || data.ThrowType == eThrowType::RunDownAttempt) {
        speed *= Tuning(Match()).FastThrowSpeedBoostFactor();
    }
    return _fielder->IsCatcher() && !_fielder->HasDefensePositionPenalty()
               ? speed * Tuning(Match()).CatcherThrowMultiplier()
               : speed;
}

void ThrowAnimAction::OnThrowEnded(const engine::AnimationEvent& /*animEvent*/) {
    Fielder& fielder = *_fielder;
    // This and the turn are read before Reset, which clears the data and the flag they come from.
    // A null here means that no release event found throw data.
    const std::shared_ptr<ThrowData> thrown = _throwData;
    const bool turnsToTarget = fielder.IsPitcher() || fielder.shouldFaceTargetAfter180Throw;
    Reset();
    fielder.AnimatorBridge()->SetApplyRootMotion(false);
    fielder.ResetThrows();
    fielder.ResetDive();
    if ((thrown && thrown->ThrowType == eThrowType::FakeThrow) || fielder.IsPitching() || fielder.IsCatching()) {
        return;
    }
    fielder.SetAnimatorBool(DefAnimHelper::StoppingHash, true);
    fielder.PlayAnim(turnsToTarget ? DefAnimHelper::AnimType::IdleStateInstant : DefAnimHelper::AnimType::IdleState);
    if (!turnsToTarget) {
        return;
    }
    // A clip that ended without letting the ball go leaves him looking where the ball comes down.
    if (thrown) {
        // A direction from him, not a place on the field: a target at (10, 5) seen from (4, 5)
        // gives (6, 0, 0).
        fielder.UpdateFaceTargetAfterThrow = OnGround(thrown->ThrowTarget - fielder.GetXZPosition());
    } else if (const auto path = Ball(Match()).Trajectory()) {
        fielder.UpdateFaceTargetAfterThrow =
            OnGround(Ground(path->GetPosition(path->FirstBounceTime())) - fielder.GetXZPosition());
    }
}

}  // namespace game
