/*
 * Turns a context's enter, run and leave steps into three virtual calls. The constructor adds one
 * component and fills its callbacks, and the component calls each of them before the base class's
 * own step.
 */
#include "game/debug/menu/simple_context.h"

namespace game {
namespace {

constexpr framework::ActionTaskCount kCallbackTasks{0, 0, 1, 1, 0, 0};

}  // namespace

SimpleContext::CallbackComponent::CallbackComponent()
    : GFContextComponent(kCallbackTasks, framework::GFContextRunScope::eRunWhenActive) {}

framework::GFAsyncTaskPtr SimpleContext::CallbackComponent::Enter(std::uint32_t aActionTaskUid) {
    // Calling an empty std::function throws std::bad_function_call, so a component without
    // callbacks just takes the base step.
    if (_onEnter) {
        _onEnter();
    }
    return GFContextComponent::Enter(aActionTaskUid);
}

framework::GFAsyncTaskPtr SimpleContext::CallbackComponent::Leave(std::uint32_t aActionTaskUid) {
    if (_onLeave) {
        _onLeave();
    }
    return GFContextComponent::Leave(aActionTaskUid);
}

void SimpleContext::CallbackComponent::Run(float aDeltaTime) {
    if (_onRun) {
        _onRun(aDeltaTime);
    }
    GFContextComponent::Run(aDeltaTime);
}

SimpleContext::SimpleContext(framework::GFAsyncTaskMgr& aAsyncTaskMgr) : GFContext(aAsyncTaskMgr) {
    auto& component = AddContextComponent<CallbackComponent>();
    // The virtual call is resolved when the lambda runs, so a subclass's override is reached
    // although its part of the object is not yet built here. The captured `this` ties the
    // component to this context's lifetime.
    component._onEnter = [this] { OnEnter(); };
    component._onRun = [this](float deltaTime) { OnRun(deltaTime); };
    component._onLeave = [this] { OnLeave(); };
}

}  // namespace game
