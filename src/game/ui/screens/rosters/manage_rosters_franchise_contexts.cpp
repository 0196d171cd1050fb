/*
 * Defines the game flow entries for a franchise's lineups and reserves editors and fits both to a
 * single club. Each context builds one roster hub component and leaves the editing to it. The
 * reserves controller inherits the hub's input handling and overrides the two triggers, so that
 * neither moves to another club.
 */
#include "game/ui/screens/rosters/manage_rosters_franchise_contexts.h"

#include "engine/core/data/registry.h"
#include "game/ui/framework/controllers/game_flow_context_entry.h"

namespace game {

namespace {

// The argument after the screen ID lines up with the constructors' last parameter, so both editors
// take the season hub as `prevContext`.
const GameFlowContextEntry kFranchiseRosterEntries[] = {
    GameFlowContextEntry::Of<ManageRostersFranchiseLineupsContext>(
        eGameFlowContext::eManageGlobalRostersFranchiseLineupsContext, UIScreenID::eManageRostersFranchiseLineups,
        framework::GFId(eGameFlowContext::eSeasonHubContext)),
    GameFlowContextEntry::Of<ManageRostersFranchiseReservesContext>(
        eGameFlowContext::eManageGlobalRostersFranchiseReservesContext, UIScreenID::eManageRostersFranchiseReserves,
        framework::GFId(eGameFlowContext::eSeasonHubContext)),
};

}  // namespace

ENGINE_TYPE(ManageRostersFranchiseReservesUIController, ManageRostersHubReservesUIController) {}

// The base is built before the member, so AddScreenComponent can already be called in the
// initializer. The member is a reference and cannot be bound to another component later.
ManageRostersFranchiseLineupsContext::ManageRostersFranchiseLineupsContext(framework::GFAsyncTaskMgr& asyncTaskMgr,
                                                                           std::string_view uiLayerName,
                                                                           UIScreenID uiScreenId,
                                                                           framework::GFId prevContext)
    : MainMenuScreenContext(asyncTaskMgr, uiLayerName, uiScreenId),
      _manageRostersHubLineupsComponent(AddScreenComponent<ManageRostersHubLineupsComponent>(prevContext, false)) {}

ManageRostersFranchiseReservesContext::ManageRostersFranchiseReservesContext(framework::GFAsyncTaskMgr& asyncTaskMgr,
                                                                             std::string_view uiLayerName,
                                                                             UIScreenID uiScreenId,
                                                                             framework::GFId prevContext)
    : MainMenuScreenContext(asyncTaskMgr, uiLayerName, uiScreenId),
      _manageRostersHubReservesComponent(AddScreenComponent<ManageRostersHubReservesComponent>(prevContext, false)) {}

bool ManageRostersFranchiseReservesUIController::HandleTriggerLeftInput(UIElement*, Device, UIInputType, UIInputState) {
    // The user's own club is the only one here.
    return false;
}

bool ManageRostersFranchiseReservesUIController::HandleTriggerRightInput(UIElement*, Device, UIInputType,
                                                                         UIInputState) {
    // False as for the left trigger, whatever the device or input state.
    return false;
}

}  // namespace game
