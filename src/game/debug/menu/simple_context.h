#pragma once

#include <functional>

#include "framework/context/gf_context.h"
#include "framework/context/gf_context_component.h"

namespace game {

/// A context made of one component that calls back on enter, on every frame while active, and on leave. A subclass
/// overrides the three.
class SimpleContext : public framework::GFContext {
public:
    /// Runs while its context is entering, entered or leaving.
    class CallbackComponent : public framework::GFContextComponent {
    public:
        CallbackComponent();

        std::string GetContextDescription() const override { return {}; }

        std::function<void()> _onEnter;
        std::function<void(float)> _onRun;
        std::function<void()> _onLeave;

    protected:
        framework::GFAsyncTaskPtr Enter(std::uint32_t aActionTaskUid) override;
        framework::GFAsyncTaskPtr Leave(std::uint32_t aActionTaskUid) override;
        void Run(float aDeltaTime) override;
    };

    explicit SimpleContext(framework::GFAsyncTaskMgr& aAsyncTaskMgr);

    virtual void OnEnter() {}
    virtual void OnRun(float /*deltaTime*/) {}
    virtual void OnLeave() {}
};

}  // namespace game
