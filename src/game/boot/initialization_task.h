#pragma once

#include <string>

#include "engine/core/lifetime/subscriptions.h"
#include "engine/core/lifetime/trackable.h"
#include "framework/async/gf_async_task.h"

namespace game {

class IAsyncInitialization;

/// The tags of the nodes that hold a SceneInitialization.
namespace SceneTags {

inline constexpr const char* kBootstrapInitialization = "BootstrapInitialization";
inline constexpr const char* kCameraInitialization = "CameraInitialization";
inline constexpr const char* kSceneInitialization = "SceneInitialization";

}  // namespace SceneTags

/// Waits for the node with a tag and has it create the scene's objects, in step with the online peer. For the match's
/// own tag it goes on to set the match up. Its owner calls Run every frame.
class InitializationTask : public framework::GFAsyncTask, public engine::Trackable {
public:
    InitializationTask(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string tagObjectToInitialize)
        : GFAsyncTask(asyncTaskMgr), _tagObjectToInitialize(std::move(tagObjectToInitialize)) {}

    void Run();

private:
    void InitializeScene();
    void OnInitialized(IAsyncInitialization* caller);
    void OnPeerInitialized();
    void OnSetupCompleted();

    std::string _tagObjectToInitialize;
    bool _initializationTriggered = false;
    /// The scene's and then the match's end of their setup, each until it is heard.
    engine::Subscriptions _steps;
};

/// Tears the match down, starting as it is made.
class DestroyTask : public framework::GFAsyncTask, public engine::Trackable {
public:
    explicit DestroyTask(framework::GFAsyncTaskMgr& asyncTaskMgr);

private:
    void TearDown();
    void OnUnsetupCompleted();

    /// The end of the match's teardown, until it is heard.
    engine::Subscriptions _unsetup;
};

}  // namespace game
