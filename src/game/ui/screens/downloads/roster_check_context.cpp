/*
 * Makes the boot-time check for new rosters and then moves the player on to the main menu. On
 * entry the component either goes straight there or sends a request to the app's roster updater
 * and starts a routine that limits the wait. The two share `_isChecking`: the result handler
 * clears it, and the routine cuts downloads off if it is still set when time runs out or Back is
 * pressed. The request then ends through the same handler, so the way out stays in one place. The
 * cut-off outlives this screen unless it is lifted, which both the handler and `Leave` do.
 */
#include "game/ui/screens/downloads/roster_check_context.h"

#include "engine/core/data/registry.h"
#include "engine/core/time/clocks.h"
#include "framework/context/gf_context_mgr.h"
#include "framework/core/log.h"
#include "framework/io/file_requests.h"
#include "game/boot/records/global_data.h"
#include "game/input/input_manager_abstraction_layer.h"
#include "game/input/input_utils.h"
#include "game/localization/ui_localization.h"
#include "game/match/setup/game_setup.h"
#include "game/online/multiplayer_manager.h"
#include "game/platform/core.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/models/device_model.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/screens/downloads/roster_update_ui_controller.h"

namespace game {

namespace {

constexpr int kLeastAgeForDownloads = 6;
/// After this long the start goes on with the content and rosters already on disk.
constexpr float kLongestCheckSeconds = 30.0f;
constexpr int kLocalControllerCount = 4;

// Polls controllers 0 to 3 directly instead of waiting for a UI event, so a press on any of the
// four can skip the check, not just one from the primary device.
bool IsBackPressed() {
    const InputManagerAbstractionLayer& input = *InputManagerAbstractionLayer::Instance();
    for (int controller = 0; controller < kLocalControllerCount; ++controller) {
        if (input.GetButtonDown(InputUtils::GetInputName(InputUtils::eInput::UI_Back, controller))) {
            return true;
        }
    }
    return false;
}

const auto kRosterCheckEntry =
    GameFlowContextEntry::Of<RosterCheckContext>(eGameFlowContext::eRosterCheckContext, UIScreenID::eRosterCheck);

/// A server that cannot be reached is not worth a word at boot.
ePopupTransition PopupForRosterCheck(eRosterUpdateResult result, eRosterUpdateError error) {
    // Tested first, so a cancelled download gets its own popup whatever error came with it.
    if (result == eRosterUpdateResult::DownloadCancelled) {
        return ePopupTransition::CancelRosterDownload;
    }
    if (error == eRosterUpdateError::NoInternetConnection) {
        return ePopupTransition::NoInternet;
    }
    const bool hasFailed = result == eRosterUpdateResult::IncompatibleRoster || result == eRosterUpdateResult::Error;
    // `Error` with `VersionFileDownloadFailed` gives `None`, while `Error` with another code that
    // reaches this line gives `RosterUpdateFailed`.
    return hasFailed && error != eRosterUpdateError::VersionFileDownloadFailed ? ePopupTransition::RosterUpdateFailed
                                                                               : ePopupTransition::None;
}

}  // namespace

ENGINE_TYPE(RosterCheckView, UIScreenView) {}

void RosterCheckView::Show() {
    UIScreenView::Show();
    OnEntered();
}

void RosterCheckView::Hide() {
    UIScreenView::Hide();
    OnLeft();
}

RosterCheckComponent::RosterCheckComponent() : MultiplayerManagerCallbackListenerComponent({0, 0, 1, 1, 0, 0}) {}

framework::Device RosterCheckComponent::GetDevice() {
    return UIScreenFactory::RosterCheckViewInstance()->PrimaryDevice();
}

framework::GFAsyncTaskPtr RosterCheckComponent::Enter(std::uint32_t actionTaskUid) {
    // The update may end within the request, and its popup needs a listener.
    const framework::GFAsyncTaskPtr task = MultiplayerManagerCallbackListenerComponent::Enter(actionTaskUid);
    GameSetup& setup = GameSetup::Current();
    if (!setup.DoStartupDownloadRosterCheck() || GlobalData::Instance()->CheckConfigPostToSmokeTestServer()) {
        TransitionToMainMenu();
        return task;
    }
    // Cleared before the parental control test, so a restricted account uses up its check too and
    // the next entry goes straight to the menu.
    setup.SetDoStartupDownloadRosterCheck(false);
    setup.SetRosterDownloadCompletePoupupString(UILocalization::kRosterUpdateResultChooseActive());
    if (Core::IsRestrictedByParentalControl(kLeastAgeForDownloads)) {
        TransitionToMainMenu();
        return task;
    }
    // The update may end within the request.
    _isChecking = true;
    // The routine's loop reads `_isChecking`, so the flag has to be set first. If the request
    // below ends at once, the routine finds the flag cleared and stops without cutting anything
    // off.
    engine::StartRoutine(*this, LimitTheCheck());
    App::C().RosterUpdate()->Request(*this, true, true, {}, {},
                                     engine::Bind(this, &RosterCheckComponent::HandleRosterUpdateResult));
    return task;
}

framework::GFAsyncTaskPtr RosterCheckComponent::Leave(std::uint32_t actionTaskUid) {
    // The routine is stopped before downloads are allowed again, so it cannot cut them off once
    // the screen has been left.
    engine::StopAllRoutines(*this);
    _isChecking = false;
    framework::FileDownloader::AllowDownloads();
    return MultiplayerManagerCallbackListenerComponent::Leave(actionTaskUid);
}

// Adds up real time only in frames without an open popup. After 12 s of waiting and 40 s spent on
// a question, 18 s of the 30 are still left.
engine::Routine RosterCheckComponent::LimitTheCheck() {
    float seconds = 0.0f;
    bool isSkipped = false;
    while (_isChecking && seconds < kLongestCheckSeconds && !isSkipped) {
        co_await engine::NextFrame();
        // A question for the player has buttons of its own, and its time is not the server's.
        if (!App::M().Popup().open()) {
            seconds += engine::Time::RealDelta();
            isSkipped = IsBackPressed();
        }
    }
    // The result is already in and the handler has moved on, so a cut-off now would only hit later
    // downloads.
    if (!_isChecking) {
        co_return;
    }
    if (!isSkipped) {
        framework::Log::Warning("The content server has not answered within {0} s", kLongestCheckSeconds);
    }
    // Every download then ends at once, and the update finishes with what is on disk.
    framework::FileDownloader::CutOffDownloads();
}

void RosterCheckComponent::HandleRosterUpdateResult(eRosterUpdateResult result, eRosterUpdateError error,
                                                    bool /*isRosterValid*/, int /*deviceId*/, int /*rosterVersion*/,
                                                    bool /*forceRosterSelection*/) {
    _isChecking = false;
    // Skipped, or given up on: the player is not asked about downloads that they chose not to wait for.
    const bool wasCutOff = framework::FileDownloader::AreDownloadsCutOff();
    // Lifted only after the state has been read into `wasCutOff`; the other way round, a skipped
    // check would look like an ordinary failure and raise a popup.
    framework::FileDownloader::AllowDownloads();
    GameSetup::Current().DoStartupContentUpdate = false;
    if (result == eRosterUpdateResult::RosterUpdated || result == eRosterUpdateResult::NoUpdateNeeded) {
        MultiplayerManager::Get().hasUpdatedRoster = true;
    }
    if (result == eRosterUpdateResult::RosterUpdated) {
        // No transition is requested here. The answer to this popup reaches
        // `RosterUpdateUIController::GenericPopupFeedback`, which by default opens the roster
        // list.
        MultiplayerManager::DisplayPopUp(ePopupTransition::RosterUpdated, true, true);
        return;
    }
    if (!wasCutOff) {
        MultiplayerManager::DisplayPopUp(PopupForRosterCheck(result, error), true);
    }
    // Failures and cancellations come through here as well, so a server that does not answer
    // cannot hold up the start.
    TransitionToMainMenu();
}

void RosterCheckComponent::TransitionToMainMenu() {
    const User* user = Session::Current().MainUser();
    ContextMgr().RequestContextTransition(eGameFlowContext::eTileMainMenuContext, {},
                                          user != nullptr ? user->Device() : App::M().Device().Default());
}

RosterCheckContext::RosterCheckContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName,
                                       UIScreenID uiScreenId)
    : MainMenuScreenContext(asyncTaskMgr, uiLayerName, uiScreenId) {
    AddScreenComponent<RosterCheckComponent>();
}

}  // namespace game
