/*
 * Declares the screen for choosing mobile controls and its one component, which waits for the
 * choice while entered and sets the match up while leaving.
 */
#pragma once

#include <memory>

#include "game/ui/framework/controllers/screen_contexts.h"

namespace game {

class InitializationTask;

/// Stores the main user's choice, and goes on to the match.
class MobileChooseControlsComponent : public framework::GFContextComponent {
public:
    MobileChooseControlsComponent()
        : GFContextComponent({0, 0, 1, 1, 0, 0}, framework::GFContextRunScope::eRunWhenActive) {}

protected:
    framework::GFAsyncTaskPtr Enter(std::uint32_t actionTaskUid) override;
    framework::GFAsyncTaskPtr Leave(std::uint32_t actionTaskUid) override;
    void Run(float deltaTime) override;

private:
    void OnUICallback(UIEventID eventId, const std::any& device);

    // Null until Leave creates it, so Run does nothing while the player is still choosing; held
    // here so that Run can drive the task Leave returned.
    std::shared_ptr<InitializationTask> _initialization;
};

/// No flow enters it.
class MobileChooseControlsContext : public ScreenContext {
public:
    MobileChooseControlsContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName,
                                UIScreenID uiScreenId);
};

}  // namespace game
