#pragma once

#include "engine/core/lifetime/event.h"
#include "engine/core/lifetime/routine.h"
#include "framework/async/task.h"

namespace game {

/// A sequence that goes on after a failed step, and to which each step's callback adds the next.
class TaskChain : public framework::TaskSequence, public engine::Trackable {
public:
    TaskChain() : TaskSequence({}, /*continueOnFail=*/true) {}

    /// Executes the chain now, and then once a frame until it has ended.
    engine::Routine RunToEnd();

protected:
    template <class T, class... Args>
    void Then(Args&&... args) {
        Add(std::make_shared<T>(std::forward<Args>(args)...));
    }
};

}  // namespace game
