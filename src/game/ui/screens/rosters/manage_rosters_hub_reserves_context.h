#pragma once

#include "game/ui/framework/controllers/screen_contexts.h"
#include "game/ui/screens/rosters/roster_editor_component.h"

namespace game {

class ManageRostersHubReservesView;

/// Runs the reserves editor: which club is shown, and the loading of its pictures.
class ManageRostersHubReservesComponent : public RosterEditorComponent {
public:
    using RosterEditorComponent::RosterEditorComponent;

    eTeam CurrentTeam() const { return _currentTeam; }
    void SetCurrentTeam(eTeam team);
    /// The favourite club in the roster hub, the franchise's club in a franchise.
    void SetDefaultCity();
    ManageRostersHubReservesView* ReservesView() const;

protected:
    void OnRostersLoaded() override;
    void HandleScreenEvent(UIEventID eventId, const std::any& payload) override;

private:
    void StepClub(int direction);

    eTeam _currentTeam = eTeam::None;
};

/// The reserves editor, reached from the roster hub or, restricted to the user's club, from a franchise.
class ManageRostersHubReservesContext : public MainMenuScreenContext {
public:
    ManageRostersHubReservesContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName,
                                    UIScreenID uiScreenId, framework::GFId prevContext,
                                    bool globalRosterManagementEnabled);

    ManageRostersHubReservesComponent& Component() const { return _component; }

private:
    ManageRostersHubReservesComponent& _component;
};

}  // namespace game
