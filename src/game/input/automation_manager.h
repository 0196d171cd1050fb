#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/lifetime/event.h"
#include "engine/core/lifetime/subscriptions.h"
#include "framework/core/singleton.h"
#include "game/input/input_utils.h"

namespace game {

namespace debug {
class Page;
}  // namespace debug

/// The second base of a component that walks through the game by itself.
class IAutomationScript {
public:
    virtual ~IAutomationScript() = default;

    /// The script, and whether it has succeeded.
    engine::Event<IAutomationScript*, bool> ScriptComplete;
};

/// Lets code press the game's inputs as a controller would, and runs the automation scripts.
class AutomationManager : public framework::ManagerSingleton<AutomationManager> {
    ENGINE_DESCRIBED(AutomationManager);

public:
    using eInput = InputUtils::eInput;

    /// Its writes come before anything reads the input table.
    static constexpr int kDefaultOrder = -300;
    /// On the command line, each starts its script at boot; the game quits when the script ends, with status 0
    /// only on success.
    static constexpr const char* kSmokeTestArgument = "--smoke-test";
    static constexpr const char* kStadiumPassArgument = "--stadium-pass";
    /// The status with which a script started from the command line ends the game when it fails.
    static constexpr int kFailureExitCode = 1;

    /// Made on first use, with a record for each input of the first controller.
    static AutomationManager& Get();

    void AddInputEvents(std::span<const std::string> inputs);
    /// A press that the menus see as new in the next update of the driver, which comes before any reader: in this
    /// frame when called before the readers, in the next one when called after them, as from a script's routine.
    static void SetButtonDown(eInput button, int device);
    static void SetButtonsDown(std::span<const eInput> buttons, int device);
    /// Holds an input at a strength for `duration`, after `delay`.
    void SetAxis(eInput button, float strength, int device, float delay, float duration);

    float GetAxis(std::string_view buttonName) const;
    bool GetButtonDown(std::string_view buttonName) const { return FindActive(buttonName) != nullptr; }
    bool GetButtonDown(eInput button) const { return GetButtonDown(InputUtils::GetInputName(button, 0)); }
    bool GetButtonsDown(std::span<const eInput> buttons) const;

    /// Starts the described component of this class name.
    void BeginTest(std::string_view scriptType);
    void OnScriptComplete(IAutomationScript* script, bool isSuccess);
    bool IsAutomating() const { return _isAutomating; }
    /// Whether the running script was started by the command line, whose user reads its steps as they come.
    bool IsRunFromCommandLine() const { return _quitsWithScript; }
    void DoDebugAutosmoke() { BeginTest("AutosmokeScript"); }
    void DoDebugAutoStadium() { BeginTest("AutoStadiumScript"); }

    /// The page "Automation" of the debug menu, over the driver, with the buttons that start the two scripts.
    void CreateAutomationDebugMenu();
    void DestroyAutomationDebugMenu();

    void OnStart() override;
    void OnUpdate() override;
    /// A game that ends under a script of the command line, before the script did, has failed it.
    void OnApplicationQuit() override;

protected:
    void Init() override;

private:
    struct InputState {
        void Advance(float deltaTime);

        std::string ButtonName;
        bool IsActive = false;
        float PressedStrength = 0.0f;
        float PressDelay = -1.0f;
        /// Above 0 on a record that is not active yet, it is armed.
        float PressDuration = 0.0f;
    };

    const InputState* FindActive(std::string_view buttonName) const;

    /// The script that the command line asked for, if any.
    static const char* ScriptOfCommandLine();

    std::vector<InputState> _buttonStates;
    /// The names pressed since the driver last wrote the input table.
    std::vector<std::string> _pendingPresses;
    /// Whether a record may be held or armed: set by each SetAxis, and found again by each update that walks them.
    bool _holdsArmedRecord = false;
    bool _isAutomating = false;
    /// A script started by the command line ends the game with its result.
    bool _quitsWithScript = false;
    std::shared_ptr<debug::Page> _automationDebugMenuPage;
    /// Until the page is removed, each update looks for a debug menu that has come since the driver started.
    bool _wantsDebugMenuPage = false;
    /// The end of each script started, until it is heard.
    engine::Subscriptions _scriptsRunning;
};

}  // namespace game
