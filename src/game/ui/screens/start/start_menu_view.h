#pragma once

#include "game/ui/framework/views/menu_ui_view.h"
#include "game/ui/framework/views/ui_screen_view.h"

namespace engine {
class Animator;
class Label;
}  // namespace engine

namespace game {

/// The script of the start screen's template: one button, which is offered once the session is ready.
class StartMenuVariables : public MenuUIView {
public:
    ENGINE_NESTED_ENUM(eAnimationList, Idle, Outro);

    engine::Event<eAnimationList> OnAnimationFinished;
    /// `eNavContinue`, with the `Device` that pressed.
    UIEvent OnButtonPressed;

    /// Offers the button, now or when the script starts.
    void HandleLoadDataComplete();
    /// What the button's click is bound to.
    void OnPressedButton() { Press(Device::LocalPadDevice1); }
    void OnAnimationCallback(int animationId) override;

    void OnCreate() override;
    void OnStart() override;

    /// The button is offered and nothing stands in front of it.
    bool IsWaitingForStart();

    /// How long the title stands without any input before it plays a demo match, in seconds of real time.
    float _demoAfterIdleSeconds = 45.0f;

private:
    ENGINE_DESCRIBED(StartMenuVariables);

    bool HandleSelectInput(UIElement* element, Device device, UIInputType type, UIInputState state);
    bool Press(Device device);
    void OfferButton(bool isOffered);

    engine::Ref<engine::Node> _startButton;
    engine::Ref<engine::Node> _startButton_Mobile;
    engine::Ref<engine::Label> _streamingInstallLabel;
    engine::Ref<engine::Label> _versionLabel;
    bool _startMenuComplete = false;
    bool _loadDataComplete = false;
};

class StartMenuView : public UIScreenView {
public:
    /// The start-up data and the session are ready.
    bool IsAnimationComplete = false;
    /// A saved match is being continued, so the screen leaves behind the wipe.
    bool ContinuingGame = false;

    StartMenuVariables* MenuVariables() const { return _menuVariables; }
    void LoadDataCallback();

    void ResolveAssets() override;
    void Init() override;
    void Show() override;
    void Hide() override;

private:
    ENGINE_DESCRIBED(StartMenuView);

    void OnAnimationFinished(StartMenuVariables::eAnimationList clip);
    void FinishHiding();

    engine::Ref<StartMenuVariables> _menuVariables;
};

namespace ChangeListFileReader {

inline constexpr std::string_view FileLocation = "BuildMachine/CL";

/// As in "V.1.0.42".
std::string GetCLFromFile();

}  // namespace ChangeListFileReader

}  // namespace game
