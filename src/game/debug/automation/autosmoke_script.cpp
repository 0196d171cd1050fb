/*
 * Plays one short match from the menus and returns to the main menu, as a chain of presses with
 * fixed waits between them. Run goes through the steps in order, and a step that fails completes
 * the script with false and halts, so the later ones are not reached.
 */
#include "game/debug/automation/autosmoke_script.h"

#include <algorithm>
#include <cctype>

#include "engine/core/data/registry.h"
#include "engine/core/log.h"
#include "game/ui/screens/preparation/teams/team_selection_prefab_variables.h"

namespace game {
namespace {

/// Each nudge moves a club list by one entry.
constexpr float kListNudge = -0.3f;

std::string UpperCase(std::string text) {
    // The letter is taken as unsigned because toupper is undefined for negative values other than
    // EOF.
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::toupper(letter); });
    return text;
}

}  // namespace

ENGINE_TYPE(AutosmokeScript, BaseAutomationScript) {}

engine::Routine AutosmokeScript::Run() {
    InitControls();
    Log("Auto Smoke Script Start");
    co_await CloseDebugMenu();
    co_await GoToMainMenu();
    co_await EnterTeamSelectScreen();
    co_await SelectRandomTeamsAndGoToGame();
    co_await WaitForBackEndToLoad();
    Log("Now in the Back End. Soak for 10 seconds");
    co_await engine::RealSeconds(kSoakSeconds);
    co_await GoToMainMenu();
    ScriptCompleted(true);
}

engine::Routine AutosmokeScript::SelectRandomTeamsAndGoToGame() {
    // Random clubs for both sides, then the confirmations up to the first pitch.
    PressButton(UI_RightBumper);
    co_await engine::RealSeconds(5.0f);
    PressButton(UI_Select);
    co_await engine::RealSeconds(3.0f);
    PressButton(UI_RightBumper);
    co_await engine::RealSeconds(5.0f);
    SetTeamStrings();
    // PressConfirm chooses its button by the topmost screen at that moment, so each wait must be
    // long enough for the next screen to come up.
    PressConfirm();
    co_await engine::RealSeconds(5.0f);
    PressConfirm();
    co_await engine::RealSeconds(3.0f);
    PressConfirm();
    co_await engine::RealSeconds(3.0f);
    // This sets the flag that WaitForBackEndToLoad waits on, so it has to come before that call in
    // Run.
    AwaitMatchSetup();
}

// The names are taken by value because the routine outlives the call: a reference could dangle
// after the first wait.
engine::Routine AutosmokeScript::SelectSpecificTeamsAndGoToGame(std::string teamLeft, std::string teamRight) {
    const std::string wantedLeft = UpperCase(std::move(teamLeft));
    const std::string wantedRight = UpperCase(std::move(teamRight));
    // A club that the list does not hold is not looked for past one turn of it.
    const int clubCount = static_cast<int>(TeamSelectionPrefabVariables::GetAllTeams().size());
    SetTeamStrings();
    for (int nudge = 0; TeamLeft != wantedLeft; ++nudge) {
        // With 30 clubs the list is nudged 30 times, and the name is read after each nudge, before
        // the search is given up.
        if (nudge == clubCount) {
            engine::LogError("Automation :: the club list has no {}", wantedLeft);
            ScriptCompleted(false);
            co_await Halt();
        }
        PressAxis(DPad_Vertical, kListNudge);
        co_await engine::RealSeconds(2.0f);
        SetTeamStrings();
    }
    PressButton(UI_Select);
    co_await engine::RealSeconds(2.0f);
    // TeamRight needs no reading before the loop, as SetTeamStrings above filled in both names.
    for (int nudge = 0; TeamRight != wantedRight; ++nudge) {
        if (nudge == clubCount) {
            engine::LogError("Automation :: the club list has no {}", wantedRight);
            ScriptCompleted(false);
            co_await Halt();
        }
        PressAxis(DPad_Vertical, kListNudge);
        co_await engine::RealSeconds(2.0f);
        SetTeamStrings();
    }
    PressConfirm();
    co_await engine::RealSeconds(5.0f);
    PressConfirm();
    co_await engine::RealSeconds(3.0f);
    PressConfirm();
    co_await engine::RealSeconds(3.0f);
    AwaitMatchSetup();
}

}  // namespace game
