#pragma once

#include "framework/async/task.h"
#include "framework/context/gf_context_component.h"

namespace game {

/// Makes its context wait half a second as it is entered.
class DelayComponent : public framework::GFContextComponent {
public:
    static constexpr float TIME_BEFORE_START_TO_LOAD = 0.5f;

    DelayComponent() : GFContextComponent({0, 0, 1, 1, 0, 0}, framework::GFContextRunScope::eRunWhenEntered) {}

protected:
    framework::GFAsyncTaskPtr Enter(std::uint32_t actionTask) override;
    framework::GFAsyncTaskPtr Leave(std::uint32_t actionTask) override;

private:
    framework::GFAsyncTaskPtr _delay;
};

class NeverEndingTask : public framework::Task {
protected:
    Status DoExecute(float /*deltaTime*/) override { return Status::Running; }
};

/// Frees the assets that nobody uses, so many times over.
class InvokeGCTask : public framework::Task {
public:
    explicit InvokeGCTask(int count) : invokeCount(count) {}

protected:
    void DoStart() override;

private:
    int invokeCount;
};

}  // namespace game
