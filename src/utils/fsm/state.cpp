#include "utils/fsm/state.h"

#include "engine/core/data/registry.h"
#include "framework/core/class_name.h"
#include "utils/fsm/state_machine.h"

namespace utils {

ENGINE_TYPE(State, engine::Component) {}

const std::string& State::GetStateName() const {
    if (_stateName.empty()) {
        _stateName = framework::FullClassName(typeid(*this));
    }
    return _stateName;
}

StateMachine* State::FindSM() const {
    _SM = GetComponent<StateMachine>();
    return _SM;
}

}  // namespace utils
