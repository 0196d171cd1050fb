/*
 * Runs a swing or bunt from the moment the batter enters the state until he leaves it. Entering
 * builds a fresh batting simulation, starts the matching animation and subscribes to the bat step;
 * each step then either advances the simulation or, once the ball is hit fair, sends the batter
 * running. Misses are passed on as match events, at most once per swing. Leaving undoes the
 * subscription, the flags and the animator values, so the same state object can be entered again.
 * The first swing it makes is also bracketed by a pair of globally shared events.
 */
#include "game/running/states/runner_state_swing.h"

#include "engine/core/data/registry.h"
#include "engine/core/global.h"
#include "engine/core/host.h"
#include "game/animation/animator/animator_bridge.h"
#include "game/ball/hit/hit_records.h"
#include "game/ball/pitch/ball_controller.h"
#include "game/ball/types/bat_constants.h"
#include "game/batting/batting_difficulty.h"
#include "game/batting/debug_info.h"
#include "game/batting/pitching/ai_pitch_data.h"
#include "game/data/players/player_data.h"
#include "game/fielding/shortcuts.h"
#include "game/match/scoring/at_bat.h"
#include "game/match/setup/game_setup.h"
#include "game/running/actions/up_to_bat.h"
#include "game/running/controllers/batter_controller.h"
#include "game/running/runner.h"
#include "game/save/options.h"
#include "game/save/session.h"
#include "game/save/user.h"

namespace game {
namespace {

// Fetched through engine::Global, so all swing states share one pair of events and a listener
// needs no particular batter.
struct SwingTimerEvents {
    engine::Event<> began;
    engine::Event<> ended;
};

/// The bat's tuning can ask to stop in the debugger as a swing starts or meets the ball. Without a debugger attached
/// the break would end the game, so it waits for one.
void BreakIntoDebuggerIf(bool wanted) {
    if (wanted && engine::IsDebuggerAttached()) {
        engine::BreakIntoDebugger();
    }
}

}  // namespace

ENGINE_TYPE(RunnerStateSwing, RunnerStateBatting) {}

BattingDifficulty RunnerStateSwing::Difficulty() {
    // A friendly game takes the host's options whichever side bats; other modes take those of the
    // user on offense. The second argument below tells the conversion whether that user's device
    // is the computer.
    const GameSetup& setup = GameSetup::Current();
    const User& user =
        setup.GameMode() == eGameMode::Friendly ? *Session::Current().HostUser() : *setup.GetUserOffense();
    return AiDifficultyExt::ToBattingDifficulty(user.Options()->CpuDifficulty(),
                                                user.Device() == framework::Device::Ai);
}

bool RunnerStateSwing::In() {
    Runner& batter = *_runner;
    batter.ClearHitByPitch();
    // Out leaves this flag alone, so it has to be cleared here, or a second swing from the same
    // state object would never send the batter running.
    _runCommandSent = false;
    batter.EnableBat(true);

    BattingInfo& info = DebugInfo::Instance().BattingInfo();
    if (batter.IsBunting()) {
        info.BatHitInfo = std::make_shared<BuntHitInfo>();
        // emplace destroys the simulation of the previous swing and builds a new one.
        // StepSimulation and GetBuntAngle dereference it unchecked, so they must not run before
        // this point.
        _batSimulation.emplace(Match(), *Match().Vozazezi(), batter, BatConstants::SwingType::Bunt, Difficulty());
        batter.PlayAnim(OffAnimHelper::GetBuntData(batter.PlayerData()->BattingHeight()));
    } else {
        info.BatHitInfo = std::make_shared<SwingHitInfo>();
        _batSimulation.emplace(Match(), *Match().Vozazezi(), batter, BatConstants::SwingType::Swing, Difficulty());
        batter.PlayAnim(batter.IsAnimStatePlaying(OffAnimHelper::LoadedStateHash)
                            ? OffAnimHelper::AnimType::SwingState
                            : OffAnimHelper::AnimType::SwingStateFromIdle);
    }
    // The simulation is made ready before BatLogic is subscribed below, so the first bat step
    // finds it initialised.
    _batSimulation->InitializeSwing();
    BreakIntoDebuggerIf(Match().BatConstants()->PauseOnSwing());
    batter.StatusFlags().SetFlag(Runner::eStatusFlags::Swinging);
    Record(batter.IsBunting() ? PlayReplay::PlayerActionType::Bunt : PlayReplay::PlayerActionType::Swing);
    _batLogic.Add(SimulationManager::Instance()->OnBatLogic, this, &RunnerStateSwing::BatLogic);
    // Only the first entry of this state object starts the timing. _hasTimedSwing stays set, while
    // _isTimingSwing tells Out that an end event is still owed.
    if (!_hasTimedSwing) {
        _hasTimedSwing = true;
        _isTimingSwing = true;
        OnFirstSwingBegan().Raise();
    }
    return true;
}

void RunnerStateSwing::BatLogic() {
    // Once a transition is taken the step ends, so the state being left neither advances its
    // simulation nor sends a run command.
    if (_machine->ExecuteTransitions()) {
        return;
    }
    const BallGameModel& match = Match();
    if (match.WasBallHit()) {
        // BatLogic comes back here on every step after the hit, so the flag limits the command to
        // one. A foul or a possible foul tip leaves the flag unset, and the question is asked
        // again on the next step.
        if (!_runCommandSent && !match.IsBallFoul() && !match.IsFoulTipOrPossibleFoulTip()) {
            _runCommandSent = true;
            _runner->RunToNextBase();
        }
    } else if (_runner->BattingState() == BattingState::Idle) {
        _runner->SetCurrentAction(std::make_shared<UpToBat>(*_runner));
    } else {
        StepSimulation();
    }
}

void RunnerStateSwing::StepSimulation() {
    Runner& batter = *_runner;
    if (batter.IsBunting()) {
        // The displacement is flattened to the ground and normalised, so its direction sets the
        // aim and its length does not. Pushing straight along the zone's right axis gives the
        // largest value, pushing across it gives 0.
        _batSimulation->SetBuntAiming(engine::Dot(engine::Normalized(Ground(batter.BatterController()->Displacement())),
                                                  BallController::ZoneRight(Match())));
        // Must follow SetBuntAiming, because GetBuntAngle reads the direction that the simulation
        // is aiming at.
        batter.AnimatorBridge()->SetFloat(OffAnimHelper::BuntAngleHash, GetBuntAngle());
    } else {
        _batSimulation->UpdateSwingTime();
    }

    bool ballHit = false;
    // This is the record that In created for this swing, held by the debug info. The simulation
    // gets it by reference, and the shared pointer keeps it alive during the step.
    const auto record = DebugInfo::Instance().BattingInfo().BatHitInfo;
    const SwingErrorMarginInfo margin = _batSimulation->UpdateSimulation(batter.BattingRightHanded(), *record, ballHit);
    BreakIntoDebuggerIf(ballHit && Match().BatConstants()->PauseOnBallHit());
    if (ballHit && batter.IsBunting()) {
        batter.SetBuntHitAnimTrigger();
    } else if (!ballHit && !_checkEarlyOrLate && (margin.swingWasEarly || margin.swingWasInside)) {
        // Later steps may carry the same verdict again; this latch lets one report through per
        // swing, and Out releases it.
        _checkEarlyOrLate = true;
        ReportMiss(margin);
    }
}

void RunnerStateSwing::ReportMiss(const SwingErrorMarginInfo& margin) {
    BallGameModel& match = Match();
    engine::Node* ball = &Match().Vozazezi()->GetNode();
    if (margin.swingWasInside) {
        (*margin.swingWasInside ? match.OnSwingOutside : match.OnSwingInside).Raise(ball);
    }
    // The early or late verdict may be absent, so it is tested before it is read. The cast gives
    // null for a pitch that is not AiPitchData, and then neither timing event is sent.
    if (!margin.swingWasEarly || dynamic_cast<const AiPitchData*>(Match().Vozazezi()->PitchData().get()) == nullptr) {
        return;
    }
    if (*margin.swingWasEarly) {
        match.DispatchEarlySwing(ball);
    } else {
        match.DispatchLateSwing(ball);
    }
}

float RunnerStateSwing::GetBuntAngle() const {
    // The angle is the signed distance in enum steps from Middle. An aim one step above Middle
    // gives -1 for a right-handed batter and 1 for a left-handed one, which mirrors the animation.
    const auto towardsLeft =
        static_cast<float>(engine::ToInt(HitDirection::Middle) - engine::ToInt(_batSimulation->AimedHitDirection()));
    return Match().CurrentAtBat()->BattingRightHanded() ? towardsLeft : -towardsLeft;
}

engine::Event<>& RunnerStateSwing::OnFirstSwingBegan() {
    return engine::Global<SwingTimerEvents>().began;
}

engine::Event<>& RunnerStateSwing::OnFirstSwingEnded() {
    return engine::Global<SwingTimerEvents>().ended;
}

void RunnerStateSwing::Out() {
    // The exchange clears the mark while reading it, so the end event is raised once for the one
    // begin event, however often the state is left later.
    if (std::exchange(_isTimingSwing, false)) {
        OnFirstSwingEnded().Raise();
    }
    // Without this the bat step would go on calling BatLogic after the state has ended, and the
    // next In would add to it.
    _batLogic.Clear();
    _runner->StatusFlags().ClearFlag(Runner::eStatusFlags::Swinging);
    _runner->AnimatorBridge()->SetFloat(OffAnimHelper::BuntAngleHash, 0.0f);
    _checkEarlyOrLate = false;
    if (Match().WasBallPitched()) {
        _runner->AnimatorBridge()->ResetTrigger(OffAnimHelper::IsLoadSwingHash);
    }
    _runner->SwingInfo().IsSwinging = false;
}

}  // namespace game
