/*
 * Declares the context of the home-run sequence's screen and the component that does its work. The
 * context just adds the component, whose overrides then follow the screen as it enters, changes
 * focus, runs and leaves.
 */
#pragma once

#include <any>
#include <string_view>

#include "framework/async/gf_async_task.h"
#include "framework/context/gf_context_types.h"
#include "game/ui/framework/controllers/screen_contexts.h"
#include "game/ui/framework/elements/ui_event_id.h"
#include "game/ui/framework/elements/ui_input.h"
#include "game/ui/framework/views/ui_screen_id.h"
#include "game/ui/screens/online/multiplayer_listener_components.h"

namespace game {

/// Holds the match still for the home-run sequence, measures the hit, and lets the user skip ahead.
class HomeRunSequenceComponent : public MultiplayerGlobalDataListenerComponent {
public:
    HomeRunSequenceComponent()
        : MultiplayerGlobalDataListenerComponent({0, 0, 1, 1, 1, 1}, framework::GFContextRunScope::eRunWhenEntered) {}

    // Falls back to the main user's device while the view does not exist.
    Device GetDevice() override;

protected:
    framework::GFAsyncTaskPtr Enter(std::uint32_t actionTaskUid) override;
    framework::GFAsyncTaskPtr Leave(std::uint32_t actionTaskUid) override;
    framework::GFAsyncTaskPtr Unfocus(std::uint32_t actionTaskUid) override;
    // Swaps the HUD and the sequence's screen on the spot, so the task it returns has nothing left
    // to wait for.
    framework::GFAsyncTaskPtr Focus(std::uint32_t actionTaskUid) override;
    void Run(float deltaTime) override;

private:
    // Added to the view's event in Enter; it acts on completion alone.
    void OnUICallback(UIEventID eventId, const std::any& obj);
};

class HomeRunSequenceContext : public ScreenContext {
public:
    HomeRunSequenceContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName,
                           UIScreenID uiScreenId);
};

}  // namespace game
