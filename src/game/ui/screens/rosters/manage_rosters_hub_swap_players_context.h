#pragma once

#include "game/ui/framework/controllers/screen_contexts.h"
#include "game/ui/screens/rosters/roster_editor_component.h"

namespace game {

class ManageRostersHubSwapPlayersView;

/// Runs the swap players editor: which two clubs are shown, and the loading of their pictures.
class ManageRostersHubSwapPlayersComponent : public RosterEditorComponent {
public:
    using RosterEditorComponent::RosterEditorComponent;

    eTeam LeftTeam() const { return _leftTeam; }
    eTeam RightTeam() const { return _rightTeam; }
    void SetLeftTeam(eTeam team);
    void SetRightTeam(eTeam team);
    /// The favourite club on the left; on the right the second default club, or the first when that is the favourite.
    void SetDefaultCities();
    ManageRostersHubSwapPlayersView* SwapView() const;

protected:
    void OnRostersLoaded() override;
    void HandleScreenEvent(UIEventID eventId, const std::any& payload) override;

private:
    void StepClub(bool isLeft, int direction);

    eTeam _leftTeam = eTeam::None;
    eTeam _rightTeam = eTeam::None;
};

/// The swap players editor, reached from the roster hub.
class ManageRostersHubSwapPlayersContext : public MainMenuScreenContext {
public:
    ManageRostersHubSwapPlayersContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName,
                                       UIScreenID uiScreenId, framework::GFId prevContext,
                                       bool globalRosterManagementEnabled);

    ManageRostersHubSwapPlayersComponent& Component() const { return _manageRostersHubSwapPlayersComponent; }

private:
    ManageRostersHubSwapPlayersComponent& _manageRostersHubSwapPlayersComponent;
};

}  // namespace game
