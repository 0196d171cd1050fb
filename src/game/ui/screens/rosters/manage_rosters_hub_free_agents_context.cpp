/*
 * Runs the roster hub's free agents screen: stepping through the clubs, signing a player and
 * releasing one. Signing and releasing take two steps, as HandleScreenEvent only asks the question
 * and HandleRosterPopupAnswer acts on the reply. Input is switched off when the question is asked
 * and comes back through a delayed routine after the answer. The component keeps the current club
 * and list type itself and passes each change on to the view.
 */
#include "game/ui/screens/rosters/manage_rosters_hub_free_agents_context.h"

#include "engine/ui/text/text_table.h"
#include "framework/context/gf_context_system.h"
#include "game/audio/ui_sound.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_data.h"
#include "game/data/roster/player_areas.h"
#include "game/data/simulation_data_manager.h"
#include "game/save/options.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/ui/framework/controllers/menu_context.h"
#include "game/ui/popups/popup_feedback_component.h"
#include "game/ui/popups/popup_flow_context_mgr.h"
#include "game/ui/screens/rosters/manage_rosters_hub_free_agents_ui_view.h"
#include "game/ui/screens/rosters/manage_rosters_hub_free_agents_view.h"
#include "game/ui/screens/screen_helpers.h"

namespace game {

namespace {

const auto kFreeAgentsEntry = GameFlowContextEntry::Of<ManageRostersHubFreeAgentsContext>(
    eGameFlowContext::eManageGlobalRostersHubFreeAgentsContext, UIScreenID::eManageRostersHubFreeAgents,
    framework::GFId(eGameFlowContext::eManageGlobalRostersHubContext), true);

// Both alumni types get the legend wording in the release question; every other type gets the free
// agent wording.
bool IsAlumnusToRelease(const PlayerData& player) {
    return player.PlayerType() == ePlayerDataType::AlumniLegend || player.PlayerType() == ePlayerDataType::AlumniModern;
}

}  // namespace

ManageRostersHubFreeAgentsContext::ManageRostersHubFreeAgentsContext(framework::GFAsyncTaskMgr& asyncTaskMgr,
                                                                     std::string_view uiLayerName,
                                                                     UIScreenID uiScreenId, framework::GFId prevContext,
                                                                     bool globalRosterManagementEnabled)
    : MainMenuScreenContext(asyncTaskMgr, uiLayerName, uiScreenId),
      _component(AddScreenComponent<ManageRostersHubFreeAgentsComponent>(prevContext, globalRosterManagementEnabled)) {}

// Null when there is no view or it is of another type, so callers test the result before using it.
ManageRostersHubFreeAgentsView* ManageRostersHubFreeAgentsComponent::FreeAgentsView() const {
    return dynamic_cast<ManageRostersHubFreeAgentsView*>(View());
}

// The club is stored before the view is looked up, so the choice is kept even while there is no
// view.
void ManageRostersHubFreeAgentsComponent::SetCurrentTeam(eTeam team) {
    _currentTeam = team;
    QueueClubPictures(team);
    if (ManageRostersHubFreeAgentsView* view = FreeAgentsView()) {
        view->SetCurrentTeam(team);
    }
}

void ManageRostersHubFreeAgentsComponent::SetCurrentFreeAgentsType(eFreeAgentsType type) {
    _currentFreeAgentsType = type;
    if (ManageRostersHubFreeAgentsView* view = FreeAgentsView()) {
        view->SetCurrentFreeAgentsType(type);
    }
}

void ManageRostersHubFreeAgentsComponent::SetDefaultCity() {
    eTeam team = eTeam::HRB;
    if (const User* user = Session::Current().FindUser(MainUserDevice()); user != nullptr && user->Options()) {
        team = user->Options()->FavoriteTeam();
    }
    // Clubs run from 0 to kClubCount - 1. A favourite equal to kClubCount, or a negative one,
    // falls back to the same club as a missing user or missing options.
    if (engine::ToInt(team) < 0 || engine::ToInt(team) >= kClubCount) {
        team = eTeam::HRB;
    }
    SetCurrentTeam(team);
}

void ManageRostersHubFreeAgentsComponent::OnRostersLoaded() {
    if (ManageRostersHubFreeAgentsView* view = FreeAgentsView()) {
        view->PrepareScreen();
    }
}

void ManageRostersHubFreeAgentsComponent::HandleScreenEvent(UIEventID eventId, const std::any& /*payload*/) {
    ManageRostersHubFreeAgentsView* view = FreeAgentsView();
    if (view == nullptr) {
        return;
    }
    switch (eventId) {
        case UIEventID::eManageRostersTeamDecreased:
            return StepClub(-1);
        case UIEventID::eManageRostersTeamIncreased:
            return StepClub(1);
        case UIEventID::eManageRostersAddFreeAgent:
            return AskToConfirm(ePopupTransition::ConfirmAddPlayer, engine::Localize("AddPlayerConfirm"));
        case UIEventID::eManageRostersReleaseReserve: {
            // The player is looked up only to choose the wording; without one, no question is
            // asked and input stays on.
            const PlayerPtr player = PlayerDataManager::Instance()->GetPlayerData(view->HighlightedPlayerId());
            if (!player) {
                return;
            }
            return AskToConfirm(
                ePopupTransition::ConfirmReleasePlayer,
                engine::Localize(IsAlumnusToRelease(*player) ? "ReleaseLegendConfirm" : "ReleaseFreeAgentConfirm"));
        }
        default:
            return;
    }
}

// The view is used unchecked here: HandleScreenEvent has already returned if it is null.
void ManageRostersHubFreeAgentsComponent::StepClub(int direction) {
    ManageRostersHubFreeAgentsView* view = FreeAgentsView();
    // True blocks the step: the popup appears, the club stays and no sound plays.
    if (view->ValidateCurrTeamRoster()) {
        return ShowRosterPopup(ePopupTransition::ManageRosterEmptyEntryError);
    }
    UISound::Play(UISound::SoundType::eSelect,
                  direction < 0 ? UISound::SoundEvent::eDecrease : UISound::SoundEvent::eIncrease);
    SetCurrentTeam(RosterEditorClubs::Step(_currentTeam, direction));
}

// Input goes off before the popup is requested, and DeferredEnableInput turns it on again once the
// answer is handled.
void ManageRostersHubFreeAgentsComponent::AskToConfirm(ePopupTransition popup, std::string prompt) {
    if (View() != nullptr) {
        View()->EnableInput(false);
    }
    // The order matters, as the values carry no names: first the device, then the prompt.
    const std::any userData = std::vector<std::any>{ContextDevice(), std::move(prompt)};
    PopupFlowContextMgr& popups = ContextSystem().GetContextMgr<PopupFlowContextMgr>();
    PopupFeedbackOf(*this).RunTransition(popups.RequestGenericPopupTransition(popup, userData), popup);
}

// The result tells whether the popup was one of this screen's two questions, not whether the
// player agreed. It is true even if the view has gone.
bool ManageRostersHubFreeAgentsComponent::HandleRosterPopupAnswer(ePopupTransition popup,
                                                                  const PopupButtonData* button) {
    if (popup != ePopupTransition::ConfirmAddPlayer && popup != ePopupTransition::ConfirmReleasePlayer) {
        return false;
    }
    ManageRostersHubFreeAgentsView* view = FreeAgentsView();
    if (view == nullptr) {
        return true;
    }
    // A popup that ends without a button counts as a refusal.
    const bool confirmed = button != nullptr && button->Type == PopupButtonData::eButtonType::PositiveAnswer;
    const bool isSigning = popup == ePopupTransition::ConfirmAddPlayer;
    if (confirmed) {
        if (isSigning) {
            view->AddPlayerToTeamReserves();
        } else {
            view->ReleasePlayerFromTeam();
        }
    }
    // This happens after a refusal too, since input was switched off when the question was asked.
    view->SuspendInput();
    // An earlier wait is stopped first, so that it cannot return input during the new one.
    _inputReturn.Stop();
    // The side follows the question, not the answer: a refused signing still selects on the right,
    // a refused release on the left.
    _inputReturn = engine::StartRoutine(*SimulationDataManager::Instance(),
                                        DeferredEnableInput(isSigning ? eListSide::Right : eListSide::Left));
    return true;
}

engine::Routine ManageRostersHubFreeAgentsComponent::DeferredEnableInput(eListSide side) {
    // The component may go away during the wait, so the routine tests this reference before
    // touching any member, and then fetches the view afresh.
    const engine::Ref<ManageRostersHubFreeAgentsComponent> self = this;
    co_await engine::RealSeconds(kInputReturnSeconds);
    if (!self) {
        co_return;
    }
    ManageRostersHubFreeAgentsView* view = self->FreeAgentsView();
    if (view == nullptr || view->UIView() == nullptr) {
        co_return;
    }
    // Resume answers the SuspendInput of HandleRosterPopupAnswer, and EnableInput(true) the
    // EnableInput(false) of AskToConfirm. The default item is selected last, when input is back.
    view->UIView()->Input().Resume();
    view->EnableInput(true);
    view->UIView()->SelectDefaultListItem(side);
}

}  // namespace game
