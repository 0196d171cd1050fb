/*
 * Runs the batter's time at the plate between swings, along with the states for dodging a pitch
 * and being hit by one. On entry the batting state picks a clip to suit what he was doing and
 * whether a pitch is on its way. It then listens to the pitcher's animation to time the loading of
 * the swing. The dodge and the hit run by the play clock instead, using times held by the runner,
 * and clear those when they end.
 */
#include "game/running/states/runner_state_batting.h"

#include "engine/core/data/registry.h"
#include "engine/core/global.h"
#include "game/animation/animator/animation_event_dispatcher.h"
#include "game/animation/animator/animator_bridge.h"
#include "game/animation/helpers/facial_anim_helper.h"
#include "game/data/players/player_data.h"
#include "game/fielding/fielder.h"
#include "game/fielding/shortcuts.h"
#include "game/running/runner.h"
#include "game/running/types/running_constants.h"

namespace game {

ENGINE_TYPE(RunnerStateBatting, RunnerState) {}
ENGINE_TYPE(RunnerStateAvoidPitch, RunnerState) {}
ENGINE_TYPE(RunnerStateHitByPitch, RunnerState) {}

namespace {

struct CheckSwingEvents {
    engine::Event<> taken;
};

}  // namespace

engine::Event<>& RunnerStateBatting::OnCheckSwing() {
    return engine::Global<CheckSwingEvents>().taken;
}

bool RunnerStateBatting::In() {
    Runner& runner = *_runner;
    _swingLoaded = false;
    _canLoadSwing = false;
    _loadSwingDelay = 0.0f;
    ListenToPitcher();
    _subscriptions.Add(Match().OnPitcherSubstitution, this, &RunnerStateBatting::HandleOnPitcherSubstitution);
    runner.SetRunningAnimationSpeed(0.0f);

    const bool isPitchInFlight = Match().WasBallPitched() && !Match().WasPitchCaught();
    AnimationEventDispatcher& events = *runner.AnimationEventDispatcher();
    // A held-back swing comes first and starts no clip here: OnCanCheckSwing plays it when the
    // present animation allows.
    _playCheckSwing = runner.HoldBack();
    if (_playCheckSwing) {
        _subscriptions.Add(events.OnBatterToIdleAnimEvent, this, &RunnerStateBatting::OnBatterToIdle);
        _subscriptions.Add(events.OnCanCheckSwingAnimEvent, this, &RunnerStateBatting::OnCanCheckSwing);
    } else if (runner.WasBunting()) {
        runner.PlayAnim(OffAnimHelper::AnimType::ExitBunt);
        // Where the bunt exit leads is settled on entry: with a pitch in flight he goes to the
        // loaded stance, ready to swing, and otherwise to idle.
        _subscriptions.Add(
            events.OnBatterToIdleAnimEvent, this,
            isPitchInFlight ? &RunnerStateBatting::OnBatterToLoaded : &RunnerStateBatting::OnBatterToIdle);
    } else if (isPitchInFlight) {
        runner.PlayAnim(OffAnimHelper::AnimType::LoadSwingState);
    } else if (runner.IsAnimStatePlaying(OffAnimHelper::LoadedStateHash)) {
        runner.PlayAnim(OffAnimHelper::AnimType::LoadToIdle);
    } else {
        runner.OnBatterToIdle(false);
    }
    runner.SetEnableVozazeziBatOnReset(true);
    runner.EnableBat(true);
    Record(PlayReplay::PlayerActionType::Batting);
    return false;
}

void RunnerStateBatting::ListenToPitcher() {
    // Dropping the old listener first lets this be called again for a new pitcher without hearing
    // one twice. The pitcher has his own subscription, so the others stay untouched.
    StopListeningToPitcher();
    const Fielder* pitcher = Match().GetFielder(eDefensePosition::ke_Pitcher);
    _pitcherEvents = pitcher != nullptr ? pitcher->AnimationEventDispatcher() : nullptr;
    if (_pitcherEvents) {
        _pitcherSubscription.Add(_pitcherEvents->OnLoadSwingAnimEvent, this, &RunnerStateBatting::OnLoadSwing);
    }
}

void RunnerStateBatting::StopListeningToPitcher() {
    _pitcherSubscription.Clear();
    _pitcherEvents = nullptr;
}

bool RunnerStateBatting::Execute() {
    if (_machine->ExecuteTransitions()) {
        return true;
    }
    // The delay runs only once loading is allowed. From 0.25 with steps of 0.125, it reaches 0 in
    // the second step, and the swing can load in that same step because the test comes after.
    if (_canLoadSwing && _loadSwingDelay > 0.0f) {
        _loadSwingDelay -= _machine->DeltaTime();
    }
    if (ShouldPlayLoadSwing()) {
        _swingLoaded = true;
        _runner->PlayAnim(OffAnimHelper::AnimType::LoadSwing);
    }
    return true;
}

// More than a test: once the ball is pitched, it allows loading and cancels any delay left, so he
// loads even if the pitcher's event never came. Nothing changes while his present clip is not one
// he can swing from.
bool RunnerStateBatting::ShouldPlayLoadSwing() {
    if (!_runner->IsAnimPlaying(OffAnimHelper::CanSwingTagHash)) {
        return false;
    }
    if (Match().WasBallPitched()) {
        _canLoadSwing = true;
        _loadSwingDelay = 0.0f;
    }
    // _swingLoaded limits loading to once for each entry into the state.
    return !_swingLoaded && _canLoadSwing && _loadSwingDelay <= 0.0f && !Match().WasPitchCaught();
}

void RunnerStateBatting::OnLoadSwing(const engine::AnimationEvent& /*event*/) {
    _canLoadSwing = true;
    _loadSwingDelay = Match().RunningConstants()->BatterLoadSwingDelay();
    FacialAnimHelper::UpdateFacialMood(FacialAnimHelper::AnimType::Concentrated, *_runner->AnimatorBridge());
}

void RunnerStateBatting::OnCanCheckSwing(const engine::AnimationEvent& /*event*/) {
    // The exchange lets the check swing play and be announced once, even if the clip sends its
    // event again.
    if (std::exchange(_playCheckSwing, false)) {
        _runner->PlayAnim(OffAnimHelper::GetCheckSwingData(_runner->PlayerData()->BattingHeight()));
        OnCheckSwing().Raise();
    }
}

void RunnerStateBatting::OnBatterToIdle(const engine::AnimationEvent& /*event*/) {
    _runner->OnBatterToIdle(false);
}

void RunnerStateBatting::OnBatterToLoaded(const engine::AnimationEvent& /*event*/) {
    _runner->PlayAnim(OffAnimHelper::AnimType::LoadSwingState);
}

void RunnerStateBatting::Out() {
    _runner->AnimatorBridge()->ResetTrigger(OffAnimHelper::IsExitBuntHash);
    // Both triggers are reset so that neither, if still unused, starts its clip in a later state.
    _runner->AnimatorBridge()->ResetTrigger(OffAnimHelper::IsLoadSwingHash);
    _subscriptions.Clear();
    StopListeningToPitcher();
}

bool RunnerStateAvoidPitch::In() {
    _runner->EnableBat(true);
    return false;
}

bool RunnerStateAvoidPitch::Execute() {
    if (PlayTime() >= _runner->AvoidPitchEndTime()) {
        // Changes state directly, because the transition table offers only Run from here.
        _machine->ChangeState<RunnerStateBatting>();
    }
    return true;
}

void RunnerStateAvoidPitch::Out() {
    // Cleared on the way out, so that the old dodge does not count again once he is back to
    // batting, where entry also brings the bat back.
    _runner->ClearAvoidPitch();
    _runner->EnableBat(false);
}

bool RunnerStateHitByPitch::In() {
    _hitByPitchDone = false;
    _runner->EnableBat(true);
    Record(PlayReplay::PlayerActionType::HitByPitch);
    return false;
}

bool RunnerStateHitByPitch::Execute() {
    // The result is not looked at, so the hit below can still be sent out in the step in which he
    // leaves this state.
    _machine->ExecuteTransitions();
    if (!_hitByPitchDone && PlayTime() >= _runner->HitByPitchTime()) {
        // Marked before the call, so the hit is dispatched once per entry although the time test
        // stays true afterwards.
        _hitByPitchDone = true;
        Match().DispatchHitByPitch();
    }
    return true;
}

void RunnerStateHitByPitch::Out() {
    _runner->ClearHitByPitch();
}

}  // namespace game
