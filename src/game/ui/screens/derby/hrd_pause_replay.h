#pragma once

#include <functional>
#include <string>

#include "engine/core/lifetime/ref.h"
#include "engine/core/lifetime/subscriptions.h"
#include "engine/scene/component.h"
#include "framework/core/device.h"
#include "game/derby/derby_pause_menu_manager.h"
#include "game/ui/framework/elements/ui_input.h"

namespace engine {
class Label;
class Node;
class Picture;
}  // namespace engine

namespace game {

/// What the derby's end-of-derby menu takes from the screens' coordinator.
class IDerbyReplayMenu {
public:
    virtual ~IDerbyReplayMenu() = default;
    virtual void SetOnExitDerby(std::function<void()> onExitDerby) = 0;
};

/// The derby's pause menu: resume, the bracket, and quitting the tournament. It answers only the controller of the
/// player who paused, taken anew at every pause.
class HRD_PausePrefab : public engine::Component, public IDerbyPauseMenu {
public:
    void SetActions(std::function<void()> resume, std::function<void()> bracket,
                    std::function<void()> exitToMenu) override;
    void SetGamerTag(const std::string& name) override;
    void SetScore(const std::string& score) override;
    void SetPortraits(int batter1Id, int batter2Id) override;
    int ControllerIndex() const override { return static_cast<int>(_activeDevice); }
    void SelectResume(framework::Device device) override;

    void OnResume();
    void OnBracket();
    void OnQuit();
    framework::Device ActiveDevice() const { return _activeDevice; }

private:
    ENGINE_DESCRIBED(HRD_PausePrefab);

    void OnCreate() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void Run(const std::function<void()>& action);
    void HandleDirectionalInput(UIInputType type, framework::Device device, UIInputState state);
    void OnControllerLostDialogDisplayed(framework::Device lostDevice, bool shown);

    engine::Ref<engine::Node> resumeButtonObject;
    engine::Ref<engine::Label> currentScore;
    engine::Ref<engine::Picture> batter1Portrait;
    engine::Ref<engine::Picture> batter2Portrait;
    engine::Ref<engine::Label> gamerTag;
    std::function<void()> ResumeButton;
    std::function<void()> BracketButton;
    std::function<void()> ExitToMenuButton;
    framework::Device _activeDevice = framework::Device::Invalid;
    bool _suspended = false;
    /// The alert of a lost controller stands over the menu: the keys are the alert's until it goes.
    bool _alertShown = false;
    /// The button chosen when the alert came up, chosen again when it goes.
    engine::Ref<engine::Node> _interruptedSelection;
    /// The handlers that OnDestroy ends.
    engine::Subscriptions _subscriptions;
};

/// The menu after the derby: play the same bracket again, or go back to the main menu.
class HRD_ReplayMenuUIView : public engine::Component, public IDerbyReplayMenu {
public:
    void SetOnExitDerby(std::function<void()> onExitDerby) override { this->onExitDerby = std::move(onExitDerby); }
    void Replay();
    void MainMenu();
    void PlayerSelection();

private:
    ENGINE_DESCRIBED(HRD_ReplayMenuUIView);

    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void OnDerbyExit();
    void Choose(std::function<void()> followUp);
    void HandleDirectionalInput(UIInputType type, framework::Device device, UIInputState state);
    void OnControllerLostDialogDisplayed(framework::Device lostDevice, bool shown);

    engine::Ref<engine::Node> replay;
    std::function<void()> onExitDerby;
    std::function<void()> onDisable;
    bool _chosen = false;
    /// As on the pause menu: the keys are the lost controller's alert's while it stands.
    bool _alertShown = false;
    engine::Ref<engine::Node> _interruptedSelection;
    /// The handlers that OnDestroy ends.
    engine::Subscriptions _subscriptions;
};

}  // namespace game
