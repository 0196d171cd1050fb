/*
 * Runs the tile main menu from entry to exit. Enter drops what the last match or season left
 * behind, connects the menu, its controller and the popups to this component, and may raise one
 * popup of its own; Leave undoes the listening and lets go of the view. In between, focus decides
 * whether the tiles react, popup answers arrive in OnPopupFeedback, and the online paths check the
 * profile before they host a match or move to another context. View is the shared state that
 * nearly all of this goes through, and it is usable only between Enter and Leave.
 */
#include "game/ui/screens/main_menu/tile_main_menu_context.h"

#include <any>
#include <optional>
#include <vector>

#include "game/boot/records/main_flow.h"

#include "engine/core/log.h"
#include "engine/scene/runtime.h"
#include "engine/ui/input/ui_input.h"
#include "game/audio/audio_scripts.h"
#include "game/boot/records/global_data.h"
#include "game/boot/records/loading_flow_notes.h"
#include "game/data/player_data_manager.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/teams/team_assets.h"
#include "game/input/input_manager_abstraction_layer.h"
#include "game/input/input_utils.h"
#include "game/localization/ui_localization.h"
#include "game/match/setup/game_setup.h"
#include "game/online/multiplayer_manager.h"
#include "game/platform/core.h"
#include "game/platform/downloads/roster_info.h"
#include "game/platform/game_platform_services_manager.h"
#include "game/platform/presence.h"
#include "game/save/options.h"
#include "game/save/user.h"
#include "game/season/simulation/sim_scoreboard.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/framework/views/ui_screen_view_mgr.h"
#include "game/ui/models/device_model.h"
#include "game/ui/models/in_game_ad_model.h"
#include "game/ui/models/menu_model.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/overlay/independant_menu_view.h"
#include "game/ui/overlay/loading_icon_operation_ids.h"
#include "game/ui/popups/popup_feedback_component.h"
#include "game/ui/popups/rate_my_app_popup.h"
#include "game/ui/screens/hud/opponent_model.h"
#include "game/ui/screens/main_menu/gamer_info_panel.h"
#include "game/ui/screens/main_menu/tile_main_menu_ui_controller.h"
#include "game/ui/screens/main_menu/tile_main_menu_view.h"
#include "game/ui/screens/preparation/teams/team_select_component.h"
#include "game/ui/selection/ui_focus_controller.h"
#include "game/ui/selection/ui_kit_extensions.h"

namespace game {

namespace {

constexpr float kReenableSeconds = 0.2f;
constexpr int kLeastAgeForOnlinePlay = 6;

// Three flow contexts open the same screen with the same class. The last argument reaches the
// component as autoSelectNewStandalonePostSeason, so only the third entry goes on to request a new
// postseason by itself.
const GameFlowContextEntry kMainMenuEntries[] = {
    GameFlowContextEntry::Of<TileMainMenuContext>(eGameFlowContext::eTileMainMenuContext, UIScreenID::eTile, false),
    GameFlowContextEntry::Of<TileMainMenuContext>(eGameFlowContext::eTileMainMenuFromMainMenuContext, UIScreenID::eTile,
                                                  false),
    GameFlowContextEntry::Of<TileMainMenuContext>(eGameFlowContext::eTileMainMenuAutoSelectNewStandalonePostSeason,
                                                  UIScreenID::eTile, true),
};

/// Tells the user so, if it is.
bool IsOnlinePlayRestricted() {
    const bool isRestricted = Core::IsRestrictedByParentalControl(kLeastAgeForOnlinePlay);
    if (isRestricted) {
        Core::MessageBox(UILocalization::kOnlineDisabledTitle(), UILocalization::kOnlineDisabledParentalControls());
    }
    return isRestricted;
}

/// A screen that ends a match on its own sends the main menu its device and a popup of the catalogue, so that the
/// menu tells the user why the match is over.
std::optional<ePopupTransition> PopupAskedFor(const framework::GFContext& context) {
    // The popup is expected as the second element, after the device. The pointer form of any_cast
    // gives null on another type instead of throwing, so user data of a different shape simply
    // reads as no request.
    const auto* given = context.UserDataAs<std::vector<std::any>>();
    if (given == nullptr || given->size() < 2) {
        return std::nullopt;
    }
    const auto* popup = std::any_cast<ePopupTransition>(&(*given)[1]);
    if (popup == nullptr || *popup == ePopupTransition::None) {
        return std::nullopt;
    }
    return *popup;
}

// A popup for which IsTrc holds stays open.
void CloseOrdinaryPopup() {
    if (App::M().Popup().open() && !App::M().Popup().IsTrc()) {
        App::C().ClosePopup();
    }
}

}  // namespace

TileMainMenuContext::TileMainMenuContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName,
                                         UIScreenID uiScreenId, bool autoSelectNewStandalonePostSeason)
    : MainMenuScreenContext(asyncTaskMgr, uiLayerName, uiScreenId),
      _tileMainMenuComponent(AddScreenComponent<TileMainMenuComponent>(autoSelectNewStandalonePostSeason)) {}

TileMainMenuComponent::TileMainMenuComponent(bool autoSelectNewStandalonePostSeason)
    : MultiplayerManagerCallbackListenerComponent({0, 0, 1, 1, 0, 0}, framework::GFContextRunScope::eRunWhenActive),
      AutoSelectNewStandalonePostSeason(autoSelectNewStandalonePostSeason) {}

// Defined here, where the header of RateMyAppPopup is included, so that the popup is a complete
// type when the component destroys it.
TileMainMenuComponent::~TileMainMenuComponent() = default;

// Returns a reference into global storage, so that the device can be written before the menu is
// entered and read later by AutoSelectNewPostSeason. It is Invalid until someone sets it.
Device& TileMainMenuComponent::AutoSelectNewStandalonePostSeasonDevice() {
    struct AutoSelect {
        Device device = Device::Invalid;
    };
    return engine::Global<AutoSelect>().device;
}

Device TileMainMenuComponent::GetDevice() {
    return App::M().Device().Primary();
}

// The cast is unchecked: this component may only be added to a context that is a MenuContext.
PopupFeedbackComponent& TileMainMenuComponent::PopupFeedback() const {
    return static_cast<MenuContext&>(Context()).PopupUserFeedbackComponent();
}

// Needs View, so it may not be called before Enter has set it or after Leave has cleared it.
// Controller goes through here and has the same condition.
TileMainMenuVariables& TileMainMenuComponent::Menu() const {
    return *View->Menu();
}

TileMainMenuUIController& TileMainMenuComponent::Controller() const {
    return *Menu().GetComponent<TileMainMenuUIController>();
}

framework::GFAsyncTaskPtr TileMainMenuComponent::Enter(std::uint32_t actionTaskUid) {
    App::M().InGameAd().UnloadAds();
    TeamAssets::UnloadPortraits();
    // However the season was left (by its hub, or by the pause menu of one of its matches), the ratings that its
    // simulated games kept reach over every player the league has had, and nothing on the menus reads them.
    SimScoreboard::ForgetKeptRatings();
    // What the files' last saves wrote is kept for the saves of the mode being played; the first save of the next
    // mode writes its records anew.
    for (const std::shared_ptr<User>& user : Session::Current().Users()) {
        user->ForgetEarlierSaves();
    }
    engine::UiInput::Get().SetAllowsMultiTouch(false);
    // Set ahead of the early return below, because Leave reaches the menu through View even when
    // the rest of Enter was skipped.
    View = UIScreenFactory::TileMainMenuViewInstance();
    if (App::M().Menu().ReturningToStart()) {
        MainFlow::GoToStartMenu();
        return DoneTask();
    }

    ResetForMenus();
    Controller().Init(&Menu(), this, View);
    Menu().SetControllerIndex(GetDevice());
    Menu().Focus().OnValueChanged.Add(this, &TileMainMenuComponent::HandleFocusChanged);
    Controller().OnButtonPressedEvent.Add(this, &TileMainMenuComponent::OnUICallback);
    View->OnHandleInternetDisconnection.Add(this, &TileMainMenuComponent::HandleInternetDisconnectionOnOnlineSection);
    // Kept in _subscriptions, which Leave clears as a whole.
    _subscriptions.Add(PopupFeedback().onTransitionCompleted, this, &TileMainMenuComponent::OnPopupFeedback);

    _rateMyApp = std::make_unique<RateMyAppPopup>(Context(), PopupFeedback());
    const std::optional<ePopupTransition> askedFor = PopupAskedFor(Context());
    // One popup at a time: why the last match ended matters more than a request for a rating.
    if (!askedFor) {
        _rateMyApp->ShowIfNeeded();
    }
    // The exchange clears the flag as it reads it, so a second Enter of the same component does
    // not ask for another postseason.
    if (std::exchange(AutoSelectNewStandalonePostSeason, false)) {
        engine::StartRoutine(*View, AutoSelectNewPostSeason());
    }
    framework::GFAsyncTaskPtr entered = MultiplayerManagerCallbackListenerComponent::Enter(actionTaskUid);
    // The same test that held back the rating request shows this popup, so Enter raises at most
    // one of the two, and this one only after the base class has entered.
    if (askedFor) {
        DisplayPopUp(*askedFor, Device::Invalid, true);
    }
    MultiplayerManager::Get().TakeCommandLineInvitation();
    return entered;
}

void TileMainMenuComponent::ResetForMenus() {
    // Needs a main user, whose roster choice and options are read here without a test.
    TeamSelectComponent::GiveBackOwnRosterChoice(*Session::Current().MainUser());
    // Every way out of a franchise or postseason leads here, not only the hub's Back: whatever the menus begin next
    // fields the user's clubs, and the hub puts the season's back when it is entered again.
    SimulationDataManager::Instance()->LeaveSeasonTeamList();
    PlayerDataManager::Instance()->SetRosterType(Session::Current().MainUser()->Options()->RosterType());
    PlayerDataManager::Instance()->SetDataSource(eDataSource::Default);
    GlobalData::Instance()->GamePhase = eGamePhase::IN_MENUS;
    Utils::HasEnteredMainMenuLoadingFlow() = false;
    Utils::SetPresenceMenus(GetDevice());
    // The secondary device is read here and again to remove the guest, so it is set to Invalid
    // only after both. Cleared earlier, it would no longer tell whose presence and profile are
    // meant.
    Utils::SetPresenceIdle(App::M().Device().Secondary());
    // The second person's unsaved profile lasts for one match.
    Session::Current().RemoveGuestUser(App::M().Device().Secondary());
    App::M().Device().SetSecondary(Device::Invalid);
    App::M().Opponent().SetPaused(false);

    MultiplayerManager::ResetOnlineGameFlag();
    GameSetup& setup = GameSetup::Current();
    // GameInProgressPanel falls back to this mode when its template names none, so the mode of the
    // last match must not linger here.
    setup.SetGameMode(eGameMode::None);
    setup.SetUser(TeamSide::Home, PlayingUser::Player1, nullptr);
    setup.SetUser(TeamSide::Away, PlayingUser::Player2, nullptr);

    AudioScripts::Instance()->MusicMenus->Play();
    IndependantMenuView& overlay = *App::V().IndependentMV();
    overlay.ForceHideLoadingIcon();
    if (overlay.GamerTagHeader) {
        overlay.GamerTagHeader->ShowGamerInfo();
        overlay.GamerTagHeader->SecondPlayerLeft();
    }
}

engine::Routine TileMainMenuComponent::AutoSelectNewPostSeason() {
    // Enter starts this routine before it has finished. Waiting a frame lets the base class enter
    // first, and only then does the controller act on the request.
    co_await engine::NextFrame();
    Controller().RequestNewPostSeason(AutoSelectNewStandalonePostSeasonDevice());
}

framework::GFAsyncTaskPtr TileMainMenuComponent::Leave(std::uint32_t actionTaskUid) {
    MultiplayerManagerCallbackListenerComponent::Leave(actionTaskUid);
    // Must come before View is cleared, since it reaches the menu through it.
    StopListening();
    _subscriptions.Clear();
    _rateMyApp = nullptr;
    View = nullptr;
    // Without a main user the session is over, so the way out leads to the start menu instead, and
    // the theme is left as it is.
    if (Session::Current().MainUser() == nullptr) {
        MainFlow::GoToStartMenu();
    } else {
        AudioScripts::Instance()->MusicTheme->Stop();
    }
    return DoneTask();
}

void TileMainMenuComponent::StopListening() {
    // Stopped first: a routine still waiting for the button's release would otherwise switch the
    // tiles on again after the input was suspended.
    _delayedReenable.Stop();
    Menu().Focus().OnValueChanged.RemoveAll(this);
    Menu().Input().Suspend();
}

// Losing focus takes effect at once, gaining it only after a delay. If focus comes and goes again
// within 0.1 seconds, the pending routine is stopped before its wait of 0.2 seconds is over, and
// the tiles never react in between.
void TileMainMenuComponent::HandleFocusChanged(bool focus) {
    _delayedReenable.Stop();
    if (focus) {
        _delayedReenable = engine::StartRoutine(*View, ListenOnceSelectIsReleased());
    } else {
        SetListening(false);
    }
}

// The press that closed a popup must not choose a tile.
engine::Routine TileMainMenuComponent::ListenOnceSelectIsReleased() {
    // The wait is a minimum, and the loop extends it for as long as the button is down. A press
    // held for one second keeps the tiles deaf for that second; one released after 0.05 seconds
    // still costs the full 0.2.
    co_await engine::Seconds(kReenableSeconds);
    const std::string& select = InputUtils::GetInputName(InputUtils::eInput::UI_Select, App::M().Device().Default());
    while (InputManagerAbstractionLayer::Instance()->GetButton(select)) {
        co_await engine::NextFrame();
    }
    SetListening(true);
}

// Colliders serve the pointer, navigation and input the other devices, and all three change
// together. The selection is reset only on the way in, once the input is running again.
void TileMainMenuComponent::SetListening(bool isListening) {
    Menu().EnableButtonColliders(isListening);
    Menu().EnableButtonNavigation(isListening);
    if (isListening) {
        Menu().Input().Resume();
        Menu().ResetButtonSelection(GetDevice());
    } else {
        Menu().Input().Suspend();
    }
}

// Takes the tiles from the pointer alone; navigation and input stay as they are. OnInviteDeclined
// gives them back.
void TileMainMenuComponent::OnSessionPopupShown() {
    Menu().EnableButtonColliders(false);
}

void TileMainMenuComponent::OnInviteDeclined() {
    Menu().EnableButtonColliders(true);
}

void TileMainMenuComponent::OnUICallback(UIEventID eventId, const std::any&) {
    // Back is ignored while the session is not ready or a network error is being dealt with.
    // Otherwise it only asks: the game quits when the answer comes back to OnPopupFeedback as
    // MobileBackQuit with a yes.
    if (eventId == UIEventID::eNavBack && Session::Current().IsReady() &&
        !InputManagerAbstractionLayer::Instance()->IsProcessingNetworkError()) {
        DisplayPopUp(ePopupTransition::MobileBackQuit, Device::Invalid, true);
    }
}

void TileMainMenuComponent::OnPopupFeedback(ePopupTransition id, const PopupButtonData* answer, Device device) {
    using enum ePopupTransition;
    // A popup that closes without an answer passes null, which counts as a no.
    const bool isYes = answer != nullptr && answer->Type == PopupButtonData::eButtonType::PositiveAnswer;
    switch (id) {
        case MobileBackQuit:
            if (isYes) {
                engine::RequestQuit();
            }
            break;
        case NewSeasonOverwriteWarning:
        case NewPostseasonOverwriteWarning:
            if (isYes) {
                Controller().StartOver(device);
            }
            break;
        case AskRosterUpdate:
        case AskRosterUpdateCorrupted:
        case AskRosterUpdateInvalid:
            // A refusal gives the tiles back at once. A yes changes nothing here; the tiles are
            // dealt with in HandleRosterUpdateResult once there is a result.
            if (!isYes) {
                Menu().EnableButtonColliders(true);
                UIKitExtensions::SetSelectedObject(Menu().FirstActiveButton(), GetDevice());
            }
            break;
        // These popups only inform, so the answer is not looked at and closing any of them
        // restores the menu in the same way.
        case RosterUpdateFailed:
        case NoInternet:
        case FriendlySessionUnavailable:
        case FriendlyDualDisconnectionTeamSelect:
        case HostConnectionFailed:
        case ParentalControlEnabled:
        case MissingPrivileges:
        case NeedAccesToOnlineService:
        case GameNotUpdated:
        case GenericConnectionError:
        case NonDescriptiveConnectivityError:
            FinishHandleConnectionErrorPopup();
            break;
        default:
            break;
    }
}

void TileMainMenuComponent::FinishHandleConnectionErrorPopup() {
    // While this flag is set, OnUICallback ignores Back.
    InputManagerAbstractionLayer::Instance()->SetIsProcessingNetworkError(false);
    App::C().ClosePopup();
    // Another popup may be open even after the close; the tiles then stay out of the pointer's
    // reach.
    Menu().EnableButtonColliders(!App::M().Popup().open());
    Menu().ResetButtonSelection(Device::Invalid);
    Menu().Input().Resume();
    Menu().SetFocused(true);
}

bool TileMainMenuComponent::CheckProfileOnlineAccess(Device device) {
    // The checks run from left to right and stop at the first that fails. The message about
    // parental controls, for one, appears only to a user who is signed in and whose version is up
    // to date.
    return Core::IsUserSignedIn(device, true) && Core::IsVersionUpdated() && !IsOnlinePlayRestricted() &&
           Core::IsMultiplayerAllowed(device);
}

void TileMainMenuComponent::TransitionToFriendlyMode(Device device) {
    if (!CheckProfileOnlineAccess(device)) {
        return;
    }
    GameSetup::Current().SetGameMode(eGameMode::Friendly);
    App::V().IndependentMV()->ShowLoadingIcon(LoadingIconOperationIDs::INVITE_FRIENDS_LOADING_ICON_TASK_ID,
                                              IndependantMenuView::LoadingIconStatus::LOADING);
    MultiplayerManager& multiplayer = MultiplayerManager::Get();
    // Both listeners are in place before hosting is requested, so an answer that comes at once is
    // not missed. Either outcome ends in FinishHosting, which takes both away again.
    multiplayer.onHostConnected.Add(this, &TileMainMenuComponent::OnHostCreationDone);
    multiplayer.onHostFailed.Add(this, &TileMainMenuComponent::OnHostFailed);
    UIScreenViewMgr::Instance().FocusController()->Deactivate();
    multiplayer.HostFriendlyMatch();
}

// Removes the listener of the outcome that did not happen too. Left behind, it would be called
// twice on a later attempt, which adds it anew.
void TileMainMenuComponent::FinishHosting() {
    App::V().IndependentMV()->HideLoadingIcon(LoadingIconOperationIDs::INVITE_FRIENDS_LOADING_ICON_TASK_ID);
    MultiplayerManager::Get().onHostConnected.RemoveAll(this);
    MultiplayerManager::Get().onHostFailed.RemoveAll(this);
}

void TileMainMenuComponent::OnHostCreationDone() {
    FinishHosting();
    GameSetup::Current().SetIsFriendlyLobbyCreator(true);
    // The device comes from the context's user data if that holds one; with any other data, or
    // none, the primary device stands in.
    const Device* given = Context().UserDataAs<Device>();
    ContextMgr().RequestContextTransition(eGameFlowContext::eFriendlyModeContext, {},
                                          given != nullptr ? *given : GetDevice());
}

void TileMainMenuComponent::OnHostFailed() {
    FinishHosting();
    DisplayPopUp(ePopupTransition::HostConnectionFailed, Device::Invalid, true);
}

void TileMainMenuComponent::ShowRankedHubLeaderboards(Device device) {
    // Closed before the checks, so the popup is gone even if the user is then refused.
    CloseOrdinaryPopup();
    // The ranked hub is the game's own leaderboard screen, whose entry starts the ranked match.
    if (Core::IsUserSignedIn(device, true) && !IsOnlinePlayRestricted()) {
        // Called only once the checks have passed, so a refused user keeps a menu that reacts.
        // Leave calls it again, which does no harm: the listeners are already gone by then.
        StopListening();
        ContextMgr().RequestContextTransition(eGameFlowContext::eLeaderboardContext, {}, device);
    }
}

void TileMainMenuComponent::GenericOnConnectedToSomeone() {
    MultiplayerManagerCallbackListenerComponent::GenericOnConnectedToSomeone();
    if (App::M().Popup().open() && !App::M().Popup().IsTrc()) {
        engine::LogInfo("Close popup for Generic on connect to someone");
        App::C().ClosePopup();
    }
}

void TileMainMenuComponent::HandleInternetDisconnectionOnOnlineSection() {
    if (!EndOpenPopup()) {
        App::V().IndependentMV()->ForceHideLoadingIcon();
        RequestGameFlow(eGameFlowContext::eStartMenuContext);
    }
}

void TileMainMenuComponent::HandleRosterUpdateResult(eRosterUpdateResult result, eRosterUpdateError, bool, int, int,
                                                     bool) {
    // A result may arrive after Leave has cleared View, and there is then no menu to show it on.
    if (!View) {
        return;
    }
    // Comes before the switch, so that every result restores the tiles, even one that shows
    // nothing. Without focus they stay off, and HandleFocusChanged turns them on when focus
    // returns.
    SetListening(Menu().focused());
    switch (result) {
        case eRosterUpdateResult::RosterUpdated:
            return DisplayPopUp(ePopupTransition::RosterUpdated, Device::Invalid, true);
        case eRosterUpdateResult::NoUpdateNeeded:
            // With the roster already up to date the user can go straight on to online play; if
            // that is not allowed, the result passes in silence.
            if (GameContentAcessibilityManager::Instance().IsOnlinePlayAllowed()) {
                Menu().ShowOnlinePopup();
            }
            return;
        // Both failures share one popup, and its closing leads through OnPopupFeedback to
        // FinishHandleConnectionErrorPopup.
        case eRosterUpdateResult::IncompatibleRoster:
        case eRosterUpdateResult::Error:
            return DisplayPopUp(ePopupTransition::RosterUpdateFailed, Device::Invalid, true);
        default:
            // A download the player cancelled needs no word, and the catalogue has none for it: asking for that
            // popup would fail and leave the tiles out of reach of the pointer.
            return;
    }
}

}  // namespace game
