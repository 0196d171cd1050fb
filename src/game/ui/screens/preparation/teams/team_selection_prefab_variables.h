#pragma once

#include "engine/net/network_view.h"
#include "engine/net/remote_argument.h"
#include "framework/io/profile_collection.h"
#include "game/data/teams/uniform.h"
#include "game/match/scoring/records/team_side.h"
#include "game/ui/screens/preparation/teams/team_select_base_variables.h"
#include "game/ui/screens/preparation/teams/team_selection_data.h"

namespace game {

class PromptManager;
class TeamSelectionPlayer2Prompt;
class TeamSelectionView;
class TeamSelectUniformModel;
class UIButtonStepper;
class UniformUIButtonStepperController;

/// The script of the team selection: two reels, each with a figure and a stepper of uniforms. Until a second player
/// has joined, the first one chooses for the computer too, once he has made his own choice.
class TeamSelectionPrefabVariables : public TeamSelectBaseVariables {
public:
    /// One side of the screen. Its `button` carries the stepper of uniforms.
    struct playerTeam : singleTeam {
        ENGINE_DESCRIBED(playerTeam);

        eTeamSelectSide Side() const;
        UIButtonStepper& Stepper() const;
        UniformUIButtonStepperController& Uniforms() const;

        engine::Ref<engine::Node> homeAwayIndicator;
        engine::Ref<engine::Node> CaptionReady;
        engine::Ref<engine::Node> selectorAnimator;
        engine::Ref<engine::Node> modelAnchor;
        /// Faded on the side of an online opponent, who alone can use them.
        std::vector<engine::Ref<engine::Node>> localPrompts;
        engine::Ref<engine::Label> userLabel;

        engine::Ref<TeamSelectUniformModel> playerModel;
        engine::Event<TeamSide, eTeam> OnTeamValueChanged;
        /// The reel takes steps.
        bool activated = false;
        bool madeSelection = false;
        /// Up or down is being held.
        bool stepperRepeating = false;
        /// To be put on when the figure is next dressed.
        eUniformType pendingUniform = eUniformType::None;
    };

    playerTeam player1;
    playerTeam player2;
    engine::Ref<engine::Node> SearchingIndicator;
    engine::Ref<TeamSelectionPlayer2Prompt> player2Prompt;

    /// The thirty clubs, and where the mode allows them the six special teams.
    static const Teams& GetAllTeams();
    eTeam GetSelectedTeamP1() const { return SelectedTeam(player1); }
    eTeam GetSelectedTeamP2() const { return SelectedTeam(player2); }
    /// Null once the figures have been released.
    TeamSelectUniformModel* FigureOf(PlayingUser user) const;
    engine::Node* SelectorAnimator(eTeamSelectSide side) const;
    PromptManager* promptManager() const;
    bool IsGameOptionsAvailable() const;
    static bool IsOnlineGame();
    static bool CanAccessSettingsMenu();
    /// Sends a call of the caller's own choosing to the peer through the multiplayer manager; false, and nothing sent,
    /// while no peer is connected.
    static bool SendRPC(std::string_view name, engine::RemoteCallMode mode, engine::RemoteArguments arguments);
    void DisposePlayers();

    // For the template's controls.
    void Player1MakeSelection();
    /// A ranked search that could not begin: the club is the player's to choose again, as after Back.
    void CallOffTheRankedSearch();
    void GoUpP1Team() { StepByPointer(player1, UIInputState::UP); }
    void GoDownP1Team() { StepByPointer(player1, UIInputState::DOWN); }
    void GoUpP2Team() { StepByPointer(player2, UIInputState::UP); }
    void GoDownP2Team() { StepByPointer(player2, UIInputState::DOWN); }
    void ToggleHomeAway();
    void SwitchDayNight();

    // What the online opponent does.
    void OnReceivedOnlineFriend();
    void OnFriendReady(bool isReady);
    void OnFriendOpponentFocusChanged(eTeam team);
    void OnFriendOpponentMadeSelection(eTeam team);
    void OnFriendUniformChanged(eUniformType type);
    void OnlineOpponentToggledSides() { FollowSideSwap(); }

    void UpdateSelectionInfo(singleTeam& p, const Teams& teamID, bool firstUpdate) override;
    void SetToTeam(singleTeam& p, int t, const Teams& teamID) override;
    void OnPopupCurrentViewChanged(PopupUIView* value) override;
    void HandlePopupClosed() override;
    void OnControllerLostDialogDisplayed(Device lostDevice, bool isShown) override;
    bool HandleDirectionalInput(UIElement* element, Device device, UIInputType type, UIInputState state) override;

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    ENGINE_DESCRIBED(TeamSelectionPrefabVariables);

    static TeamSelectionView& Screen();
    static Device PrimaryDevice();
    static Device SecondaryDevice();
    /// Whether a press comes from the person who picks player 1's club: from his own device, or, online, where
    /// nobody else plays on this machine, from any of its keyboard, mouse and controllers.
    static bool IsPlayer1Device(Device device);
    playerTeam& SideOf(const singleTeam& p) { return p.player == PlayingUser::Player1 ? player1 : player2; }
    eTeam SelectedTeam(const playerTeam& side) const;
    void JumpTo(playerTeam& side, eTeam team) { SetToTeam(side, IndexOf(_teamID, team), _teamID); }

    void InitializeUI();
    void InitializeData();
    void RegisterInput();
    engine::Routine FirstUpdate();
    void Refresh(playerTeam& side);
    void DressFigure(playerTeam& side);
    void ShowHomeAndAway();
    void ShowUsers() const;
    void FollowSideSwap();

    /// The side whose reel a device turns now, or null.
    playerTeam* SideDrivenBy(Device device);
    void StepByPointer(playerTeam& side, UIInputState direction);
    void HandleRepeating(Device device, bool isRepeating);
    bool HandleBack(Device device);
    bool HandleSelect(Device device);
    bool HandleStart(Device device);
    bool HandleActionOne(Device device);
    bool HandleActionTwo(Device device);
    bool HandleLeftBumper(Device device);
    bool HandleRightBumper(Device device);
    void RandomizeTeam(playerTeam& side);
    void ShowTeamSelectionOptionsPopup();
    void OnProfileCollectionRefresh(const framework::ProfileUpdates& updates);

    void SetReady(playerTeam& side, bool isReady);
    void Player2MakeSelection();
    void Player1Unselection();
    void Player2Unselection();
    /// An invalid device leaves the stepper with the one it has.
    void ActivateTeamSelector(playerTeam& side, bool activate, Device device = Device::Invalid);
    /// Gives the primary device's selection, and the highlight, to the side that it drives.
    void FocusDrivenSide();
    TeamSelectionData ChoiceOf(const playerTeam& side) const;
    void AdvanceToChoosePitcher();
    /// A second person at this machine takes the computer's club with a press of Start on a device of his own.
    void WatchForSecondPlayer();
    void JoinAsSecondPlayer(Device device);

    engine::Ref<engine::Node> _titleBarAnchor;
    engine::Ref<engine::Node> _songBarAnchor;
    engine::Ref<engine::Node> _loadingIndicatorAnchor;
    engine::Ref<engine::Node> _lightingAnchor;
    engine::Ref<engine::Node> promptBar;
    engine::Ref<engine::Node> promptBarNoOptions;
    engine::Ref<engine::Node> P2JoinPrompt;
    /// The hint, under the computer's club, that a second device can take it.
    engine::Ref<engine::Node> localJoinHint;

    Teams _teamID;
    bool player2HasJoined = false;
    bool _isRefreshing = false;
    bool _hasHandedOver = false;
    bool _arePlayersDisposed = false;
};

}  // namespace game
