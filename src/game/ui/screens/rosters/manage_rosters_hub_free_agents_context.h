#pragma once

#include "engine/core/lifetime/routine.h"
#include "game/season/franchise/free_agent_pools.h"
#include "game/ui/framework/controllers/screen_contexts.h"
#include "game/ui/screens/rosters/roster_editor_component.h"
#include "game/ui/screens/rosters/rosters_player_data.h"

namespace game {

class ManageRostersHubFreeAgentsView;

/// Runs the free agents screen of the roster hub: which club is shown on the left and which pool on the right, the
/// questions before a signing or a release, and the loading of the club's pictures.
class ManageRostersHubFreeAgentsComponent : public RosterEditorComponent {
public:
    using RosterEditorComponent::RosterEditorComponent;

    /// How long the lists stay deaf after a question has been answered.
    static constexpr float kInputReturnSeconds = 0.3f;

    eTeam CurrentTeam() const { return _currentTeam; }
    eFreeAgentsType CurrentFreeAgentsType() const { return _currentFreeAgentsType; }
    void SetCurrentTeam(eTeam team);
    void SetCurrentFreeAgentsType(eFreeAgentsType type);
    /// The favourite club of the user.
    void SetDefaultCity();
    ManageRostersHubFreeAgentsView* FreeAgentsView() const;

protected:
    void OnRostersLoaded() override;
    void HandleScreenEvent(UIEventID eventId, const std::any& payload) override;
    bool HandleRosterPopupAnswer(ePopupTransition popup, const PopupButtonData* button) override;

private:
    void StepClub(int direction);
    /// Asks before a signing or a release; the question names what is about to happen.
    void AskToConfirm(ePopupTransition popup, std::string prompt);
    engine::Routine DeferredEnableInput(eListSide side);

    eTeam _currentTeam = eTeam::None;
    // The pool shown outlasts a visit, like the stepper that chooses it.
    eFreeAgentsType _currentFreeAgentsType = eFreeAgentsType::FreeAgents;
    engine::RoutineHandle _inputReturn;
};

/// The free agents screen, reached from the roster hub.
class ManageRostersHubFreeAgentsContext : public MainMenuScreenContext {
public:
    ManageRostersHubFreeAgentsContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName,
                                      UIScreenID uiScreenId, framework::GFId prevContext,
                                      bool globalRosterManagementEnabled);

    ManageRostersHubFreeAgentsComponent& Component() const { return _component; }

private:
    ManageRostersHubFreeAgentsComponent& _component;
};

}  // namespace game
