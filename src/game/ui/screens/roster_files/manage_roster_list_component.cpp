/*
 * Runs the roster list screen for several places in the menu flow, with a mode that decides what a
 * choice or a step back leads to. Enter ties the component to the view, subscribes to view and
 * popup events and starts a search for the downloadable roster file; Run drives that search, and
 * Leave undoes the ties. View events arrive in OnUICallback and popup answers in OnPopupFeedback.
 * A confirmed save goes through a chain of callbacks: the view saves, the active roster is loaded,
 * the user's data is written, and then the hub opens.
 */
#include "game/ui/screens/roster_files/manage_roster_list_component.h"

#include "engine/core/lifetime/event.h"
#include "framework/context/gf_context_system.h"
#include "framework/core/log.h"
#include "game/data/roster/roster_utils.h"
#include "game/data/simulation_data_manager.h"
#include "game/match/setup/game_setup.h"
#include "game/platform/downloads/roster_info.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/season/franchise/franchise.h"
#include "game/season/postseason/postseason.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/controllers/menu_context.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/models/device_model.h"
#include "game/ui/popups/popup_data.h"
#include "game/ui/popups/popup_feedback_component.h"
#include "game/ui/popups/popup_flow_context_mgr.h"
#include "game/ui/screens/roster_files/manage_roster_list_view.h"

namespace game {

namespace {

using eMode = eRosterListMode;
using Ctx = eGameFlowContext;

// Each row names a flow context, its screen, the context that follows and the mode. The same
// screen serves them all, so the mode is what sets the rows apart. OnUICallback moves on to the
// following context after a choice in Select mode; its other ways out are a back transition or the
// outro animation.
const GameFlowContextEntry kRosterListEntries[] = {
    GameFlowContextEntry::Of<ManageRosterListContext>(Ctx::eManageRosterListSaveContext, UIScreenID::eManageRosterList,
                                                      Ctx::eTileMainMenuContext, eMode::Save),
    GameFlowContextEntry::Of<ManageRosterListContext>(Ctx::eManageRosterlistNewFranchiseContext,
                                                      UIScreenID::eManageRosterList, Ctx::eNewFranchiseContext,
                                                      eMode::Select),
    GameFlowContextEntry::Of<ManageRosterListContext>(Ctx::eManageRosterlistNewFranchiseModeContext,
                                                      UIScreenID::eManageRosterList, Ctx::eNewFranchiseContext,
                                                      eMode::Select),
    GameFlowContextEntry::Of<ManageRosterListContext>(Ctx::eManageRosterListPostSeasonRosterSelectContext,
                                                      UIScreenID::eManageRosterList,
                                                      Ctx::eStandAlonePostSeasonModeContext, eMode::Select),
    GameFlowContextEntry::Of<ManageRosterListContext>(Ctx::eManageRosterListLoadDeleteContext,
                                                      UIScreenID::eManageRosterList,
                                                      Ctx::eManageGlobalRostersHubContext, eMode::LoadDelete),
    GameFlowContextEntry::Of<ManageRosterListContext>(Ctx::eManageRosterListInitialContext,
                                                      UIScreenID::eManageRosterList, Ctx::eTileMainMenuContext,
                                                      eMode::InitialRosterCheck),
};

// The view is fetched anew at each use instead of being kept, since there may be none.
ManageRosterListView* RosterListView() {
    return UIScreenFactory::ManageRosterListViewInstance();
}

// A popup that ends without a button counts as a no.
bool IsRosterListYes(const PopupButtonData* button) {
    return button != nullptr && button->Type == PopupButtonData::eButtonType::PositiveAnswer;
}

}  // namespace

ManageRosterListContext::ManageRosterListContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName,
                                                 UIScreenID uiScreenId, eGameFlowContext nextContext,
                                                 eRosterListMode mode)
    : MainMenuScreenContext(asyncTaskMgr, uiLayerName, uiScreenId) {
    // The context itself adds nothing but this component, which carries the next context and the
    // mode.
    AddScreenComponent<ManageRosterListComponent>(nextContext, mode);
}

ManageRosterListComponent::ManageRosterListComponent(eGameFlowContext nextContext, eRosterListMode viewMode)
    : MultiplayerManagerCallbackListenerComponent({0, 0, 1, 1, 0, 0}, framework::GFContextRunScope::eRunWhenActive),
      _viewMode(viewMode),
      _nextContext(nextContext) {}

// The device that was handed over with the transition comes first. If there was none, or it is not
// valid, the default device stands in.
Device ManageRosterListComponent::GetDevice() {
    const Device* given = Context().UserDataAs<Device>();
    return given != nullptr && framework::DeviceExt::IsValid(*given) ? *given : App::M().Device().Default();
}

framework::GFAsyncTaskPtr ManageRosterListComponent::Enter(std::uint32_t actionTaskUid) {
    framework::Log::Info("ManageRosterListComponent.Enter()");
    // This has to be set before Listen, which subscribes to the popup events only if the feedback
    // component is known.
    FeedbackComponent = &static_cast<MenuContext&>(Context()).PopupUserFeedbackComponent();
    // A screen that could not be made has been reported, and the menu takes the player back.
    if (RosterListView() == nullptr) {
        return MultiplayerManagerCallbackListenerComponent::Enter(actionTaskUid);
    }
    ManageRosterListView& view = *RosterListView();
    // The view gets a plain pointer back to this component, which Leave clears again.
    view.Component = this;
    Listen();
    // The flag is cleared before a new search begins, so that a report left from an earlier visit
    // cannot make Run drop the new finder.
    _searchDone = false;
    finder = std::make_unique<framework::GlobalStorage::Finder>();
    // The search makes its progress through Execute in Run, and its result comes to
    // OnSearchComplete.
    finder->Find(RosterInfo::kRosterFileName, engine::Bind(this, &ManageRosterListComponent::OnSearchComplete));
    view.SetPrimaryDevice(GetDevice());
    view.SetCurrentScreenMode(_viewMode);
    return MultiplayerManagerCallbackListenerComponent::Enter(actionTaskUid);
}

framework::GFAsyncTaskPtr ManageRosterListComponent::Leave(std::uint32_t actionTaskUid) {
    framework::Log::Info("ManageRosterListComponent.Leave()");
    // Unsubscribing comes first, while FeedbackComponent still points to the object that holds the
    // subscription.
    StopListening();
    // The player may leave before the search has ended. A finder that Run has already dropped is
    // null here.
    if (finder) {
        finder->Dispose();
        finder = nullptr;
    }
    framework::GFAsyncTaskPtr task = MultiplayerManagerCallbackListenerComponent::Leave(actionTaskUid);
    // The view may be gone by now, or may never have been made, in which case there is no pointer
    // to clear.
    if (ManageRosterListView* view = RosterListView()) {
        view->Component = nullptr;
    }
    FeedbackComponent = nullptr;
    return task;
}

void ManageRosterListComponent::Run(float deltaTime) {
    MultiplayerManagerCallbackListenerComponent::Run(deltaTime);
    if (finder) {
        // OnSearchComplete may be called from inside this step, so the finder must stay alive
        // until it returns.
        finder->Execute(deltaTime);
    }
    // The exchange reads and clears the flag together, so one report drops the finder once.
    if (std::exchange(_searchDone, false)) {
        finder = nullptr;
    }
}

void ManageRosterListComponent::Listen() {
    // Removing first keeps a second call from subscribing twice, which would handle each event
    // twice.
    StopListening();
    if (RosterListView() == nullptr) {
        return;
    }
    RosterListView()->OnUIScreenViewEvent.Add(this, &ManageRosterListComponent::OnUICallback);
    if (FeedbackComponent) {
        FeedbackComponent->onTransitionCompleted.Add(this, &ManageRosterListComponent::OnPopupFeedback);
    }
}

void ManageRosterListComponent::StopListening() {
    if (ManageRosterListView* view = RosterListView()) {
        view->OnUIScreenViewEvent.RemoveAll(this);
    }
    // The view and the feedback component are tested apart, so one is still released when the
    // other is missing.
    if (FeedbackComponent) {
        FeedbackComponent->onTransitionCompleted.RemoveAll(this);
    }
}

void ManageRosterListComponent::OnSearchComplete(const framework::GlobalStorage::FindResult& result) {
    // A search that failed counts the same as a file that is not there. The flag is set before the
    // view works out its indexes and reloads the list.
    RosterUtils::SetHasDownloadableRoster(result.Suceeded && result.FileExists);
    // The finder goes after its report has returned, not from inside it.
    _searchDone = true;
    ManageRosterListView& view = *RosterListView();
    view.SetupListIndexes();
    view.ReloadUserRosterList();
}

bool ManageRosterListComponent::UserSessionIsValid() {
    // The user is asked for only once the session is ready.
    return Session::Current().IsReady() && Session::Current().MainUser() != nullptr;
}

void ManageRosterListComponent::OnUICallback(UIEventID eventId, const std::any&) {
    ManageRosterListView& view = *RosterListView();
    // The cases below use the main user without a test and rely on this check. Events that come
    // while the view's input is off are dropped with a warning.
    if (!UserSessionIsValid() || !view.InputEnabled()) {
        framework::Log::Warning("OnUICallback ignoring " + engine::EnumName(eventId));
        return;
    }
    switch (eventId) {
        case UIEventID::eItemSelection:
            if (_viewMode == eMode::LoadDelete || _viewMode == eMode::Save) {
                // In these modes a choice leads back to where the player came from, and
                // _nextContext is not used.
                ContextMgr().RequestContextBackTransition({}, {}, GetDevice());
            } else if (_viewMode == eMode::Select) {
                User& user = *Session::Current().MainUser();
                // The roster goes into the franchise in franchise mode and into the postseason in
                // any other game mode. It is loaded before the next context is requested.
                if (GameSetup::Current().GameMode() == eGameMode::Franchise) {
                    user.FranchiseCoreData()->LoadSavedRoster(true);
                } else {
                    user.PostseasonData()->LoadSavedRoster(true);
                }
                TransitionToNextContext();
            } else if (_viewMode == eMode::InitialRosterCheck) {
                // No transition is requested in this mode; the choice just starts the outro
                // animation.
                UIScreenView::PlayAnimation(view.Menu()->AnimatorController(),
                                            engine::ToInt(eManageRostersListTransitions::Outro));
            }
            return;
        case UIEventID::eNavBack:
            // Stepping back from the initial check ends it in the same way as a choice does.
            if (_viewMode == eMode::InitialRosterCheck) {
                UIScreenView::PlayAnimation(view.Menu()->AnimatorController(),
                                            engine::ToInt(eManageRostersListTransitions::Outro));
                return;
            }
            // The component stops hearing the view before it asks for the transition, so another
            // event on the way out cannot request a second one.
            view.OnUIScreenViewEvent.RemoveAll(this);
            ContextMgr().RequestContextBackTransition({}, {}, GetDevice());
            view.Menu()->EnableButtonColliders(false);
            return;
        default:
            return;
    }
}

void ManageRosterListComponent::TransitionToNextContext() {
    ContextMgr().RequestContextTransition(_nextContext, {}, GetDevice());
}

void ManageRosterListComponent::DisplayPopup(ePopupTransition transition) {
    PopupFlowContextMgr& popups = ContextSystem().GetContextMgr<PopupFlowContextMgr>();
    if (FeedbackComponent) {
        // The popup's answer does not come back from this call. It arrives later in
        // OnPopupFeedback, with the same transition value to tell the popups apart.
        FeedbackComponent->RunTransition(popups.RequestGenericPopupTransition(transition, GetDevice()), transition);
    }
    // Input to the list rests while the popup is up. A refusal calls ResetInputEvents on the view,
    // while a confirmed popup goes on to save or to leave the screen.
    RosterListView()->Menu()->Input().Suspend();
}

void ManageRosterListComponent::OnPopupFeedback(ePopupTransition transitionId, const PopupButtonData* popupData,
                                                Device device) {
    // The answering device is kept because the save ends in a later callback, which no longer
    // receives it.
    _currentDevice = device;
    ManageRosterListView& view = *RosterListView();
    switch (transitionId) {
        // Overwriting a roster and making a new one differ in the question asked, not in what
        // follows a yes.
        case ePopupTransition::ManageRosterOverwriteWarning:
        case ePopupTransition::ManageRosterCreateNew:
            if (IsRosterListYes(popupData)) {
                // The save reports through RosterSavedCallback, so nothing that needs the saved
                // roster may follow directly here.
                view.SaveSelectedRosterWithCurrentList(
                    engine::Bind(this, &ManageRosterListComponent::RosterSavedCallback));
            } else {
                view.ResetInputEvents();
            }
            return;
        case ePopupTransition::ManageRosterLoadWarning:
            if (IsRosterListYes(popupData)) {
                // As when stepping back, the view's events are dropped before the transition is
                // requested.
                view.OnUIScreenViewEvent.RemoveAll(this);
                ContextMgr().RequestContextBackTransition({}, {}, GetDevice());
            } else {
                view.ResetInputEvents();
            }
            return;
        default:
            return;
    }
}

// The active roster is loaded after the save has reported, and the last step waits for that load
// in turn.
void ManageRosterListComponent::RosterSavedCallback() {
    SimulationDataManager::Instance()->LoadActiveRoster(
        engine::Bind(this, &ManageRosterListComponent::EndRosterSaveTask));
}

void ManageRosterListComponent::EndRosterSaveTask() {
    // The user is fetched without a test, so the session must still have a main user when the load
    // ends.
    User& user = *Session::Current().MainUser();
    user.SaveGameProgressData();
    // The roster type goes into the options beside the name, so that both agree after a restart.
    user.SaveOptionsData();
    // The wait icon goes after both save calls have been made and just before the screen is left.
    ManageRosterListView::DeactivateWaitIcon();
    // This uses the device that answered the popup, not the one that GetDevice would give.
    ContextMgr().RequestContextTransition(eGameFlowContext::eManageGlobalRostersHubContext, {}, _currentDevice);
}

}  // namespace game
