#pragma once

#include <string>

#include "engine/scene/component.h"
#include "utils/containers/flags.h"

namespace utils {

class StateMachine;

/// One state of a StateMachine: a component on the machine's own node.
class State : public engine::Component {
public:
    /// Called on entry. True asks the machine to run Execute in the same step.
    virtual bool In() { return false; }
    /// Called once per step. Returns whether a change was requested; the machine does not act on it.
    virtual bool Execute() { return true; }
    virtual void Out() {}
    /// Called on every entry, just before In.
    virtual void ResetState() { mo_stateFlags.ClearAllFlags(); }

    /// The class's name with its namespace.
    const std::string& GetStateName() const;
    /// Asked by a state in each of its steps: the machine found the first time is read in place after that.
    StateMachine* SM() const {
        StateMachine* machine = _SM.Get();
        return machine != nullptr ? machine : FindSM();
    }
    StateMachine* GetSM() const { return SM(); }

protected:
    Flags mo_stateFlags;

private:
    ENGINE_DESCRIBED(State);

    /// Looks for the machine on the node, and keeps it.
    StateMachine* FindSM() const;

    mutable engine::Ref<StateMachine> _SM;
    /// Spelled out from the type's mangled name when first asked for: a machine asks at every change of state.
    mutable std::string _stateName;
};

}  // namespace utils
