#pragma once

#include "game/ui/framework/controllers/menu_ui_controller.h"
#include "game/ui/framework/controllers/screen_contexts.h"
#include "game/ui/framework/views/menu_base_view.h"
#include "game/ui/framework/views/menu_ui_view.h"
#include "game/ui/screens/online/multiplayer_listener_components.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

class UIButtonStepper;

/// The script of the derby settings' template: its four steppers and the box that warns of a derby that is not the
/// regulation one.
class HRD_SettingsMenuUIView : public MenuUIView {
public:
    static constexpr std::string_view MSG_BOX_ANIM_SHOW = "show";

    void SetRegulationWarningVisible(bool visible);
    bool IsWarningBoxShowing() const;

    void OnStart() override;

    engine::Ref<UIButtonStepper> stadiumSetting;
    engine::Ref<UIButtonStepper> numberOfRoundsSetting;
    engine::Ref<UIButtonStepper> timePerRoundSetting;
    engine::Ref<UIButtonStepper> _musicSetting;
    engine::Ref<engine::Animator> messagebox;

private:
    ENGINE_DESCRIBED(HRD_SettingsMenuUIView);
};

/// Rounds, time per turn, music and park of the next derby. Select goes on to the bracket, the second action puts
/// rounds and time back to the regulation derby.
class DerbySettingsMenuUIController : public MenuUIController {
public:
    void Init(UIElement* element, framework::GFContextComponent* component, UIScreenView* view) override;
    bool HandleSelectInput(UIElement* element, Device device, UIInputType type, UIInputState state) override;
    bool HandleBackInput(UIElement* element, Device device, UIInputType type, UIInputState state) override;
    bool HandleDirectionalInput(UIElement* element, Device device, UIInputType type, UIInputState state) override;
    virtual bool HandleActionTwoReceived(UIElement* element, Device device, UIInputType type, UIInputState state);

    void LoadDefaultValues();
    void LoadOfficialValues();
    void ProcessIsRegulationCheck();

    void OnStart() override;

private:
    ENGINE_DESCRIBED(DerbySettingsMenuUIController);

    void ConnectStepper(UIButtonStepper& stepper);
    void ShowValue(eElementID id, int value);
    bool Accepts(Device device, UIInputState state) const;

    engine::Ref<HRD_SettingsMenuUIView> View;
};

class DerbySettingsMenuComponent : public MultiplayerManagerCallbackListenerComponent {
public:
    DerbySettingsMenuComponent();

    Device GetDevice() override;

protected:
    framework::GFAsyncTaskPtr Enter(std::uint32_t actionTaskUid) override;
    framework::GFAsyncTaskPtr Leave(std::uint32_t actionTaskUid) override;
};

class DerbySettingsMenuView : public MenuBaseView {
private:
    ENGINE_DESCRIBED(DerbySettingsMenuView);
};

class DerbySettingsMenuContext : public MainMenuScreenContext {
public:
    DerbySettingsMenuContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName,
                             UIScreenID uiScreenId);
};

}  // namespace game
