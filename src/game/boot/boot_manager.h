#pragma once

#include <memory>

#include "engine/core/lifetime/event.h"
#include "engine/core/lifetime/subscriptions.h"
#include "framework/core/singleton.h"
#include "game/boot/flow/game_context_system.h"
#include "game/boot/records/main_flow.h"

namespace engine {
class TextAsset;
}  // namespace engine

namespace game {

class BootSettingsManager;

/// Builds the game's context system and advances it once a frame, for the whole run.
class BootManager : public framework::ManagerSingleton<BootManager> {
    ENGINE_DESCRIBED(BootManager);

public:
    /// The match is being abandoned, or the game is going back to the start screen: the main flow's event, which the
    /// floors beneath the boot flow reach as MainFlow::OnForceContextEnd.
    engine::Event<>& OnForceContextEnd = MainFlow::OnForceContextEnd();

    /// The main flow; null until the context system has been built.
    static GameFlowContextMgr* GameFlow();
    /// Says why the game cannot go on, and quits with a failure.
    static void Abort(std::string_view reason) { MainFlow::Abort(reason); }

    bool HasContextSystem() const { return _contextSystem != nullptr; }
    game::GameContextSystem& GameContextSystem() const;
    const framework::GFAsyncTaskPtr& GameContextSession() const { return _contextSession; }
    BootSettingsManager& BootSettingsMgr() const { return *_bootSettings; }

    void ForceContextEnd() const { MainFlow::ForceContextEnd(); }

    void OnStart() override;
    void OnUpdate() override;

protected:
    void Init() override;

private:
    std::unique_ptr<game::GameContextSystem> _contextSystem;
    /// What the floors beneath ask of the main flow, heard while this object lives.
    engine::Subscriptions _flowRequests;
    framework::GFAsyncTaskPtr _contextSession;
    std::shared_ptr<BootSettingsManager> _bootSettings;
    std::shared_ptr<engine::TextAsset> eventManifest;
};

}  // namespace game
