#pragma once

#include "engine/core/lifetime/subscriptions.h"
#include "game/boot/records/game_flow_ids.h"
#include "game/ui/framework/controllers/screen_contexts.h"
#include "game/ui/framework/views/menu_ui_view.h"
#include "game/ui/screens/online/multiplayer_listener_components.h"

namespace engine {
class Animator;
class Label;
struct Rect;
class Sprite;
}  // namespace engine

namespace game {

class Options;

class OptionsScreenSizeVariables : public MenuUIView {
public:
    ENGINE_NESTED_ENUM(eAnimationList, Intro, Outro);

    engine::Event<eAnimationList> OnAnimationFinished;
    engine::Ref<engine::Sprite> ScreenSizeBox;
    engine::Ref<engine::Animator> AnimationController;
    engine::Ref<engine::Label> DescriptionLabel;
    /// Shown until the user has confirmed a size once.
    engine::Ref<engine::Node> SelectPrompt;

    void OnAnimationCallback(int id) override { OnAnimationFinished.Raise(static_cast<eAnimationList>(id)); }
    void OnStart() override;

private:
    ENGINE_DESCRIBED(OptionsScreenSizeVariables);
};

/// A frame round the edge of the picture, which up and down make larger and smaller.
class OptionsScreenSizeView : public UIScreenView {
public:
    OptionsScreenSizeVariables* MenuVariables() const { return _menuVariables; }

    void ResolveAssets() override;
    void Show() override;
    void Hide() override;

    bool HandleSelectInput(UIElement* element, Device device, UIInputType type, UIInputState state);
    bool HandleBackInput(UIElement* element, Device device, UIInputType type, UIInputState state);
    bool HandleDirectionalInput(UIElement* element, Device device, UIInputType type, UIInputState state);

private:
    ENGINE_DESCRIBED(OptionsScreenSizeView);

    bool BeginLeaving(Device device, UIInputState state);
    void OnAnimationFinished(OptionsScreenSizeVariables::eAnimationList clip);

    bool _leavingScreen = false;
    engine::Ref<OptionsScreenSizeVariables> _menuVariables;
};

/// Shrinks the picture about its middle for a display that cuts the edges off, and stores how far.
class OptionsScreenSizeComponent : public MultiplayerManagerCallbackListenerComponent {
public:
    explicit OptionsScreenSizeComponent(eGameFlowContext nextContext);

    static void SetRectSize(int changes, float multiplier);
    /// When these are the main player's options, gives them and the picture the size confirmed on an earlier run:
    /// the options file has no place for it, so the machine keeps it, as it keeps the window mode.
    static void RestoreChosenSize(const Options& options);
    /// `ratio` is the share of the display's width and height that the picture takes.
    static void SetRectRatio(float ratio);

    Device GetDevice() override;

protected:
    framework::GFAsyncTaskPtr Enter(std::uint32_t actionTaskUid) override;
    framework::GFAsyncTaskPtr Leave(std::uint32_t actionTaskUid) override;

private:
    /// On the interface's cameras and the derby's, in that order.
    static void SetViewport(const engine::Rect& viewport);
    void OnUICallback(UIEventID eventId, const std::any& sender);
    void ShowOffset(int offset);
    void NavigateBack();

    int _original = 0;
    int _changes = 0;
    eGameFlowContext _nextContext;
    /// The handlers that Leave ends.
    engine::Subscriptions _subscriptions;
};

class OptionsScreenSizeContext : public MainMenuScreenContext {
public:
    OptionsScreenSizeContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName,
                             UIScreenID uiScreenId, eGameFlowContext nextContext);
};

}  // namespace game
