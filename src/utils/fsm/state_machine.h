#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/lifetime/event.h"
#include "utils/fsm/state.h"

namespace utils {

/// A finite-state machine whose states are components on its own node, found by class. A change is only requested;
/// the step carries it out, and goes on entering states for as long as each leaves another request behind.
class StateMachine : public engine::Component {
public:
    /// Raised by Transition<T>, before the change is carried out: the transition's id, the state left, the next one.
    engine::Event<int, State*, State*> onTransition;

    virtual void StartStateMachine();
    virtual void StopStateMachine();
    void RestartStateMachine();
    /// Leaves the current state at once, and again when the next step enters the start state.
    virtual void Reset();
    /// One step. The machine calls it every frame unless it is in manual mode.
    virtual void Execute(float deltaTime);

    bool IsStarted() const { return _enableUpdate; }
    void EnableUpdate(bool enable) { _enableUpdate = enable; }
    void PauseUpdate(bool pause) { _pauseUpdate = pause; }
    void SetManualMode(bool manual) { mb_ManualMode = manual; }
    void SetAutoStart(bool autoStart) { mb_AutoStartStateMachine = autoStart; }

    template <class T>
    void SetStartState() {
        mb_startState = GetComponent<T>();
    }
    void SetStartState(State* state) { mb_startState = state; }

    /// These return whether the request was accepted. A later request replaces an earlier one.
    bool ChangeState(State* state);
    template <class T>
    bool ChangeState() {
        return ChangeToFoundState(GetComponent<T>());
    }

    /// Tries the list of the current state's exact class, in order, until one fires.
    bool ExecuteTransitions();
    /// Tries the ids 1, 2, 4... whose bits are set, lowest first, until one fires.
    bool ExecuteTransitions(std::uint32_t transitionsToCheck);

    State* GetCurrentState() const { return _currentState; }
    State* GetNextState() const { return _nextState; }
    State* GetLastState() const { return _lastState; }
    /// The name of the latest state that a change was asked for, for inspection.
    const std::string& CurrentStateName() const { return m_CurrentStateName; }
    /// The time step of the latest step.
    float DeltaTime() const { return _deltaTime; }
    void SMDebug(std::string_view text) const;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

protected:
    /// Fills the lists with SetTransitions.
    virtual void CreateTransitions() = 0;
    /// Tests one transition's condition and, when it holds, requests its target. True only if a change was requested.
    virtual bool CheckAndExecuteTransition(int transitionId) = 0;

    /// The ids are numbers or enumerators.
    template <class T, class Id = int>
    void SetTransitions(std::initializer_list<Id> transitionEnums) {
        std::vector<int>& list = transitions[typeid(T)];
        list.clear();
        _listType = nullptr;
        for (const Id id : transitionEnums) {
            list.push_back(static_cast<int>(id));
        }
    }

    /// ChangeState<T>, announced on onTransition.
    template <class T, class Id>
    bool Transition(Id transitionId) {
        if (!ChangeState<T>()) {
            return false;
        }
        onTransition.Raise(static_cast<int>(transitionId), _currentState, _nextState);
        return true;
    }

private:
    ENGINE_DESCRIBED(StateMachine);

    bool ChangeToFoundState(State* state);
    /// Returns what the new state's In returned.
    bool EnterNextState();
    /// Looks up the list of a class in the map, remembers the pair, and returns the list, or null when it has none.
    [[gnu::noinline]] const std::vector<int>* FindList(const std::type_info& type);

    std::map<std::type_index, std::vector<int>> transitions;
    // The class of the state whose list was found last, and that list (null if it has none). Comparing the class's
    // type_info by address spares the name comparisons of the map for the step after step in one state; a different
    // address looks in the map again. Filling a list forgets the pair.
    const std::type_info* _listType = nullptr;
    const std::vector<int>* _list = nullptr;
    engine::Ref<State> _currentState;
    engine::Ref<State> _nextState;
    engine::Ref<State> _lastState;
    engine::Ref<State> mb_startState;
    bool mb_ManualMode = false;
    bool mb_AutoStartStateMachine = true;
    bool mb_Debug = false;
    bool mb_DebugStateChanges = false;
    bool mb_EnableStateChange = true;
    std::uint32_t mu32_AvailableAction = ~std::uint32_t{0};
    std::string m_CurrentStateName;
    bool _enableUpdate = false;
    bool _isStarting = false;
    bool _pauseUpdate = false;
    float _deltaTime = 0.0f;
};

/// A change from one class of state to another, with its condition, for owners that keep their own table.
struct Transition {
    struct Context {
        engine::Ref<StateMachine> Statemachine;
        engine::Ref<State> Origin;
    };
    using Validate = std::function<bool(const Context&)>;

    bool IsValid(const Context& context) const { return validate(context); }

    std::type_index OriginState;
    std::type_index DestinationState;
    Validate validate;
};

}  // namespace utils
