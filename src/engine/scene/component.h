#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/data/described.h"
#include "engine/core/lifetime/ref.h"
#include "engine/core/lifetime/routine.h"
#include "engine/scene/node.h"

namespace engine {

/// A piece of behaviour or data on a node. Only hooks that a class overrides cost anything.
///
/// A class may declare a public `static constexpr int kDefaultOrder` to run its hooks before (negative) or after the
/// others; content can set "order" on one component.
class Component : public Trackable {
public:
    static constexpr int kDefaultOrder = 0;

    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// Not yet valid in the constructor.
    Node& GetNode() const { return *_node; }
    /// Null in the constructor, before the component has joined its node.
    Node* NodeOrNull() const { return _node; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, and on a node that is active in the hierarchy.
    bool IsActiveAndEnabled() const { return _enabled && _node->IsActiveInHierarchy(); }
    int Order() const { return _order; }
    void SetOrder(int order);
    /// The number of the component's exact class, by which searches remember what the class is; 0 before
    /// AdoptClass.
    detail::ClassNumber ClassNumber() const { return _classNumber; }

    /// The routine ends when this component is destroyed or its node is deactivated, and does not start on an
    /// inactive node. Disabling the component leaves it running.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    template <class T>
    T* GetComponent() const {
        return _node->GetComponent<T>();
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        return _node->GetComponents<T>();
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        return _node->GetComponentInChildren<T>(includeInactive);
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        return _node->GetComponentsInChildren<T>(includeInactive);
    }
    template <class T>
    T* GetComponentInParent() const {
        return _node->GetComponentInParent<T>();
    }

    /// Once, when the node is first active: at once inside AddComponent or Instantiate if it is active then.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update; never inside the call that created or enabled the component.
    virtual void OnStart() {}
    virtual void OnFixedUpdate() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    /// Only if OnCreate has run. References to the component and its node still hold.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationFocus(bool focused) {}
    virtual void OnApplicationQuit() {}

    /// Called by whatever creates a component of class T, before it joins a node.
    template <class T>
    void AdoptClass() {
        // A hook that cannot be named from here is private or protected, and so is an override too.
        _hasFrameHook[kFixedUpdate] = !requires { requires std::is_same_v<decltype(&T::OnFixedUpdate), BaseHook>; };
        _hasFrameHook[kUpdate] = !requires { requires std::is_same_v<decltype(&T::OnUpdate), BaseHook>; };
        _hasFrameHook[kLateUpdate] = !requires { requires std::is_same_v<decltype(&T::OnLateUpdate), BaseHook>; };
        if (_order == 0) {
            _order = T::kDefaultOrder;
        }
        _classNumber = detail::ClassNumberOf<T>();
    }

private:
    ENGINE_DESCRIBED(Component);
    friend class Node;
    friend class World;

    using BaseHook = void (Component::*)();
    enum FrameHook { kFixedUpdate, kUpdate, kLateUpdate, kFrameHookCount };

    Node* _node = nullptr;
    int _order = 0;
    /// Its place in each of the world's hook lists, or -1.
    int _hookSlots[kFrameHookCount] = {-1, -1, -1};
    bool _hasFrameHook[kFrameHookCount] = {};
    bool _enabled = true;
    bool _isCreated = false;
    /// Between OnEnable and OnDisable.
    bool _isRunning = false;
    bool _isStarted = false;
    bool _isDying = false;
    bool _hasHostedRoutines = false;
    detail::ClassNumber _classNumber = 0;
};

}  // namespace engine
