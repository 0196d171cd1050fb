/*
 * Declares the main menu as two cooperating types: a script on the menu's template that holds the
 * tiles' widgets, and a screen view that keeps a reference to that script. The view also stores
 * one season state for the franchise and one for the postseason, in the form that the script's
 * ShowSeasonTiles takes. Finished clips travel the other way, from the script's
 * OnAnimationFinished event to code that has subscribed to it.
 */
#pragma once

#include "game/season/season_state.h"
#include "game/ui/framework/views/menu_ui_view.h"
#include "game/ui/framework/views/ui_screen_view.h"

namespace engine {
class Label;
}  // namespace engine

namespace game {

// Forward declarations are enough here, because the members below hold these types only through
// engine::Ref.
class FranchiseTile_TransitionStates;
class GameInProgressPanel;
class PostSeasonTile_TransitionStates;
class SeasonTile_Standings;
class SeasonTile_TwoLogo;

/// The two lines of the settings tile.
struct SettingsTile {
    ENGINE_DESCRIBED(SettingsTile);

    engine::Ref<engine::Label> DifficultyMode;
    engine::Ref<engine::Label> FieldingControls;
};

/// The script of the main menu's template, which holds its tiles.
class TileMainMenuVariables : public MenuUIView {
public:
    ENGINE_NESTED_ENUM(eAnimationList, Intro, Outro, Initial);

    // Carries the enum, while OnAnimationCallback below receives a clip as a bare int.
    engine::Event<eAnimationList> OnAnimationFinished;

    void ShowSeasonTiles(eSeasonState franchiseState, eSeasonState postSeasonState);
    void ShowSettingsSummary() const;
    /// The exhibition tile sums up an unfinished exhibition.
    void ShowSavedExhibition() const;
    void PlaceSegments() const;

    void EnableButtonColliders(bool enabled) const;
    void EnableButtonNavigation(bool enable) const;
    void ShowOnlinePopup() const;
    /// What a tile's click is bound to.
    void OnPressedButton(eElementID tile);

    void OnAnimationCallback(int animationId) override;
    void OnControllerLostDialogDisplayed(Device lostDevice, bool isShown) override;
    void OnCreate() override;
    void OnStart() override;

private:
    ENGINE_DESCRIBED(TileMainMenuVariables);

    void ShowLocks() const;
    engine::Routine WaitForLoadingPanel();

    engine::Ref<SeasonTile_Standings> FranchiseStandings;
    engine::Ref<SeasonTile_TwoLogo> FranchiseTwoLogo;
    engine::Ref<FranchiseTile_TransitionStates> FranchiseTransitionStates;
    engine::Ref<SeasonTile_TwoLogo> PostSeasonTwoLogo;
    engine::Ref<PostSeasonTile_TransitionStates> PostSeasonTransitionStates;
    engine::Ref<engine::Label> Franchise_Title;
    engine::Ref<engine::Label> PostSeason_Title;
    engine::Ref<engine::Label> Franchise_UserTeam;
    engine::Ref<engine::Label> PostSeason_UserTeam;
    engine::Ref<GameInProgressPanel> ExhibitionInProgress;
    // Held by value, unlike the Refs around it, so the struct itself is there from the start and
    // only the labels inside it can be unset.
    SettingsTile Settings;
    engine::Ref<engine::Node> TitleBarAnchor;
    engine::Ref<engine::Node> SongBarAnchor;
    engine::Ref<engine::Node> StandeeAnchor;
};

/// The screen from which every mode starts.
class TileMainMenuView : public UIScreenView {
public:
    engine::Event<> OnHandleInternetDisconnection;
    /// The menu is being left for a match, behind the wipe.
    bool GoingIntoGame = false;

    /// Leaves both as they are without a main user.
    static void DetermineTileStates(eSeasonState& franchiseState, eSeasonState& postSeasonState);

    TileMainMenuVariables* Menu() const { return _menuVariables; }
    void HandleInternetDisconnectionOnOnlineSubmenu() const { OnHandleInternetDisconnection.Raise(); }

    // These two calls only raise their flags, and reading a flag does not consume it: after one
    // call here, TransitionToControllerScreen() gives true on the first read and on a repeated
    // one.
    void PrepForTransitionToControllerScreen() { _transitionToControllerScreen = true; }
    void PrepForTransitionToResizeScreen() { _transitionToResizeScreen = true; }
    bool TransitionToControllerScreen() const { return _transitionToControllerScreen; }
    bool TransitionToResizeScreen() const { return _transitionToResizeScreen; }

    void ResolveAssets() override;
    void Show() override;
    void Hide() override;
    void Destroy() override;

private:
    ENGINE_DESCRIBED(TileMainMenuView);

    void OnAnimationFinished(TileMainMenuVariables::eAnimationList clip);
    void FinishHiding();

    engine::Ref<TileMainMenuVariables> _menuVariables;
    bool _transitionToControllerScreen = false;
    bool _transitionToResizeScreen = false;
    // Both states start as None, so they hold a defined value even when DetermineTileStates finds
    // no main user and leaves its arguments alone.
    eSeasonState _tileStateFranchise = eSeasonState::None;
    eSeasonState _tileStatePostSeason = eSeasonState::None;
};

}  // namespace game
