/*
 * Decides when a runner passes from one state to another. The table in CreateTransitions says
 * where each state may lead, while CheckAndExecuteTransition holds the condition for each move and
 * makes the move when it is met. Most conditions are read from the runner himself; Run waits for
 * an event, and the two pitch moves also look at the play clock.
 */
#include "game/running/runner_state_machine.h"

#include "engine/core/data/registry.h"
#include "game/fielding/shortcuts.h"
#include "game/running/actions/runner_action.h"
#include "game/running/runner.h"
#include "game/running/states/runner_state_approach_base.h"
#include "game/running/states/runner_state_lead_off.h"
#include "game/running/states/runner_state_return_to_bench.h"
#include "game/running/states/runner_state_run.h"
#include "game/running/states/runner_state_swing.h"
#include "game/running/states/standing_states.h"

namespace game {

ENGINE_TYPE(RunnerStateMachine, utils::StateMachine) {}
ENGINE_TYPE(RunnerEventList, framework::Kelm_EventListBase) {}

void RunnerStateMachine::OnCreate() {
    // Both references are fetched before the base class is created, so they are in place for
    // anything its creation sets off.
    _eventReceiver = GetComponent<framework::Kelm_EventReceiver>();
    _runner = GetComponent<game::Runner>();
    StateMachine::OnCreate();
}

void RunnerStateMachine::Execute(float deltaTime) {
    // A network observer takes in no events and steps no states, so it makes no choices of its
    // own. Elsewhere the events come first, so that a Run event received now can be acted on in
    // this same step.
    if (!_runner->Match().IsNetworkObserver()) {
        _eventReceiver->ReceiveEvents();
        StateMachine::Execute(deltaTime);
    }
}

void RunnerStateMachine::CreateTransitions() {
    using enum eTransitions;
    SetTransitions<RunnerStateBatting>({Swing, Run, AvoidPitch, HitByPitch, ReturnToDugout});
    SetTransitions<RunnerStateAvoidPitch>({Run});
    SetTransitions<RunnerStateHitByPitch>({Run});
    SetTransitions<RunnerStateIdle>({Run, ReturnToDugout});
    SetTransitions<RunnerStateLeadOff>({Run, ReturnToDugout});
    // Run lists itself, so a fresh Run event can be taken up while he is already running.
    SetTransitions<RunnerStateRun>({Run, ApproachBase, Idle, ReturnToDugout});
    SetTransitions<RunnerStateApproachBase>({Idle});
    SetTransitions<RunnerStateSwing>({Run, Bat, AvoidPitch, HitByPitch, ReturnToDugout});
    SetTransitions<RunnerStateTag>({Run});
    SetTransitions<RunnerStateWaitForCatch>({Run, ReturnToDugout});
    SetTransitions<RunnerStateReturnToBench>({Idle});
}

// The condition stands before Transition in each case, and && stops at the first false, so the
// state changes only when the condition holds. An id that is not one of the single flags, such as
// All (65535), falls to the default and is refused.
bool RunnerStateMachine::CheckAndExecuteTransition(int transitionId) {
    using Mode = game::Runner::eRunningMode;
    const game::Runner& runner = *_runner;
    // May be null: ApproachBase tests for that before reading the type, and Idle is allowed only
    // when there is no action.
    const RunnerAction* action = runner.CurrentAction().get();
    switch (static_cast<eTransitions>(transitionId)) {
        case eTransitions::Bat:
            return runner.IsBatting() && runner.BattingState() == BattingState::Idle &&
                   Transition<RunnerStateBatting>(transitionId);
        case eTransitions::Swing:
            return runner.BattingState() != BattingState::Idle && Transition<RunnerStateSwing>(transitionId);
        case eTransitions::AvoidPitch:
            return runner.WillAvoidPitch() && PlayTime() >= runner.AvoidPitchStartTime() &&
                   Transition<RunnerStateAvoidPitch>(transitionId);
        case eTransitions::HitByPitch:
            // The clock is the only test here, so the start time has to lie ahead of PlayTime for
            // as long as no hit is due.
            return PlayTime() >= runner.HitByPitchStartTime() && Transition<RunnerStateHitByPitch>(transitionId);
        case eTransitions::Run:
            return _eventReceiver->CheckEvent(RunnerEventList::eEvents::Run) &&
                   Transition<RunnerStateRun>(transitionId);
        case eTransitions::ApproachBase:
            return runner.RunningMode() == Mode::ApproachBase && action != nullptr &&
                   action->ActionType() == eActionType::ApproachBase &&
                   Transition<RunnerStateApproachBase>(transitionId);
        case eTransitions::Tag:
            return runner.RunningMode() == Mode::Tag && Transition<RunnerStateTag>(transitionId);
        case eTransitions::WaitForCatch:
            return runner.RunningMode() == Mode::WaitForCatch && Transition<RunnerStateWaitForCatch>(transitionId);
        case eTransitions::Idle:
            return action == nullptr && Transition<RunnerStateIdle>(transitionId);
        case eTransitions::ReturnToDugout:
            return runner.ReturnToDugout() && Transition<RunnerStateReturnToBench>(transitionId);
        default:
            return false;
    }
}

}  // namespace game
