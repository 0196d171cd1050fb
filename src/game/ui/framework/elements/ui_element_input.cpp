/*
 * Keeps two tables of receivers: a live one that events are delivered from, and a cache that
 * outlasts a suspension. Events arrive through the shared listener's OnInputEvent. Suspend empties
 * only the live table, and Resume fills it again from the cache. After Destroy, nothing can be
 * added or resumed.
 */
#include "game/ui/framework/elements/ui_element_input.h"

#include <algorithm>

#include "game/ui/framework/elements/ui_element.h"
#include "game/ui/framework/elements/ui_input_listener.h"

namespace game {

UIElementInput::UIElementInput(UIElement& element) : _element(&element) {
    _subscriptions.Add(UIInputListener::Instance().OnInputEvent, this, &UIElementInput::HandleInputEvent);
}

void UIElementInput::Add(UIInputType input, const Receiver& receiver) {
    const auto appendIfNew = [&receiver](std::vector<Receiver>& list) {
        const bool isNew = receiver.target == engine::Lifetime::Endless() ||
                           std::ranges::find(list, receiver.target, &Receiver::target) == list.end();
        if (isNew) {
            list.push_back(receiver);
        }
        return isNew;
    };
    // While suspended, a receiver goes only into the cache and becomes live at Resume. After a
    // plain clear, the live table takes an object's receiver again, while the cache, which still
    // holds that object, refuses the duplicate.
    if (_element && (_suspended || appendIfNew(_eventReceiver[input]))) {
        appendIfNew(_cacheReceiver[input]);
    }
}

void UIElementInput::Remove(UIInputType input, const engine::Lifetime& target, const engine::MemberKey& method) {
    // Both tables, or the next Resume would bring the receiver back.
    for (Table* table : {&_eventReceiver, &_cacheReceiver}) {
        std::erase_if((*table)[input],
                      [&](const Receiver& one) { return one.target == target && one.method == method; });
    }
}

void UIElementInput::Suspend() {
    ClearEventReceivers();
    _suspended = true;
}

void UIElementInput::Resume() {
    if (_suspended && _element) {
        _suspended = false;
        _eventReceiver = _cacheReceiver;
    }
}

void UIElementInput::Destroy() {
    _element = nullptr;
    _cacheReceiver.clear();
    _eventReceiver.clear();
    _subscriptions.Clear();
}

void UIElementInput::HandleInputEvent(UIInputType input, Device device, UIInputState state) {
    const engine::Ref<UIElement> element = _element;
    const auto found = _eventReceiver.find(input);
    if (!element || !element->focused() || found == _eventReceiver.end()) {
        return;
    }
    // A copy, as a receiver may add or remove receivers while the loop runs.
    for (const Receiver& receiver : std::vector(found->second)) {
        if (element && receiver.target.IsAlive()) {
            receiver.call(element, device, input, state);
        }
    }
}

}  // namespace game
