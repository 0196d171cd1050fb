/*
 * Runs the pitcher's delivery as a task of his behavior tree, from the start of the animation
 * until the pitch has its result. OnStart subscribes to the animation and match events, and the
 * first OnUpdate that finds the task inactive starts the animation. The animation's event releases
 * the ball, and the match's events set flags or the status, which later updates turn into the
 * answer to the tree. OnEnd and Reset both go through Cleanup, which drops the subscriptions.
 */
#include "game/batting/pitching/pitch_anim_action.h"

#include "engine/animation/animation_clip.h"
#include "engine/core/data/registry.h"
#include "engine/core/random.h"
#include "engine/core/time/clocks.h"
#include "framework/core/log.h"
#include "game/animation/animator/animation_event_dispatcher.h"
#include "game/animation/animator/animator_bridge.h"
#include "game/animation/clips/animation_data.h"
#include "game/animation/helpers/common_anim_helper.h"
#include "game/batting/types/difficulty_context.h"
#include "game/boot/records/global_data.h"
#include "game/fielding/base.h"
#include "game/fielding/fielder.h"
#include "game/fielding/shortcuts.h"
#include "game/fielding/trees/pitcher_bt.h"
#include "game/match/scoring/at_bat.h"

namespace game {

namespace {

// Taken off the release height for a signature pitch only.
constexpr float DefaultSignaturePitchOffset = 0.24f;
/// The ball starts this far out of the hand, for each sixtieth of a second in the frame.
constexpr float kThrowPushOutUnits = 0.5f;
constexpr int kStrikeOutReaction = 0;
constexpr int kHomeRunReaction = 1;
constexpr int kStrikeOutReactionCount = 3;

}  // namespace

ENGINE_TYPE(PitchAnimAction, engine::ActionTask) {}

// Inactive tells OnUpdate that the delivery is still to be started. The zeroed joint height tells
// ReleasePoint that no clip data has been found for this pitch.
void PitchAnimAction::OnStart() {
    chosenPitchJointHeight = 0.0f;
    _hasReleased = false;
    _subscriptions.Add(_fielder->AnimationEventDispatcher()->OnThrowballAnimEvent, this, &PitchAnimAction::OnThrowBall);
    _subscriptions.Add(_fielder->AnimationEventDispatcher()->OnThrowSwitchHandsAnimEvent, this,
                       &PitchAnimAction::OnSwitchHands);
    _subscriptions.Add(Match().OnBallHit, this, &PitchAnimAction::OnBallHit);
    _subscriptions.Add(Match().OnPitchResult, this, &PitchAnimAction::OnPitchResult);
    _subscriptions.Add(Match().OnOffenseEvent, this, &PitchAnimAction::OnOffenseEvent);
    _status = engine::TaskStatus::Inactive;
}

// The status is logged first, since Cleanup overwrites it with Failure.
void PitchAnimAction::OnEnd() {
    framework::Log::Info("PitchAnimAction.OnEnd {0}", _status);
    Cleanup();
}

void PitchAnimAction::Reset() {
    Cleanup();
    _hasReleased = false;
}

// Leaves the status at Failure rather than Inactive, so an update after this cannot start another
// delivery until OnStart has run again. It leaves _hasReleased alone; Reset clears that itself.
void PitchAnimAction::Cleanup() {
    _status = engine::TaskStatus::Failure;
    _resultRecorded = false;
    _ballHitWaitForBestCatcher = false;
    _subscriptions.Clear();
}

engine::TaskStatus PitchAnimAction::OnUpdate() {
    Fielder& pitcher = *_fielder;
    _previousBallPosition = Match().Vozazezi()->GetPosition();
    // std::exchange stores the present time and returns that of the last update. The position and
    // time saved here are the start of the stretch over which ReleasePoint interpolates.
    _previousBallTime = std::exchange(timeOfPreviousFrame, engine::Time::Now());
    // A pitcher who is back in casual locomotion is no longer pitching, so the task fails, even
    // before a delivery has started.
    if (pitcher.AnimatorBridge()->GetCurrentAnimatorStateInfo(0).fullPathHash ==
        DefAnimHelper::CasualLocomotionStateHash) {
        return engine::TaskStatus::Failure;
    }
    if (_status == engine::TaskStatus::Inactive) {
        StartDelivery();
    }

    // After a hit, the result counts only once the match has named its best catcher. Until then
    // the task is kept running, whatever status it had.
    if (_ballHitWaitForBestCatcher) {
        _status = engine::TaskStatus::Running;
        if (Match().BestCatcher()) {
            _ballHitWaitForBestCatcher = false;
            _resultRecorded = true;
        }
    }
    // A result alone is not enough: the animation must also have reached its idle after the pitch.
    // A comebacker skips that wait.
    if (_resultRecorded &&
        (pitcher.IsAnimPlaying(DefAnimHelper::PostPitchIdleTagHash) || pitcher.PitcherBT()->IsComebacker())) {
        framework::Log::Info("PitchAnimAction.OnUpdate the pitch has its result");
        _status = engine::TaskStatus::Success;
    }
    // Clearing the flag keeps the forced completion from being repeated on the next update.
    if (_hasReleased && pitcher.HasBall()) {
        framework::Log::Info("PitchAnimAction.OnUpdate the ball is still in his hand after the release");
        _hasReleased = false;
        pitcher.PitcherBT()->ForceIsPitchComplete();
        _status = engine::TaskStatus::Success;
    }
    return _status;
}

// Called once for each OnStart, as it moves the status from Inactive to Running. Without clip data
// the delivery still plays, but the release height is not corrected.
void PitchAnimAction::StartDelivery() {
    Fielder& pitcher = *_fielder;
    framework::Log::Info("PitchAnimAction.OnUpdate starts the delivery of {0}",
                         [&pitcher] { return pitcher.ToString(); });
    if (const ThrowCatchTagData* clip = AnimationData::GetPitchAnimData(pitcher)) {
        const bool isSignature = pitcher.AnimatorBridge()->GetInt(DefAnimHelper::PitchTypeHash) ==
                                 engine::ToInt(ePitchingArmSlot::Signature);
        chosenPitchJointHeight = clip->JointHeight;
        chosenPitchAnimTimeScale = clip->StateSpeed;
        chosenPitchOffsetHeight = isSignature ? DefaultSignaturePitchOffset : 0.0f;
        pitcher.SetLastBehaviorTreeAnimationEndTime(clip->ExitTime);
    }
    pitcher.FaceDirection_XZ(Match().GetBase(eBaseType::ke_HomePlate)->FieldingPosition() - pitcher.GetPosition());
    pitcher.PlayAnim(DefAnimHelper::AnimType::Pitch);
    pitcher.AnimatorBridge()->SetApplyRootMotion(true);
    // ReleasePoint adds the event's time within the clip to this moment, so it must be taken when
    // the animation starts.
    timeOfAnimStart = engine::Time::Now();
    pitcher.SetPitchStarted(true);
    _status = engine::TaskStatus::Running;
}

// Finds where the ball was at the exact moment of the event, which falls between two frames. If
// the animation started at 10.0 and the event is at 0.6 in a clip played at speed 1.2, the moment
// is 10.5. With the previous time at 10.49 and a frame of 0.02, the share is 0.5, halfway between
// the two positions.
engine::Vec3 PitchAnimAction::ReleasePoint(float eventTime) const {
    const float frameTime = engine::Time::Delta();
    const float shareOfFrame = (timeOfAnimStart + eventTime / chosenPitchAnimTimeScale - _previousBallTime) / frameTime;
    // A frame of no length gives no usable share, so the ball's present position is taken.
    engine::Vec3 point =
        engine::Lerp(_previousBallPosition, Match().Vozazezi()->GetPosition(), frameTime > 0.0f ? shareOfFrame : 1.0f);
    if (chosenPitchJointHeight != 0.0f) {
        // Replaces the interpolated height with the clip's own, scaled to the pitcher's size. A
        // joint height of 1.8 at scale 1 on level zero gives 1.8, or 1.56 for a signature pitch.
        point.y = _fielder->GetPosition().y - chosenPitchOffsetHeight +
                  chosenPitchJointHeight * _fielder->GetTransform_Scale().y;
    } else {
        framework::Log::Warning("Cannot correct for the animation event interpolation.");
    }
    // Moves the point over the ground towards the world's origin, by 0.5 for a frame of a sixtieth
    // of a second and by 1.0 for one of a thirtieth.
    return point + engine::Normalized(-Flat(point)) * (kThrowPushOutUnits * frameTime / engine::kFrameSeconds);
}

void PitchAnimAction::OnThrowBall(const engine::AnimationEvent& event) {
    framework::Log::Info("PitchAnimAction.OnThrowBall {0} at {1}", event.stringParameter, event.time);
    // The ball is placed before the pitch is announced, so that whatever responds to the pitch
    // finds it at the release point.
    Match().Vozazezi()->SetPosition(ReleasePoint(event.time));
    _fielder->RaiseHandLayer(DefAnimHelper::handThrow);
    Match().DispatchBallPitched();
    // The two scales multiply: auto play at 2 and a pitch scale of 0.5 give normal speed.
    engine::Time::SetScale(GlobalData::Instance()->GetConfigAutoPlayTimeScaleValue() *
                           Match().DifficultyContext()->PitchTimeScale());
    _hasReleased = true;
}

void PitchAnimAction::OnSwitchHands(const engine::AnimationEvent& event) {
    if (!_fielder->HasBall()) {
        framework::Log::Warning("PitchAnimAction -> AnimationEvent {0} -> not the baseball owner!",
                                event.stringParameter);
        return;
    }
    _fielder->RaiseHandLayer(DefAnimHelper::handSwitchHands);
    // A ball that is already on the throwing joint must not be switched over again.
    if (!Match().Vozazezi()->IsAttachedToThrowJoint()) {
        Match().Vozazezi()->SwitchHands();
    }
}

void PitchAnimAction::OnPitchResult(PlayResult result) {
    framework::Log::Info("PitchAnimAction.OnPitchResult {0}", result);
    // Only the strike that ends the at-bat gets a reaction, with a random variant; every result is
    // recorded below all the same.
    if (result == PlayResult::Strike && Match().CurrentAtBat()->Result() == AtBat::AtBatResult::StrikeOut) {
        AnimatorBridge& animator = *_fielder->AnimatorBridge();
        animator.SetBool(DefAnimHelper::ReactHash, true);
        animator.SetInt(DefAnimHelper::ReactTypeHash, kStrikeOutReaction);
        animator.SetInt(CommonAnimHelper::RandomHash, engine::PlayRandom().Range(0, kStrikeOutReactionCount));
    }
    _resultRecorded = true;
}

// Does not record a result yet, but makes OnUpdate wait for the best catcher.
void PitchAnimAction::OnBallHit(eHitType /*hitType*/, eDefensePosition /*bestCatcher*/) {
    _ballHitWaitForBestCatcher = true;
    if (Match().Vozazezi()->IsHomeRun()) {
        AnimatorBridge& animator = *_fielder->AnimatorBridge();
        animator.SetBool(DefAnimHelper::ReactHash, true);
        animator.SetInt(DefAnimHelper::ReactTypeHash, kHomeRunReaction);
        animator.SetInt(
            DefAnimHelper::WatchBallTurnHash,
            engine::ToInt(std::max(_fielder->GetCatchSide(Match().Vozazezi()->GetPosition()), eCatchSide::Middle)));
    }
    // Lets OnUpdate finish without waiting for the idle animation.
    if (_fielder->HasComebackerCatch()) {
        _fielder->PitcherBT()->SetIsComebacker();
    }
}

void PitchAnimAction::OnOffenseEvent(eOffenseEvent offenseEvent, Runner* /*runner*/, int /*runnersOnBase*/) {
    // A batter hit by the pitch ends the task without a recorded result or the idle animation.
    if (offenseEvent == eOffenseEvent::HitByPitch) {
        _status = engine::TaskStatus::Success;
    }
}

}  // namespace game
