/*
 * Feeds simulated presses and axis values into the input table and runs automation scripts,
 * started from the debug menu or the command line. Single presses wait in a queue for the next
 * update, while timed ones live in one record per input name that counts down its delay and then
 * its duration. OnUpdate empties the queue first and then advances the records, if one may be
 * armed or held. A script is a component added by class name; its completion event leads back to
 * OnScriptComplete, which removes it, logs the result and, for a command line run, ends the game
 * with a status.
 */
#include "game/input/automation_manager.h"

#include <algorithm>

#include "engine/core/data/registry.h"
#include "engine/core/environment.h"
#include "engine/core/log.h"
#include "engine/core/time/clocks.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "game/debug/records/debug_pages.h"
#include "game/input/input_manager_abstraction_layer.h"

namespace game {

ENGINE_TYPE(AutomationManager, engine::Component) {
    type.Method("DoDebugAutosmoke", &AutomationManager::DoDebugAutosmoke).Invoke("Autosmoke Test");
    type.Method("DoDebugAutoStadium", &AutomationManager::DoDebugAutoStadium).Invoke("Auto-Stadium-Pass");
}

AutomationManager& AutomationManager::Get() {
    return IsValid() ? *Instance() : *engine::CreateNode("AutomationManager")->AddComponent<AutomationManager>();
}

void AutomationManager::Init() {
    engine::KeepAcrossLoads(GetNode());
    // Records are made for device 0 alone. SetAxis on another device has no effect until
    // AddInputEvents has been given that input's name.
    for (int input = 0; input < InputUtils::kInputCount; ++input) {
        AddInputEvents({&InputUtils::GetInputName(static_cast<eInput>(input), 0), 1});
    }
    if (const char* script = ScriptOfCommandLine()) {
        // Set before the script is added, so that IsRunFromCommandLine already answers true when
        // the script first asks.
        _quitsWithScript = true;
        BeginTest(script);
    }
}

void AutomationManager::OnStart() {
    CreateAutomationDebugMenu();
}

void AutomationManager::CreateAutomationDebugMenu() {
    // The debug menu comes with the context system, after the driver; without the debug flag there is none.
    _wantsDebugMenuPage = true;
    if (!_automationDebugMenuPage) {
        _automationDebugMenuPage = debug::AddPageWhileAlive("Automation", *this);
    }
}

void AutomationManager::DestroyAutomationDebugMenu() {
    // Cleared as well as removing the page, since OnUpdate would otherwise create it again.
    _wantsDebugMenuPage = false;
    debug::RemovePage(_automationDebugMenuPage);
}

const char* AutomationManager::ScriptOfCommandLine() {
    const std::vector<std::string>& arguments = engine::GetEnvironment().arguments;
    // With both arguments present the smoke test wins, and the stadium pass is not started.
    if (std::ranges::count(arguments, std::string(kSmokeTestArgument)) > 0) {
        return "AutosmokeScript";
    }
    if (std::ranges::count(arguments, std::string(kStadiumPassArgument)) > 0) {
        return "AutoStadiumScript";
    }
    return nullptr;
}

void AutomationManager::AddInputEvents(std::span<const std::string> inputs) {
    for (const std::string& name : inputs) {
        // Names stay unique, because the lookups stop at the first record that matches.
        if (std::ranges::count(_buttonStates, name, &InputState::ButtonName) == 0) {
            _buttonStates.push_back({name});
        }
    }
}

void AutomationManager::SetButtonDown(eInput button, int device) {
    // The table forgets a press written after its readers, so it waits for the driver's next update.
    std::vector<std::string>& pending = Get()._pendingPresses;
    const std::string& name = InputUtils::GetInputName(button, device);
    // Pressing the same input several times before an update still gives the table one press.
    if (std::ranges::count(pending, name) == 0) {
        pending.push_back(name);
    }
}

void AutomationManager::SetButtonsDown(std::span<const eInput> buttons, int device) {
    for (const eInput button : buttons) {
        SetButtonDown(button, device);
    }
}

// Arms the record, replacing what was left of an earlier call; a name without a record is ignored.
// If the input is already active, the new strength and duration apply at once and the delay is not
// waited for.
void AutomationManager::SetAxis(eInput button, float strength, int device, float delay, float duration) {
    const auto state =
        std::ranges::find(_buttonStates, InputUtils::GetInputName(button, device), &InputState::ButtonName);
    if (state != _buttonStates.end()) {
        state->PressedStrength = strength;
        state->PressDelay = delay;
        state->PressDuration = duration;
        _holdsArmedRecord = true;
    }
}

// Sees only records driven by SetAxis: a press queued by SetButtonDown does not make a record
// active.
const AutomationManager::InputState* AutomationManager::FindActive(std::string_view buttonName) const {
    const auto state = std::ranges::find(_buttonStates, buttonName, &InputState::ButtonName);
    return state != _buttonStates.end() && state->IsActive ? &*state : nullptr;
}

float AutomationManager::GetAxis(std::string_view buttonName) const {
    const InputState* state = FindActive(buttonName);
    return state != nullptr ? state->PressedStrength : 0.0f;
}

bool AutomationManager::GetButtonsDown(std::span<const eInput> buttons) const {
    // An empty list of buttons counts as all down.
    return std::ranges::all_of(buttons, [this](eInput button) { return GetButtonDown(button); });
}

// Counts the delay down first, then the duration; the update that activates the record spends none
// of its duration. With a delay of 0.5, a duration of 1.0 and steps of 0.25, the record turns
// active in the second update, is written in the second to the fifth, and ends in the sixth.
void AutomationManager::InputState::Advance(float deltaTime) {
    const bool wasActive = IsActive;
    if (IsActive) {
        PressDuration -= deltaTime;
        IsActive = PressDuration > 0.0f;
    } else if (PressDuration > 0.0f) {
        PressDelay -= PressDelay > 0.0f ? deltaTime : 0.0f;
        IsActive = PressDelay <= 0.0f;
    }
    if (IsActive != wasActive) {
        engine::LogInfo(
            "Automation Manager :: ButtonPressed ButtonName: {}, PressedStrength: {}, PressDelay: {}, PressDuration: "
            "{}, "
            "IsActive: {}",
            ButtonName, PressedStrength, PressDelay, PressDuration, IsActive ? "True" : "False");
    }
}

void AutomationManager::OnUpdate() {
    if (_wantsDebugMenuPage && !_automationDebugMenuPage) {
        CreateAutomationDebugMenu();
    }
    // The exchange empties the queue as it takes it, so each press is written in one update only.
    // This comes before the early return below, as presses do not depend on the records.
    for (const std::string& name : std::exchange(_pendingPresses, {})) {
        InputManagerAbstractionLayer::Instance()->AddInput(name, 1.0f);
    }
    // A record that is neither held nor armed stays as it is, and writes nothing: in most frames there is none of the
    // others, and the records are not walked.
    if (!_holdsArmedRecord) {
        return;
    }
    const float deltaTime = engine::Time::Delta();
    bool armed = false;
    for (InputState& state : _buttonStates) {
        state.Advance(deltaTime);
        if (state.IsActive) {
            InputManagerAbstractionLayer::Instance()->AddInput(state.ButtonName, state.PressedStrength);
        }
        // A record still waiting out its delay is not active but has a duration left, and must
        // keep the walk going.
        armed = armed || state.IsActive || state.PressDuration > 0.0f;
    }
    _holdsArmedRecord = armed;
}

void AutomationManager::BeginTest(std::string_view scriptType) {
    engine::Component* component = GetNode().AddComponent(scriptType);
    _isAutomating = true;
    // The script interface is a second base beside Component, so the cast goes across the object;
    // a component without that base is not listened to.
    if (auto* script = dynamic_cast<IAutomationScript*>(component)) {
        _scriptsRunning.Add(script->ScriptComplete, this, &AutomationManager::OnScriptComplete);
    }
}

void AutomationManager::OnApplicationQuit() {
    ManagerSingleton::OnApplicationQuit();
    // OnScriptComplete clears this flag before it requests the quit, so a script that did finish
    // is not reported as a failure here.
    if (std::exchange(_quitsWithScript, false)) {
        engine::WriteLog(engine::LogLevel::Info, engine::kEngineChannel,
                         "------ The game ended before its script :: RESULT : FAILURE---------", true);
    }
}

void AutomationManager::OnScriptComplete(IAutomationScript* script, bool isSuccess) {
    _scriptsRunning.End(script->ScriptComplete);
    // The script that finished goes, and not another of its class that may still be running.
    engine::Destroy(dynamic_cast<engine::Component*>(script));
    _isAutomating = false;
    // From the command line the result is printed as well, and ends the game.
    const bool quits = std::exchange(_quitsWithScript, false);
    engine::WriteLog(engine::LogLevel::Info, engine::kEngineChannel,
                     fmt::format("------ {} :: RESULT : {}---------", engine::ClassName(typeid(*script)),
                                 isSuccess ? "SUCCESS" : "FAILURE"),
                     quits);
    if (quits) {
        engine::RequestQuit(isSuccess ? 0 : kFailureExitCode);
    }
}

}  // namespace game
