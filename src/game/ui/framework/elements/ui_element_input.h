#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/core/lifetime/member_key.h"
#include "engine/core/lifetime/ref.h"
#include "engine/core/lifetime/subscriptions.h"
#include "game/ui/framework/elements/ui_input.h"

namespace game {

class UIElement;

/// Hands the interface's input events, of every device, to an element's receivers while the element is focused.
///
///     Input().AddEventReceiver(UIInputType::BACK, this, &MyVariables::HandleBackInput);
class UIElementInput : public engine::Trackable {
public:
    /// Every receiver of a type is called, whatever the others return.
    using EventReceiver = std::function<bool(UIElement* element, Device device, UIInputType type, UIInputState state)>;

    explicit UIElementInput(UIElement& element);

    /// Takes a method or a lambda. An object holds one receiver for each type: a second one is ignored.
    template <class T, class Function>
    void AddEventReceiver(UIInputType input, T* target, Function function) {
        Add(input, {engine::LifetimeOf(target), KeyOf(function), MakeReceiver(target, std::move(function))});
    }

    /// A receiver that belongs to no object, and is never refused.
    void AddEventReceiver(UIInputType input, EventReceiver receiver) {
        Add(input, {engine::Lifetime::Endless(), {}, std::move(receiver)});
    }

    template <class T, class Method>
    void RemoveEventReceiver(UIInputType input, T* target, Method method) {
        Remove(input, engine::LifetimeOf(target), KeyOf(method));
    }

    template <class T, class Function>
    static EventReceiver MakeReceiver(T* target, Function function) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            return std::bind_front(function, target);
        } else {
            return function;
        }
    }

    void Suspend();
    /// Brings back every receiver that was added and not removed.
    void Resume();
    bool Suspended() const { return _suspended; }
    /// Until they are added again, or a suspension ends.
    void ClearEventReceivers() { _eventReceiver.clear(); }
    /// For good.
    void Destroy();

    /// Keeps the menu controller from suspending and resuming this input around popups.
    bool FullManualSuspension = false;

private:
    struct Receiver {
        engine::Lifetime target;
        engine::MemberKey method;
        EventReceiver call;
    };
    using Table = std::map<UIInputType, std::vector<Receiver>>;

    template <class Function>
    static engine::MemberKey KeyOf(const Function& function) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            return engine::MemberKey(function);
        } else {
            return {};
        }
    }

    void Add(UIInputType input, const Receiver& receiver);
    void Remove(UIInputType input, const engine::Lifetime& target, const engine::MemberKey& method);
    void HandleInputEvent(UIInputType input, Device device, UIInputState state);

    engine::Ref<UIElement> _element;
    Table _cacheReceiver;
    Table _eventReceiver;
    bool _suspended = false;
    /// The handlers that Destroy ends.
    engine::Subscriptions _subscriptions;
};

}  // namespace game
