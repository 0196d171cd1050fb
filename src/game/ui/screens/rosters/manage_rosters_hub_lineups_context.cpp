/*
 * Runs the lineups editor between the app's flow and its view: it picks the club to show, steps
 * through the clubs, offers the tutorial and, in a franchise, walks the user through importing a
 * newer roster. Entering works out whether a roster update waits; once the rosters are loaded the
 * view is prepared, then the hint and the tutorial follow. Input comes back from the view as
 * screen events, and popup answers drive the import as a chain in which one answer opens the next
 * popup or page. The current club and the update flag are the state these steps share.
 */
#include "game/ui/screens/rosters/manage_rosters_hub_lineups_context.h"

#include "game/audio/ui_sound.h"
#include "game/data/i_season.h"
#include "game/match/records/game_mode.h"
#include "game/match/setup/game_setup.h"
#include "game/save/game_progress.h"
#include "game/save/options.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/season/franchise/franchise.h"

#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/views/menu_ui_view.h"
#include "game/ui/popups/popup_feedback_component.h"
#include "game/ui/screens/rosters/manage_rosters_hub_lineups_ui_view.h"
#include "game/ui/screens/rosters/manage_rosters_hub_lineups_view.h"
#include "game/ui/screens/screen_helpers.h"
#include "game/ui/screens/tutorials/onboarding_data.h"
#include "game/ui/screens/tutorials/onboarding_model.h"
#include "game/ui/screens/tutorials/ui_onboarding_manager.h"

namespace game {

namespace {

// Files the screen under the roster hub: the hub is the context to go back to, and the closing
// true turns on global roster management.
const auto kLineupsEntry = GameFlowContextEntry::Of<ManageRostersHubLineupsContext>(
    eGameFlowContext::eManageGlobalRostersHubLineupsContext, UIScreenID::eManageRostersHubLineups,
    framework::GFId(eGameFlowContext::eManageGlobalRostersHubContext), true);

}  // namespace

ManageRostersHubLineupsContext::ManageRostersHubLineupsContext(framework::GFAsyncTaskMgr& asyncTaskMgr,
                                                               std::string_view uiLayerName, UIScreenID uiScreenId,
                                                               framework::GFId prevContext,
                                                               bool globalRosterManagementEnabled)
    : MainMenuScreenContext(asyncTaskMgr, uiLayerName, uiScreenId),
      _component(AddScreenComponent<ManageRostersHubLineupsComponent>(prevContext, globalRosterManagementEnabled)) {}

// Null when there is no view or it is of another type, so callers test the result before they use
// it.
ManageRostersHubLineupsView* ManageRostersHubLineupsComponent::LineupsView() const {
    return dynamic_cast<ManageRostersHubLineupsView*>(View());
}

// The flag is worked out before the base class enters, because OnRostersLoaded reads it for the
// hint. It can turn true only in franchise mode with a season that is not yet complete.
framework::GFAsyncTaskPtr ManageRostersHubLineupsComponent::Enter(std::uint32_t actionTaskUid) {
    _hasRosterUpdateAvailable = false;
    if (GameSetup::Current().GameMode() == eGameMode::Franchise) {
        const std::shared_ptr<GameProgress> progress = Session::Current().MainUser()->GameProgress();
        const auto franchise = progress->Franchise();
        if (franchise && !franchise->EntireSeasonComplete()) {
            // Any difference counts, not just a higher number: for a franchise at version 5, a
            // local roster at 4 and one at 6 both report an update.
            _hasRosterUpdateAvailable = franchise->ActiveRosterVersion != progress->GetStandardLocalRosterVersion();
        }
    }
    return RosterEditorComponent::Enter(actionTaskUid);
}

// The club is remembered even without a view, so a choice made early can still be applied in
// OnRostersLoaded.
void ManageRostersHubLineupsComponent::SetCurrentTeam(eTeam team) {
    _currentTeam = team;
    QueueClubPictures(team);
    if (ManageRostersHubLineupsView* view = LineupsView()) {
        view->SetCurrentTeam(team);
    }
}

void ManageRostersHubLineupsComponent::SetDefaultCity() {
    eTeam team = eTeam::HRB;
    if (IsGlobalRosterManagement()) {
        if (const User* user = Session::Current().FindUser(MainUserDevice()); user != nullptr && user->Options()) {
            team = user->Options()->FavoriteTeam();
        }
    } else if (const User* user = Session::Current().MainUser()) {
        if (const auto season = user->GameProgress()->ActiveSeason()) {
            team = season->ChosenUserTeam();
        }
    }
    // A stored club may lie outside the list. Valid values run from 0 to kClubCount - 1, so -1 and
    // kClubCount itself both fall back to HRB.
    if (engine::ToInt(team) < 0 || engine::ToInt(team) >= kClubCount) {
        team = eTeam::HRB;
    }
    SetCurrentTeam(team);
}

void ManageRostersHubLineupsComponent::OnRostersLoaded() {
    ManageRostersHubLineupsView* view = LineupsView();
    if (view == nullptr) {
        return;
    }
    // The view prepares itself first; in a franchise the remembered club is then set again, so it
    // wins over whatever PrepareScreen chose.
    view->PrepareScreen();
    if (!IsGlobalRosterManagement()) {
        SetCurrentTeam(_currentTeam);
    }
    ShowImportHint();
    OfferTutorial();
}

void ManageRostersHubLineupsComponent::OfferTutorial() const {
    // The first visit of the roster editor from the main menu walks through its lists, swaps and pages.
    const auto tutorial = UIOnboardingManager::Instance();
    if (IsGlobalRosterManagement() && tutorial && tutorial->CurrentPreset == nullptr &&
        !App::M().Onboarding().GetCompleted(eOnboardingType::ManageRosters)) {
        tutorial->ManageRostersTutorial();
    }
}

framework::GFAsyncTaskPtr ManageRostersHubLineupsComponent::Leave(std::uint32_t actionTaskUid) {
    // Left half way, the tutorial closes with the page and is offered again at the next visit.
    if (const auto tutorial = UIOnboardingManager::Instance(); tutorial && tutorial->CurrentPreset != nullptr) {
        tutorial->ExitTutorial();
    }
    return RosterEditorComponent::Leave(actionTaskUid);
}

void ManageRostersHubLineupsComponent::ShowImportHint() const {
    ManageRostersHubLineupsView* view = LineupsView();
    if (view != nullptr && view->UIView() != nullptr) {
        view->UIView()->ShowImportHint(_hasRosterUpdateAvailable);
    }
}

void ManageRostersHubLineupsComponent::HandleScreenEvent(UIEventID eventId, const std::any& /*payload*/) {
    switch (eventId) {
        case UIEventID::eManageRostersTeamDecreased:
            return StepClub(-1);
        case UIEventID::eManageRostersTeamIncreased:
            return StepClub(1);
        case UIEventID::eManageRostersImportRoster:
            // Without an update the request is dropped silently.
            if (_hasRosterUpdateAvailable) {
                ShowRosterPopup(ePopupTransition::ImportRosterOptions);
            }
            return;
        default:
            return;
    }
}

void ManageRostersHubLineupsComponent::StepClub(int direction) {
    ManageRostersHubLineupsView* view = LineupsView();
    if (view == nullptr) {
        return;
    }
    // True from this check means a problem, not a valid roster: the popup about an empty entry
    // opens and the shown club stays.
    if (view->ValidateCurrTeamRoster()) {
        return ShowRosterPopup(ePopupTransition::ManageRosterEmptyEntryError);
    }
    UISound::Play(UISound::SoundType::eSelect,
                  direction < 0 ? UISound::SoundEvent::eDecrease : UISound::SoundEvent::eIncrease);
    SetCurrentTeam(RosterEditorClubs::Step(_currentTeam, direction));
}

void ManageRostersHubLineupsComponent::GenericPopupFeedback(ePopupTransition popup, const PopupButtonData* button,
                                                            Device device) {
    // The base class deals with the answer first, so a popup opened by the import comes after that
    // work is done.
    RosterEditorComponent::GenericPopupFeedback(popup, button, device);
    OnImportAnswer(popup, button, device);
}

void ManageRostersHubLineupsComponent::OpenNewPlayersPage() {
    ManageRostersHubLineupsView* view = LineupsView();
    if (view == nullptr) {
        return;
    }
    // The page takes the lineups' place until it gives their input back.
    view->SuspendInput();
    if (ManageRostersHubLineupsUIView* page = view->UIView()) {
        page->EnableButtonColliders(false, false);
        // The lineups come back once the import is done with.
        page->SetDeactivateOnClose(true);
    }
    // On failure the lineups take input again at once. Nothing has been hidden by then, because
    // the view's object is switched off only after the page exists.
    if (MenuUIViewManager::Instance().Instantiate(eElementID::FranchiseImportNewPlayerOptionsMenu, true) == nullptr) {
        view->EnableInput(true);
        return;
    }
    if (view->UIObject() != nullptr) {
        view->UIObject()->SetActive(false);
    }
}

void ManageRostersHubLineupsComponent::OnImportAnswer(ePopupTransition popup, const PopupButtonData* button,
                                                      Device /*device*/) {
    using Type = PopupButtonData::eButtonType;
    // A popup closed without a button counts as Cancel, which no branch but the last one accepts.
    const Type answer = button != nullptr ? button->Type : Type::Cancel;
    const auto franchise = Session::Current().MainUser()->GameProgress()->Franchise();
    if (popup == ePopupTransition::ImportRosterOptions && answer == Type::Choice2) {
        ShowRosterPopup(ePopupTransition::ImportRosterOverwriteConfirm);
    } else if (popup == ePopupTransition::ImportRosterOptions && answer == Type::Choice1) {
        const auto newPlayers = franchise ? franchise->GetNewPlayerListFromUpdatedRosters() : std::nullopt;
        // No list and an empty list are reported to the user alike; the page opens only with at
        // least one new player.
        if (!newPlayers || newPlayers->empty()) {
            ShowRosterPopup(ePopupTransition::ImportRosterNoNewPlayers);
        } else {
            OpenNewPlayersPage();
        }
    } else if (popup == ePopupTransition::ImportRosterOverwriteConfirm && answer == Type::PositiveAnswer && franchise) {
        franchise->ImportUpdatedRosters(eImportRostersType::OverwriteRosters);
        if (ManageRostersHubLineupsView* view = LineupsView()) {
            // The refresh comes after the import, so that the view shows the overwritten rosters.
            view->RefreshScreen();
            // The rosters are the newest now: nothing is left to import, whatever the answer to the word that follows.
            if (view->UIView() != nullptr) {
                view->UIView()->ShowImportHint(false);
            }
        }
        ShowRosterPopup(ePopupTransition::ImportRosterComplete);
    } else if (popup == ePopupTransition::ImportRosterComplete) {
        // Any answer ends the import, a cancel too. From here on the import event opens no popup
        // until Enter works the flag out again.
        _hasRosterUpdateAvailable = false;
        ShowImportHint();
    }
}

}  // namespace game
