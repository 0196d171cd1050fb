/*
 * Keeps one EngineServiceManager and passes frames and pause notices on to the registered
 * services. Register only appends; Start is called later, in order of registration, by
 * StartServices, which OnUpdate runs first.
 */
#include "framework/core/engine_service.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "framework/core/class_name.h"

namespace framework {
namespace {

struct ServiceManagerSlot {
    engine::Ref<EngineServiceManager> instance;
};

}  // namespace

EngineServiceManager& EngineServiceManager::Instance() {
    engine::Ref<EngineServiceManager>& instance = engine::Global<ServiceManagerSlot>().instance;
    if (!instance) {
        engine::Node* node = engine::CreateNode("EngineServiceManager");
        engine::KeepAcrossLoads(*node);
        // instance refers into the global slot, so later calls find what is assigned here.
        instance = node->AddComponent<EngineServiceManager>();
    }
    return *instance;
}

void EngineServiceManager::Register(IEngineService* service) {
    if (service == nullptr) {
        engine::LogError("Trying to register a null service");
        return;
    }
    _services.emplace_back(service);
    // Dereferencing makes typeid give the derived class, since IEngineService is polymorphic.
    _serviceNames.push_back(FullClassName(typeid(*service)));
}

void EngineServiceManager::StartServices() {
    while (_startedCount < _services.size()) {
        // The count moves on before Start runs, so a nested call resumes at the next service and
        // none is started twice.
        if (IEngineService* service = _services[_startedCount++]) {
            service->Start();
        }
    }
}

void EngineServiceManager::OnUpdate() {
    StartServices();
    // By index, because an update may bring another service into being.
    for (std::size_t i = 0; i < _services.size(); ++i) {
        if (IEngineService* service = _services[i]; service != nullptr && !service->IsPaused()) {
            service->Update();
        }
    }
}

void EngineServiceManager::OnApplicationPause(bool paused) {
    for (std::size_t i = 0; i < _services.size(); ++i) {
        // Null entries are skipped rather than erased, which keeps _startedCount in step with the
        // list.
        if (IEngineService* service = _services[i]) {
            service->OnApplicationPauseOrQuit(paused);
        }
    }
}

}  // namespace framework
