#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/lifetime/member_key.h"
#include "engine/core/lifetime/trackable.h"

namespace engine {

/// The part of Event that does not depend on its arguments.
class EventBase {
public:
    /// Names one added handler within its event; never 0.
    using HandlerId = uint64_t;

    EventBase() = default;
    /// A copy has the same handlers, but the subscriptions made on the original stay with the original.
    EventBase(const EventBase& other) : _handlers(other._handlers), _lastId(other._lastId) {}
    EventBase& operator=(const EventBase& other) {
        HandOverList();
        _handlers = other._handlers;
        _lastId = other._lastId;
        return *this;
    }
    ~EventBase() { HandOverList(); }

    /// Removes every handler of this object, lambdas too.
    void RemoveAll(const Trackable* owner);
    void Clear() {
        HandOverList();
        _handlers.reset();
    }
    /// The handlers whose object still lives.
    int Count() const;
    bool IsEmpty() const { return Count() == 0; }
    /// The class of each handler's object whose object still lives, in the order of adding; for diagnostics.
    std::vector<std::string> HandlerOwnerNames() const;
    /// Removes the one handler that Add returned this id for, if it is still there.
    void RemoveHandler(HandlerId id);
    /// Reads as expired once this event is gone, for whoever ends a handler later.
    std::weak_ptr<EventBase* const> Anchor();

protected:
    struct Handler {
        Lifetime lifetime;
        const std::type_info* ownerType = nullptr;
        void* object = nullptr;
        MemberKey method;
        MemberKey thunk;
        std::shared_ptr<void> closure;
        HandlerId id = 0;
    };
    using Snapshot = std::shared_ptr<const std::vector<Handler>>;

    /// A raise in progress. It walks the list that the event held when it began, and holds none of its own until the
    /// event is about to change or let go of that list: the event then hands the list to every walk of it, so that
    /// each raise goes on with the handlers it began with, as it would with a copy of the list taken at the start.
    /// Raises of one event nest, the innermost first.
    class Walk {
    public:
        explicit Walk(const EventBase& event) : _event(&event), _outer(event._walks) { event._walks = this; }
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;
        ~Walk() {
            if (_event != nullptr) {
                _event->_walks = _outer;
            }
        }

    private:
        friend class EventBase;

        /// Null once the event has handed its list over.
        const EventBase* _event;
        Walk* _outer;
        Snapshot _kept;
    };

    /// Comes before every change of `_handlers`, whether in place or by another list.
    void HandOverList() const {
        if (_walks != nullptr) {
            HandOverListToWalks();
        }
    }

    HandlerId Append(Handler handler);
    /// The list, to be changed; there must be one.
    std::vector<Handler>& OwnHandlers();
    void RemoveLast(const Lifetime& lifetime, const MemberKey& method);
    bool Holds(const Lifetime& lifetime, const MemberKey& method) const;
    static void ReportException(const Handler& handler);

    /// Never changed in place while anything else holds it, nor while a raise walks it, so a raise in progress keeps
    /// its own list.
    Snapshot _handlers;

private:
    void HandOverListToWalks() const;

    HandlerId _lastId = 0;
    /// The innermost raise in progress that has not been handed the list; never copied.
    mutable Walk* _walks = nullptr;
    /// Made on the first call of Anchor; never copied.
    std::shared_ptr<EventBase* const> _anchor;
};

/// A list of handlers. A raise walks a snapshot in order and skips handlers whose object is gone; an exception in one
/// handler is logged and the rest still run. A copy of an event has the same handlers.
template <class... Args>
class Event : public EventBase {
public:
    /// The same pair may be added twice, and is then called twice. Each Add returns the id of its handler.
    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    HandlerId Add(T* object, Method method) {
        const Thunk thunk = [](const Handler& handler, Args&... args) {
            (static_cast<T*>(handler.object)->*handler.method.template As<Method>())(args...);
        };
        return Append({LifetimeOf(object), &typeid(T), const_cast<std::remove_const_t<T>*>(object), MemberKey(method),
                       MemberKey(thunk), nullptr});
    }

    /// Adds a lambda that is called for as long as `owner` lives. Only RemoveAll, RemoveHandler and Clear remove it.
    template <class T, class Function>
        requires(!std::is_member_function_pointer_v<Function>)
    HandlerId Add(T* owner, Function function) {
        const Thunk thunk = [](const Handler& handler, Args&... args) {
            (*static_cast<Function*>(handler.closure.get()))(args...);
        };
        return Append({LifetimeOf(owner),
                       &typeid(T),
                       nullptr,
                       {},
                       MemberKey(thunk),
                       std::make_shared<Function>(std::move(function))});
    }

    /// Adds a free or static function.
    HandlerId Add(void (*function)(Args...)) {
        const Thunk thunk = [](const Handler& handler, Args&... args) {
            handler.method.template As<void (*)(Args...)>()(args...);
        };
        return Append({Lifetime::Endless(), &typeid(Event), nullptr, MemberKey(function), MemberKey(thunk), nullptr});
    }

    /// Removes the last handler added with this pair, if there is one.
    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Remove(T* object, Method method) {
        RemoveLast(LifetimeOf(object), MemberKey(method));
    }

    void Remove(void (*function)(Args...)) { RemoveLast(Lifetime::Endless(), MemberKey(function)); }

    template <class T, class Method>
    bool Contains(T* object, Method method) const {
        return Holds(LifetimeOf(object), MemberKey(method));
    }

    /// A handler may destroy the event itself.
    void Raise(Args... args) const {
        const std::vector<Handler>* handlers = _handlers.get();
        if (handlers == nullptr) {
            return;
        }
        // The list stays as it is, or is handed to the walk, until the walk ends: no copy of it is taken here.
        const Walk walk(*this);
        for (const Handler& handler : *handlers) {
            if (!handler.lifetime.IsAlive()) {
                continue;
            }
            try {
                handler.thunk.template As<Thunk>()(handler, args...);
            } catch (...) {
                ReportException(handler);
            }
        }
    }

private:
    using Thunk = void (*)(const Handler&, Args&...);
};

/// Makes a callback, fit for a std::function, that does nothing once `owner` is gone. Takes a method or a lambda.
template <class T, class Function>
auto Bind(T* owner, Function function) {
    return [owner, lifetime = LifetimeOf(owner), function = std::move(function)](auto&&... args) {
        if (!lifetime.IsAlive()) {
            return;
        }
        if constexpr (std::is_member_function_pointer_v<Function>) {
            (owner->*function)(std::forward<decltype(args)>(args)...);
        } else {
            static_cast<void>(owner);
            function(std::forward<decltype(args)>(args)...);
        }
    };
}

}  // namespace engine
