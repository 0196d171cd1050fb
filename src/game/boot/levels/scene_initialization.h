#pragma once

#include <string>
#include <vector>

#include "engine/core/lifetime/event.h"
#include "engine/core/lifetime/ref.h"
#include "engine/core/lifetime/subscriptions.h"
#include "framework/core/singleton.h"

namespace game {

/// The second base of a component that is not ready when it has been created, and says when it is.
class IAsyncInitialization {
public:
    virtual ~IAsyncInitialization() = default;

    engine::Event<IAsyncInitialization*> Initialized;
};

class ISceneInitialization {
public:
    virtual ~ISceneInitialization() = default;
    virtual void InitializeLevel() = 0;
};

/// The second base of a component that lets go of what it holds before its scene goes.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

/// Creates a scene's objects from templates, in order, waiting for each that takes time to initialise.
class SceneInitialization : public engine::Component,
                            public ISceneInitialization,
                            public IAsyncInitialization,
                            public IDisposable {
    ENGINE_DESCRIBED(SceneInitialization);

public:
    /// Null when no node has the tag; throws when that node has no such component.
    static SceneInitialization* FindWithTag(std::string_view tag);

    void InitializeLevel() override;
    /// Disposes of the components of what it has created. The nodes stay.
    void Dispose() override;

    void OnCreate() override;

protected:
    virtual void OnDidCreateInstances() { Initialized.Raise(this); }

private:
    void CreateInstance(const engine::Node& original);
    void OnInstanceInitialized(IAsyncInitialization* caller);

    /// The object and the instances that it makes outlive a change of scene.
    bool _dontDestroyOnLoad = false;
    std::vector<engine::Ref<engine::Node>> _templates;
    std::vector<engine::Ref<engine::Node>> _createdObjects;
    std::size_t _nextTemplate = 0;
    int _numberOfPendingInitialization = 0;
    /// Each created instance's end of its initialization, until it is heard.
    engine::Subscriptions _pendingInstances;
};

/// Adds another scene to its own as it is created.
class AdditiveSceneLoader : public engine::Component {
    ENGINE_DESCRIBED(AdditiveSceneLoader);

public:
    void OnCreate() override;

private:
    std::string msz_SceneToLoad;
};

/// Marks the scene of the menus.
class FrontEndSceneManager : public framework::ManagerSingleton<FrontEndSceneManager> {
    ENGINE_DESCRIBED(FrontEndSceneManager);
};

}  // namespace game
