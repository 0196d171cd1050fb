#pragma once

#include "engine/core/global.h"
#include "game/data/season_enums.h"
#include "game/ui/framework/views/ui_screen_view.h"
#include "game/ui/screens/preparation/teams/team_select_base_variables.h"
#include "game/ui/screens/preparation/teams/team_selection_data.h"

namespace game {

class SingleTeamSelectionView;

struct SingleTeamSelectBlackboardData {
    eTeam Team = eTeam::None;
    int UniformIndex = 0;
    bool ShouldUse = false;
};

/// The script of the screen on which the user picks the club for a new franchise or postseason.
class SingleTeamSelectionPrefabVariables : public TeamSelectBaseVariables {
public:
    singleTeam player1;

    void InitializeData();
    eTeam GetSelectedTeam() const;
    void Player1MakeSelection();
    void Player1Unselection();
    /// A new franchise asks for its injuries, trades and length first.
    void ShowNewSeasonSettings();
    /// One club on in the list, from the last to the first; the reel turns the other way.
    void GoUpP1Team() { Step(UIInputState::DOWN); }
    /// One club back in the list, from the first to the last.
    void GoDownP1Team() { Step(UIInputState::UP); }

    bool HandleDirectionalInput(UIElement* element, Device device, UIInputType type, UIInputState state) override;

    void OnStart() override;
    void OnUpdate() override;

private:
    ENGINE_DESCRIBED(SingleTeamSelectionPrefabVariables);

    static SingleTeamSelectionView& Screen();
    void Step(UIInputState direction);
    bool HandlePress(UIElement* element, Device device, UIInputType type, UIInputState state);
    void HandleSelect();
    void HandleBack();
    void Confirm();

    engine::Ref<engine::Node> _titleBarAnchor;
    engine::Ref<engine::Node> _songBarAnchor;
    engine::Ref<engine::Node> _standeeAnchor;
    /// Put away while the new season's settings are asked for.
    engine::Ref<engine::Node> promptBar;
    bool player1MadeSelection = false;
};

/// Stands between that script and the flow that creates the season.
class SingleTeamSelectionView : public UIScreenView {
public:
    enum class PlayerState { eInactive = -1, eTeamNav, eReady, eCount };

    static SingleTeamSelectBlackboardData& BlackboardData() { return engine::Global<SingleTeamSelectBlackboardData>(); }

    engine::Event<const TeamSelectionData&, eSeasonType> OnPlayerReady;
    engine::Event<> OnBackToMainMenu;
    engine::Ref<SingleTeamSelectionPrefabVariables> Variables;
    bool NeedToQuit = false;

    void ResolveAssets() override;
    void Init() override;
    void Reset() override;
    /// The screen stays transparent, and its animator still, until `Setup`.
    void Show() override;
    void Hide() override;

    void Setup(Device device);
    bool SetupFinished() const { return _setupFinished; }
    bool IntroAnimFinished() const { return _introAnimFinished; }
    bool OutroAnimFinished() const { return _outroAnimFinished; }
    /// The screen plays no clips of its own: what would end one is reported here at once.
    void OnAnimationFinished(MenuUIView::eMenuAnimationList clip);
    void PlayAnim(engine::Animator* controller, MenuUIView::eMenuAnimationList clip);

    /// One user chooses: whoever asks, it is his device.
    PlayingUser GetPlayingUser() const { return PlayingUser::Player1; }
    Device GetPlayingUserDevice() const { return _team.Device; }
    void SetPlayingUserDevice(Device device) { _team.Device = device; }
    PlayingUser GetPlayingUserFromDevice(Device device) const;
    /// Nothing is split into sides on this screen.
    bool isSideEnabled() const { return false; }
    PlayerState GetPlayerState() const { return _playerState; }
    void SetPlayerState(PlayerState state) { _playerState = state; }
    void SetPlayersReady(const TeamSelectionData& choice, eSeasonType seasonType) const {
        OnPlayerReady.Raise(choice, seasonType);
    }
    void SetPlayerUnready(PlayingUser user) { DispatchEvent(UIEventID::ePlayerUnready, user); }
    void NavigateBackToMainMenu() const;

private:
    ENGINE_DESCRIBED(SingleTeamSelectionView);

    /// Switched off while the screen waits for its data.
    void EnableAnimator(bool enabled) const;

    PlayerState _playerState = PlayerState::eInactive;
    TeamSelectionData _team{PlayingUser::Player1};
    bool _introAnimFinished = false;
    bool _outroAnimFinished = false;
    bool _isOutroAnimPlaying = false;
    bool _setupFinished = false;
};

}  // namespace game
