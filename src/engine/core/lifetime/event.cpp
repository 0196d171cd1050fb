#include "engine/core/lifetime/event.h"

#include <algorithm>
#include <atomic>

#include "engine/core/log.h"

namespace engine {

void EventBase::RemoveAll(const Trackable* owner) {
    if (!_handlers || owner == nullptr) {
        return;
    }
    auto handlers = std::make_shared<std::vector<Handler>>(*_handlers);
    std::erase_if(*handlers, [owner](const Handler& handler) { return handler.lifetime == owner->GetLifetime(); });
    _handlers = std::move(handlers);
}

int EventBase::Count() const {
    const auto lives = [](const Handler& handler) { return handler.lifetime.IsAlive(); };
    return _handlers ? static_cast<int>(std::ranges::count_if(*_handlers, lives)) : 0;
}

EventBase::HandlerId EventBase::Append(Handler handler) {
    // Unique among all events, so that a handler copied into another event is never taken for one added there.
    static std::atomic<HandlerId> lastId = 0;
    handler.id = ++lastId;
    _lastId = handler.id;
    auto handlers = std::make_shared<std::vector<Handler>>();
    if (_handlers) {
        handlers->reserve(_handlers->size() + 1);
        std::ranges::copy_if(*_handlers, std::back_inserter(*handlers),
                             [](const Handler& kept) { return kept.lifetime.IsAlive(); });
    }
    handlers->push_back(std::move(handler));
    _handlers = std::move(handlers);
    return _lastId;
}

void EventBase::RemoveHandler(HandlerId id) {
    if (!_handlers) {
        return;
    }
    const auto found = std::ranges::find(*_handlers, id, &Handler::id);
    if (found == _handlers->end()) {
        return;
    }
    auto handlers = std::make_shared<std::vector<Handler>>(*_handlers);
    handlers->erase(handlers->begin() + (found - _handlers->begin()));
    _handlers = std::move(handlers);
}

std::weak_ptr<EventBase* const> EventBase::Anchor() {
    if (!_anchor) {
        _anchor = std::make_shared<EventBase* const>(this);
    }
    return _anchor;
}

void EventBase::RemoveLast(const Lifetime& lifetime, const MemberKey& method) {
    for (size_t i = _handlers ? _handlers->size() : 0; i-- > 0;) {
        if ((*_handlers)[i].lifetime == lifetime && (*_handlers)[i].method == method) {
            auto handlers = std::make_shared<std::vector<Handler>>(*_handlers);
            handlers->erase(handlers->begin() + static_cast<std::ptrdiff_t>(i));
            _handlers = std::move(handlers);
            return;
        }
    }
}

bool EventBase::Holds(const Lifetime& lifetime, const MemberKey& method) const {
    return _handlers && std::ranges::any_of(*_handlers, [&](const Handler& handler) {
               return handler.lifetime == lifetime && handler.method == method;
           });
}

void EventBase::ReportException(const Handler& handler) {
    LogCurrentException(*handler.ownerType, "An event handler");
}

}  // namespace engine
