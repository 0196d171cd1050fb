#include "utils/fsm/state_machine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/data/registry.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"

namespace utils {
namespace {

using Trace = std::vector<std::string>;

/// Notes each hook as it is called, and asks for a change from In or Execute when told to.
class RecordingState : public State {
public:
    bool In() override {
        Note("in");
        return (requestOnIn != nullptr && SM()->ChangeState(requestOnIn)) || executesAtOnce;
    }
    bool Execute() override {
        Note("execute");
        return requestOnExecute != nullptr && SM()->ChangeState(std::exchange(requestOnExecute, nullptr));
    }
    void Out() override { Note(SM()->GetCurrentState() == this ? "out" : "out, gone"); }
    void ResetState() override {
        Note("reset");
        State::ResetState();
    }

    Trace* trace = nullptr;
    bool executesAtOnce = false;
    State* requestOnIn = nullptr;
    State* requestOnExecute = nullptr;

protected:
    virtual std::string Letter() const = 0;

private:
    ENGINE_DESCRIBED(RecordingState);

    void Note(const std::string& hook) { trace->push_back(Letter() + " " + hook); }
};

class StateA : public RecordingState {
    ENGINE_DESCRIBED(StateA);
    std::string Letter() const override { return "A"; }
};

class StateB : public RecordingState {
    ENGINE_DESCRIBED(StateB);
    std::string Letter() const override { return "B"; }
};

/// Kept on no node of these tests, and with no list of its own though its base has one.
class StateOfA : public StateA {
    ENGINE_DESCRIBED(StateOfA);
};

/// Stepped by the test alone, from A.
class RecordingMachine : public StateMachine {
public:
    void OnCreate() override {
        SetManualMode(true);
        SetAutoStart(false);
        SetStartState<StateA>();
        StateMachine::OnCreate();
    }
    bool GoToB(int id) { return Transition<StateB>(id); }
    void ListForA(std::initializer_list<int> ids) { SetTransitions<StateA>(ids); }

    /// The ids tried since the last look, and those whose condition holds.
    std::vector<int> tried;
    std::vector<int> holding;

private:
    ENGINE_DESCRIBED(RecordingMachine);

    void CreateTransitions() override { ListForA({3, 1, 2}); }
    bool CheckAndExecuteTransition(int transitionId) override {
        tried.push_back(transitionId);
        return std::ranges::find(holding, transitionId) != holding.end();
    }
};

ENGINE_TYPE(RecordingState, State) {}
ENGINE_TYPE(StateA, RecordingState) {}
ENGINE_TYPE(StateB, RecordingState) {}
ENGINE_TYPE(StateOfA, StateA) {}
ENGINE_TYPE(RecordingMachine, StateMachine) {}

class StateMachines : public EngineTest {
protected:
    StateMachines() {
        engine::Node* node = engine::CreateNode("Machine");
        a = node->AddComponent<StateA>();
        b = node->AddComponent<StateB>();
        a->trace = b->trace = &trace;
        machine = node->AddComponent<RecordingMachine>();
    }

    /// A setting of the machine's node, as its scene would give it.
    template <class T>
    void Set(std::string_view field, T value) {
        engine::Reflected::Of(*machine).FindField(field).Set(value);
    }

    Trace Step() {
        machine->Execute(0.1f);
        return std::exchange(trace, {});
    }

    Trace trace;
    StateA* a = nullptr;
    StateB* b = nullptr;
    RecordingMachine* machine = nullptr;
};

TEST_F(StateMachines, AStepCarriesOutEveryChangeThatTheHooksOfTheStatesItEntersLeaveBehind) {
    EXPECT_FALSE(machine->IsStarted());
    machine->StartStateMachine();
    EXPECT_TRUE(machine->IsStarted());
    EXPECT_TRUE(trace.empty());
    // In said no: the first Execute waits for the next step.
    EXPECT_EQ(Step(), (Trace{"A reset", "A in"}));
    EXPECT_EQ(Step(), (Trace{"A execute"}));

    // Asking for the state that runs enters it again.
    machine->ChangeState(a);
    EXPECT_EQ(Step(), (Trace{"A out", "A reset", "A in"}));
    EXPECT_EQ(machine->GetLastState(), a);

    // Of two requests before a step only the later counts; an In that says yes is executed in the same step.
    b->executesAtOnce = true;
    machine->ChangeState<StateB>();
    machine->ChangeState<StateA>();
    machine->ChangeState<StateB>();
    EXPECT_EQ(Step(), (Trace{"A out", "B reset", "B in", "B execute"}));

    // A request made in In skips that state's Execute; one made in Execute is carried out in the same step.
    a->requestOnIn = b;
    b->requestOnExecute = a;
    machine->ChangeState(a);
    EXPECT_EQ(Step(), (Trace{"B out", "A reset", "A in", "A out", "B reset", "B in", "B execute", "B out", "A reset",
                             "A in", "A out", "B reset", "B in", "B execute"}));
    a->requestOnIn = nullptr;

    // The event goes out for an accepted transition, before the change, with the state that is being left.
    std::vector<std::string> announced;
    machine->onTransition.Add(machine, [&](int id, State* from, State* to) {
        announced.push_back(std::to_string(id) + (from == b ? " from B" : " from ?") + (to == b ? " to B" : " to ?"));
    });
    EXPECT_TRUE(machine->GoToB(7));
    EXPECT_EQ(announced, (std::vector<std::string>{"7 from B to B"}));
    EXPECT_EQ(machine->GetCurrentState(), b);
    machine->ChangeState(a);
    EXPECT_EQ(announced.size(), 1u);

    // Reset leaves the state at once and again when the next step enters the start state.
    machine->Reset();
    EXPECT_EQ(std::exchange(trace, {}), (Trace{"B out"}));
    EXPECT_EQ(Step(), (Trace{"B out", "A reset", "A in"}));

    // Stopping leaves the state after the machine has let go of it.
    machine->StopStateMachine();
    EXPECT_EQ(std::exchange(trace, {}), (Trace{"A out, gone"}));
    EXPECT_FALSE(machine->IsStarted());
    EXPECT_EQ(machine->GetCurrentState(), nullptr);
    EXPECT_EQ(machine->GetLastState(), nullptr);
    EXPECT_TRUE(Step().empty());
}

TEST_F(StateMachines, TransitionsAreTriedInTheirOrderUntilOneHolds) {
    machine->StartStateMachine();
    Step();
    const auto tried = [&] { return std::exchange(machine->tried, {}); };

    // The list of the running state's class, in the order it was given, stopping at the first that holds.
    EXPECT_FALSE(machine->ExecuteTransitions());
    EXPECT_EQ(tried(), (std::vector<int>{3, 1, 2}));
    machine->holding = {1, 2};
    EXPECT_TRUE(machine->ExecuteTransitions());
    EXPECT_EQ(tried(), (std::vector<int>{3, 1}));

    // A new list for the class is the one tried from then on.
    machine->ListForA({2});
    EXPECT_TRUE(machine->ExecuteTransitions());
    EXPECT_EQ(tried(), (std::vector<int>{2}));

    // A class without a list tries nothing, and its list is not taken for another class's.
    machine->ChangeState(b);
    Step();
    EXPECT_FALSE(machine->ExecuteTransitions());
    EXPECT_TRUE(tried().empty());
    machine->ChangeState(a);
    Step();
    EXPECT_TRUE(machine->ExecuteTransitions());
    EXPECT_EQ(tried(), (std::vector<int>{2}));

    // The bit trial tries the ids of the set bits, the lowest first, up to the highest bit.
    machine->holding = {};
    constexpr std::uint32_t kHighest = std::uint32_t{1} << 31;
    EXPECT_FALSE(machine->ExecuteTransitions(0b1010'0101u | kHighest));
    EXPECT_EQ(tried(), (std::vector<int>{1, 4, 32, 128, static_cast<int>(kHighest)}));
    machine->holding = {4, 32};
    EXPECT_TRUE(machine->ExecuteTransitions(0b1010'0101u));
    EXPECT_EQ(tried(), (std::vector<int>{1, 4}));
    EXPECT_FALSE(machine->ExecuteTransitions(0));
    EXPECT_TRUE(tried().empty());
}

TEST_F(StateMachines, TheSettingsOfTheNodeRefuseChangesAndMaskTheBitTrial) {
    Set("mb_EnableStateChange", false);
    Set("mu32_AvailableAction", std::uint32_t{0b0110});
    machine->StartStateMachine();
    // The start state is entered all the same, but no change is taken after it.
    EXPECT_EQ(Step(), (Trace{"A reset", "A in"}));
    EXPECT_FALSE(machine->ChangeState(b));
    EXPECT_FALSE(machine->ChangeState<StateB>());
    EXPECT_FALSE(machine->GoToB(1));
    EXPECT_EQ(machine->GetNextState(), nullptr);
    EXPECT_EQ(Step(), (Trace{"A execute"}));

    EXPECT_FALSE(machine->ExecuteTransitions(0b1111u));
    EXPECT_EQ(machine->tried, (std::vector<int>{2, 4}));
}

TEST_F(StateMachines, AStateThatIsNotOnTheNodeIsWarnedOfAndChangesNothing) {
    std::vector<std::string> warnings;
    const engine::LogSink sink([&](const engine::LogEntry& entry) { warnings.emplace_back(entry.text); },
                               engine::LogLevel::Warning);
    // The machine's own start state is not on this node: it starts, and then idles.
    engine::Node* bare = engine::CreateNode("Bare");
    auto* idle = bare->AddComponent<RecordingMachine>();
    EXPECT_EQ(warnings, (std::vector<std::string>{"StateMachine Bare Has no start state!"}));
    idle->StartStateMachine();
    idle->Execute(0.1f);
    EXPECT_TRUE(idle->IsStarted());
    EXPECT_EQ(idle->GetCurrentState(), nullptr);

    machine->StartStateMachine();
    Step();
    warnings.clear();
    EXPECT_FALSE(machine->ChangeState<StateOfA>());
    EXPECT_EQ(warnings, (std::vector<std::string>{"Trying to changed to a non existent state"}));
    EXPECT_EQ(Step(), (Trace{"A execute"}));
    EXPECT_EQ(machine->GetCurrentState(), a);

    // A paused machine takes no step until it is let go.
    machine->ChangeState(b);
    machine->PauseUpdate(true);
    EXPECT_TRUE(Step().empty());
    machine->PauseUpdate(false);
    EXPECT_EQ(Step(), (Trace{"A out", "B reset", "B in"}));
}

TEST_F(StateMachines, AStateDerivedFromAnotherDoesNotTryItsBasesList) {
    engine::Node* node = engine::CreateNode("Derived");
    auto* derived = node->AddComponent<StateOfA>();
    derived->trace = &trace;
    auto* other = node->AddComponent<RecordingMachine>();
    other->SetStartState(derived);
    other->StartStateMachine();
    other->Execute(0.1f);
    ASSERT_EQ(other->GetCurrentState(), derived);
    EXPECT_FALSE(other->ExecuteTransitions());
    EXPECT_TRUE(other->tried.empty());
}

}  // namespace
}  // namespace utils
