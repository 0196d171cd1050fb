/*
 * Chooses which idle a fielder shows and when it changes, by writing blend values to the animator.
 * The idle task does this in its start: it notes the state of the play, opens a new wait if the
 * tree asks for one, sees that the first idle has been taken up, then moves a timer on by the
 * frame's time. When the timer runs out, a new idle is drawn and written for the blend period. The
 * request for a new wait is a flag on FielderBT, whose reset raises it again. A second, small task
 * sets an animator layer's weight.
 */
#include "game/fielding/trees/animation_tasks.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/random.h"
#include "engine/core/time/clocks.h"
#include "game/animation/animator/animator_bridge.h"
#include "game/fielding/fielder.h"
#include "game/fielding/shortcuts.h"
#include "game/fielding/trees/fielder_bt.h"
#include "game/match/scoring/at_bat.h"

namespace game {
namespace {

constexpr int kIdlesWithBall = 2;
constexpr int kFirstWatchingIdle = 7;
constexpr int kLastWatchingIdle = 10;

/// An idle moves the hand that holds the ball, so it counts as play.
float DrawIdle(int first, int last) {
    // The bound handed to Range is one past the last idle, so 7 and 10 become Range(7, 11).
    return static_cast<float>(engine::PlayRandom().Range(first, last + 1));
}

}  // namespace

ENGINE_TYPE(IdleAnimAction, engine::ActionTask) {
    ENGINE_FIELD(_timeToBlend);
}

ENGINE_TYPE(SetCharacterLayerWeightAction, engine::ActionTask) {
    ENGINE_FIELD(LayerIndex);
    ENGINE_FIELD(Weight);
}

void IdleAnimAction::OnStart() {
    // The start runs in each frame, so that the fielder is found once for it, and his match through him in place.
    Fielder& fielder = *_fielder;
    fielder.SetIdle();
    fielder.SendMovementValuesToMovementManager();

    BallGameModel& match = fielder.Match();
    _extremeFoulIdle = match.IsExtremeFoul();
    _hasUpdatedIdleForExtremeFoul = _extremeFoulIdle;
    _isNoDoubter = match.IsNoDoubter();
    if (_setFloat && (!match.CurrentAtBat() || !match.CurrentAtBat()->IsAtBatComplete())) {
        _setFloat = false;
    }
    // In flyball motion the shuffle step has the animation, so neither the wait nor the blend
    // moves on in that frame.
    if (fielder.IsInFlyballMotion()) {
        fielder.UpdateShuffleStepAnimation({0.0f, 0.0f});
        return;
    }

    if ((fielder.HasBall() || match.WasBallHit()) && fielder.FielderBT()->NeedsToUpdateIdleTime()) {
        StartNewWait();
    }
    RestartWaitForSpecialPlay(match);
    ConfirmFirstIdle();
    AdvanceChange(engine::Time::Delta());
}

engine::TaskStatus IdleAnimAction::OnUpdate() {
    Fielder& fielder = *_fielder;
    if (fielder.FielderBT()->CurrentBranch() == eBTBranchType::Undefined) {
        fielder.SetAnimatorBool(DefAnimHelper::StoppingHash, true);
    }
    return engine::TaskStatus::Success;
}

void IdleAnimAction::SetIdleBlendValue(float value) {
    _fielder->SetIdleBlendValue(value, true);
}

void IdleAnimAction::WriteIdle(float value) {
    if (_setFloat) {
        SetIdleBlendValue(value);
    }
}

void IdleAnimAction::StartNewWait() {
    // On these plays the first idle is marked as settled, so that ConfirmFirstIdle leaves the
    // blend alone. The tree's request stays raised, as it is only cleared further down.
    if (_extremeFoulIdle || _isNoDoubter) {
        _initialIdleBlendFactorSet = true;
        return;
    }
    const FielderConstants& tuning = _fielder->FielderConstants();
    _timeToUpdateIdleAnim =
        tuning.IdleAnimationUpdateTime() + engine::PlayRandom().Range(0.0f, tuning.IdleAnimationUpdateTimeRandMax());
    _fielder->FielderBT()->SetNeedToUpdateIdleTime(false);
    _startBlendingIdle = false;
    _currentTimeToUpdateIdleAnim = 0.0f;
    _idleBlendFactorToReach = 0.0f;
    SetIdleBlendValue(0.0f);
    if (!_initialIdleBlendFactorSet) {
        _initialIdleBlendFactor = GetIdleBlendFactor();
        WriteIdle(_initialIdleBlendFactor);
    }
}

void IdleAnimAction::RestartWaitForSpecialPlay(const BallGameModel& match) {
    if (!_extremeFoulIdle && match.IsExtremeFoul()) {
        _extremeFoulIdle = true;
        _hasUpdatedIdleForExtremeFoul = false;
    }
    if ((_extremeFoulIdle && !_hasUpdatedIdleForExtremeFoul) || (_isNoDoubter && !_hasUpdatedIdleForNoDoubter)) {
        _hasUpdatedIdleForExtremeFoul = true;
        _hasUpdatedIdleForNoDoubter = true;
        _timeToUpdateIdleAnim =
            engine::PlayRandom().Range(0.0f, _fielder->FielderConstants().IdleAnimationUpdateTimeRandMax());
        _currentTimeToUpdateIdleAnim = 0.0f;
    }
}

void IdleAnimAction::ConfirmFirstIdle() {
    if (_initialIdleBlendFactorSet) {
        return;
    }
    // The comparison is exact, which suits idles that are whole numbers cast to float. Until the
    // animator reports the first idle, each start offers it to WriteIdle again.
    _initialIdleBlendFactorSet = _fielder->GetCurrentIdleBlendValue() == _initialIdleBlendFactor;
    if (!_initialIdleBlendFactorSet) {
        WriteIdle(_initialIdleBlendFactor);
    }
}

void IdleAnimAction::AdvanceChange(float deltaSeconds) {
    _currentTimeToUpdateIdleAnim += deltaSeconds;
    // With a wait of 3 seconds and a blend of 2, the target is drawn once the timer reaches 3,
    // then written whole at each start until 2 seconds of blending are counted. A target of 0
    // means no change, and the cleared timer runs the same wait again.
    if (!_startBlendingIdle && _currentTimeToUpdateIdleAnim >= _timeToUpdateIdleAnim) {
        _currentTimeToUpdateIdleAnim = 0.0f;
        _currentInterpolationTime = 0.0f;
        _idleBlendFactorToReach = GetTargetIdleBlendFactor();
        _startBlendingIdle = _idleBlendFactorToReach != 0.0f;
    }
    if (!_startBlendingIdle) {
        return;
    }
    _currentInterpolationTime += deltaSeconds;
    if (_currentInterpolationTime >= _timeToBlend) {
        _startBlendingIdle = false;
        // The timer cannot reach infinity, so nothing more is drawn until a new wait is set.
        _timeToUpdateIdleAnim = engine::kInfinity;
    }
    WriteIdle(_idleBlendFactorToReach);
}

float IdleAnimAction::GetIdleBlendFactor() {
    if (_fielder->HasBall() && !_extremeFoulIdle) {
        return DrawIdle(0, kIdlesWithBall - 1);
    }
    return static_cast<float>(_fielder->IdlePlayUnique());
}

float IdleAnimAction::GetTargetIdleBlendFactor() {
    if (_extremeFoulIdle || _isNoDoubter) {
        if (_fielder->IsOutfielder()) {
            return DrawIdle(kFirstWatchingIdle, kLastWatchingIdle);
        }
        // A man who is not an outfielder keeps his blend value and is turned through the watch
        // parameters instead.
        const eCatchSide side = _fielder->GetCatchSide(Ball(Match()).GetNode().Position());
        _fielder->AnimatorBridge()->SetBool(DefAnimHelper::WatchBallHash, true);
        _fielder->AnimatorBridge()->SetInt(DefAnimHelper::WatchBallTurnHash, engine::ToInt(side));
        return _fielder->GetCurrentIdleBlendValue();
    }
    if (_fielder->HasBall()) {
        return DrawIdle(0, kIdlesWithBall - 1);
    }
    // A fielder busy with an action gets 0, which puts the change off by another wait.
    return _fielder->CurrentAction() != nullptr ? 0.0f : static_cast<float>(_fielder->IdlePlayUnique());
}

engine::TaskStatus SetCharacterLayerWeightAction::OnUpdate() {
    _character->SetLayerWeight(LayerIndex.Value(), Weight.Value());
    return engine::TaskStatus::Success;
}

}  // namespace game
