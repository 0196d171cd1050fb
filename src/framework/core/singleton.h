#pragma once

#include <memory>

#include "engine/core/global.h"
#include "engine/core/lifetime/ref.h"
#include "engine/scene/component.h"

namespace framework {

/// The base of a manager that lives on a scene node; T is the derived class. The first one created is the instance;
/// a later one stays alive and is ignored. A class that overrides OnCreate or OnDestroy calls this class's too.
template <class T>
class ManagerSingleton : public engine::Component {
public:
    /// Null when there is none: nothing is created or searched for.
    static engine::Ref<T> Instance() { return InstanceSlot(); }
    static bool IsValid() { return InstanceSlot() != nullptr; }

    bool IsShuttingDown() const { return _isShuttingDown; }

    void OnCreate() override {
        if (!IsValid()) {
            InstanceSlot() = dynamic_cast<T*>(this);
            Init();
        }
    }

    void OnDestroy() override {
        if (IsValid() && InstanceSlot().Get() == dynamic_cast<T*>(this)) {
            DoDestroy();
            InstanceSlot() = nullptr;
        }
    }

    void OnApplicationQuit() override { _isShuttingDown = true; }

protected:
    /// Only the instance gets these two; it is still the instance during DoDestroy.
    virtual void Init() {}
    virtual void DoDestroy() {}

    /// A manager that writes itself here replaces the instance, and gets no Init.
    static engine::Ref<T>& InstanceSlot() { return engine::Global<Slot>().instance; }

private:
    struct Slot {
        engine::Ref<T> instance;
    };

    bool _isShuttingDown = false;
};

/// The base of a plain object of which a run has one, made on first use. A T with a private constructor befriends it.
template <class T>
class Singleton {
public:
    static T& Instance() {
        std::shared_ptr<T>& instance = engine::Global<Slot>().instance;
        if (!instance) {
            instance.reset(new T());
        }
        return *instance;
    }

    static bool IsValid() { return engine::Global<Slot>().instance != nullptr; }

private:
    struct Slot {
        std::shared_ptr<T> instance;
    };
};

}  // namespace framework
