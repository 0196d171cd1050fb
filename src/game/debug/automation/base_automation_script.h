#pragma once

#include <string>

#include <fmt/format.h>

#include "engine/core/lifetime/routine.h"
#include "engine/core/lifetime/subscriptions.h"
#include "engine/scene/component.h"
#include "game/input/automation_manager.h"
#include "game/input/input_utils.h"
#include "game/ui/framework/views/ui_screen_id.h"

namespace game {

class BallGameModel;

/// The base of the scripts that walk through the game with no one at the controls: it presses the first
/// controller's inputs through the automation driver, looks at the screens that are up, reads the two clubs of the
/// team selection, and knows the way back to the main menu from wherever the game is.
class BaseAutomationScript : public engine::Component, public IAutomationScript {
    ENGINE_DESCRIBED(BaseAutomationScript);

public:
    using eInput = InputUtils::eInput;

    /// How long one scripted press or nudge lasts.
    static constexpr float kPressSeconds = 0.005f;
    /// The presses of Back that may be needed to close the debug menu.
    static constexpr int kDebugMenuCloseAttempts = 10;
    /// The screens read on the way to the main menu before the script gives up.
    static constexpr int kMainMenuAttempts = 20;
    /// The looks at a team selection that is not ready yet, 6 s apart, before the script gives up.
    static constexpr int kTeamSelectWaits = 10;
    static constexpr float kTeamSelectWaitSeconds = 6.0f;
    /// The looks at a match that is being set up, 5 s apart, before the script gives up.
    static constexpr int kLoadWaits = 10;
    static constexpr float kLoadWaitSeconds = 5.0f;

    // The logical inputs that a script presses; all are UI_Select until InitControls.
    eInput UI_Select = eInput::UI_Select;
    eInput UI_Back = eInput::UI_Select;
    eInput UI_Action1 = eInput::UI_Select;
    eInput UI_Action2 = eInput::UI_Select;
    eInput UI_RightBumper = eInput::UI_Select;
    eInput UI_LeftBumper = eInput::UI_Select;
    eInput UI_Start = eInput::UI_Select;
    eInput LS_Horizontal = eInput::UI_Select;
    eInput LS_Vertical = eInput::UI_Select;
    eInput DPad_Horizontal = eInput::UI_Select;
    eInput DPad_Vertical = eInput::UI_Select;
    eInput RS_Horizontal = eInput::UI_Select;
    eInput RS_Vertical = eInput::UI_Select;
    eInput RightTrigger = eInput::UI_Select;
    eInput LeftTrigger = eInput::UI_Select;
    eInput UI_LeftTrigger = eInput::UI_Select;
    eInput UI_RightTrigger = eInput::UI_Select;

    /// The clubs last read from the left and the right side of the team selection.
    std::string TeamLeft;
    std::string TeamRight;

    /// Whether the script has reported its end; nothing it does afterwards counts.
    bool HasCompleted() const { return _hasCompleted; }

    /// The top-most of the visible screens, or eDefaultMenu when none is up.
    static UIScreenID GetTopMostScreen();
    static bool IsScreenVisible(UIScreenID screen);

protected:
    void OnStart() override;
    /// The script's own walk, run as a routine from the start.
    virtual engine::Routine Run() = 0;

    void ScriptCompleted(bool isSuccess);
    /// Writes a step to the log, and to standard error too when the command line started the script.
    template <class... Args>
    static void Log(fmt::format_string<Args...> format, Args&&... args) {
        WriteStep(fmt::format(format, std::forward<Args>(args)...));
    }
    void InitControls();
    void PressButton(eInput button);
    void PressAxis(eInput axis, float direction);
    void SetTeamStrings();
    /// Select, which confirms a choice, except on the lineup screen, where Start begins the match.
    void PressConfirm();

    /// Presses Back until the debug menu has closed. A menu that stays open fails the script.
    engine::Routine CloseDebugMenu();
    /// Finds the way to the main menu's hub and opens the exhibition entry, or fails the script.
    engine::Routine GoToMainMenu();

    // The way into an exhibition match, shared by the scripts that play one.
    /// Opens the team selection and waits until it takes input, or fails the script.
    engine::Routine EnterTeamSelectScreen();
    /// The match has been asked for: from now on its set-up is awaited.
    void AwaitMatchSetup();
    /// Waits for the match's set-up, and fails the script when it does not come.
    engine::Routine WaitForBackEndToLoad();
    bool IsWaitingForLoad() const { return _waitingForLoad; }

    /// Once the script has ended, its routines only wait here for the driver to remove it.
    engine::Routine Halt();

private:
    static void WriteStep(const std::string& text);
    /// Acts on the top-most screen on the way to the main menu, and sets the wait before the next look.
    engine::Routine StepTowardsMainMenu(UIScreenID screen);

    static bool IsTeamSelectReady();
    /// Listens to the match once it exists; the scripts ask for it before it is made.
    void SubscribeToMatch();
    void BallGameSetupCompleted();

    bool _hasCompleted = false;
    float _mainMenuWaitSeconds = 0.0f;
    bool _waitingForLoad = false;
    engine::Ref<BallGameModel> _subscribedMatch;
    /// The end of the match's setup, until it is heard.
    engine::Subscriptions _setupWait;
};

}  // namespace game
