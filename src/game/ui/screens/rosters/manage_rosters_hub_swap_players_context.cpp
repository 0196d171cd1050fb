/*
 * Keeps the two clubs shown in the swap players editor and changes them on request. Stepper events
 * arrive in HandleScreenEvent and go to StepClub, which refuses to leave a roster with an empty
 * entry and otherwise sets the new club. Each setter stores the club, queues its pictures and then
 * tells the view, if there is one.
 */
#include "game/ui/screens/rosters/manage_rosters_hub_swap_players_context.h"

#include "game/audio/ui_sound.h"
#include "game/match/setup/game_setup.h"
#include "game/save/options.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/ui/screens/rosters/manage_rosters_hub_swap_players_view.h"
#include "game/ui/screens/screen_helpers.h"

namespace game {

namespace {

const auto kSwapPlayersEntry = GameFlowContextEntry::Of<ManageRostersHubSwapPlayersContext>(
    eGameFlowContext::eManageGlobalRostersHubSwapPlayersContext, UIScreenID::eManageRostersHubSwapPlayers,
    framework::GFId(eGameFlowContext::eManageGlobalRostersHubContext), true);

}  // namespace

ManageRostersHubSwapPlayersContext::ManageRostersHubSwapPlayersContext(framework::GFAsyncTaskMgr& asyncTaskMgr,
                                                                       std::string_view uiLayerName,
                                                                       UIScreenID uiScreenId,
                                                                       framework::GFId prevContext,
                                                                       bool globalRosterManagementEnabled)
    : MainMenuScreenContext(asyncTaskMgr, uiLayerName, uiScreenId),
      _manageRostersHubSwapPlayersComponent(
          AddScreenComponent<ManageRostersHubSwapPlayersComponent>(prevContext, globalRosterManagementEnabled)) {}

// Null when there is no view or it is of another type, so callers test the result before using it.
ManageRostersHubSwapPlayersView* ManageRostersHubSwapPlayersComponent::SwapView() const {
    return dynamic_cast<ManageRostersHubSwapPlayersView*>(View());
}

// The club is stored before the view is told, because UpdateLeftTeam takes no argument and has to
// find the new club in the component.
void ManageRostersHubSwapPlayersComponent::SetLeftTeam(eTeam team) {
    _leftTeam = team;
    QueueClubPictures(team);
    if (ManageRostersHubSwapPlayersView* view = SwapView()) {
        view->UpdateLeftTeam();
    }
}

void ManageRostersHubSwapPlayersComponent::SetRightTeam(eTeam team) {
    _rightTeam = team;
    QueueClubPictures(team);
    if (ManageRostersHubSwapPlayersView* view = SwapView()) {
        view->UpdateRightTeam();
    }
}

void ManageRostersHubSwapPlayersComponent::SetDefaultCities() {
    eTeam favourite = GameSetup::DefaultP1Team();
    if (const User* user = Session::Current().FindUser(MainUserDevice()); user != nullptr && user->Options()) {
        favourite = user->Options()->FavoriteTeam();
    }
    // A stored favourite outside 0 to kClubCount - 1 is no club that can be shown, so the first
    // default club replaces it.
    if (engine::ToInt(favourite) < 0 || engine::ToInt(favourite) >= kClubCount) {
        favourite = GameSetup::DefaultP1Team();
    }
    const eTeam other =
        favourite == GameSetup::DefaultP2Team() ? GameSetup::DefaultP1Team() : GameSetup::DefaultP2Team();
    // SetLeftTeam notifies the view at once, so the right club is put in place beforehand.
    // Otherwise the view would update its left side while the right one was still None, or a club
    // from an earlier visit that might equal the new left one.
    _rightTeam = other;
    SetLeftTeam(favourite);
    SetRightTeam(other);
}

void ManageRostersHubSwapPlayersComponent::OnRostersLoaded() {
    if (ManageRostersHubSwapPlayersView* view = SwapView()) {
        view->PrepareScreen();
    }
}

void ManageRostersHubSwapPlayersComponent::HandleScreenEvent(UIEventID eventId, const std::any& /*payload*/) {
    switch (eventId) {
        case UIEventID::eManageRostersLeftTeamDecreased:
            return StepClub(true, -1);
        case UIEventID::eManageRostersLeftTeamIncreased:
            return StepClub(true, 1);
        case UIEventID::eManageRostersRightTeamDecreased:
            return StepClub(false, -1);
        case UIEventID::eManageRostersRightTeamIncreased:
            return StepClub(false, 1);
        default:
            return;
    }
}

// Without a view nothing is stepped, since the rosters could not be checked. A direction of -1
// goes to the previous club and 1 to the next; the other side's club is passed along as the one to
// avoid.
void ManageRostersHubSwapPlayersComponent::StepClub(bool isLeft, int direction) {
    ManageRostersHubSwapPlayersView* view = SwapView();
    if (view == nullptr) {
        return;
    }
    // True means an empty entry was found. The popup then takes the place of the step, and both
    // clubs stay until the entry is filled.
    if (view->ValidateTeamRosters()) {
        return ShowRosterPopup(ePopupTransition::ManageRosterEmptyEntryError);
    }
    UISound::Play(UISound::SoundType::eSelect,
                  direction < 0 ? UISound::SoundEvent::eDecrease : UISound::SoundEvent::eIncrease);
    // The two sides never show the same club.
    if (isLeft) {
        SetLeftTeam(RosterEditorClubs::Step(_leftTeam, direction, _rightTeam));
    } else {
        SetRightTeam(RosterEditorClubs::Step(_rightTeam, direction, _leftTeam));
    }
}

}  // namespace game
