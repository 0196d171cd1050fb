/*
 * Carries out a roster update for a screen and turns its questions and results into popups.
 * `Request` stores the caller's handlers and gives the roster model a begin and an end callback,
 * which subscribe to the task's results and unsubscribe again. Results go to the stored handler,
 * and the user's answers come back through `GenericPopupFeedback`, which also pauses or resumes a
 * running match. The component and handlers are members, so a new request replaces those of the
 * one before. The button controller at the end makes the same request from a menu button.
 */
#include "game/ui/screens/downloads/roster_update_ui_controller.h"

#include "engine/core/data/registry.h"
#include "game/boot/records/game_flow_ids.h"
#include "game/boot/records/global_data.h"
#include "game/data/roster/roster_utils.h"
#include "game/localization/ui_localization.h"
#include "game/match/setup/game_setup.h"
#include "game/match/simulation/simulation_manager.h"
#include "game/online/multiplayer_manager.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/controllers/menu_context.h"
#include "game/ui/framework/elements/ui_element.h"
#include "game/ui/framework/views/ui_screen_view.h"
#include "game/ui/models/device_model.h"
#include "game/ui/models/roster_model.h"
#include "game/ui/overlay/independant_menu_view.h"
#include "game/ui/popups/popup_feedback_component.h"
#include "game/ui/popups/popup_transition_map.h"

namespace game {

namespace {

constexpr const char* kRosterUpdateIconId = "ROSTER_UPDATE_UI_CONTROLLER_LOADING_ICON_TASK_ID";

// Does nothing outside a running match, so callers need not know where the update was asked for.
// The phase alone is not enough, as the simulation manager must exist before its instance is used.
void PauseAnyMatch(bool pause) {
    if (GlobalData::Instance()->GamePhase == eGamePhase::IN_GAME && SimulationManager::IsValid()) {
        SimulationManager::Instance()->SetPause(pause);
    }
}

}  // namespace

ENGINE_TYPE(RosterUpdateUIController, UIController) {}

ENGINE_TYPE(RosterUpdateUIButtonElementController, RosterUpdateUIController) {}

void RosterUpdateUIController::Request(framework::GFContextComponent& component, bool requireUserPermission,
                                       bool forceRosterSelection, std::function<void()> onStart,
                                       std::function<void()> onComplete, ResultHandler onResult,
                                       PermissionHandler onAskPermission) {
    _component = &component;
    // An empty handler is replaced by the default here, which lets `OnRosterUpdateResult` call the
    // member without testing it. The permission handler may stay empty, because `AskPermission`
    // tests for that.
    _onResultHandler = onResult ? std::move(onResult) : &HandleRosterUpdateResult;
    _onAskPermissionHandler = std::move(onAskPermission);

    std::vector<RosterInfo> rosters = RosterInfo::GetAllRosters();
    for (RosterInfo& roster : rosters) {
        // The caller can only take a demand away. With `requireUserPermission` false no roster
        // asks, but with true a roster that needed no permission still does not ask.
        roster.requiresUserPermission = roster.requiresUserPermission && requireUserPermission;
        roster.forceRosterSelection = roster.forceRosterSelection && forceRosterSelection;
    }
    // `onStart` is captured by copy, because the model may call this after `Request` has returned.
    // The caller's step comes before the controller's own, both here and at the end.
    const auto begin = [this, onStart] {
        if (onStart) {
            onStart();
        }
        BeginUpdate();
    };
    const auto end = [this, onComplete] {
        if (onComplete) {
            onComplete();
        }
        EndUpdate();
    };
    // Cleared before the update starts; done afterwards, it could wipe out the result of an update
    // that ends within the call.
    App::M().Roster().SetResultReceived(false);
    App::M().Roster().ExecuteRosterUpdate(this, std::move(rosters), engine::Bind(this, begin), engine::Bind(this, end));
}

void RosterUpdateUIController::BeginUpdate() {
    // A cast to a reference throws when it fails, so a component whose context is not a
    // `MenuContext` ends here with `std::bad_cast`.
    auto& context = dynamic_cast<MenuContext&>(_component->Context());
    auto& answers = context.PopupUserFeedbackComponent().onTransitionCompleted;
    // A button's controller goes with its screen, so the next one has to subscribe again.
    if (!answers.Contains(this, &RosterUpdateUIController::GenericPopupFeedback)) {
        // `EndUpdate` leaves this subscription in place, so the answer to a popup that outlasts
        // the update still arrives. The test above keeps a second request from the same screen
        // from handling each answer twice.
        answers.Add(this, &RosterUpdateUIController::GenericPopupFeedback);
    }
    context.hasRegisteredOnTransitionComplete = true;
    // `OnResult` is shared by all controllers. Listening only between `BeginUpdate` and
    // `EndUpdate` keeps this one from reporting the results of updates that others ask for later.
    RosterUpdateTask::OnResult().Add(this, &RosterUpdateUIController::OnRosterUpdateResult);
    App::V().IndependentMV()->ShowLoadingIcon(kRosterUpdateIconId, IndependantMenuView::LoadingIconStatus::LOADING);
}

void RosterUpdateUIController::EndUpdate() {
    App::V().IndependentMV()->HideLoadingIcon(kRosterUpdateIconId);
    RosterUpdateTask::OnResult().Remove(this, &RosterUpdateUIController::OnRosterUpdateResult);
}

void RosterUpdateUIController::OnRosterUpdateResult(eRosterUpdateResult result, eRosterUpdateError error,
                                                    bool isRosterValid, int deviceId, int rosterVersion,
                                                    bool forceRosterSelection) {
    _onResultHandler(result, error, isRosterValid, deviceId, rosterVersion, forceRosterSelection);
}

// The default for requests without a result handler. A new roster raises a popup when selection is
// forced; otherwise it is only noted through `RosterUtils`, without disturbing the player.
void RosterUpdateUIController::HandleRosterUpdateResult(eRosterUpdateResult result, eRosterUpdateError /*error*/,
                                                        bool /*isRosterValid*/, int /*deviceId*/, int /*rosterVersion*/,
                                                        bool forceRosterSelection) {
    if (result == eRosterUpdateResult::RosterUpdated || result == eRosterUpdateResult::NoUpdateNeeded) {
        MultiplayerManager::Get().hasUpdatedRoster = true;
    }
    if (result == eRosterUpdateResult::RosterUpdated && forceRosterSelection) {
        MultiplayerManager::DisplayPopUp(ePopupTransition::RosterUpdated, true);
    } else if (result == eRosterUpdateResult::RosterUpdated) {
        RosterUtils::SetHasDownloadableRoster(true);
    } else if (result == eRosterUpdateResult::IncompatibleRoster || result == eRosterUpdateResult::Error) {
        MultiplayerManager::DisplayPopUp(ePopupTransition::RosterUpdateFailed, forceRosterSelection);
    }
    // A cancelled download is the player's own doing and is not told: the catalogue has no popup for it, and the
    // screen that listens would lock its tiles for an answer that never comes.
}

void RosterUpdateUIController::AskPermission(eRosterUpdateReason reason,
                                             std::function<void(bool)> userResponseCallback) {
    if (_onAskPermissionHandler) {
        _onAskPermissionHandler(reason, std::move(userResponseCallback));
    } else {
        HandleAskPermission(reason, std::move(userResponseCallback));
    }
}

void RosterUpdateUIController::HandleAskPermission(eRosterUpdateReason reason,
                                                   std::function<void(bool)> userResponseCallback) {
    // Held until `GenericPopupFeedback` passes the answer on. There is room for one open question
    // at a time.
    rosterUpdateResponseCallback = std::move(userResponseCallback);
    PauseAnyMatch(true);
    MultiplayerManager::DisplayPopUp(PopupTransitionExt::GetRosterUpdatePermissionPopup(reason, false), true);
}

void RosterUpdateUIController::OnRosterDownloadStart(DownloadFileTask& /*downloadTask*/) {
    MultiplayerManager::DisplayPopUp(ePopupTransition::RosterDownloading, true);
}

void RosterUpdateUIController::GenericPopupFeedback(ePopupTransition transitionId, const PopupButtonData* popupData,
                                                    Device device) {
    // An answer counts only while a callback is waiting. `AskRosterUpdateOnline` is a permission
    // popup too, but its answer is not handled here.
    if (PopupTransitionExt::IsRosterUpdatePermissionPopup(transitionId) &&
        transitionId != ePopupTransition::AskRosterUpdateOnline && rosterUpdateResponseCallback) {
        // A popup that closes without button data counts as a no.
        const bool isYes = popupData != nullptr && popupData->Type == PopupButtonData::eButtonType::PositiveAnswer;
        // The member is emptied before the call, so the callback may lead to another question and
        // store a new callback without having it wiped afterwards.
        std::exchange(rosterUpdateResponseCallback, nullptr)(isYes);
        // A no lets the match go on at once. After a yes it stays paused here, and the branch for
        // `RosterUpdated` resumes it.
        if (!isYes) {
            PauseAnyMatch(false);
        }
    } else if (transitionId == ePopupTransition::RosterUpdated) {
        // `SetShouldForceRosterSelection(false)` holds for a single popup: the exchange reads the
        // value and puts back true, so the next one leads to the roster list again.
        if (std::exchange(_shouldForceRosterSelection, true)) {
            GoToRosterList(device == Device::Invalid ? App::M().Device().Primary() : device);
        } else {
            MultiplayerManager::DisableInputForLoading(true);
        }
        PauseAnyMatch(false);
    }
}

void RosterUpdateUIController::GoToRosterList(Device device) const {
    GameSetup::Current().SetDefaultToDownloadRoster(true);
    const eGameFlowContext list = _initialRosterCheck ? eGameFlowContext::eManageRosterListInitialContext
                                                      : eGameFlowContext::eManageRosterListLoadDeleteContext;
    _component->ContextMgr().RequestContextTransition(list, {}, device);
}

void RosterUpdateUIButtonElementController::Init(UIElement* element, framework::GFContextComponent* component,
                                                 UIScreenView* screenView) {
    RosterUpdateUIController::Init(element, component, screenView);
    // The element must be a button; the reference cast throws for any other kind.
    auto& button = dynamic_cast<UIButtonElement&>(*element);
    button.SetDescription(GetPlatformCompatibility(Platform::Mobile) ? UILocalization::kCheckDownloadableRostersButton()
                                                                     : UILocalization::kCheckDownloadableRosters());
    // Without a component there is nothing to ask, and the button stays enabled.
    const bool isAllowed = component == nullptr || component->CanEnableElement(this);
    button.SetEnabled(isAllowed);
    if (screenView != nullptr) {
        screenView->SetButtonActive(&button.GetNode(), isAllowed);
    }
    button.OnButtonSelected.Add(this, &RosterUpdateUIButtonElementController::OnButtonSelected);
}

void RosterUpdateUIButtonElementController::OnButtonSelected(const UIElementValue* /*value*/) {
    if (_component) {
        // The lambdas read `_component` when they run, not now. They mark the component as saving
        // before the loading icon appears and clear the mark before it is hidden. The handlers
        // left out become the defaults.
        Request(
            *_component, true, true, [this] { _component->SetCurrentlySaving(true); },
            [this] { _component->SetCurrentlySaving(false); });
    }
}

}  // namespace game
