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
    engine::Routine SetupFranchise(TeamSelectionData choice, eSeasonType seasonType);
    engine::Routine SetupPostSeason(TeamSelectionData choice);
    void EnterNextContext(Device device) const;
    void ReturnToPreviousContext();

    engine::Ref<SingleTeamSelectionView> View;
    bool _hasClientConnected = false;
};

class SingleTeamSelectContext : public MainMenuScreenContext {
public:
    SingleTeamSelectContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName,
                            UIScreenID uiScreenId, eGameFlowContext mode);
};

}  // namespace game
