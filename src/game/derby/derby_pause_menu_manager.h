#pragma once

#include <functional>
#include <memory>

#include "engine/core/lifetime/ref.h"
#include "engine/core/lifetime/routine.h"
#include "engine/core/lifetime/subscriptions.h"
#include "engine/scene/component.h"
#include "framework/core/device.h"
#include "game/ball/hit/hit_records.h"

namespace engine {
class Node;
class Template;
}  // namespace engine

namespace game {

class DerbyData;
struct DerbyTeamData;

/// What the derby's pause menu shows and offers. The menu's own script implements it and hands itself to the
/// manager when the manager makes it.
class IDerbyPauseMenu {
public:
    virtual ~IDerbyPauseMenu() = default;

    virtual void SetActions(std::function<void()> resume, std::function<void()> bracket,
                            std::function<void()> exitToMenu) = 0;
    virtual void SetGamerTag(const std::string& name) = 0;
    virtual void SetScore(const std::string& score) = 0;
    virtual void SetPortraits(int batter1Id, int batter2Id) = 0;
    virtual int ControllerIndex() const = 0;
    /// Selects Resume for the given device.
    virtual void SelectResume(framework::Device device) = 0;
};

/// Stops the derby's clock and shows the pause menu when the batting player presses pause, pauses without the menu
/// while a controller is lost, and with it when the application is suspended.
class DerbyPauseMenuManager : public engine::Component {
public:
    static constexpr float timeBetweenPauses = 0.2f;

    void OnPause(std::shared_ptr<DerbyTeamData> contestant, int controllerNumber);
    void ForcePause(bool displayMenu);
    void ForceUnpause();
    void DoUnPause();
    bool IsPauseMenuShown() const;
    void SetActivePlayer(eDerbyPlayerType kind);
    framework::Device ActivePlayerDevice() const;
    void OnControllerLostDialogDisplayed(framework::Device lostDevice, bool shown);
    void SetPauseButtonAssets();
    void SetCurrentScore();
    void OnBracketButton();
    void OnExitButton();
    void HandleReturningToStartMenu(bool returning);
    void DestroyTheWholePauseMenuLeaveNoSurvivors();
    void SetTimeOfLastPause(float realTime) { timeOfLastPause = realTime; }
    void SetPlayerInControl(eDerbyPlayerType kind) { playerInControl = kind; }
    IDerbyPauseMenu* PauseMenu() const;

    static bool canPause;
    bool isPaused = false;
    bool initted = false;
    eDerbyPlayerType playerInControl = eDerbyPlayerType::Unknown;
    float timeOfLastPause = -1.0f;
    std::shared_ptr<DerbyTeamData> currentData;

private:
    ENGINE_DESCRIBED(DerbyPauseMenuManager);

    void OnStart() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void MakeMenu();
    void SetCallbacks();
    engine::Routine DelayedResume();
    DerbyData* Settings();

    std::shared_ptr<engine::Template> pauseMenuTemplate;
    std::shared_ptr<DerbyData> settings;
    engine::Ref<engine::Node> pauseMenuInstance;
    engine::RoutineHandle waitForPause;
    /// The handlers that OnDestroy ends.
    engine::Subscriptions _subscriptions;
};

}  // namespace game
