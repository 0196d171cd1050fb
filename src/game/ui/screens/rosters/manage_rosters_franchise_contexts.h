#pragma once

#include "game/ui/framework/controllers/screen_contexts.h"
#include "game/ui/screens/rosters/manage_rosters_hub_lineups_context.h"
#include "game/ui/screens/rosters/manage_rosters_hub_reserves_context.h"
#include "game/ui/screens/rosters/manage_rosters_hub_reserves_ui_view.h"
#include "game/ui/screens/rosters/manage_rosters_hub_reserves_view.h"

namespace game {

/// The lineups editor of a franchise or a postseason: the user's own club only, saved into the season's roster.
class ManageRostersFranchiseLineupsContext : public MainMenuScreenContext {
public:
    ManageRostersFranchiseLineupsContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName,
                                         UIScreenID uiScreenId, framework::GFId prevContext);

private:
    ManageRostersHubLineupsComponent& _manageRostersHubLineupsComponent;
};

/// The reserves editor of a franchise or a postseason, where an injured starter's place is filled.
class ManageRostersFranchiseReservesContext : public MainMenuScreenContext {
public:
    ManageRostersFranchiseReservesContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName,
                                          UIScreenID uiScreenId, framework::GFId prevContext);

private:
    ManageRostersHubReservesComponent& _manageRostersHubReservesComponent;
};

/// The inputs of the franchise's reserves editor: those of the roster hub's, without changing the club, and taken from
/// the moment the rows are shown.
class ManageRostersFranchiseReservesUIController : public ManageRostersHubReservesUIController {
public:
    bool HandleTriggerLeftInput(UIElement* element, Device device, UIInputType type, UIInputState state) override;
    bool HandleTriggerRightInput(UIElement* element, Device device, UIInputType type, UIInputState state) override;

protected:
    bool IsReadyForInput() const override { return true; }

private:
    ENGINE_DESCRIBED(ManageRostersFranchiseReservesUIController);
};

}  // namespace game
