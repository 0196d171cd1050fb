#pragma once

#include <array>
#include <optional>

#include "engine/core/lifetime/subscriptions.h"
#include "game/data/roster_type.h"
#include "game/match/scoring/records/team_side.h"
#include "game/ui/framework/controllers/screen_contexts.h"
#include "game/ui/framework/elements/ui_event_id.h"
#include "game/ui/screens/preparation/preparation_component.h"
#include "game/ui/screens/preparation/teams/team_selection_data.h"

namespace game {

class TeamSelectionView;
class User;

/// The flow of the team selection: it turns both sides' choices into the match's setup, and for an online match it
/// finds, keeps and lets go of the opponent.
class TeamSelectComponent : public PreparationComponent {
public:
    enum class TeamSelectMode { None, Exhibition, StartNewSeason, SeasonPreGame, OnlineRanked, OnlineFriendly };

    explicit TeamSelectComponent(eGameFlowContext prevContext);

    static std::shared_ptr<TeamData> CreateTeamDataEntry(int index, eTeam team);
    /// An online match plays on the shipped rosters and sets the main user's roster option to them for its length;
    /// once it is over or left, whichever way, the menus give him back the choice that he had made before it.
    static void GiveBackOwnRosterChoice(User& user);

    Device GetDevice() override;

protected:
    framework::GFAsyncTaskPtr Enter(std::uint32_t actionTaskUid) override;
    framework::GFAsyncTaskPtr Leave(std::uint32_t actionTaskUid) override;
    void Run(float deltaTime) override;

    bool ShouldCheckIfConnected() override;
    void HandleGenericDisconnection() override;
    void DisconnectedFromLive() override { StopRankedMatchProcess(); }
    void DeconnectionForNoServices() override;
    void GenericOnConnectedToSomeone() override;
    void GenericOnFailedToConnect(ConnectionError error) override;
    void GenericOnInviteAccept() override;

private:
    bool IsRanked() const { return _teamSelectMode == TeamSelectMode::OnlineRanked; }
    bool IsFriendly() const { return _teamSelectMode == TeamSelectMode::OnlineFriendly; }
    std::optional<TeamSelectionData>& ReadyData(PlayingUser user) {
        return PlayersDataReady.at(static_cast<std::size_t>(user));
    }

    void EnterMode();
    void Subscribe();
    void StopListeningToScreen();
    void InitScreen();
    PlayingUser FirstHomeUser() const;
    void OnUICallback(UIEventID eventId, const std::any& payload);
    void OnNetworkUICallback(UIEventID eventId, const std::any& payload);
    void OnPlayerUnready(PlayingUser user);
    void DisplayPopup(ePopupTransition popup);

    void OnBothPlayersReady(const TeamSelectionData& p1Data, const TeamSelectionData& p2Data);
    void OnMobilePlayersReady();
    void RememberChoices();
    eRosterType ChooseRoster() const;
    void WriteMatchSetup(eRosterType rosterType);
    eUniform UniformFor(TeamSide side, const TeamSelectionData& choice) const;
    void AssignPreGameSides() const;

    void EnterNextContext();
    void OnBackToMainMenu();
    void ReturnToPreviousContext();
    void MarkQuitting() const;
    /// Cancels any other exit that is under way.
    void BeginExit();
    engine::Routine EnterNextContextAfterOutro();

    void OnPlayerReadyRanked(const TeamSelectionData& p1Data);
    void StopRankedMatchProcess();
    void OnPlayerConnected();
    void OnConnectedToServer();
    /// The ranked search could not host, for want of a peer of the settings who hosts: it ends, and says so.
    void OnRankedHostFailed();
    engine::Routine DelayConnection();
    engine::Routine DelayDisconnection(bool isHost);
    void AbandonScreen();
    void OnPopupFeedback(ePopupTransition popup, const PopupButtonData* button, Device device);
    void WatchConnection();
    void HandleDisconnection();

    TeamSelectMode _teamSelectMode = TeamSelectMode::None;
    /// By playing user; empty while he is not ready.
    std::array<std::optional<TeamSelectionData>, 2> PlayersDataReady;
    engine::Ref<TeamSelectionView> View;
    bool _shouldLeaveDueToError = false;
    bool _hasClientConnected = false;
    bool _acceptedInviteWhileOnRanked = false;
    bool _disconnectPopupSeen = false;
    /// The handlers that Leave ends.
    engine::Subscriptions _subscriptions;
};

class TeamSelectContext : public MainMenuScreenContext {
public:
    TeamSelectContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName, UIScreenID uiScreenId,
                      eGameFlowContext prevContext);
};

}  // namespace game
