#pragma once

#include <memory>

#include "engine/animation/animator_state_info.h"
#include "engine/core/data/described.h"
#include "engine/core/lifetime/trackable.h"

namespace engine {

class Animator;

/// Code attached to a state of an animator graph. Subclasses are described types, named in the state's "behaviours";
/// each animator has its own. A state is entered when the fade to it begins and left when the fade from it ends.
class StateBehaviour : public Trackable {
    ENGINE_DESCRIBED(StateBehaviour);

public:
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
};

/// From `{"type": "SomeStateBehaviour", ...fields}`.
std::unique_ptr<StateBehaviour> MakeStateBehaviour(const Json& description);

}  // namespace engine
