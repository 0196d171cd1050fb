#pragma once

#include "engine/core/lifetime/subscriptions.h"
#include "framework/context/gf_context_mgr.h"
#include "game/ui/framework/controllers/screen_contexts.h"
#include "game/ui/screens/online/multiplayer_listener_components.h"
#include "game/ui/screens/settings/ranked_timer_relay.h"

namespace game {

class SettingsView;
class UIElement;
class User;

ENGINE_ENUM(SettingsType, MainMenuSettings, PauseMenuSettings, Count);

namespace SettingsTypeExt {

constexpr bool IsValid(SettingsType type) {
    return type == SettingsType::MainMenuSettings || type == SettingsType::PauseMenuSettings;
}

}  // namespace SettingsTypeExt

/// Sets the rows of the settings screen up for the context's user data, a `Device`, and saves what has changed.
class SettingsComponent : public MultiplayerManagerCallbackListenerComponent {
public:
    enum class NextScreen { Controls, ScreenSize };

    explicit SettingsComponent(SettingsType settingsType);

    SettingsType Type() const { return _settingsType; }
    Device GetDevice() override { return _currentDevice; }
    bool CanEnableElement(engine::Component* controller) override;
    void ResetFocus() override;

    /// Writes nothing unless a row has been changed.
    void SaveSettings();
    /// Back to the pause menu or the main menu.
    void Exit();
    /// Saves, and goes on to another screen.
    void LeaveFor(NextScreen next);
    /// Saves, and ends the context without entering another.
    void LeaveComponent() override;
    void ExecuteSwitchProfile() {}

protected:
    framework::GFAsyncTaskPtr Enter(std::uint32_t actionTaskUid) override;
    framework::GFAsyncTaskPtr Leave(std::uint32_t actionTaskUid) override;
    void Run(float /*deltaTime*/) override {}

private:
    bool IsInPauseFlow() const;
    std::vector<UIElement*> ShownRows() const;
    void InitUIElement(UIElement& row);
    void OnAddNewUser(User& user, bool isMainUser);
    /// The game closed while the screen is shown keeps what was changed on it, as leaving the screen would.
    void OnGameClosing();
    /// So does a game sent to the background, which the system may close there without a word.
    void OnApplicationPaused(bool isPaused, Device primary);

    bool _aSettingHasChanged = false;
    Device _currentDevice = Device::Invalid;
    SettingsType _settingsType;
    engine::Ref<SettingsView> _view;
    RankedTimerRelay _rankedTimer;
    /// The handlers that Leave ends.
    engine::Subscriptions _subscriptions;
};

class SettingsContext : public MainMenuScreenContext {
public:
    SettingsContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName, UIScreenID uiScreenId,
                    SettingsType settingsType);
};

class SettingsInGameContext : public ScreenContext {
public:
    SettingsInGameContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName, UIScreenID uiScreenId,
                          SettingsType settingsType);
};

/// The flow of settings that open over another screen.
class SettingsFlowContextMgr : public framework::GFContextMgr {
public:
    ENGINE_NESTED_ENUM(ContextUid, eGeneralSettingsPopupContext = 1);

    explicit SettingsFlowContextMgr(framework::GFAsyncTaskMgr& asyncTaskMgr);

protected:
    std::unique_ptr<framework::GFContext> CreateContext(framework::GFId uid) override;
};

}  // namespace game
