#pragma once

#include <memory>
#include <type_traits>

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

    /// False when the class leaves `OnStateUpdate` as it is here, so that nobody need call it.
    bool TakesUpdates() const { return _takesUpdates; }

    /// Called by whatever creates a behaviour of class T.
    template <class T>
    void AdoptClass() {
        // An override that cannot be named from here is private or protected, and is still an override.
        _takesUpdates = !requires { requires std::is_same_v<decltype(&T::OnStateUpdate), UpdateHook>; };
    }

private:
    using UpdateHook = void (StateBehaviour::*)(Animator&, const AnimatorStateInfo&, int);

    bool _takesUpdates = true;
};

/// From `{"type": "SomeStateBehaviour", ...fields}`.
std::unique_ptr<StateBehaviour> MakeStateBehaviour(const Json& description);

}  // namespace engine
