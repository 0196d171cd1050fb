#pragma once

// Tracing and leak-hunting aids for diagnostic code: a trace line to the log, and trackers of subscriptions and of
// disposable objects. Only a build that defines DEBUG_DELEGATE or DEBUG_DISPOSABLE records anything in the trackers.

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/lifetime/ref.h"
#include "engine/core/lifetime/trackable.h"
#include "engine/scene/node.h"

namespace game::debug {

/// One line to the log saying in which frame, on which object, in which class and method something happened,
/// coloured by the class of the traced object.
class Trace {
public:
    struct MethodTrace;

    struct ObjectTrace {
        int Index = -1;
        int hash = -1;
        std::string Name;
        std::vector<std::shared_ptr<MethodTrace>> Methods;
        std::chrono::system_clock::time_point AddDate = std::chrono::system_clock::now();
    };

    struct MethodTrace {
        int Index = -1;
        int Hash = -1;
        std::string Name;
        std::vector<std::shared_ptr<MethodTrace>> Children;
        std::shared_ptr<ObjectTrace> ParentObject;
        std::chrono::system_clock::time_point AddDate = std::chrono::system_clock::now();
        std::shared_ptr<MethodTrace> Caller;
    };

    static std::vector<std::shared_ptr<ObjectTrace>>& Tracers();
    static std::vector<std::shared_ptr<MethodTrace>>& Methods();
    static int Count();

    /// The line as it is logged.
    template <class T>
    static std::string Line(engine::Ref<engine::Node> node, const T* tracedObject, std::string_view methodName,
                            std::string_view message) {
        return Line(node, tracedObject != nullptr ? &typeid(*tracedObject) : nullptr, methodName, message);
    }
    /// Null for no traced object.
    static std::string Line(engine::Ref<engine::Node> node, const std::type_info* tracedClass,
                            std::string_view methodName, std::string_view message);

    template <class T>
    static void Log(engine::Ref<engine::Node> node, const T* tracedObject, std::string_view methodName,
                    std::string_view message) {
        Write(Line(node, tracedObject, methodName, message));
    }
    static void Log(std::string_view message) { Write(Line(nullptr, nullptr, {}, message)); }
    template <class T>
    static void NetLog(engine::Ref<engine::Node>, const T*, std::string_view, std::string_view) {}
    template <class T>
    static void AchievementLog(engine::Ref<engine::Node>, const T*, std::string_view, std::string_view) {}

private:
    static void Write(const std::string& line);
    static const std::map<std::type_index, std::string>& ColorMapping();
};

/// Which objects subscribed which named handlers, without keeping the objects alive. The public operations record
/// only in a build that defines DEBUG_DELEGATE.
class DelegateTracker {
public:
    struct Info {
        Info(engine::Trackable* owner, std::string del);
        Info(std::type_index ownerClass, std::string del);

        /// Empty once the owner is gone.
        engine::Ref<engine::Trackable> Owner;
        /// The class of a static handler's owner.
        std::type_index OwnerClass = typeid(void);
        std::string Del;
        std::size_t _hashCode;
    };

    static void Track(engine::Trackable* owner, std::string del);
    static void TrackStatic(std::type_index type, std::string del);
    static void Print(int floor);

    /// What the recording operations add; each is an entry of its own, also for the same owner and name.
    static void Record(Info info);
    static const std::vector<Info>& Delegates();
};

/// Counts objects of the dispose contract as they are made and disposed, by class. Only a build that defines
/// DEBUG_DISPOSABLE counts.
class DisposableTracker {
public:
    class Counter {
    public:
        void Increment() { ++_count; }
        void Decrement() { --_count; }
        std::string ToString() const { return std::to_string(_count); }
        explicit operator int() const { return _count; }

    private:
        int _count = 0;
    };

    template <class T>
    static void Track(const T& disposable) {
        TrackType(typeid(disposable));
    }
    template <class T>
    static void Untrack(const T& disposable) {
        UntrackType(typeid(disposable));
    }
    static void Print() {}
    static void TrackType(std::type_index type);
    static void UntrackType(std::type_index type);
    static Counter& Get(std::type_index type);
};

}  // namespace game::debug
