/*
 * Runs the roster check at startup on a screen of its own, with the main menu as the next stop.
 * `RosterCheckContext` adds the component, whose `Enter` either leaves for the menu straight away
 * or asks the update controller for a roster. The answer comes back to `HandleRosterUpdateResult`,
 * possibly within the request itself. A flag in `GameSetup` keeps a later entry from checking
 * again.
 */
#include "game/platform/downloads/roster_check_context.h"

#include "engine/core/data/registry.h"
#include "game/boot/global_data.h"
#include "game/localization/ui_localization.h"
#include "game/match/setup/game_setup.h"
#include "game/online/multiplayer_manager.h"
#include "game/platform/core.h"
#include "game/platform/downloads/roster_update_ui_controller.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/models/device_model.h"

namespace game {

namespace {

constexpr int kLeastAgeForDownloads = 6;

const auto kRosterCheckEntry =
    GameFlowContextEntry::Of<RosterCheckContext>(eGameFlowContext::eRosterCheckContext, UIScreenID::eRosterCheck);

/// A server that cannot be reached is not worth a word at boot.
ePopupTransition PopupForRosterCheck(eRosterUpdateResult result, eRosterUpdateError error) {
    // The order matters: a cancelled download gets its own popup whatever error came with it, and
    // a missing connection is reported before the general failure is considered.
    if (result == eRosterUpdateResult::DownloadCancelled) {
        return ePopupTransition::CancelRosterDownload;
    }
    if (error == eRosterUpdateError::NoInternetConnection) {
        return ePopupTransition::NoInternet;
    }
    const bool hasFailed = result == eRosterUpdateResult::IncompatibleRoster || result == eRosterUpdateResult::Error;
    // An `Error` with `VersionFileInvalid` gives `RosterUpdateFailed`, while the same result with
    // `VersionFileDownloadFailed` gives `None`.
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
    // The view must exist by now, because the device is the one that it names as primary.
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
    // Cleared before the age check and the request, so that neither a restriction nor a failed
    // update brings the check back on the next entry.
    setup.SetDoStartupDownloadRosterCheck(false);
    setup.SetRosterDownloadCompletePoupupString(UILocalization::kRosterUpdateResultChooseActive());
    if (Core::IsRestrictedByParentalControl(kLeastAgeForDownloads)) {
        TransitionToMainMenu();
    } else {
        App::C().RosterUpdate()->Request(*this, true, true, {}, {},
                                         engine::Bind(this, &RosterCheckComponent::HandleRosterUpdateResult));
    }
    return task;
}

void RosterCheckComponent::HandleRosterUpdateResult(eRosterUpdateResult result, eRosterUpdateError error,
                                                    bool /*isRosterValid*/, int /*deviceId*/, int /*rosterVersion*/,
                                                    bool /*forceRosterSelection*/) {
    GameSetup::Current().DoStartupContentUpdate = false;
    // A roster that is already current counts as updated too.
    if (result == eRosterUpdateResult::RosterUpdated || result == eRosterUpdateResult::NoUpdateNeeded) {
        MultiplayerManager::Get().hasUpdatedRoster = true;
    }
    if (result == eRosterUpdateResult::RosterUpdated) {
        MultiplayerManager::DisplayPopUp(ePopupTransition::RosterUpdated, true, true);
        // This outcome alone returns without requesting the main menu here; the others pass on
        // their popup, which may be `None`, and then request it.
        return;
    }
    MultiplayerManager::DisplayPopUp(PopupForRosterCheck(result, error), true);
    TransitionToMainMenu();
}

void RosterCheckComponent::TransitionToMainMenu() {
    const User* user = Session::Current().MainUser();
    // When there is no main user, the default device takes the place of the user's own.
    ContextMgr().RequestContextTransition(eGameFlowContext::eTileMainMenuContext, {},
                                          user != nullptr ? user->Device() : App::M().Device().Default());
}

RosterCheckContext::RosterCheckContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName,
                                       UIScreenID uiScreenId)
    : MainMenuScreenContext(asyncTaskMgr, uiLayerName, uiScreenId) {
    AddScreenComponent<RosterCheckComponent>();
}

}  // namespace game
