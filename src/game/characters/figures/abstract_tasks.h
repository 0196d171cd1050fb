#pragma once

#include "engine/behaviour/behaviour_task.h"
#include "engine/core/lifetime/ref.h"

namespace engine {
class Node;
}  // namespace engine

namespace game {

class BallGameModel;
class Character;
class Fielder;

// The bases of the tasks of the figures' trees, beside the trees' base (PlayerBT). A subclass that overrides OnAwake
// calls its base's. The fielder's two find their fielder in fielding/trees/abstract_fielder_tasks.cpp, and read the
// match that he plays in.

/// An action that hears of its tree's reset.
class AbstractAction : public engine::ActionTask {
public:
    virtual void Reset() {}
    /// The figure has been given a new model.
    virtual void OnModelChange(engine::Node& /*newModel*/) {}
};

class AbstractCharacterAction : public AbstractAction {
public:
    void OnAwake() override;

protected:
    engine::Ref<Character> _character;
};

class AbstractFielderAction : public AbstractAction {
public:
    void OnAwake() override;

protected:
    /// His match.
    BallGameModel& Match() const;

    engine::Ref<Fielder> _fielder;
};

class AbstractFielderConditional : public engine::ConditionalTask {
public:
    void OnAwake() override;

protected:
    /// His match.
    BallGameModel& Match() const;

    engine::Ref<Fielder> _fielder;
};

inline engine::TaskStatus SuccessIf(bool condition) {
    return condition ? engine::TaskStatus::Success : engine::TaskStatus::Failure;
}

}  // namespace game
