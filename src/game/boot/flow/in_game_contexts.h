#pragma once

#include "engine/core/lifetime/subscriptions.h"
#include "game/ui/framework/controllers/screen_contexts.h"

namespace game {

class HUDComponent;
class InitializationTask;
class PauseComponent;

/// Makes its context wait, as it is entered, until the match has been set up.
class GameInitializationComponent : public framework::GFContextComponent {
public:
    GameInitializationComponent();

    std::string GetContextDescription() const override { return "Name: " + Name(); }

protected:
    framework::GFAsyncTaskPtr Load(std::uint32_t actionTask) override;
    framework::GFAsyncTaskPtr Unload(std::uint32_t actionTask) override;
    framework::GFAsyncTaskPtr Enter(std::uint32_t actionTask) override;
    framework::GFAsyncTaskPtr Leave(std::uint32_t actionTask) override;
    void Run(float deltaTime) override;

private:
    void OnForceContextEnd() { _sessionEnded = _sessionEnded || !_initilizationTask; }

    std::shared_ptr<InitializationTask> _initilizationTask;
    bool _sessionEnded = false;
    /// The boot's forced end of the context, from Load to Unload.
    engine::Subscriptions _forcedEnd;
};

/// Watches over a running match, and tears it down when its context is left.
class InGameComponent : public framework::GFContextComponent {
public:
    InGameComponent();

    bool IsForcedToEnd() const { return _forceContextEnd; }
    std::string GetContextDescription() const override { return {}; }

protected:
    framework::GFAsyncTaskPtr Enter(std::uint32_t actionTask) override;
    framework::GFAsyncTaskPtr Leave(std::uint32_t actionTask) override;

private:
    void OnForceContextEnd() { _forceContextEnd = true; }
    void OnDisconnected();

    /// Nobody else holds it while it runs.
    framework::GFAsyncTaskPtr _destroyTask;
    bool _forceContextEnd = false;
    /// The handlers that Leave ends.
    engine::Subscriptions _subscriptions;
};

/// Loads the ballpark, sets the match up and moves on to it.
class InGameSetupContext : public MatchScreenContext {
public:
    InGameSetupContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName, UIScreenID uiScreenId);
};

/// Entered for the whole of a match.
class InGameContext : public MatchScreenContext {
public:
    InGameContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName, UIScreenID uiScreenId);

    game::HUDComponent& HUDComponent() const { return *_hud; }
    game::PauseComponent& PauseComponent() const { return *_pause; }

private:
    engine::Ref<game::HUDComponent> _hud;
    engine::Ref<game::PauseComponent> _pause;
};

}  // namespace game
