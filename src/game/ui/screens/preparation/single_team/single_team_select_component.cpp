/*
 * Runs the screen on which one team is chosen for a new franchise or a standalone postseason, sets
 * that season up and opens the season hub. The mode given to the constructor is found again in
 * `_prevContext`, and OnPlayerReady picks the set-up routine by it. Enter connects the component
 * to its view, to accepted invitations and to the dialog for a lost controller; Leave disconnects
 * it. The routines belong to the component, so that going back or leaving can stop one that is
 * still waiting.
 */
#include "game/ui/screens/preparation/single_team/single_team_select_component.h"

#include <array>

#include "framework/core/log.h"
#include "framework/io/profile_collection.h"
#include "game/boot/records/global_data.h"
#include "game/boot/records/loading_flow_notes.h"
#include "game/match/setup/game_setup.h"
#include "game/online/multiplayer_manager.h"
#include "game/platform/analytics/analytics_events.h"
#include "game/platform/core.h"
#include "game/platform/presence.h"
#include "game/save/game_progress.h"
#include "game/save/options.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/season/franchise/franchise.h"
#include "game/season/franchise/franchise_year.h"
#include "game/season/postseason/postseason.h"
#include "game/season/season.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/controllers/ui_session.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/models/device_model.h"
#include "game/ui/overlay/independant_menu_view.h"
#include "game/ui/popups/popup_flow_context_mgr.h"

namespace game {

namespace {

// Both modes share one context class and one screen. The last argument of each entry reaches the
// constructor as `mode` and is what tells them apart.
const auto kSingleTeamSelectEntries = std::array{
    GameFlowContextEntry::Of<SingleTeamSelectContext>(eGameFlowContext::eNewFranchiseContext,
                                                      UIScreenID::eSingleTeamSelection,
                                                      eGameFlowContext::eNewFranchiseContext),
    GameFlowContextEntry::Of<SingleTeamSelectContext>(eGameFlowContext::eStandAlonePostSeasonModeContext,
                                                      UIScreenID::eSingleTeamSelection,
                                                      eGameFlowContext::eStandAlonePostSeasonModeContext),
};

}  // namespace

SingleTeamSelectContext::SingleTeamSelectContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName,
                                                 UIScreenID uiScreenId, eGameFlowContext mode)
    : MainMenuScreenContext(asyncTaskMgr, uiLayerName, uiScreenId) {
    AddScreenComponent<SingleTeamSelectComponent>(mode);
}

SingleTeamSelectComponent::SingleTeamSelectComponent(eGameFlowContext mode)
    : PreparationComponent(mode, framework::GFContextRunScope::eRunWhenEntered) {}

// Before Enter has fetched the view there is only the app's primary device to go by.
Device SingleTeamSelectComponent::GetDevice() {
    return View ? View->PrimaryDevice() : App::M().Device().Primary();
}

framework::GFAsyncTaskPtr SingleTeamSelectComponent::Enter(std::uint32_t actionTaskUid) {
    // The component can be entered more than once. A `_hasClientConnected` left over from an
    // earlier visit would make Run look for a lost connection that this visit never had.
    _leaving = _disconnected = _hasClientConnected = false;
    MultiplayerManager::Get().SetSkipBarrier(false);
    MultiplayerManager::DisableInputForLoading(false);
    Utils::HasEnteredMainMenuLoadingFlow() = false;

    View = UIScreenFactory::Get<SingleTeamSelectionView>(UIScreenID::eSingleTeamSelection);
    View->OnUIScreenViewEvent.Add(this, &SingleTeamSelectComponent::OnUICallback);
    View->OnPlayerReady.Add(this, &SingleTeamSelectComponent::OnPlayerReady);
    View->OnBackToMainMenu.Add(this, &SingleTeamSelectComponent::ReturnToPreviousContext);
    Core::OnInviteAccepted().Add(this, [] { PopupFlow().RequestContextEnd(); });
    // The cast gives null if the session's profiles are of another kind or absent, and the screen
    // then does without the event. `_profileEvents` keeps the subscription so that Leave can end
    // it without looking the profiles up again.
    if (auto* profiles = dynamic_cast<framework::ProfileCollection*>(UISession::Profiles())) {
        _profileEvents.Add(profiles->OnControllerLostDialogDisplayed, this,
                           &SingleTeamSelectComponent::OnControllerLostDialogDisplayed);
    }
    PreparationComponent::Enter(actionTaskUid);

    const Device* device = Context().UserDataAs<Device>();
    // Comes after the subscriptions, so that an event raised during the set-up is heard. A device
    // handed over by the previous context goes before the one from GetDevice.
    View->Setup(device != nullptr ? *device : GetDevice());
    return DoneTask();
}

framework::GFAsyncTaskPtr SingleTeamSelectComponent::Leave(std::uint32_t actionTaskUid) {
    _leaving = true;
    // A set-up that is still waiting must not resume and open the hub after the screen has been
    // left.
    engine::StopAllRoutines(*this);
    if (View) {
        View->OnUIScreenViewEvent.RemoveAll(this);
        View->OnPlayerReady.RemoveAll(this);
        View->OnBackToMainMenu.RemoveAll(this);
    }
    Core::OnInviteAccepted().RemoveAll(this);
    _profileEvents.Clear();
    return PreparationComponent::Leave(actionTaskUid);
}

void SingleTeamSelectComponent::Run(float deltaTime) {
    PreparationComponent::Run(deltaTime);
    // Once true, this stays true for the visit, which tells a lost connection from one that never
    // was. If IsConnected gives false, true, false over three frames, the flag reads false, true,
    // true, and NoticeLostConnection is first asked in the second frame.
    _hasClientConnected = _hasClientConnected || MultiplayerManager::IsConnected();
    if (!_hasClientConnected || !NoticeLostConnection()) {
        return;
    }
    PopupFlow().RequestContextEnd();
    if (!Core::IsUserSignedIn(GetDevice(), true)) {
        DisplayPopUp(LostConnectionPopup(), GetDevice(), true, false);
    }
}

void SingleTeamSelectComponent::GenericOnFailedToConnect(ConnectionError error) {
    ReactivateInputs();
    DisplayPopUp(FailedJoinPopup(error), GetDevice(), true);
}

void SingleTeamSelectComponent::GenericOnConnectedToSomeone() {
    View->NeedToQuit = true;
    PreparationComponent::GenericOnConnectedToSomeone();
}

void SingleTeamSelectComponent::OnUICallback(UIEventID eventId, const std::any& payload) {
    switch (eventId) {
        case UIEventID::eNavBack:
            // Stops a running set-up first; otherwise it could finish and ask for the hub while
            // the main menu is being opened.
            engine::StopAllRoutines(*this);
            ReturnToPreviousContext();
            GameSetup::Current().ResetTeamSelectionData();
            break;
        case UIEventID::ePlayerJoined:
            Utils::SetPresenceMenus(View->GetPlayingUserDevice());
            break;
        case UIEventID::ePlayerUnready:
            UISound::Play(UISound::SoundType::eBack, UISound::SoundEvent::eUnready);
            break;
        case UIEventID::eOpenGameOptions:
            PopupFlow().RequestContextTransition(PopupFlowContextMgr::ContextUid::eGameOptionsPopupContext, {},
                                                 payload);
            UISound::Play(UISound::SoundType::eSelect, UISound::SoundEvent::eOpen);
            break;
        case UIEventID::eOnlineWarningPopup:
            // The cast throws if the payload holds anything but an ePopupTransition, so whoever
            // raises this event has to attach one.
            DisplayPopup(std::any_cast<ePopupTransition>(payload));
            break;
        default:
            break;
    }
}

void SingleTeamSelectComponent::DisplayPopup(ePopupTransition popup) {
    // The screen goes deaf to these view events, back included, before the popup runs. The
    // listeners for OnPlayerReady and OnBackToMainMenu stay connected.
    View->OnUIScreenViewEvent.Remove(this, &SingleTeamSelectComponent::OnUICallback);
    RunPopup(popup, Context().UserData());
}

void SingleTeamSelectComponent::OnControllerLostDialogDisplayed(Device /*device*/, bool shown) {
    // Only the closing of the dialog matters, and only if there is a view to listen to.
    if (shown || !View) {
        return;
    }
    // Taken out first, so that the screen hears each of its view's events once, whether it was deaf or not.
    View->OnUIScreenViewEvent.Remove(this, &SingleTeamSelectComponent::OnUICallback);
    View->OnUIScreenViewEvent.Add(this, &SingleTeamSelectComponent::OnUICallback);
}

void SingleTeamSelectComponent::OnPlayerReady(const TeamSelectionData& choice, eSeasonType seasonType) {
    if (!choice.TeamData) {
        // Nothing chosen yet: no season to set up, and the screen stays.
        return;
    }
    if (_prevContext == eGameFlowContext::eNewFranchiseContext) {
        engine::StartRoutine(*this, SetupFranchise(choice, seasonType));
    } else if (_prevContext == eGameFlowContext::eStandAlonePostSeasonModeContext) {
        engine::StartRoutine(*this, SetupPostSeason(choice));
    } else {
        framework::Log::Error("SingleTeamSelectComponent.OnFranchisePlayerReady() unhandled prevContext: {0}",
                              _prevContext);
    }
}

// Takes the choice by value, because the routine runs on after OnPlayerReady has returned and the
// reference given there may no longer be valid. SetupPostSeason does so for the same reason.
engine::Routine SingleTeamSelectComponent::SetupFranchise(TeamSelectionData choice, eSeasonType seasonType) {
    // The icon's scope is a local of the routine, so it lasts across the waits until the new
    // franchise is ready and the next context has been requested.
    const LoadingIconScope icon("SINGLE_TEAM_SELECT_COMPONENT_LOADING_ICON_TASK_ID",
                                IndependantMenuView::LoadingIconStatus::SAVING);
    // Gives the icon a frame to appear before the work begins.
    co_await engine::NextFrame();
    User& user = *Session::Current().MainUser();
    const std::shared_ptr<Franchise> franchise = user.GameProgress()->Franchise();
    const GlobalData& global = *GlobalData::Instance();
    // The franchise that this one replaces keeps its unfinished match in the same file, and the new one sets itself up
    // whole before the hub opens, so the hub never sees it as new: the match is written off here.
    franchise->EnableAutosave();
    franchise->DiscardUnfinishedMatch();
    co_await FranchiseYear::StartNew({.seasonType = seasonType,
                                      .team = choice.Team(),
                                      .rosterType = user.Options()->RosterType(),
                                      .rosterSize = global.RosterSize(),
                                      .injuries = global.InjurySetting(),
                                      .trades = global.TradesSetting()});
    // The franchise is fetched again because `franchise` above still points to the one that was
    // replaced. The analytics thus report the settings of the season that was really created.
    const Season& season = *user.GameProgress()->Franchise()->CurrentSeason();
    AnalyticsEvents::Franchise(season.RosterSize());
    AnalyticsEvents::NewFranchise(season.TradesSetting(), season.InjurySetting(), season.SeasonType());
    EnterNextContext(choice.Device);
}

engine::Routine SingleTeamSelectComponent::SetupPostSeason(TeamSelectionData choice) {
    const std::shared_ptr<Postseason> postseason =
        Session::Current().MainUser()->GameProgress()->StandalonePostseason();
    postseason->Clear();
    // From here on the back event goes unheard. OnUICallback would answer it by stopping all
    // routines, which would leave the postseason cleared but not set up again.
    View->OnUIScreenViewEvent.RemoveAll(this);
    co_await postseason->SetupRandom(choice.Team(), GlobalData::Instance()->RosterSize(),
                                     Session::Current().MainUser()->Options()->RosterType());
    // Switched on only after SetupRandom has finished, so that this step does not start saving a
    // postseason that is half made.
    postseason->EnableAutosave();
    EnterNextContext(choice.Device);
}

// Both set-up routines end here. The flag is raised before the transition is requested, so the hub
// finds it already set.
void SingleTeamSelectComponent::EnterNextContext(Device device) const {
    GlobalData::Instance()->ModifiedRoster = true;
    GoTo(eGameFlowContext::eSeasonHubContext, device);
}

// Serves the view's back event as well as its OnBackToMainMenu. The target is named outright,
// because `_prevContext` holds the mode of this screen here and would lead back to the same
// screen.
void SingleTeamSelectComponent::ReturnToPreviousContext() {
    View->NeedToQuit = true;
    SingleTeamSelectionView::BlackboardData().ShouldUse = false;
    GoTo(eGameFlowContext::eTileMainMenuContext, GetDevice());
}

}  // namespace game
