/*
 * Declares a screen whose two action buttons pick an input style, and the component that stores
 * the pick. The script raises an event when a clip ends, and the view uses it to finish closing.
 * The choice itself travels from the script through the view's events to OnUICallback.
 */
#pragma once

#include "game/ui/framework/controllers/screen_contexts.h"
#include "game/ui/framework/views/menu_ui_view.h"

namespace game {

/// The script of the choice between classic and touch controls: the two actions choose.
class MobileChooseControlsVariables : public MenuUIView {
public:
    ENGINE_NESTED_ENUM(eAnimationList, Intro, Outro, Initial);

    engine::Event<eAnimationList> OnAnimationFinished;

    // The id must be the number of an eAnimationList value, as it is cast unchanged.
    void OnAnimationCallback(int id) override { OnAnimationFinished.Raise(static_cast<eAnimationList>(id)); }
    void OnStart() override;

private:
    ENGINE_DESCRIBED(MobileChooseControlsVariables);

    bool HandleActionInput(UIElement* element, Device device, UIInputType type, UIInputState state);
};

class MobileChooseControlsView : public UIScreenView {
public:
    void Show() override;
    void Hide() override;

private:
    ENGINE_DESCRIBED(MobileChooseControlsView);

    void OnAnimationFinished(MobileChooseControlsVariables::eAnimationList clip);
};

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

    // Created in Leave; while it is empty, Run does nothing.
    std::shared_ptr<class InitializationTask> _initialization;
};

/// No flow enters it.
class MobileChooseControlsContext : public ScreenContext {
public:
    MobileChooseControlsContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName,
                                UIScreenID uiScreenId);
};

}  // namespace game
