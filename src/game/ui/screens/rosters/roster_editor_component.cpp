/*
 * Runs a roster editor's context from entry to exit. Enter connects the view and starts the
 * LoadRosters routine, which waits for a downloaded roster's bundles, loads the roster of the game
 * mode and finally displays the view. Run drives the bundle task frame by frame, and the status it
 * records is what the routine and the view wait on. On the way out, OnNavBack checks the rosters,
 * asks about unsaved changes and ends in a transition, while Leave stops what is still running.
 */
#include "game/ui/screens/rosters/roster_editor_component.h"

#include "framework/context/gf_context.h"
#include "framework/context/gf_context_mgr.h"
#include "game/data/roster/roster_utils.h"
#include "game/data/simulation_data_manager.h"
#include "game/localization/ui_localization.h"
#include "game/match/records/game_mode.h"
#include "game/match/setup/game_setup.h"
#include "game/platform/downloads/bundle_utils.h"
#include "game/platform/downloads/roster_bundle_tasks.h"
#include "game/platform/downloads/roster_info.h"
#include "game/save/game_progress.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/season/franchise/franchise.h"
#include "game/season/postseason/postseason.h"
#include "game/ui/framework/controllers/game_flow_context_entry.h"
#include "game/ui/framework/controllers/menu_context.h"
#include "game/ui/framework/controllers/menu_ui_controller.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/popups/popup_feedback_component.h"
#include "game/ui/screens/rosters/roster_editor_view.h"
#include "game/ui/screens/screen_helpers.h"

namespace game {

namespace {

using Status = framework::Task::Status;

}  // namespace

bool IsRosterUpdateQuestion(ePopupTransition popup) {
    return popup == ePopupTransition::AskRosterUpdate || popup == ePopupTransition::AskRosterUpdateCorrupted ||
           popup == ePopupTransition::AskRosterUpdateInvalid;
}

RosterEditorComponent::RosterEditorComponent(framework::GFId prevContext, bool globalRosterManagement)
    : MultiplayerManagerCallbackListenerComponent({0, 0, 1, 1, 0, 0}, framework::GFContextRunScope::eRunWhenActive),
      _globalRosterManagement(globalRosterManagement),
      _prevContext(prevContext) {}

Device RosterEditorComponent::GetDevice() {
    // Before Enter has found a view, the main user's device stands in.
    return _view ? _view->PrimaryDevice() : MainUserDevice();
}

Device RosterEditorComponent::ContextDevice() const {
    const Device* device = Context().UserDataAs<Device>();
    return device != nullptr ? *device : MainUserDevice();
}

framework::GFAsyncTaskPtr RosterEditorComponent::Enter(std::uint32_t actionTaskUid) {
    const auto& context = static_cast<const MenuContext&>(Context());
    _view = UIScreenFactory::Get<RosterEditorView>(context.MenuComponent().ScreenID());
    if (_view) {
        if (SubstitutionBaseVariables* script = _view->Template(); script != nullptr && script->Controller()) {
            script->Controller()->Init(script, this, _view);
        }
        // Has to be set before SetScreenMode below, which reads it to choose between the regular
        // and the franchise mode.
        _view->IsGlobalRosterEditionEnable = _globalRosterManagement;
        _view->SetComponent(this);
        _view->Context = &Context();
        _subscriptions.Add(_view->OnUIScreenViewEvent, this, &RosterEditorComponent::OnUICallback);
        if (SubstitutionBaseVariables* script = _view->Template()) {
            if (auto* controller = dynamic_cast<MenuUIController*>(script->Controller())) {
                controller->SubscribeButtonPressedEvent(this, &RosterEditorComponent::OnUICallback);
            }
        }
        _view->SetScreenMode();
    }
    _subscriptions.Add(PopupFeedbackOf(*this).onTransitionCompleted, this, &RosterEditorComponent::OnPopupFeedback);
    // Only the asynchronous load in StartLoadingRosterOfGameMode sets this to false; the franchise
    // and postseason path leaves it true.
    _hasLoadedRoster = true;
    // The routine is started on the database object and not on this component, so Leave has to
    // stop it through the handle.
    _loading = engine::StartRoutine(*SimulationDataManager::Instance(), LoadRosters());
    MultiplayerManagerCallbackListenerComponent::Enter(actionTaskUid);
    return DoneTask();
}

framework::GFAsyncTaskPtr RosterEditorComponent::Leave(std::uint32_t actionTaskUid) {
    // Stopped before the rest is taken down, so that the routine cannot display a view whose
    // context is being left.
    _loading.Stop();
    if (_view) {
        if (SubstitutionBaseVariables* script = _view->Template()) {
            if (auto* controller = dynamic_cast<MenuUIController*>(script->Controller())) {
                controller->UnubscribeButtonPressedEvent(this, &RosterEditorComponent::OnUICallback);
            }
        }
        _subscriptions.Clear();
    }
    _rosterBundleLoadingTask = nullptr;
    // Any status but Running ends the waits on IsBundleLoadInProgress, so a view routine still
    // waiting for pictures is not held up by a task that no longer exists.
    _trackedBundleLoadStatus = Status::Succeeded;
    MultiplayerManagerCallbackListenerComponent::Leave(actionTaskUid);
    return DoneTask();
}

void RosterEditorComponent::Run(float deltaTime) {
    MultiplayerManagerCallbackListenerComponent::Run(deltaTime);
    if (!_rosterBundleLoadingTask) {
        return;
    }
    // Executed on every frame, even after it has finished, because QueueClubPictures adds further
    // bundles to the same task.
    const Status status = _rosterBundleLoadingTask->Execute(deltaTime);
    // The downloaded rosters are refreshed when the status changes, not on every frame. After
    // QueueClubPictures has set Running, a task that reports Succeeded counts as a change and
    // refreshes them again.
    if (status != _trackedBundleLoadStatus) {
        SimulationDataManager::Instance()->UpdateDownloadedRosters();
        _trackedBundleLoadStatus = status;
    }
}

engine::Routine RosterEditorComponent::LoadRosters() {
    // The downloaded roster's clubs first, when there is one; a load that fails ends the wait all the same. Without
    // a download there is nothing to wait for: the shipped clubs and their pictures are always there.
    if (RosterUtils::HasDownloadableRoster()) {
        _rosterBundleLoadingTask = std::make_shared<RosterBundleLoadTask>(
            BundleUtils::GetUpdatedRosterTeamInfo(RosterInfo::StandardRosterInfo()));
        // Set by hand, since Run may not have executed the new task yet; with the old Succeeded
        // the loop below would end at once.
        _trackedBundleLoadStatus = Status::Running;
    }
    while (IsBundleLoadInProgress()) {
        co_await engine::NextFrame();
    }
    StartLoadingRosterOfGameMode();
    // The bundle load is checked a second time because OnRostersLoaded can queue club pictures
    // after the first wait. Without a view the loop goes on until Leave stops it.
    while (!_hasLoadedRoster || !_view || !_view->IsDataLoaded() || IsBundleLoadInProgress()) {
        co_await engine::NextFrame();
    }
    _view->Display();
}

void RosterEditorComponent::StartLoadingRosterOfGameMode() {
    const std::shared_ptr<GameProgress> progress = Session::Current().MainUser()->GameProgress();
    const eGameMode mode = GameSetup::Current().GameMode();
    // These modes keep a roster of their own, so the active roster is not loaded. OnRostersLoaded
    // follows directly, with no callback to wait for.
    if (mode == eGameMode::Postseason || mode == eGameMode::Franchise) {
        if (mode == eGameMode::Postseason) {
            progress->ActivePostseason()->LoadSavedRoster(false);
        } else {
            progress->Franchise()->LoadSavedRoster(false);
        }
        OnRostersLoaded();
        return;
    }
    SimulationDataManager& database = *SimulationDataManager::Instance();
    // A downloaded roster needs its club list brought up to date before the load that follows.
    if (RosterUtils::IsDownloadedRosterName(progress->ActiveRosterName())) {
        database.UpdateUpdatedTeamList();
    }
    // Cleared before the load starts, so that a callback that comes at once is not overwritten and
    // LoadRosters does not wait for ever.
    _hasLoadedRoster = false;
    database.LoadActiveRoster(engine::Bind(this, [this] {
        // The loaded roster becomes the club list before OnRostersLoaded, in which the view makes
        // its copies from that list.
        SimulationDataManager::Instance()->SetLoadedRosterAsTeamList();
        _hasLoadedRoster = true;
        OnRostersLoaded();
    }));
}

void RosterEditorComponent::QueueClubPictures(eTeam team) {
    // Only a downloaded roster brings pictures of its own.
    if (!_rosterBundleLoadingTask) {
        return;
    }
    _rosterBundleLoadingTask->AddBundle(BundleUtils::GetTeamRosterAssetBundle(team));
    // Marks the load as running at once rather than at the next Run. A panel refreshed in the same
    // frame would otherwise see the finished status and draw before the new pictures are there.
    _trackedBundleLoadStatus = Status::Running;
}

void RosterEditorComponent::ShowRosterPopup(ePopupTransition popup) {
    DisplayPopUp(popup, ContextDevice());
    if (_view) {
        // Input comes back in OnPopupFeedback, unless the screen's own handler or a continuing
        // download keeps control of it.
        _view->EnableInput(false);
    }
}

void RosterEditorComponent::OnUICallback(UIEventID eventId, const std::any& payload) {
    switch (eventId) {
        case UIEventID::eNavBack:
            return OnNavBack();
        case UIEventID::eManageRostersMinFieldersReached:
            return ShowRosterPopup(ePopupTransition::ManageRosterMinFieldersError);
        default:
            return HandleScreenEvent(eventId, payload);
    }
}

void RosterEditorComponent::OnPopupFeedback(ePopupTransition popup, const PopupButtonData* button, Device device) {
    // A popup that closes without a button counts as not negative here.
    const bool isNegative = button != nullptr && button->Type == PopupButtonData::eButtonType::NegativeAnswer;
    // Returns with input still off, as the download goes on; a no falls through and can unlock the
    // screen below.
    if (IsRosterUpdateQuestion(popup) && !isNegative) {
        return;
    }
    // A screen that returns true has also settled the input, so it is not switched on here behind
    // its back.
    if (HandleRosterPopupAnswer(popup, button)) {
        return;
    }
    if (_view) {
        _view->EnableInput(true);
    }
}

void RosterEditorComponent::OnNavBack() {
    if (!_view) {
        return;
    }
    // True means that a shown roster still has an empty entry, not that it passed. This comes
    // before the question about saving, so the screen cannot be left by this way with a gap, even
    // by someone who would drop the changes.
    if (_view->ValidateShownRosters()) {
        return ShowRosterPopup(ePopupTransition::ManageRosterEmptyEntryError);
    }
    if (!_view->LineupDirty()) {
        // Input stays suspended, as the screen is on its way out and a second press should not ask
        // for another transition.
        _view->SuspendInput();
        return RequestBack(_view->PrimaryDevice());
    }
    _view->SuspendInput();
    // The answers may come after the component is gone, so the handlers hold this reference and
    // test it instead of capturing the bare pointer.
    const engine::Ref<RosterEditorComponent> self = this;
    ShowQuestion(
        ePopupTransition::ManageRosterSave, ContextDevice(),
        [self] {
            if (self) {
                self->SaveAndLeave();
            }
        },
        [self] {
            if (self) {
                // Nothing is written back: the copies end with the screen.
                self->RequestBack(self->_view ? self->_view->PrimaryDevice() : self->ContextDevice());
            }
        },
        [self] {
            // Closed without an answer: the player stays on the screen with his changes, which only No drops.
            if (self && self->_view) {
                self->_view->ResumeInput();
            }
        });
}

void RosterEditorComponent::SaveAndLeave() {
    if (!_view) {
        return;
    }
    _view->SuspendInput();
    // The edited copies belong to the view, so they are saved before any transition is requested.
    _view->SaveRosterChanges();
    constexpr auto kSaveList = eGameFlowContext::eManageRosterListSaveContext;
    // Where the list context does not exist, even global management goes back to the previous
    // context.
    if (_globalRosterManagement && GameFlowContextEntry::Exists(kSaveList)) {
        ContextMgr().RequestContextTransition(kSaveList, {}, ContextDevice());
        return;
    }
    RequestBack(ContextDevice());
}

void RosterEditorComponent::RequestBack(Device device) {
    ContextMgr().RequestContextTransition(_prevContext, {}, device);
}

}  // namespace game
