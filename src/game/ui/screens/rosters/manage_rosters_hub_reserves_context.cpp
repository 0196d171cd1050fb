/*
 * Decides which club the reserves editor shows and carries changes of club to its view. Whether
 * the club comes from the defaults or from stepping, it goes through SetCurrentTeam, which stores
 * it, queues its pictures and tells the view if there is one. The view's trigger events arrive in
 * HandleScreenEvent and become a step of one club down or up, which the state of the shown roster
 * can block.
 */
#include "game/ui/screens/rosters/manage_rosters_hub_reserves_context.h"

#include "game/audio/ui_sound.h"
#include "game/data/i_season.h"
#include "game/data/roster/complete_roster_data.h"
#include "game/match/setup/game_setup.h"
#include "game/save/game_progress.h"
#include "game/save/options.h"
#include "game/save/session.h"
#include "game/save/user.h"

#include "game/ui/screens/rosters/manage_rosters_hub_reserves_view.h"
#include "game/ui/screens/screen_helpers.h"

namespace game {

namespace {

const auto kReservesEntry = GameFlowContextEntry::Of<ManageRostersHubReservesContext>(
    eGameFlowContext::eManageGlobalRostersHubReservesContext, UIScreenID::eManageRostersHubReserves,
    framework::GFId(eGameFlowContext::eManageGlobalRostersHubContext), true);

}  // namespace

ManageRostersHubReservesContext::ManageRostersHubReservesContext(framework::GFAsyncTaskMgr& asyncTaskMgr,
                                                                 std::string_view uiLayerName, UIScreenID uiScreenId,
                                                                 framework::GFId prevContext,
                                                                 bool globalRosterManagementEnabled)
    : MainMenuScreenContext(asyncTaskMgr, uiLayerName, uiScreenId),
      _component(AddScreenComponent<ManageRostersHubReservesComponent>(prevContext, globalRosterManagementEnabled)) {}

// Null when there is no view or it is of another type, so callers check the result before using
// it.
ManageRostersHubReservesView* ManageRostersHubReservesComponent::ReservesView() const {
    return dynamic_cast<ManageRostersHubReservesView*>(View());
}

// The club is stored and its pictures queued even without a view; only the last step needs one.
void ManageRostersHubReservesComponent::SetCurrentTeam(eTeam team) {
    _currentTeam = team;
    QueueClubPictures(team);
    if (ManageRostersHubReservesView* view = ReservesView()) {
        view->SetCurrentTeam(team);
    }
}

void ManageRostersHubReservesComponent::SetDefaultCity() {
    // HRB stays the choice when no user, no options or no active season is found.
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
    // A number below 0 or from kClubCount upwards is not a club, so HRB replaces it before
    // pictures are queued for it.
    if (engine::ToInt(team) < 0 || engine::ToInt(team) >= kClubCount) {
        team = eTeam::HRB;
    }
    SetCurrentTeam(team);
}

void ManageRostersHubReservesComponent::OnRostersLoaded() {
    ManageRostersHubReservesView* view = ReservesView();
    if (view == nullptr) {
        return;
    }
    view->PrepareScreen();
    // Outside global management the stored club is set again once the view is prepared, which also
    // covers a club chosen before the view existed.
    if (!IsGlobalRosterManagement()) {
        SetCurrentTeam(_currentTeam);
    }
}

void ManageRostersHubReservesComponent::HandleScreenEvent(UIEventID eventId, const std::any& /*payload*/) {
    if (eventId == UIEventID::eManageRostersTeamDecreased) {
        StepClub(-1);
    } else if (eventId == UIEventID::eManageRostersTeamIncreased) {
        StepClub(1);
    }
}

void ManageRostersHubReservesComponent::StepClub(int direction) {
    ManageRostersHubReservesView* view = ReservesView();
    if (view == nullptr) {
        return;
    }
    // True means that the check found a problem: the popup opens and the club stays, with no sound
    // and no step.
    if (view->ValidateCurrTeamRoster()) {
        return ShowRosterPopup(ePopupTransition::ManageRosterEmptyEntryError);
    }
    UISound::Play(UISound::SoundType::eSelect,
                  direction < 0 ? UISound::SoundEvent::eDecrease : UISound::SoundEvent::eIncrease);
    SetCurrentTeam(RosterEditorClubs::Step(_currentTeam, direction));
}

}  // namespace game
