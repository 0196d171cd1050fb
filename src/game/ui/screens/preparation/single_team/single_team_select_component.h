#pragma once

#include "game/ui/framework/controllers/screen_contexts.h"
#include "game/ui/screens/preparation/preparation_component.h"
#include "game/ui/screens/preparation/single_team/single_team_selection_view.h"

namespace game {

/// The flow of the choice of one club: it sets up a new franchise or postseason for that club, and enters its hub.
class SingleTeamSelectComponent : public PreparationComponent {
public:
    explicit SingleTeamSelectComponent(eGameFlowContext mode);

    Device GetDevice() override;

protected:
    framework::GFAsyncTaskPtr Enter(std::uint32_t actionTaskUid) override;
    framework::GFAsyncTaskPtr Leave(std::uint32_t actionTaskUid) override;
    void Run(float deltaTime) override;

    void DeconnectionForNoServices() override { ReturnToPreviousContext(); }
    void HandleGenericDisconnection() override {}
    void GenericOnInviteAccept() override {}
    void GenericOnFailedToConnect(ConnectionError error) override;
    void GenericOnConnectedToSomeone() override;

private:
    void OnUICallback(UIEventID eventId, const std::any& payload);
    void OnPlayerReady(const TeamSelectionData& choice, eSeasonType seasonType);
    /// The screen hears no more of its view until the controller-lost notice has been closed, or it is entered again.
    void DisplayPopup(ePopupTransition popup);
    void OnControllerLostDialogDisplayed(Device device, bool shown);
    engine::Routine SetupFranchise(TeamSelectionData choice, eSeasonType seasonType);
    engine::Routine SetupPostSeason(TeamSelectionData choice);
    void EnterNextContext(Device device) const;
    void ReturnToPreviousContext();

    engine::Ref<SingleTeamSelectionView> View;
    bool _hasClientConnected = false;
    /// The controller-lost notice, from Enter to Leave.
    engine::Subscriptions _profileEvents;
};

class SingleTeamSelectContext : public MainMenuScreenContext {
public:
    SingleTeamSelectContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName,
                            UIScreenID uiScreenId, eGameFlowContext mode);
};

}  // namespace game
