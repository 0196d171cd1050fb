#pragma once

#include <memory>
#include <vector>

#include "engine/core/lifetime/event.h"

namespace engine {

/// Handlers that end together: at Clear, or when this object goes. A class keeps one as a member and adds its
/// handlers through it, so that no handler outlives the object, or the part of it, that the handler reads. Ending
/// takes each handler out of its event at once, as Remove would, and passes over an event that is already gone.
/// Handlers keep their place in the event's order, the same as with a plain Add.
class Subscriptions {
public:
    Subscriptions() = default;
    /// A copy is another object, and listens to nothing yet.
    Subscriptions(const Subscriptions&) {}
    Subscriptions& operator=(const Subscriptions&) { return *this; }
    ~Subscriptions() { Clear(); }

    /// `handler` is a member function of `object`, or a lambda that `object` owns.
    template <class... Args, class T, class Handler>
    void Add(Event<Args...>& event, T* object, Handler handler) {
        const EventBase::HandlerId id = event.Add(object, std::move(handler));
        _handlers.push_back({event.Anchor(), id});
    }

    /// Ends every handler added since the last Clear.
    void Clear() {
        std::vector<Added> ending;
        ending.swap(_handlers);
        for (const Added& added : ending) {
            if (const auto event = added.event.lock()) {
                (*event)->RemoveHandler(added.id);
            }
        }
    }

    /// Ends this object's handlers of one event only, as a handler that is called once ends itself.
    void End(EventBase& event) {
        const EventBase* const target = &event;
        std::erase_if(_handlers, [target](const Added& added) {
            const auto anchor = added.event.lock();
            if (!anchor) {
                return true;
            }
            if (*anchor != target) {
                return false;
            }
            (*anchor)->RemoveHandler(added.id);
            return true;
        });
    }

    bool IsEmpty() const { return _handlers.empty(); }

    /// Whether one of this object's handlers still listens to `event`.
    bool Holds(const EventBase& event) const {
        for (const Added& added : _handlers) {
            if (const auto anchor = added.event.lock(); anchor && *anchor == &event) {
                return true;
            }
        }
        return false;
    }

private:
    struct Added {
        std::weak_ptr<EventBase* const> event;
        EventBase::HandlerId id = 0;
    };

    std::vector<Added> _handlers;
};

}  // namespace engine
