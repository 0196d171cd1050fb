#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/global.h"
#include "engine/scene/component.h"

namespace framework {

/// A plain object that wants frames, and notices of pausing and quitting, without being a component.
class IEngineService : public engine::Trackable {
public:
    /// A paused service is still started and still gets the notices.
    bool IsPaused() const { return _isPaused; }
    void SetIsPaused(bool paused) { _isPaused = paused; }

    virtual void Start() {}
    virtual void Update() {}
    virtual void OnApplicationPauseOrQuit(bool /*pause*/) {}

private:
    bool _isPaused = false;
};

/// Drives all services from a node of its own, which it makes on demand and which survives scene loads.
class EngineServiceManager : public engine::Component {
public:
    static EngineServiceManager& Instance();
    static EngineServiceManager& GetInstance() { return Instance(); }

    void Register(IEngineService* service);
    void StartServices();
    /// The class names of the services, for inspection.
    const std::vector<std::string>& Services() const { return _serviceNames; }

    void OnStart() override { StartServices(); }
    void OnUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { OnApplicationPause(true); }

private:
    std::vector<engine::Ref<IEngineService>> _services;
    std::size_t _startedCount = 0;
    std::vector<std::string> _serviceNames;
};

/// The base of a service; T is the derived class. It is made and registered on first use.
template <class T>
class EngineService : public IEngineService {
public:
    static T& Instance() {
        std::unique_ptr<T>& instance = engine::Global<Slot>().instance;
        if (!instance) {
            instance = std::make_unique<T>();
            EngineServiceManager::Instance().Register(instance.get());
        }
        return *instance;
    }

    static void Instantiate() { Instance(); }

    engine::RoutineHandle StartRoutine(engine::Routine routine) {
        return EngineServiceManager::Instance().StartRoutine(std::move(routine));
    }

private:
    struct Slot {
        std::unique_ptr<T> instance;
    };
};

}  // namespace framework
