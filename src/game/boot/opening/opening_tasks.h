#pragma once

#include "engine/core/lifetime/subscriptions.h"
#include "game/boot/levels/level_tasks.h"

namespace game {

class IAsyncInitialization;

/// Loads a bundle without which the game cannot start, and ends the game if it fails.
class BootBundleTask : public BundleLoadingTask {
public:
    using BundleLoadingTask::BundleLoadingTask;

protected:
    Status DoExecute(float deltaTime) override;
};

/// Has the persistent level create the managers that last for the rest of the run.
class BootstrapInitializationTask : public CallbackTask {
protected:
    Status DoExecute(float deltaTime) override;

private:
    void OnInitialized(IAsyncInitialization* caller);

    bool _isTriggered = false;
    /// The bootstrap scene's end of its initialization, until it is heard.
    engine::Subscriptions _initialized;
};

/// Plays the intro until it ends or the user skips it. It waits for the video player's manager to exist.
class IntroVideoTask : public CallbackTask {
protected:
    Status DoExecute(float deltaTime) override;

private:
    void Begin();
    void Complete();

    bool _hasBegun = false;
    bool skipVideo = false;
    /// The end of the intro, until it completes.
    engine::Subscriptions _videoComplete;
};

}  // namespace game
