/*
 * Runs the settings screen for one player's device, from the set-up of its rows to the saving of
 * what he changed. Enter settles the device, initialises the rows and then has the view chain and
 * focus them; a changed row raises one shared flag, and SaveSettings writes only when that flag is
 * up. Leave saves, lets go of rows and handlers, and sets the device to Invalid, which later calls
 * take as the sign that the screen has been left. The same component serves the main flow, the
 * pause flow and a popup flow, and the way out is chosen by asking which context manager owns it.
 */
#include "game/ui/screens/settings/settings_context.h"

#include <functional>

#include "engine/ui/input/key_navigation.h"
#include "framework/core/log.h"
#include "game/boot/records/main_flow.h"
#include "game/online/multiplayer_manager.h"
#include "game/save/session.h"
#include "game/ui/framework/controllers/ui_manager.h"
#include "game/ui/framework/controllers/ui_session.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/records/ui_config.h"
#include "game/ui/screens/options/boot_settings_manager.h"
#include "game/ui/screens/options/display_option_controllers.h"
#include "game/ui/screens/options/gameplay_option_controllers.h"
#include "game/ui/screens/pause/pause_menu_flow_context_mgr.h"
#include "game/ui/screens/screen_helpers.h"
#include "game/ui/screens/settings/settings_buttons.h"
#include "game/ui/screens/settings/settings_view.h"

namespace game {

namespace {

// Ties the flow id eSettingsContext to a SettingsContext on the eSettings screen, with the main
// menu's settings type.
const auto kSettingsEntry = GameFlowContextEntry::Of<SettingsContext>(
    eGameFlowContext::eSettingsContext, UIScreenID::eSettings, SettingsType::MainMenuSettings);

// Classes derived from T match too, and a null controller gives false.
template <class T>
bool IsOption(const engine::Component* controller) {
    return dynamic_cast<const T*>(controller) != nullptr;
}

}  // namespace

SettingsContext::SettingsContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName,
                                 UIScreenID uiScreenId, SettingsType settingsType)
    : MainMenuScreenContext(asyncTaskMgr, uiLayerName, uiScreenId) {
    AddScreenComponent<SettingsComponent>(settingsType);
}

// Holds the same component as SettingsContext, but on the plain ScreenContext base.
SettingsInGameContext::SettingsInGameContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName,
                                             UIScreenID uiScreenId, SettingsType settingsType)
    : ScreenContext(asyncTaskMgr, uiLayerName, uiScreenId) {
    AddScreenComponent<SettingsComponent>(settingsType);
}

SettingsFlowContextMgr::SettingsFlowContextMgr(framework::GFAsyncTaskMgr& asyncTaskMgr) : GFContextMgr(asyncTaskMgr) {
    // A uid registered here also needs its branch in CreateContext, which logs an error and
    // returns null for one it does not know.
    RegisterContextUid(ContextUid::eGeneralSettingsPopupContext);
}

std::unique_ptr<framework::GFContext> SettingsFlowContextMgr::CreateContext(framework::GFId uid) {
    if (uid == ContextUid::eGeneralSettingsPopupContext) {
        return std::make_unique<SettingsContext>(AsyncTaskMgr(), UITags::kPopupLayer, UIScreenID::eSettings,
                                                 SettingsType::MainMenuSettings);
    }
    framework::Log::Error("Invalid context Uid: {0}", uid.Value());
    return nullptr;
}

SettingsComponent::SettingsComponent(SettingsType settingsType)
    : MultiplayerManagerCallbackListenerComponent({0, 0, 1, 1, 0, 0}, framework::GFContextRunScope::eRunWhenActive),
      _settingsType(settingsType) {}

// This screen does not take the base class's reactions to connections and invitations.
framework::GFAsyncTaskPtr SettingsComponent::Enter(std::uint32_t) {
    // The view has to know its component before SettingsVariables::OnStart runs, which passes
    // view->Component() on to the menu controller.
    _view = UIScreenFactory::SettingsViewInstance();
    _view->SetComponent(this);
    _subscriptions.Add(Session::Current().OnNewAddUser, this, &SettingsComponent::OnAddNewUser);
    _subscriptions.Add(UIManager::Instance()->OnQuit, this, &SettingsComponent::OnGameClosing);
    _subscriptions.Add(UIManager::Instance()->OnPause, this, &SettingsComponent::OnApplicationPaused);
    _rankedTimer.Start();

    // The user data must hold a Device: any_cast throws std::bad_any_cast for another type or for
    // none.
    _currentDevice = std::any_cast<Device>(Context().UserData());
    // A device that no player has signed in with (a pointer, or the controller that closed a system popup in a
    // match) changes the main player's settings.
    const User* mainUser = Session::Current().MainUser();
    // With no main user either, the device stays as given, and SaveSettings writes nothing while
    // no user is found for it.
    if (Session::Current().FindUser(_currentDevice) == nullptr && mainUser != nullptr) {
        _currentDevice = mainUser->Device();
    }
    for (UIElement* row : _view->MenuVariables()->SettingsUIElements) {
        InitUIElement(*row);
    }
    // Opened from the pause menu of the second person at this machine, the screen is his, in his keys.
    HoldPromptsOf(*_view, _currentDevice);
    // Comes after the rows are initialised, since that can hide some of them and the chain takes
    // only rows that are active and enabled. The focus then goes to the first row of the finished
    // chain.
    _view->SetScreenState();
    _view->ResetNavFocus();
    // Cleared last, so that a change reported while the rows were being set up does not count as
    // the player's.
    _aSettingHasChanged = false;
    return DoneTask();
}

// Gives one row its device and controller. A row whose controller does not fit the platform is
// hidden and left uninitialised; ShownRows then passes over it, so Save and Leave are not called
// on a controller that had no Init.
void SettingsComponent::InitUIElement(UIElement& row) {
    if (engine::KeyNavigation* navigation = row.GetComponent<engine::KeyNavigation>()) {
        navigation->SetController(engine::ToInt(_currentDevice));
    }
    if (UIController* controller = row.Controller()) {
        if (!controller->IsPlatformCompatible()) {
            row.GetNode().SetActive(false);
            return;
        }
        controller->SetUserDevice(_currentDevice);
        controller->Init(&row, this, _view);
        controller->IgnoreOnReady();
    }
    // One flag stands for the whole screen: a change in a single row makes SaveSettings save all
    // the shown ones.
    row.OnValueChanged.Add(this, [this](const UIElementValue*) { _aSettingHasChanged = true; });
}

// Worked out afresh on each call, so a row hidden in the meantime is left out. Callers use
// Controller() without a check because rows that have none are left out as well.
std::vector<UIElement*> SettingsComponent::ShownRows() const {
    std::vector<UIElement*> rows;
    for (UIElement* row : _view->MenuVariables()->SettingsUIElements) {
        if (row->GetNode().IsActive() && row->Controller() != nullptr) {
            rows.push_back(row);
        }
    }
    return rows;
}

framework::GFAsyncTaskPtr SettingsComponent::Leave(std::uint32_t) {
    // The screen may also be taken from the player, by a return to the start screen or the end of the match that it was
    // opened over: what he changed on it is kept then too.
    SaveSettings();
    // Follows the save, which still needs the device and the rows' controllers.
    _subscriptions.Clear();
    for (UIElement* row : ShownRows()) {
        row->UnsubscribeValueChanged();
        row->Controller()->Leave();
    }
    _rankedTimer.Stop();
    LetGoOfPrompts(*_view);
    // Must stay behind SaveSettings, which looks the user up by this device. LeaveFor returns at
    // once when it finds Invalid here.
    _currentDevice = Device::Invalid;
    return DoneTask();
}

// Decides by the controller's type whether a row can be used in the present game mode. Controllers
// that no test names, and a null one, are enabled.
bool SettingsComponent::CanEnableElement(engine::Component* controller) {
    const bool isRanked = UISession::GameMode() == eGameMode::Ranked;
    const bool isFriendly = UISession::GameMode() == eGameMode::Friendly;
    if (IsOption<FielderControlTypeUIController>(controller) || IsOption<BallHeightIndicatorUIController>(controller)) {
        return !isRanked;
    }
    if (IsOption<CpuDifficultyUIController>(controller)) {
        // In a friendly match the host may change the difficulty and the guest may not; in ranked
        // nobody may; in other modes it is open.
        return isFriendly ? MultiplayerManager::IsHost() : !isRanked;
    }
    if (IsOption<MaxFpsTypeUIController>(controller)) {
        // The frame rate limit can be chosen only while vertical sync is disabled.
        return BootSettingsManager::VsyncType() == eVsyncType::Disabled;
    }
    if (IsOption<WindowModeUIController>(controller)) {
        return framework::DeviceExt::IsPrimary(_currentDevice);
    }
    // Only the controls button is refused here, and only in ranked or friendly mode.
    return !IsOption<ViewControllerSchemeUIButtonElementController>(controller) || !(isRanked || isFriendly);
}

void SettingsComponent::ResetFocus() {
    _view->ResetNavFocus();
}

void SettingsComponent::SaveSettings() {
    User* user = Session::Current().FindUser(_currentDevice);
    // The user is tested first, so with no user the flag stays up for a later call. Otherwise the
    // exchange lowers it, and a second call without a new change writes nothing: on back,
    // HandleBackInput saves and the call in Leave then returns here.
    if (user == nullptr || !std::exchange(_aSettingHasChanged, false)) {
        return;
    }
    // The rows save before the user's options are written and sent, so that both take in the new
    // values.
    for (const UIElement* row : ShownRows()) {
        row->Controller()->Save();
    }
    user->SaveOptionsData();
    // Only a friendly match sends the options over the network, as integers in this argument
    // order.
    if (UISession::GameMode() == eGameMode::Friendly) {
        const Options& options = *user->Options();
        MultiplayerManager::SendRPC("RPC_UpdateSettings", engine::ToInt(options.FieldingControlType()),
                                    engine::ToInt(options.BallHeightIndicator()),
                                    engine::ToInt(options.CpuDifficulty()));
    }
}

// Goes by the type of the owning manager; _settingsType has no say in it.
bool SettingsComponent::IsInPauseFlow() const {
    return dynamic_cast<const PauseMenuFlowContextMgr*>(&ContextMgr()) != nullptr;
}

// Picks the way out by owner: a back transition that carries the device in the pause flow, the
// main menu in the main flow, and otherwise just the end of this context, which uncovers whatever
// it was opened over.
void SettingsComponent::Exit() {
    if (IsInPauseFlow()) {
        ContextMgr().RequestContextBackTransition({}, {}, _currentDevice);
    } else if (&ContextMgr() == MainFlow::Get()) {
        RequestGameFlow(eGameFlowContext::eTileMainMenuContext);
    } else {
        ContextMgr().RequestContextEnd();
    }
}

void SettingsComponent::LeaveFor(NextScreen next) {
    // A click that reaches a button while the screen is already on its way out finds it left.
    if (_currentDevice == Device::Invalid) {
        return;
    }
    // Suspended before anything else, so that SettingsMenuUIController::OnActionChosen ignores
    // further presses while the transition is under way.
    _view->MenuVariables()->Input().Suspend();
    SaveSettings();
    // In the pause flow the controls screen is entered within the same manager, with the device as
    // its user data, and the match's flow goes on.
    if (IsInPauseFlow()) {
        ContextMgr().RequestContextTransition(PauseMenuFlowContextMgr::ContextUid::eControlsInGameContext, {},
                                              _currentDevice);
        return;
    }
    // A popup's flow is ended before the game flow is asked for the next screen; in the main flow
    // the request alone replaces this one.
    if (&ContextMgr() != MainFlow::Get()) {
        ContextMgr().RequestContextEnd();
    }
    RequestGameFlow(next == NextScreen::Controls ? eGameFlowContext::eControlsContext
                                                 : eGameFlowContext::eOptionsScreenSizeContext);
}

void SettingsComponent::LeaveComponent() {
    SaveSettings();
    ContextMgr().RequestContextEnd();
}

void SettingsComponent::OnGameClosing() {
    SaveSettings();
}

void SettingsComponent::OnApplicationPaused(bool isPaused, Device) {
    if (isPaused) {
        SaveSettings();
    }
}

// Puts the refresh off until the new user's options have loaded. The rows are collected at that
// moment, so the ones then shown are told.
void SettingsComponent::OnAddNewUser(User& user, bool) {
    std::function<void(User&)> update = engine::Bind(_view.Get(), [this](User&) {
        for (const UIElement* row : ShownRows()) {
            row->Controller()->HandleSessionReady();
        }
    });
    // Others may wait for the same options: they are told too.
    user.OnOptionsLoaded = [earlier = std::move(user.OnOptionsLoaded), update = std::move(update)](User& loaded) {
        // Empty when nobody else was waiting.
        if (earlier) {
            earlier(loaded);
        }
        update(loaded);
    };
}

}  // namespace game
