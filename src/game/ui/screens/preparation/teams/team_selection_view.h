#pragma once

#include <array>
#include <string>

#include "engine/core/global.h"
#include "game/boot/records/game_flow_ids.h"
#include "game/match/scoring/records/team_side.h"
#include "game/ui/framework/views/menu_ui_view.h"
#include "game/ui/framework/views/ui_screen_view.h"
#include "game/ui/screens/preparation/teams/team_selection_data.h"

namespace game {

class TeamSelectionPrefabVariables;

/// The screen on which two sides choose clubs and uniforms. It knows who is at home, who is ready and what the mode
/// allows, and mirrors all of that to an online opponent, who is always the second player, on the right.
class TeamSelectionView : public UIScreenView {
public:
    ENGINE_NESTED_ENUM(PlayerState, eInactive = -1, eTeamNav, eUniformNav, eReady, eCount);
    enum class eRankedState { eNone = -1, eInitial, eLookingForOpponent, eNoOpponentFound, eOpponentFound };

    /// How the peer's screen knows the figure of this device's user.
    static constexpr int kOpponentFigure = 2;

    static TeamSelectBlackboardData& BlackboardData() { return engine::Global<TeamSelectBlackboardData>(); }

    engine::Event<const TeamSelectionData&, const TeamSelectionData&> OnBothPlayersReady;
    engine::Event<const TeamSelectionData&> OnPlayerReadyForRankedSearch;
    engine::Event<> OnPlayerBackOutForRankedSearch;
    engine::Event<> OnBackToMainMenu;

    // The flow's notes.
    bool BothPlayersReady = false;
    bool NeedToQuit = false;
    bool SentRPCFailed = false;
    /// The peer has closed the session while a popup was open, so that news is still owed.
    bool ShowFriendlySessionTerminatedPopup = false;
    bool TerminatedByHost = false;

    void ResolveAssets() override;
    void Init() override;
    void Reset() override;
    void Show() override;
    void Hide() override;
    void Destroy() override;

    void Setup(eGameFlowContext screenState, Device player1Device, Device player2Device);
    void SetScreenState(eGameFlowContext state);

    TeamSelectionPrefabVariables* PrefabVariables() const { return _prefabVariables; }
    eGameFlowContext ScreenState() const { return _screenState; }
    bool IsGameOptionsEnabled() const { return _isGameOptionsEnabled; }
    bool AreSidesLocked() const { return _sideSelectionIsLockedIn; }
    bool ArePlayerSynced() const { return _playersAreSynced; }
    bool SetupFinished() const { return _setupFinished; }
    bool IntroAnimFinished() const { return _introAnimFinished; }
    bool OutroAnimFinished() const { return _outroAnimFinished; }

    // Users, sides and devices.
    PlayingUser HomeTeam() const { return _homeTeam; }
    PlayingUser AwayTeam() const { return _awayTeam; }
    TeamSide SideOf(PlayingUser user) const { return user == _homeTeam ? TeamSide::Home : TeamSide::Away; }
    eUniformType UniformTypeOf(PlayingUser user) const { return Choice(user).UniformSelectedIndex; }
    Device GetPlayingUserDevice(PlayingUser user) const { return Choice(user).Device; }
    void SetPlayingUserDevice(PlayingUser user, Device device) { Choice(user).Device = device; }
    PlayingUser GetPlayingUserForTeamSide(TeamSide side) const;
    void SetTeamSidePlayingUser(TeamSide side, PlayingUser user);
    void SetHomeUser(PlayingUser user);
    static PlayingUser GetPlayingUserFromSide(eTeamSelectSide side);
    /// A device that drives both sides moves on to the second player once the first is ready.
    PlayingUser GetPlayingUserFromDevice(Device device) const;
    PlayerState GetPlayerState(eTeamSelectSide side) const {
        return side == eTeamSelectSide::Left ? _leftState : _rightState;
    }
    void SetPlayerState(PlayerState state, eTeamSelectSide side);
    void ToggleTeamSides();

    // What the template reports.
    void SetBothPlayersReady(const TeamSelectionData& p1Data, const TeamSelectionData& p2Data) const;
    void SetPlayerReadyRanked(const TeamSelectionData& p1Data);
    void SetPlayerUnreadyRanked() const { OnPlayerBackOutForRankedSearch.Raise(); }
    void SetPlayerUnready(PlayingUser user) { DispatchEvent(UIEventID::ePlayerUnready, user); }
    void NavigateBackToMainMenu() const;

    void ToggleSearch_RankedOpponent() const;
    void EndSearch_RankedOpponent() const;
    void PlayPrefabAnim(eTeamSelectSide side, bool isHovered) const;
    void BlockAllInput() const;
    engine::Routine PlayLogoLightAnimations();
    void OnAnimationFinished(MenuUIView::eMenuAnimationList clip);
    static void SetOpponentGamerTag(const std::string& name);

    // To the peer.
    void DoOnlineSync() const;
    void OnlineUpdateHead(int player, TeamSide side, eTeam team) const;
    void OnlineUpdateUniformType(int player, eTeam team, eUniform uniform, TeamSide teamSide) const;
    void OnlineUpdatePlayerVisibility(bool enabled) const;
    void OnTeamHoverInFriendlyMode(eTeam hoveredTeam) const;
    void OnTeamSelectInFriendlyMode(eTeam selectedTeam);
    void OnUnreadyInFriendlyMode();

    // From the peer. The values have been checked to lie in their enumerations.
    void ReceiveReadyToSync();
    void ReceiveReadyToSyncAck() { FriendSyncing(); }
    void ReceiveOpponentArrival(eTeam team);
    void ReceiveOpponentUniform(eUniformType uniformType);
    void ReceiveOpponentState(PlayerState newState);
    void ReceiveOpponentSelection(eTeam team);
    void ReceiveOpponentFocus(eTeam team) const;
    void ReceiveSideChange(bool isFriendHome, bool isInitialCall);
    void ReceiveGameOptions(int rosterSize, int numInnings, bool useMercyRule, bool isDayGame, eTeam stadium) const;
    void ReceiveOnlineSynced();
    void ReceiveRankedOpponent(eTeam team, const std::string& name, eUniformType uniformType);
    void ReceiveSessionTerminated(bool terminatedByHost);
    void ReceiveHead(int figure, TeamSide side, eTeam team) const;
    void ReceiveUniform(int figure, eTeam team, eUniform uniform, TeamSide teamSide) const;
    void ReceiveVisibility(bool enabled) const;

private:
    ENGINE_DESCRIBED(TeamSelectionView);

    TeamSelectionData& Choice(PlayingUser user) { return _teams.at(static_cast<std::size_t>(user)); }
    const TeamSelectionData& Choice(PlayingUser user) const { return _teams.at(static_cast<std::size_t>(user)); }
    void SetUniformTypes(eUniformType left, eUniformType right);
    void FinishIntro();
    void InitializePlayers(Device first, Device second);
    void ShowSearch(bool isSearching) const;
    void FriendSyncing();
    bool IsMirroring() const;
    /// It outlives the screen, so it finds the view again when it wakes, if there still is one.
    static engine::Routine ReplyWithUniform();
    void MeetRankedOpponent(eTeam team, const std::string& name, eUniformType uniformType);

    engine::Ref<TeamSelectionPrefabVariables> _prefabVariables;
    PlayerState _leftState = PlayerState::eInactive;
    PlayerState _rightState = PlayerState::eInactive;
    std::array<TeamSelectionData, 2> _teams{TeamSelectionData(PlayingUser::Player1),
                                            TeamSelectionData(PlayingUser::Player2)};
    PlayingUser _homeTeam = PlayingUser::Player1;
    PlayingUser _awayTeam = PlayingUser::Player1;
    eGameFlowContext _screenState = eGameFlowContext::eNoContext;
    bool _introAnimFinished = false;
    bool _outroAnimFinished = false;
    bool _sideSelectionIsLockedIn = false;
    bool _isGameOptionsEnabled = true;
    bool _playersAreSynced = false;
    bool _setupFinished = false;
};

}  // namespace game
