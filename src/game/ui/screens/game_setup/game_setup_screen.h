#pragma once

#include <any>
#include <optional>
#include <string_view>

#include "engine/core/lifetime/event.h"
#include "engine/core/lifetime/routine.h"
#include "engine/core/lifetime/subscriptions.h"
#include "game/match/scoring/records/team_side.h"
#include "game/ui/framework/controllers/screen_contexts.h"
#include "game/ui/framework/elements/ui_event_id.h"
#include "game/ui/framework/views/ui_screen_view.h"
#include "game/ui/popups/popup_data.h"
#include "game/ui/records/popup_transition.h"
#include "game/ui/screens/online/multiplayer_listener_components.h"
#include "game/ui/screens/preparation/teams/team_select_base_variables.h"
#include "game/ui/screens/preparation/teams/team_selection_data.h"

namespace game {

class GameSetupScreenView;
class PopupUIView;
class TeamSelectUniformModel;
class TitleBarView;
class UIButtonStepper;
class UniformUIButtonStepperController;

/// What tells the set-up of a franchise game from that of a stand-alone postseason game.
struct GameSetupScreenKind {
    eGameFlowContext self;
    eGameFlowContext choosePitcher;
    UIScreenID screen;
    std::string_view titleKey;
    /// The context's name, as its log lines give it.
    std::string_view contextName;
    /// The franchise's regular season follows the schedule's day or night; a postseason starts by day.
    bool followsSchedule;
    /// The franchise screen advances by itself under the configuration's automatic franchise.
    bool autoAdvances;
    /// The franchise screen's hints stay up under a popup; the postseason's rests under any popup, hints hidden.
    bool hintsUnderPopups;
};

/// The user's club and uniform type as he left the set-up for the pitchers, for the same game of the season; the way
/// back to the hub clears `ShouldUse`.
struct FranchiseGameSetupBlackboardData {
    static FranchiseGameSetupBlackboardData& Instance();

    eTeam Team = eTeam::None;
    int UniformIndex = 0;
    bool ShouldUse = false;
    /// The season's games played when the choice was made: a game played since makes it another game's.
    int GamesPlayed = -1;
};

/// The flow of the next game's set-up: it brings the screen up from the hub, writes the users, uniforms and clubs into
/// the match set-up once the player is ready, and goes on to the starting pitchers or back to the hub.
class FranchiseGameSetupComponent : public MultiplayerManagerCallbackListenerComponent {
public:
    /// `prevContext` is the context that the flow made this one for: only the screen's own leads on to the pitchers.
    FranchiseGameSetupComponent(const GameSetupScreenKind& kind, eGameFlowContext prevContext);

    Device GetDevice() override;
    std::string GetContextDescription() const override { return {}; }
    const GameSetupScreenKind& Kind() const { return _kind; }

    void OnPlayerReady(const TeamSelectionData& ready);
    void OnBackToMainMenu();

protected:
    framework::GFAsyncTaskPtr Enter(std::uint32_t actionTaskUid) override;
    framework::GFAsyncTaskPtr Leave(std::uint32_t actionTaskUid) override;

private:
    void InitScreen();
    void OnUICallback(UIEventID eventId, const std::any& payload);
    void OnPopupFeedback(ePopupTransition transitionId, const PopupButtonData* buttonData, Device device);
    void OnControllerLostDialogDisplayed(Device device, bool isShown);
    void ReturnToPreviousContext(Device device);
    /// The match options popup, for the device in the payload.
    void DisplayGameOptions(const std::any& device);
    /// Stops the routines that this screen started, and no others.
    void StopOwnRoutines();
    engine::Routine LoadScreen();

    const GameSetupScreenKind& _kind;
    eGameFlowContext _prevContext;
    engine::Ref<GameSetupScreenView> _view;
    std::optional<TeamSelectionData> PlayersDataReady;
    engine::RoutineHandle _load;
    /// Set once the screen has asked to leave, so that a second press cannot ask again.
    bool _leaving = false;
    /// The handlers that Leave ends.
    engine::Subscriptions _subscriptions;
};

/// The screen view of the next game's set-up.
class GameSetupScreenView : public UIScreenView {
public:
    engine::Event<const TeamSelectionData&> OnPlayerReady;
    engine::Event<> OnBackToMainMenu;

    /// The names and ways of the franchise's screen or of the stand-alone postseason's.
    virtual const GameSetupScreenKind& Kind() const = 0;

    void Setup(FranchiseGameSetupComponent* component, Device device);
    FranchiseGameSetupComponent* Component() const { return _component.Get(); }
    bool SetupFinished() const { return _setupFinished; }
    const TeamSelectionData& Team() const { return _team; }
    /// The user's device, whichever user is asked for: the opponent is always the computer.
    Device GetPlayingUserDevice(PlayingUser user) const;
    void SetPlayersReady(const TeamSelectionData& ready);
    void NavigateBackToMainMenu();
    bool InputsEnabled() const { return _inputsEnabled; }
    void SetInputsEnabled(bool enabled) { _inputsEnabled = enabled; }

    void Show() override;
    void Hide() override;
    void Init() override;
    void Reset() override;

private:
    ENGINE_DESCRIBED(GameSetupScreenView);

    engine::Ref<FranchiseGameSetupComponent> _component;
    TeamSelectionData _team{PlayingUser::Player1};
    bool _setupFinished = false;
    bool _inputsEnabled = false;
};

/// The script of the set-up's template: the two clubs side by side, each with its logo, name, colours, two pages of
/// team statistics, the home or road mark and a 3D player in the chosen uniform; the user steps his own uniforms.
class FranchiseGameSetupVariables : public TeamSelectBaseVariables {
public:
    struct playerTeam : singleTeam {
        ENGINE_DESCRIBED(playerTeam);

        UIButtonStepper* Stepper() const;
        UniformUIButtonStepperController* Uniforms() const;

        engine::Ref<engine::Node> portrait;
        engine::Ref<engine::Node> homeAwayIndicator;
        engine::Ref<engine::Node> modelAnchor;
        engine::Ref<engine::Node> captionReady;
        engine::Ref<engine::Node> rightStickCallout;
        /// The ring round the panel that the user's choices are on.
        engine::Ref<engine::Node> selectorAnimator;
        engine::Ref<TeamSelectUniformModel> playerModel;
    };

    playerTeam player1;
    playerTeam player2;

    void AdvanceToChoosePitcher();
    /// Draws the computer club's uniform from the times each of its kinds has been worn.
    static int DrawComputerUniformEntry(const std::vector<int>& timesWorn, int draw);

    bool HandleSelectInput(UIElement* element, Device device, UIInputType type, UIInputState state);
    bool HandleBackInput(UIElement* element, Device device, UIInputType type, UIInputState state);
    bool HandleActionOneInput(UIElement* element, Device device, UIInputType type, UIInputState state);
    bool HandleActionTwoInput(UIElement* element, Device device, UIInputType type, UIInputState state);
    bool HandleDirectionalInput(UIElement* element, Device device, UIInputType type, UIInputState state) override;

    void UpdateSelectionInfo(singleTeam& p, const Teams& teamID, bool firstUpdate) override;
    void OnPopupCurrentViewChanged(PopupUIView* value) override;
    void HandlePopupCurrentViewChanged(PopupUIView* value);
    void HandlePopupClosed() override;

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    ENGINE_DESCRIBED(FranchiseGameSetupVariables);

    GameSetupScreenView* Screen() const;
    bool IsPrimary(Device device) const;
    void InitializeUI();
    void InitializeData();
    void InitializeUniforms(playerTeam& side, TeamSide teamSide, eTeam team, Device device);
    void SetHome(bool leftIsHome) const;
    void EnableUniformSteppers(bool enable) const;
    void LockComputersUniform() const;
    void DisposePlayers();
    engine::Routine FirstUpdate();

    engine::Ref<engine::Node> _titleBarAnchor;
    engine::Ref<TitleBarView> _titleBar;
    engine::Ref<engine::Node> _songBarAnchor;
    engine::Ref<engine::Node> _lightingAnchor;
    engine::Ref<engine::Node> promptBar;
    engine::Ref<GameSetupScreenView> View;
    Teams TeamIDs;
    Device PrimaryDevice = Device::Invalid;
    bool _focusedOnce = false;
    bool _advanced = false;
    bool _popupOpen = false;
    bool _playersDisposed = false;
};

/// The set-up of a franchise's next game.
class FranchiseGameSetupView : public GameSetupScreenView {
public:
    static const GameSetupScreenKind kKind;
    const GameSetupScreenKind& Kind() const override { return kKind; }

private:
    ENGINE_DESCRIBED(FranchiseGameSetupView);
};

/// The set-up of a stand-alone postseason's next game.
class PostSeasonGameSetupView : public GameSetupScreenView {
public:
    static const GameSetupScreenKind kKind;
    const GameSetupScreenKind& Kind() const override { return kKind; }

private:
    ENGINE_DESCRIBED(PostSeasonGameSetupView);
};

/// The stand-alone postseason's twin of the franchise's component, its own contexts and names.
class PostSeasonGameSetupComponent : public FranchiseGameSetupComponent {
public:
    explicit PostSeasonGameSetupComponent(eGameFlowContext prevContext);
};

class FranchiseGameSetupContext : public MainMenuScreenContext {
public:
    FranchiseGameSetupContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName,
                              UIScreenID uiScreenId, eGameFlowContext prevContext);

protected:
    /// Without the franchise's component, for the twin to add its own.
    FranchiseGameSetupContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName,
                              UIScreenID uiScreenId);
};

class PostSeasonGameSetupContext : public FranchiseGameSetupContext {
public:
    PostSeasonGameSetupContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName,
                               UIScreenID uiScreenId, eGameFlowContext prevContext);
};

}  // namespace game
