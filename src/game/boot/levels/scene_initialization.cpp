/*
 * Fills a scene from templates one at a time, and holds back the next while the last instance is
 * still initializing. InitializeLevel creates instances until one is pending; the Initialized
 * event of that instance brings control back through OnInstanceInitialized. When the templates and
 * the pending count have both run out, the object raises its own Initialized, so one
 * SceneInitialization can wait for another inside a template.
 */
#include "game/boot/levels/scene_initialization.h"

#include <stdexcept>

#include "engine/assets/scenes.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/scene/scene.h"

namespace game {

ENGINE_TYPE(SceneInitialization, engine::Component) {
    ENGINE_FIELD(_dontDestroyOnLoad);
    ENGINE_FIELD(_templates);
}

ENGINE_TYPE(AdditiveSceneLoader, engine::Component) {
    ENGINE_FIELD(msz_SceneToLoad);
}

ENGINE_TYPE(FrontEndSceneManager, engine::Component) {}

SceneInitialization* SceneInitialization::FindWithTag(std::string_view tag) {
    const engine::Node* node = engine::FindWithTag(tag);
    if (node == nullptr) {
        return nullptr;
    }
    auto* component = node->GetComponent<SceneInitialization>();
    if (component == nullptr) {
        throw std::logic_error(node->Path() + " has no SceneInitialization");
    }
    return component;
}

void SceneInitialization::OnCreate() {
    if (_dontDestroyOnLoad) {
        engine::KeepAcrossLoads(GetNode());
    }
}

void SceneInitialization::InitializeLevel() {
    // With templates A, B and C where only B takes time, the first call makes A and B and stops
    // with _nextTemplate at 2. B's event resumes here, makes C and then reports the end. An empty
    // list reports at once.
    while (_numberOfPendingInitialization == 0 && _nextTemplate < _templates.size()) {
        CreateInstance(*_templates[_nextTemplate++]);
    }
    if (_numberOfPendingInitialization == 0) {
        OnDidCreateInstances();
    }
}

void SceneInitialization::CreateInstance(const engine::Node& original) {
    engine::Node* instance = engine::Instantiate(original);
    if (_dontDestroyOnLoad) {
        engine::KeepAcrossLoads(*instance);
    }
    _createdObjects.emplace_back(instance);
    // An instance can have several such components, and each adds one to the count.
    for (IAsyncInitialization* pending : instance->GetComponents<IAsyncInitialization>()) {
        _pendingInstances.Add(pending->Initialized, this, &SceneInitialization::OnInstanceInitialized);
        ++_numberOfPendingInitialization;
    }
}

void SceneInitialization::OnInstanceInitialized(IAsyncInitialization* caller) {
    _pendingInstances.End(caller->Initialized);
    if (--_numberOfPendingInitialization == 0) {
        InitializeLevel();
    }
}

void SceneInitialization::Dispose() {
    for (const engine::Node* instance : _createdObjects) {
        if (instance == nullptr) {
            continue;
        }
        for (IDisposable* component : instance->GetComponents<IDisposable>()) {
            component->Dispose();
        }
    }
}

void AdditiveSceneLoader::OnCreate() {
    engine::LoadSceneNow(msz_SceneToLoad, engine::SceneMode::Additive);
}

}  // namespace game
