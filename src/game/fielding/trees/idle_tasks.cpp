/*
 * Decides whether a fielder may stand idle, and turns him towards the ball by animation. Two
 * conditionals look at his movement, his animation and the play; the actions then start the idle
 * or a turn. The turning tasks compare flattened directions, so height plays no part, and hand the
 * animator an angle or a side. TurnAnimAction is the one that stays running across updates, while
 * its clip plays; the others do their work in their start.
 */
#include "game/fielding/trees/idle_tasks.h"

#include <cmath>

#include "engine/behaviour/behaviour_task.h"
#include "engine/core/data/registry.h"
#include "engine/core/math.h"
#include "game/animation/animator/animator_bridge.h"
#include "game/animation/helpers/def_anim_helper.h"
#include "game/ball/vozazezi.h"
#include "game/fielding/fielder.h"
#include "game/fielding/shortcuts.h"
#include "game/fielding/trees/fielder_bt.h"
#include "game/fielding/types/fielding_enums.h"
#include "game/match/scoring/records/base_type.h"

namespace game {

namespace {
constexpr float kFullTurnThreshold = 135.0f;
constexpr float kTurnStep = 45.0f;

engine::Vec3 DirectionToBall(const Fielder& fielder) {
    return Flat(Ball(fielder.Match()).GetPosition() - fielder.GetPosition());
}

bool IsOnHisRight(const Fielder& fielder, engine::Vec3 direction) {
    // A ball dead ahead or straight behind gives 0 and counts as being on his right.
    return engine::Dot(direction, Flat(fielder.GetTransform_Right())) >= 0.0f;
}

/// The clips are a right-hander's, and mirrored for the others.
int TurnSign(bool rightHanded, bool isOnHisRight) {
    // A right-hander with the ball on his right gets 1, and so does a left-hander with it on his
    // left, as the two flags agree. The other two pairings give -1.
    return isOnHisRight == rightHanded ? 1 : -1;
}
}  // namespace

ENGINE_TYPE(ShouldIdle, engine::ConditionalTask) {}

ENGINE_TYPE(CanFielderIdle, engine::ConditionalTask) {}

ENGINE_TYPE(FielderIdleAnimAction, engine::ActionTask) {}

ENGINE_TYPE(TurnAnimAction, engine::ActionTask) {}

ENGINE_TYPE(TurnTowardsBall, engine::ActionTask) {}

ENGINE_TYPE(ShuffleRotateAnimAction, engine::ActionTask) {}

engine::TaskStatus ShouldIdle::OnUpdate() {
    Fielder& fielder = *_fielder;
    const FielderBT& tree = *fielder.FielderBT();
    const bool wantsToThrow =
        fielder.ThrowLocation() != eThrowLocation::ke_None && fielder.ThrowType() != eThrowType::None;
    // A user's fielder counts as steered only while there is an impulse, whereas any movement type
    // at all keeps a computer's fielder from idling.
    const bool isSteered = tree.MovementType() == eMovementType::UserInput && tree.GetImpulse() != engine::kZero;
    const bool hasErrand = fielder.IsAIControlled() && tree.MovementType() != eMovementType::None;
    const bool isAlert =
        Match().StealAttemptOngoing() || fielder.ShouldMakePlayOnRunners() || fielder.IsInFlyballMotion();
    if (wantsToThrow || isSteered || hasErrand || isAlert || !fielder.IsRunAnimPlaying() || fielder.IsCatching() ||
        tree.HasCatchData()) {
        // The request was already read into isAlert, so it holds off the idle for this update and
        // no longer, unless it is raised again.
        fielder.SetShouldMakePlayOnRunners(false);
        return engine::TaskStatus::Failure;
    }
    return engine::TaskStatus::Success;
}

engine::TaskStatus CanFielderIdle::OnUpdate() {
    const Fielder& fielder = *_fielder;
    const FielderBT& tree = *fielder.FielderBT();
    if (!tree.IsThrowTransitionReady() || !fielder.IsRunAnimPlaying() ||
        fielder.IsAnimPlaying(DefAnimHelper::CatcherGetUpHash) || tree.HasCatchData() ||
        fielder.Match().IsHalfInningOver()) {
        return engine::TaskStatus::Failure;
    }
    // A user may keep control of a fielder who idles, provided that he has come to a full stop.
    return SuccessIf(tree.MovementType() == eMovementType::None ||
                     (tree.MovementType() == eMovementType::UserInput && fielder.ActualMoveSpeed() == 0.0f));
}

void FielderIdleAnimAction::OnStart() {
    // A man who is pitching is not put into the idle state, but the idle clip is played for him as
    // well.
    if (!_fielder->IsPitching()) {
        _fielder->SetIdle();
    }
    _fielder->PlayAnim(DefAnimHelper::AnimType::IdleState);
}

void TurnAnimAction::OnStart() {
    _fielder->SetIdle();
    _fielder->SendMovementValuesToMovementManager();
}

engine::TaskStatus TurnAnimAction::OnUpdate() {
    Fielder& fielder = *_fielder;
    if (fielder.IsAnimPlaying(DefAnimHelper::TankTurnHash)) {
        // The turn goes on until its clip ends or a catch comes up. A catch cuts it short: the
        // turn flags are cleared, locomotion starts at once and he is faced to the ball directly,
        // since the clip may have left him part of the way round.
        if (!fielder.HasCatches()) {
            return engine::TaskStatus::Running;
        }
        fielder.SetAnimatorBool(DefAnimHelper::IsTankTurn, false);
        fielder.SetAnimatorBool(DefAnimHelper::StoppingHash, false);
        fielder.PlayAnim(DefAnimHelper::AnimType::LocomotionStateInstant);
        fielder.FaceDirection_XZ(DirectionToBall(fielder));
        return engine::TaskStatus::Success;
    }
    // Reached when no turn clip is playing, both before a turn and after one has run out. A
    // finished turn therefore ends in failure once the ball is within his look-at angle; if it is
    // still outside, another turn starts.
    if (Ball(Match()).CurrentState() == Vozazezi::BallState::None || fielder.HasBall() || fielder.HasCatches() ||
        engine::Angle(Flat(fielder.GetTransform_Forward()), DirectionToBall(fielder)) < fielder.GetMaxLookAtAngle()) {
        return engine::TaskStatus::Failure;
    }
    // With a best catcher known, he turns to where the catch will be made and not to the ball in
    // flight.
    const Fielder* catcher = Match().BestCatcher();
    StartTurn(catcher != nullptr ? Flat(catcher->GetBestCatchPosition() - fielder.GetPosition())
                                 : DirectionToBall(fielder));
    return engine::TaskStatus::Running;
}

int TurnAnimAction::TurnAmount(float degreesRound, bool rightHanded, bool isOnHisRight) {
    // For a right-hander, 100 degrees to the left gives -90 and 150 degrees to the right gives
    // 180. Exactly 135 already takes the half turn.
    return (degreesRound >= kFullTurnThreshold ? 180 : 90) * TurnSign(rightHanded, isOnHisRight);
}

void TurnAnimAction::StartTurn(engine::Vec3 direction) {
    const float degreesRound = engine::Angle(Flat(_fielder->GetTransform_Forward()), direction);
    _fielder->AnimatorBridge()->SetInt(DefAnimHelper::iTurnAngle, TurnAmount(degreesRound, _fielder->RightHanded(),
                                                                             IsOnHisRight(*_fielder, direction)));
    // Root motion lets the clip itself turn his body.
    _fielder->AnimatorBridge()->SetApplyRootMotion(true);
    _fielder->PlayAnim(DefAnimHelper::AnimType::TankTurn);
}

void TurnAnimAction::OnEnd() {
    _fielder->PlayAnim(_fielder->HasBall() ? DefAnimHelper::AnimType::LoadedIdleState
                                           : DefAnimHelper::AnimType::IdleState);
}

float TurnTowardsBall::QuantizedTurnAngle(float degrees) {
    // Rounds to the nearest 45 degrees, with halves going up: 30 gives 45, 22.5 gives 45, but
    // -22.5 gives 0 and -30 gives -45.
    return std::floor(degrees / kTurnStep + 0.5f) * kTurnStep;
}

void TurnTowardsBall::OnStart() {
    const engine::Vec3 target =
        Ball(Match()).Owner() ? Ball(Match()).Owner()->GetPosition() : Ball(Match()).GetPosition();
    const float angle = engine::SignedAngle(Flat(_fielder->GetTransform_Forward()),
                                            Flat(target - _fielder->GetPosition()), engine::kUp);
    const float turn = QuantizedTurnAngle(angle);
    AnimatorBridge& animator = *_fielder->AnimatorBridge();
    animator.SetFloat(DefAnimHelper::TurnAngleHash, turn);
    if (turn == 0.0f) {
        // He already faces the ball closely enough, so a turn requested earlier is withdrawn.
        animator.ResetTrigger(DefAnimHelper::Turn);
    } else if (!_fielder->IsAnimPlaying(DefAnimHelper::TurningHash)) {
        // A turn already playing is not triggered again; only its angle, written above, is
        // renewed.
        animator.SetApplyRootMotion(true);
        _fielder->SetAnimatorBool(DefAnimHelper::StoppingHash, true);
        animator.SetTrigger(DefAnimHelper::Turn);
    }
}

void ShuffleRotateAnimAction::OnStart() {
    _fielder->AnimatorBridge()->SetTrigger(DefAnimHelper::Turn);
    // The parameter carries just the side here, 1 or -1, where TurnAnimAction writes 90 or 180
    // with a sign.
    _fielder->AnimatorBridge()->SetInt(
        DefAnimHelper::iTurnAngle,
        TurnSign(_fielder->RightHanded(), IsOnHisRight(*_fielder, DirectionToBall(*_fielder))));
}

}  // namespace game
