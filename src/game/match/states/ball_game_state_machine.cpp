/*
 * Moves the match between its phases, polled from the simulation's pre-logic event. Each pass
 * receives the pending events, tries the transitions of the current state and then executes. The
 * transitions combine those events with conditions read from the match, and a state that is
 * entered writes its type back to the match. The machine starts when the match reports its setup
 * complete, and a forfeit restarts it at the outro.
 */
#include "game/match/states/ball_game_state_machine.h"

#include "engine/core/data/registry.h"
#include "framework/scene/kelm_events.h"
#include "game/match/ball_game_model.h"
#include "game/match/setup/game_setup.h"
#include "game/match/simulation/simulation_manager.h"
#include "game/match/states/ball_game_states.h"
#include "game/match/types/match_enums.h"
#include "utils/fsm/state_machine.h"

namespace game {

ENGINE_TYPE(BallGameEventList, framework::Kelm_EventListBase) {}
ENGINE_TYPE(BallGameStateMachine, utils::StateMachine) {}

void BallGameStateMachine::OnCreate() {
    _eventReceiver = GetComponent<framework::Kelm_EventReceiver>();
    _match = GetComponentInParent<BallGameModel>();
    // OnExecute steps this machine and OnSetupCompleted starts it, hence manual mode and no
    // automatic start.
    SetManualMode(true);
    SetAutoStart(false);
    SetStartState<BallGameStateIntro>();
    StateMachine::OnCreate();
}

void BallGameStateMachine::OnStart() {
    StateMachine::OnStart();
    _subscriptions.Add(SimulationManager::Instance()->OnPreLogic, this, &BallGameStateMachine::OnExecute);
    _subscriptions.Add(Match().OnSetupCompleted, this, &BallGameStateMachine::OnSetupCompleted);
    _subscriptions.Add(Match().OnGameForfeit, this, &BallGameStateMachine::OnGameForfeit);
}

void BallGameStateMachine::OnDestroy() {
    Reset();
}

eBallGameState BallGameStateMachine::State() const {
    const auto* state = dynamic_cast<const BallGameState*>(GetCurrentState());
    return state != nullptr ? state->Type() : eBallGameState::Uninitialized;
}

bool BallGameStateMachine::IsMultiplayer() const {
    return GameSetup::Current().IsMultiplayer();
}

// The outro is given no transitions here. Destruction is listed for the reset phase alone, so that
// is where a match in unsetup is noticed.
void BallGameStateMachine::CreateTransitions() {
    using T = eTransitions;
    SetTransitions<BallGameStateIntro>({T::Outro, T::Reset, T::RestoreInProgressGame});
    SetTransitions<BallGameStateBetweenHalfInning>({T::Outro, T::Reset});
    SetTransitions<BallGameStatePlay>({T::Reset, T::Outro, T::BetweenHalfInning});
    SetTransitions<BallGameStateReset>({T::Outro, T::Destruction, T::Play});
    SetTransitions<BallGameStateRestoreInProgressGame>({T::Play});
}

void BallGameStateMachine::OnSetupCompleted() {
    // An observer skips the intro; the start state has to be replaced before the machine starts.
    if (Match().IsNetworkObserver()) {
        SetStartState<BallGameStateReset>();
    }
    StartStateMachine();
}

void BallGameStateMachine::OnGameForfeit() {
    // Restarting from the outro leaves whatever phase is running, without waiting for a transition
    // that its list might not hold.
    SetStartState<BallGameStateOutro>();
    RestartStateMachine();
}

void BallGameStateMachine::OnExecute(float deltaTime) {
    if (!IsStarted() || Match().IsDummy()) {
        return;
    }
    // Must come before the transitions, whose conditions test the events received here.
    _eventReceiver->ReceiveEvents();
    if (GetCurrentState()) {
        ExecuteTransitions();
    }
    Execute(deltaTime);
}

bool BallGameStateMachine::IsResetDue() const {
    // These conditions are the opposite of those for restoring a game and for the half-inning
    // break, so a completed intro or play cannot satisfy both the reset and one of them.
    const bool isNewMatchReady =
        Happened(eBallGameEvent::IntroCompleted) && !GameSetup::Current().IsContinuingGameInProgress();
    const bool isNextPitchDue =
        Happened(eBallGameEvent::PlayCompleted) && !Match().SetupNewHalfInning() && !Match().IsGameOver();
    return isNewMatchReady || isNextPitchDue || Happened(eBallGameEvent::BetweenHalfInningCompleted);
}

bool BallGameStateMachine::CheckAndExecuteTransition(int transitionId) {
    BallGameModel& model = Match();
    // Once the match is marked for destruction no other phase may be entered, since its entry
    // would overwrite that mark.
    if (model.State() == eBallGameState::Destruction) {
        return false;
    }
    // In each case the conditions stand ahead of ChangeState, so the state changes only when they
    // all hold.
    switch (static_cast<eTransitions>(transitionId)) {
        case eTransitions::Intro:
            return Happened(eBallGameEvent::Initialized) && ChangeState<BallGameStateIntro>();
        case eTransitions::Outro:
            return model.IsGameOver() && ChangeState<BallGameStateOutro>();
        case eTransitions::Reset:
            return IsResetDue() && ChangeState<BallGameStateReset>();
        case eTransitions::BetweenHalfInning:
            return Happened(eBallGameEvent::PlayCompleted) && model.SetupNewHalfInning() &&
                   ChangeState<BallGameStateBetweenHalfInning>();
        case eTransitions::RestoreInProgressGame:
            return Happened(eBallGameEvent::IntroCompleted) && GameSetup::Current().IsContinuingGameInProgress() &&
                   ChangeState<BallGameStateRestoreInProgressGame>();
        case eTransitions::Play: {
            const bool isReady =
                Happened(eBallGameEvent::ResetCompleted) || Happened(eBallGameEvent::RestoreInProgressGameCompleted);
            return isReady && !model.IsGameOver() && !model.IsMultiplayerAborted() && ChangeState<BallGameStatePlay>();
        }
        case eTransitions::Destruction:
            if (model.InUnsetup()) {
                // Only the match's own state is set; the machine changes to no new state. The
                // pause then stops the pre-logic event, and with it this machine's passes.
                model.SetState(eBallGameState::Destruction);
                SimulationManager::Instance()->SetPause(true);
            }
            return model.InUnsetup();
        case eTransitions::Instantiation:
        case eTransitions::All:
            break;
    }
    return false;
}

bool BallGameState::In() {
    // Derived states call this from their own entry, the intro only once its popup callback runs.
    Match().SetState(Type());
    return false;
}

BallGameModel& BallGameState::Match() const {
    return GetComponent<BallGameStateMachine>()->Match();
}

BallGameModel* BallGameState::MatchStillInPlay() const {
    // The match's node retires its own components before the states beneath it.
    return BallGameModel::IsValid() ? &Match() : nullptr;
}

void BallGameState::SendEvent(eBallGameEvent event) const {
    GetComponent<BallGameStateMachine>()->SendEvent(event);
}

}  // namespace game
