#pragma once

#include <any>
#include <string_view>

#include "engine/core/lifetime/routine.h"
#include "framework/async/gf_async_task.h"
#include "framework/context/gf_context_component.h"
#include "framework/context/gf_context_types.h"
#include "game/ui/framework/controllers/screen_contexts.h"
#include "game/ui/framework/elements/ui_event_id.h"
#include "game/ui/framework/elements/ui_input.h"
#include "game/ui/framework/views/ui_screen_id.h"
#include "game/ui/screens/online/multiplayer_listener_components.h"

namespace game {

/// What follows the box score: saving, simulating the league up to the user's next game, and the mode's next screen.
class PostGameStatsComponent : public MultiplayerGlobalDataListenerComponent {
public:
    /// How long a demonstration shows its box score.
    static constexpr float kDelayBeforeExit = 3.0f;

    PostGameStatsComponent()
        : MultiplayerGlobalDataListenerComponent({0, 0, 1, 1, 0, 0}, framework::GFContextRunScope::eRunWhenEntered) {}

    Device GetDevice() override;

protected:
    framework::GFAsyncTaskPtr Enter(std::uint32_t actionTaskUid) override;
    framework::GFAsyncTaskPtr Leave(std::uint32_t actionTaskUid) override;
    void GenericConnectedToServer() override;

private:
    void OnUICallback(UIEventID eventId, const std::any& obj);
    void LeavePostGameStats();
    engine::Routine SaveAndSimToNextGame();
    engine::Routine EndDemo();
    /// The notices of the players whom the match injured, one at a time, before the mode's next screen.
    engine::Routine ShowInjuriesThenLeave();

    engine::RoutineHandle _exitRoutine;
    engine::RoutineHandle _noticesRoutine;
    bool _inviteAccepted = false;
};

class PostGameStatsContext : public MatchScreenContext {
public:
    PostGameStatsContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName, UIScreenID uiScreenId);
};

class CurrentGameStatsComponent : public framework::GFContextComponent {
public:
    CurrentGameStatsComponent() : GFContextComponent({0, 0, 1, 0, 0, 0}) {}

protected:
    framework::GFAsyncTaskPtr Enter(std::uint32_t actionTaskUid) override;

private:
    void OnUICallback(UIEventID eventId, const std::any& obj);
};

class CurrentGameStatsContext : public ScreenContext {
public:
    CurrentGameStatsContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName,
                            UIScreenID uiScreenId);
};

}  // namespace game
