#include "engine/core/lifetime/event.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace {

/// Takes the handlers that `picks` chooses out of a list changed in place, and hands back their lambdas, to be let go
/// of once the list is whole again: a lambda may own what ends other handlers of the same event when it goes.
template <class Handlers, class Pick>
std::vector<std::shared_ptr<void>> EraseKeepingLambdas(Handlers& handlers, Pick picks) {
    std::vector<std::shared_ptr<void>> lambdas;
    for (auto& handler : handlers) {
        if (handler.closure && picks(handler)) {
            lambdas.push_back(std::move(handler.closure));
        }
    }
    std::erase_if(handlers, picks);
    return lambdas;
}

}  // namespace

void EventBase::RemoveAll(const Trackable* owner) {
    if (!_handlers || owner == nullptr) {
        return;
    }
    const auto lambdas = EraseKeepingLambdas(
        OwnHandlers(), [owner](const Handler& handler) { return handler.lifetime == owner->GetLifetime(); });
}

int EventBase::Count() const {
    const auto lives = [](const Handler& handler) { return handler.lifetime.IsAlive(); };
    return _handlers ? static_cast<int>(std::ranges::count_if(*_handlers, lives)) : 0;
}

std::vector<std::string> EventBase::HandlerOwnerNames() const {
    std::vector<std::string> names;
    if (_handlers) {
        for (const Handler& handler : *_handlers) {
            if (handler.lifetime.IsAlive()) {
                names.push_back(ClassName(*handler.ownerType));
            }
        }
    }
    return names;
}

EventBase::HandlerId EventBase::Append(Handler handler) {
    // Unique among all events, so that a handler copied into another event is never taken for one added there.
    static std::atomic<HandlerId> lastId = 0;
    handler.id = ++lastId;
    _lastId = handler.id;
    const auto isGone = [](const Handler& kept) { return !kept.lifetime.IsAlive(); };
    HandOverList();
    if (_handlers && _handlers.use_count() == 1) {
        std::vector<Handler>& handlers = OwnHandlers();
        const auto lambdas = EraseKeepingLambdas(handlers, isGone);
        handlers.push_back(std::move(handler));
        return _lastId;
    }
    auto handlers = std::make_shared<std::vector<Handler>>();
    if (_handlers) {
        handlers->reserve(_handlers->size() + 1);
        std::ranges::remove_copy_if(*_handlers, std::back_inserter(*handlers), isGone);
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
    const std::ptrdiff_t at = found - _handlers->begin();
    std::vector<Handler>& handlers = OwnHandlers();
    const std::shared_ptr<void> lambda = std::move(handlers[at].closure);
    handlers.erase(handlers.begin() + at);
}

std::vector<EventBase::Handler>& EventBase::OwnHandlers() {
    // A list that nothing else holds, neither a raise in progress nor a copy of this event, is changed where it is:
    // nobody can see it change. Any other is copied first. Whatever a removed handler's lambda ends as it goes must
    // wait until the list is whole.
    HandOverList();
    if (_handlers.use_count() != 1) {
        _handlers = std::make_shared<std::vector<Handler>>(*_handlers);
    }
    // Every list is made as a changeable vector; only the handle to it is const.
    return const_cast<std::vector<Handler>&>(*_handlers);
}

void EventBase::HandOverListToWalks() const {
    for (Walk* walk = _walks; walk != nullptr; walk = walk->_outer) {
        walk->_kept = _handlers;
        walk->_event = nullptr;
    }
    _walks = nullptr;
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
            std::vector<Handler>& handlers = OwnHandlers();
            const std::shared_ptr<void> lambda = std::move(handlers[i].closure);
            handlers.erase(handlers.begin() + static_cast<std::ptrdiff_t>(i));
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
