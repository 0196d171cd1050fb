#include "utils/fsm/state_machine.h"

#include <algorithm>
#include <utility>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/time/clocks.h"
#include "framework/core/log.h"

namespace utils {

ENGINE_TYPE(StateMachine, engine::Component) {
    ENGINE_FIELD(mb_startState);
    ENGINE_FIELD(mb_ManualMode);
    ENGINE_FIELD(mb_AutoStartStateMachine);
    ENGINE_FIELD(mb_Debug);
    ENGINE_FIELD(mb_DebugStateChanges);
    ENGINE_FIELD(mb_EnableStateChange);
    ENGINE_FIELD(mu32_AvailableAction);
}

void StateMachine::OnCreate() {
    if (!mb_startState) {
        framework::Log::Warning("StateMachine {0} Has no start state!", GetNode().Name());
    }
    CreateTransitions();
}

void StateMachine::OnStart() {
    if (mb_AutoStartStateMachine) {
        StartStateMachine();
    }
}

void StateMachine::OnUpdate() {
    if (!mb_ManualMode) {
        Execute(engine::Time::Delta());
    }
}

void StateMachine::StartStateMachine() {
    _enableUpdate = true;
    _isStarting = true;
    _currentState = nullptr;
    _lastState = nullptr;
    _nextState = mb_startState;
}

void StateMachine::StopStateMachine() {
    _enableUpdate = false;
    _isStarting = false;
    if (State* left = std::exchange(_currentState, nullptr)) {
        _nextState = nullptr;
        _lastState = nullptr;
        left->Out();
    }
}

void StateMachine::RestartStateMachine() {
    StopStateMachine();
    StartStateMachine();
}

void StateMachine::Reset() {
    if (_currentState) {
        _currentState->Out();
    }
    ChangeState(mb_startState);
}

void StateMachine::Execute(float deltaTime) {
    if (_pauseUpdate || !_enableUpdate) {
        return;
    }
    _deltaTime = deltaTime;
    if (std::exchange(_isStarting, false)) {
        ChangeState(mb_startState);
    }
    do {
        if (_nextState) {
            const bool executesAtOnce = EnterNextState();
            if (_nextState || !executesAtOnce) {
                continue;
            }
        }
        if (_currentState) {
            _currentState->Execute();
        }
    } while (_nextState);
}

bool StateMachine::EnterNextState() {
    if (_currentState) {
        _currentState->Out();
    }
    // Leaving a state may have stopped the machine.
    State* entered = std::exchange(_nextState, nullptr);
    if (entered == nullptr) {
        return false;
    }
    if (mb_DebugStateChanges) {
        engine::LogInfo("{0} -> {1} \n", _currentState ? _currentState->GetStateName() : "", entered->GetStateName());
    }
    _lastState = std::exchange(_currentState, entered);
    entered->ResetState();
    return entered->In();
}

bool StateMachine::ChangeState(State* state) {
    if (!mb_EnableStateChange || state == nullptr) {
        return false;
    }
    _nextState = state;
    m_CurrentStateName = state->GetStateName();
    return true;
}

bool StateMachine::ChangeToFoundState(State* state) {
    if (mb_EnableStateChange && state == nullptr) {
        framework::Log::Warning("Trying to changed to a non existent state");
    }
    return ChangeState(state);
}

bool StateMachine::ExecuteTransitions() {
    const State* state = _currentState;
    if (state == nullptr) {
        return false;
    }
    // Step after step in one state finds the list of the step before; only a new class looks in the map.
    const std::type_info& type = typeid(*state);
    const std::vector<int>* list = &type == _listType ? _list : FindList(type);
    return list != nullptr && std::ranges::any_of(*list, [this](int id) { return CheckAndExecuteTransition(id); });
}

const std::vector<int>* StateMachine::FindList(const std::type_info& type) {
    const auto found = transitions.find(type);
    _list = found != transitions.end() ? &found->second : nullptr;
    _listType = &type;
    return _list;
}

bool StateMachine::ExecuteTransitions(std::uint32_t transitionsToCheck) {
    // Most masks hold a few of the 32 ids: the loop goes from one set bit straight to the next, lowest first, and
    // clears each once it is tried.
    for (std::uint32_t left = transitionsToCheck & mu32_AvailableAction; left != 0; left &= left - 1) {
        const std::uint32_t id = left & (~left + 1);
        if (CheckAndExecuteTransition(static_cast<int>(id))) {
            return true;
        }
    }
    return false;
}

void StateMachine::SMDebug(std::string_view text) const {
    if (mb_Debug) {
        engine::LogInfo("{0}\n", text);
    }
}

}  // namespace utils
