#include "game/debug/automation/base_automation_script.h"

#include <algorithm>

#include "engine/core/data/registry.h"
#include "engine/core/log.h"
#include "engine/core/text/strings.h"
#include "engine/core/time/clocks.h"
#include "engine/ui/text/label.h"
#include "game/debug/menu/debug_menu.h"
#include "game/match/ball_game_model.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/framework/views/ui_screen_view_mgr.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/popups/generic_popup_view.h"
#include "game/ui/screens/preparation/teams/team_selection_prefab_variables.h"
#include "game/ui/screens/preparation/teams/team_selection_view.h"

namespace game {
namespace {

/// The controller whose inputs the scripts press.
constexpr int kScriptDevice = 0;
/// The nudges that walk a menu by one entry.
constexpr float kMenuNudge = -0.3f;

bool HasMatchBeenSetUp(const BallGameModel& match) {
    const eBallGameState state = match.State();
    return state != eBallGameState::Uninitialized && state != eBallGameState::Instantiation && !match.IsCreating();
}

/// The label kit's bold markup is no part of a club's name.
std::string WithoutBold(std::string text) {
    for (const std::string_view marker : {"[B]", "[/B]"}) {
        for (std::size_t at = text.find(marker); at != std::string::npos; at = text.find(marker)) {
            text.erase(at, marker.size());
        }
    }
    return text;
}

}  // namespace

ENGINE_TYPE(BaseAutomationScript, engine::Component) {}

void BaseAutomationScript::OnStart() {
    engine::StartRoutine(*this, Run());
}

void BaseAutomationScript::WriteStep(const std::string& text) {
    const bool toTheUser = AutomationManager::IsValid() && AutomationManager::Instance()->IsRunFromCommandLine();
    engine::WriteLog(engine::LogLevel::Info, engine::kEngineChannel, text, toTheUser);
}

void BaseAutomationScript::ScriptCompleted(bool isSuccess) {
    if (_hasCompleted) {
        return;
    }
    _hasCompleted = true;
    ScriptComplete.Raise(this, isSuccess);
}

engine::Routine BaseAutomationScript::Halt() {
    // The driver destroys the script at the end of this frame, which ends every routine that waits here.
    while (true) {
        co_await engine::NextFrame();
    }
}

void BaseAutomationScript::InitControls() {
    UI_Select = eInput::UI_Select;
    UI_Back = eInput::UI_Back;
    UI_Action1 = eInput::UI_Action1;
    UI_Action2 = eInput::UI_Action2;
    UI_RightBumper = eInput::UI_RightBumper;
    UI_LeftBumper = eInput::UI_LeftBumper;
    UI_Start = eInput::UI_Start;
    LS_Horizontal = eInput::AnalogHorizontal;
    LS_Vertical = eInput::AnalogVertical;
    DPad_Horizontal = eInput::DPad_Horizontal;
    DPad_Vertical = eInput::DPad_Vertical;
    RS_Horizontal = eInput::RightStick_Horizontal;
    RS_Vertical = eInput::RightStick_Vertical;
    RightTrigger = eInput::RightTrigger;
    LeftTrigger = eInput::LeftTrigger;
    UI_LeftTrigger = eInput::UI_LeftTrigger;
    UI_RightTrigger = eInput::UI_RightTrigger;
}

void BaseAutomationScript::PressButton(eInput button) {
    AutomationManager::SetButtonDown(button, kScriptDevice);
}

void BaseAutomationScript::PressAxis(eInput axis, float direction) {
    AutomationManager::Get().SetAxis(axis, direction, kScriptDevice, 0.0f, kPressSeconds);
}

void BaseAutomationScript::PressConfirm() {
    PressButton(GetTopMostScreen() == UIScreenID::eModifyLineup ? UI_Start : UI_Select);
}

UIScreenID BaseAutomationScript::GetTopMostScreen() {
    const std::vector<UIScreenID> visible = UIScreenViewMgr::Instance().VisibleScreens();
    return visible.empty() ? UIScreenID::eDefaultMenu : visible.back();
}

bool BaseAutomationScript::IsScreenVisible(UIScreenID screen) {
    return std::ranges::count(UIScreenViewMgr::Instance().VisibleScreens(), screen) > 0;
}

void BaseAutomationScript::SetTeamStrings() {
    const TeamSelectionView* view = UIScreenFactory::TeamSelectionViewInstance();
    if (view == nullptr) {
        return;
    }
    if (const TeamSelectionPrefabVariables* holder = view->PrefabVariables()) {
        if (holder->player1.teamName) {
            TeamLeft = WithoutBold(holder->player1.teamName->Text());
        }
        if (holder->player2.teamName) {
            TeamRight = WithoutBold(holder->player2.teamName->Text());
        }
    }
    Log("{} vs {}", TeamLeft, TeamRight);
}

engine::Routine BaseAutomationScript::CloseDebugMenu() {
    for (int presses = 0; debug::DebugMenu::IsValid() && debug::DebugMenu::Instance()->IsVisible();) {
        Log("Debug Menu is Open. Attempting to close");
        // The menu reads the devices themselves, so a scripted Back would not reach it but the game's menu beneath,
        // where it would open the quit question: the script closes the menu as Back at its root does.
        debug::DebugMenu::Instance()->Hide();
        co_await engine::RealSeconds(0.5f);
        if (++presses == kDebugMenuCloseAttempts) {
            ScriptCompleted(false);
            co_await Halt();
        }
    }
}

engine::Routine BaseAutomationScript::GoToMainMenu() {
    _mainMenuWaitSeconds = 0.0f;
    for (int attempt = 0;; ++attempt) {
        const UIScreenID screen = GetTopMostScreen();
        if (attempt >= kMainMenuAttempts) {
            ScriptCompleted(false);
            co_await Halt();
        }
        if (screen == UIScreenID::eTile) {
            Log("Now in Main Menu, Selecting Exhibition");
            PressButton(UI_Select);
            co_await engine::RealSeconds(1.0f);
            co_return;
        }
        Log("Go to MainMenu. CurrentScreen: {}", engine::EnumName(screen));
        co_await StepTowardsMainMenu(screen);
        co_await engine::RealSeconds(_mainMenuWaitSeconds);
    }
}

engine::Routine BaseAutomationScript::StepTowardsMainMenu(UIScreenID screen) {
    switch (screen) {
        case UIScreenID::eHUD:
            PressButton(UI_Start);
            _mainMenuWaitSeconds = 2.0f;
            break;
        case UIScreenID::eLoadingMenus:
        case UIScreenID::eLegalScreen:
            _mainMenuWaitSeconds = 5.0f;
            break;
        case UIScreenID::ePauseMenu:
            // The quit entry lies three below the one focused when the pause menu opens.
            for (int step = 0; step < 3; ++step) {
                PressAxis(DPad_Vertical, kMenuNudge);
                co_await engine::RealSeconds(1.0f);
            }
            PressButton(UI_Select);
            _mainMenuWaitSeconds = 5.0f;
            break;
        case UIScreenID::eGenericPopup: {
            const GenericPopupView* popup = UIScreenFactory::GenericPopupViewInstance();
            const ePopupTransition id = popup != nullptr && popup->MenuVariables() != nullptr
                                            ? popup->MenuVariables()->PopupId
                                            : ePopupTransition::None;
            Log("Generic Popup = {}", engine::EnumName(id));
            if (id == ePopupTransition::QuitGame) {
                // The answer that quits lies left of the focused one.
                PressAxis(DPad_Horizontal, kMenuNudge);
                co_await engine::RealSeconds(1.0f);
                PressButton(UI_Select);
                _mainMenuWaitSeconds = 5.0f;
            }
            break;
        }
        case UIScreenID::eStartMenu:
            if (App::M().Popup().open()) {
                // The start screen asks whether to go on with the match that an earlier run left saved. Cancel,
                // right of the focused answer, keeps it saved and leads on to the main menu.
                Log("Keeping the saved match for later");
                PressAxis(DPad_Horizontal, -kMenuNudge);
                co_await engine::RealSeconds(1.0f);
                PressButton(UI_Select);
            } else {
                PressButton(UI_Start);
            }
            _mainMenuWaitSeconds = 2.0f;
            break;
        default:
            PressButton(UI_Back);
            _mainMenuWaitSeconds = 3.0f;
            break;
    }
}

bool BaseAutomationScript::IsTeamSelectReady() {
    const TeamSelectionView* view = UIScreenFactory::TeamSelectionViewInstance();
    return IsScreenVisible(UIScreenID::eTeamSelection) && view != nullptr && view->HasFocus &&
           view->IntroAnimFinished();
}

engine::Routine BaseAutomationScript::EnterTeamSelectScreen() {
    Log("Entering Team Select");
    if (App::M().Popup().open()) {
        // The hub asks whether to go on with the exhibition match that was saved; the script starts a new one, with
        // the answer right of the focused one.
        Log("Abandoning the saved match");
        PressAxis(DPad_Horizontal, -kMenuNudge);
        co_await engine::RealSeconds(1.0f);
        PressButton(UI_Select);
        co_await engine::RealSeconds(1.0f);
    }
    // The hub's exhibition entry may have opened the team selection already; another Select would leave it.
    if (!IsScreenVisible(UIScreenID::eTeamSelection)) {
        PressButton(UI_Select);
    }
    co_await engine::RealSeconds(1.0f);
    const TeamSelectionView* view = UIScreenFactory::TeamSelectionViewInstance();
    Log("Entering Team Select :: IsTeamSelect : {}, Has Focus: {}, IntroIsFinished: {}",
        IsScreenVisible(UIScreenID::eTeamSelection) ? "True" : "False",
        view != nullptr && view->HasFocus ? "True" : "False",
        view != nullptr && view->IntroAnimFinished() ? "True" : "False");
    for (int wait = 0; !IsTeamSelectReady(); ++wait) {
        if (wait == kTeamSelectWaits) {
            engine::LogError("Automation :: the team selection did not open within {} seconds",
                             kTeamSelectWaits * kTeamSelectWaitSeconds);
            ScriptCompleted(false);
            co_await Halt();
        }
        Log("Waiting for Team Select to Load");
        co_await engine::RealSeconds(kTeamSelectWaitSeconds);
    }
}

void BaseAutomationScript::AwaitMatchSetup() {
    _waitingForLoad = true;
    SubscribeToMatch();
}

void BaseAutomationScript::SubscribeToMatch() {
    if (!_waitingForLoad || !BallGameModel::IsValid() || _subscribedMatch.Get() == BallGameModel::Instance()) {
        return;
    }
    _subscribedMatch = BallGameModel::Instance();
    if (HasMatchBeenSetUp(*_subscribedMatch)) {
        // The set-up was over before the script looked.
        _waitingForLoad = false;
        return;
    }
    _setupWait.Add(_subscribedMatch->OnSetupCompleted, this, &BaseAutomationScript::BallGameSetupCompleted);
}

void BaseAutomationScript::BallGameSetupCompleted() {
    _waitingForLoad = false;
    if (_subscribedMatch) {
        _setupWait.End(_subscribedMatch->OnSetupCompleted);
    }
}

engine::Routine BaseAutomationScript::WaitForBackEndToLoad() {
    for (int wait = 0; _waitingForLoad; ++wait) {
        if (wait == kLoadWaits) {
            engine::LogError("Automation :: the match was not set up within {} seconds", kLoadWaits * kLoadWaitSeconds);
            ScriptCompleted(false);
            co_await Halt();
        }
        // The match object is made some frames after it was asked for: look for it each frame.
        const float until = engine::Time::Real() + kLoadWaitSeconds;
        co_await engine::Until([this, until] {
            SubscribeToMatch();
            return !_waitingForLoad || engine::Time::Real() >= until;
        });
    }
}

}  // namespace game
