#pragma once

#include <functional>
#include <string>

#include "engine/core/lifetime/event.h"
#include "engine/core/lifetime/routine.h"
#include "game/season/season_state.h"
#include "game/ui/framework/elements/ui_input.h"
#include "game/ui/framework/views/menu_ui_view.h"
#include "game/ui/framework/views/ui_screen_view.h"
#include "game/ui/records/element_id.h"
#include "game/ui/screens/season_hub/season_hub_component.h"

namespace engine {
class Animator;
class Label;
class Node;
class ProgressBar;
}  // namespace engine

namespace game {

class PostSeasonTile_TransitionStates;
class PromptManager;
class CalendarTileDayGroupVariables;
class SeasonHubView;
class SeasonTile_Standings;
class SeasonTile_TransitionStates;
class SeasonTile_TwoLogo;

/// The script of the hub's template: its two layouts (franchise and stand-alone postseason), the tiles' widgets, the
/// progress display of a simulation and the input that the hub reads itself.
class SeasonHubVariables : public MenuUIView {
public:
    ENGINE_NESTED_ENUM(eAnimationList, Intro, Outro);

    engine::Event<eAnimationList> OnAnimationFinished;
    engine::Event<> OnFranchiseOverPopupLeft;

    /// The injury lines of the roster tile, from the active season's newly injured and newly healed players.
    void UpdateRosterTile();
    /// The calendar tile's title, club and month.
    void UpdateChildren(eSeasonState screenState);
    void ViewUpdate();
    void ShowFranchiseOverPopup(std::function<void()> onLeft);
    void ShowRetireesReplacedPopup(std::function<void()> onClose);
    /// What a tile's click is bound to.
    void OnPressedButton(eElementID tile);
    /// What the next-game tile's simulate chip is bound to: the same as the action key on that tile.
    void OnSimulateClicked(eElementID tile);
    void HubOpened() override { _readyForInput = true; }
    void OnAnimationCallback(int animationId) override;
    /// The main user has the settings tile chosen.
    bool IsSettingsTileFocused() const;

    bool ReadyForInput() const { return _readyForInput; }
    engine::Node* RolloverScreen() const { return _rolloverScreen.Get(); }
    engine::Node* MenuContainer() const { return _menuContainer.Get(); }
    SeasonHubView* View() const { return _view.Get(); }
    void SetView(SeasonHubView* view);
    engine::Animator* AnimationController() const;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    engine::Ref<engine::Node> NextGameTileObject;
    engine::Ref<engine::Node> PostSeasonNextGameButton;

private:
    ENGINE_DESCRIBED(SeasonHubVariables);
    friend class SeasonHubView;

    void OnLocalize();
    void ShowProgress();

    engine::Ref<engine::Node> FranchiseScrollView;
    engine::Ref<engine::Node> PostSeasonScrollView;
    engine::Ref<engine::Node> _menuContainer;
    engine::Ref<engine::Node> NextGameButton;
    engine::Ref<SeasonTile_TwoLogo> NextTileTwoLogo;
    engine::Ref<SeasonTile_Standings> FranchiseStandings;
    engine::Ref<SeasonTile_TransitionStates> FranchiseTransitionStates;
    engine::Ref<engine::Label> CalendarTileTitle;
    engine::Ref<engine::Node> FreeAgentsButton;
    engine::Ref<engine::Node> ReservesButton;
    engine::Ref<engine::Node> TradePlayersButton;
    engine::Ref<engine::Node> MyRosterButton;
    engine::Ref<engine::Node> SettingsButton;
    engine::Ref<engine::Node> CalendarButton;
    engine::Ref<engine::Node> INJIndicator;
    engine::Ref<engine::Label> INJIndicatorLabel;
    engine::Ref<engine::Label> InjuredCountLabel;
    engine::Ref<engine::Label> ReadyToReturnLabel;
    engine::Ref<engine::Label> ReadyToReturnOthers;
    engine::Ref<SeasonTile_TwoLogo> PostSeasonNextTileTwoLogo;
    engine::Ref<engine::Node> PostSeasonLineupsButton;
    engine::Ref<PostSeasonTile_TransitionStates> PostSeasonTransitionStates;
    engine::Ref<engine::Label> NextTileTitle;
    engine::Ref<engine::Label> PostSeasonNextTileTitle;
    engine::Ref<engine::Label> PostSeasonNextTileSubTitle;
    engine::Ref<engine::Label> CalendarTileMonthYearLabel;
    engine::Ref<engine::Label> CalendarTileTeamLabel;
    engine::Ref<engine::Label> CalendarTileTeamLabelPostSeason;
    engine::Ref<CalendarTileDayGroupVariables> _calendarStrip;
    engine::Ref<engine::Node> TitleBarAnchor;
    engine::Ref<engine::Node> SongBarAnchor;
    engine::Ref<engine::Node> StandeeAnchor;
    engine::Ref<engine::Node> _progressPanel;
    engine::Ref<engine::ProgressBar> _progressBar;
    engine::Ref<engine::Node> _rolloverScreen;
    engine::Ref<SeasonHubView> _view;
    SeasonHubComponent::eRollover _rolloverScreenState = SeasonHubComponent::eRollover::Idle;
    std::function<void()> _onFranchiseOverPopupLeftCallback;
    bool _readyForInput = false;
};

/// The season hub: the screen of a franchise or a stand-alone postseason between two games. It works out the season's
/// state, draws the tiles for it, and turns the next-game and statistics buttons into events for its component.
class SeasonHubView : public UIScreenView {
public:
    /// The finished franchise's letter grade, empty until the transition tile has worked it out.
    static inline std::string FranchiseRating;

    eSeasonState ScreenState = eSeasonState::None;
    bool HasValidScreenState = false;
    bool ForceContextEnd = false;
    bool GoingIntoGame = false;
    engine::Ref<SeasonHubComponent> Component;

    bool MaxSeasonsReached() const { return _maxSeasonsReached; }
    SeasonHubVariables* MenuVariables() const { return _menuVariables.Get(); }

    /// The hub's state as the main menu's tiles work it out, for the mode being played.
    void DetermineScreenState();
    void LoadScreen();
    void RedrawView();
    void PlayIntroAnim();
    /// The intro's end, one frame from now, once the frame's other screens have settled.
    void DoIntroFinished();
    void ComponentUpdate();
    bool HandleActionOneInput(UIElement* element, Device device, UIInputType type, UIInputState state);
    bool HandleBumperRightInput(UIElement* element, Device device, UIInputType type, UIInputState state);
    void OnForcedContextEnd();
    /// While it listens, the hub's input is taken away under a popup and given back once the last one has closed.
    void ListenToPopups(bool listens);

    void ResolveAssets() override;
    void Show() override;
    void Hide() override;

private:
    ENGINE_DESCRIBED(SeasonHubView);

    void OnIntroFinished();
    /// The template's own animations may end the intro, or the outro, which takes the hub off the screen.
    void OnAnimationFinished(SeasonHubVariables::eAnimationList clip);
    bool RunOnboarding();
    void OnPopupCurrentViewChanged();
    void UpdatePostSeasonNextTileTitle();
    void SetupCalendarObjects();
    void UpdateButtons();
    bool IsNextGameHovered() const;
    void UpdateNextGameHint();
    engine::Routine HoverNextGameTile();
    void FinishHiding();

    engine::Ref<SeasonHubVariables> _menuVariables;
    bool _maxSeasonsReached = false;
};

}  // namespace game
