/*
 * Shows the main menu's tiles and takes the screen through its showing, hiding and destruction.
 * When the assets are resolved, TileMainMenuView reads the state of the saved seasons and hands it
 * to TileMainMenuVariables, which fills in the tiles. Pressed buttons go the other way, from the
 * variables to the controller's ChooseTile, provided that the menu has focus and its input is not
 * suspended. Leaving ends in FinishHiding, either at once, after the screen wipe or at the end of
 * the outro clip.
 */
#include "game/ui/screens/main_menu/tile_main_menu_view.h"

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/text/text_format.h"
#include "engine/core/text/unicode.h"
#include "engine/scene/scene.h"
#include "engine/ui/input/hit_area.h"
#include "engine/ui/input/key_navigation.h"
#include "engine/ui/text/label.h"
#include "engine/ui/text/text_table.h"
#include "engine/ui/widgets/button.h"
#include "game/localization/ui_localization.h"
#include "game/match/setup/game_setup.h"
#include "game/save/game_progress.h"
#include "game/save/user.h"
#include "game/season/franchise/franchise.h"
#include "game/season/postseason/postseason.h"
#include "game/ui/framework/assets/menu_utils.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/controllers/ui_session.h"
#include "game/ui/models/device_model.h"
#include "game/ui/models/menu_model.h"
#include "game/ui/overlay/blade_screen_wipe.h"
#include "game/ui/popups/popup_ui_view.h"
#include "game/ui/popups/popup_ui_view_factory.h"
#include "game/ui/records/ui_config.h"
#include "game/ui/screens/main_menu/main_menu_scene_scripts.h"
#include "game/ui/screens/main_menu/tile_main_menu_ui_controller.h"
#include "game/ui/screens/options/gameplay_option_models.h"
#include "game/ui/screens/season_hub/season_tile_standings.h"
#include "game/ui/screens/season_hub/season_tile_two_logo.h"
#include "game/ui/screens/season_transition/franchise_tile_transition_states.h"
#include "game/ui/screens/season_transition/postseason_tile_transition_states.h"
#include "game/ui/widgets/segment_ui_view.h"

namespace game {

namespace {

// A fixed wait; the panel's animation is not followed to its end.
constexpr float kLoadingPanelSeconds = 2.0f;

// The first tagged panel that has an animator decides the answer, and later panels are not looked
// at. Panels without an animator are passed over, and if none has one the result is false.
bool IsLoadingPanelOpening() {
    for (const engine::Node* panel : engine::FindAllWithTag(UITags::kLoadingPanel)) {
        if (panel->GetComponent<engine::Animator>() != nullptr) {
            return MenuUtils::IsInState(panel, "ScreenWipe_Outro") || MenuUtils::IsInState(panel, "ScreenWipe_Open") ||
                   MenuUtils::IsInState(panel, "ScreenWipe_StaticClosed");
        }
    }
    return false;
}

}  // namespace

ENGINE_TYPE(SettingsTile) {
    ENGINE_FIELD(DifficultyMode);
    ENGINE_FIELD(FieldingControls);
}

ENGINE_TYPE(TileMainMenuVariables, MenuUIView) {
    ENGINE_FIELD(FranchiseStandings);
    ENGINE_FIELD(FranchiseTwoLogo);
    ENGINE_FIELD(FranchiseTransitionStates);
    ENGINE_FIELD(PostSeasonTwoLogo);
    ENGINE_FIELD(PostSeasonTransitionStates);
    ENGINE_FIELD(Franchise_Title);
    ENGINE_FIELD(PostSeason_Title);
    ENGINE_FIELD(Franchise_UserTeam);
    ENGINE_FIELD(PostSeason_UserTeam);
    ENGINE_FIELD(Settings);
    ENGINE_FIELD(TitleBarAnchor);
    ENGINE_FIELD(SongBarAnchor);
    ENGINE_FIELD(StandeeAnchor);
    ENGINE_FIELD(ExhibitionInProgress);
    // The name is registered as text, so renaming the method does not change the string along with
    // it.
    type.Method("OnPressedButton", &TileMainMenuVariables::OnPressedButton);
}

ENGINE_TYPE(TileMainMenuView, UIScreenView) {}

void TileMainMenuVariables::OnCreate() {
    MenuBackgroundManager::ActivateFirst(true);
    // The screen's component decides when the tiles listen again after a popup.
    Input().FullManualSuspension = true;
}

// The locks are worked out here and not in ResolveAssets, whereas the settings line is written in
// both places.
void TileMainMenuVariables::OnStart() {
    MenuUIView::OnStart();
    ShowSettingsSummary();
    ShowLocks();
    if (IsLoadingPanelOpening()) {
        StartRoutine(WaitForLoadingPanel());
    }
}

// Navigation and input are closed together and opened together after the wait. In between,
// OnPressedButton also refuses presses, because it tests whether the input is suspended.
engine::Routine TileMainMenuVariables::WaitForLoadingPanel() {
    EnableButtonNavigation(false);
    Input().Suspend();
    co_await engine::Seconds(kLoadingPanelSeconds);
    EnableButtonNavigation(true);
    Input().Resume();
}

void TileMainMenuVariables::ShowLocks() const {
    for (engine::Node* tile : Buttons()) {
        const eElementID id = UIElementID::Of(tile);
        const bool isLocked = TileMainMenuUIController::IsLocked(id);
        if (engine::Animator* animator = tile->GetComponent<engine::Animator>()) {
            // Written for open tiles too, so that a tile which was locked earlier loses the mark.
            // A locked tile stays visible, and pressing it plays the error sound.
            animator->SetBool("appearLocked", isLocked);
        }
        // This tile is hidden instead of being drawn as locked, since without an address there is
        // nothing a player could do to open it.
        if (id == eElementID::MainMenu_YouthProgram) {
            tile->SetActive(!isLocked);
        }
    }
}

// The user's club appears for states that compare greater than NotInProgress, so the order of the
// values in eSeasonState matters here. The titles and club displays must exist, while the other
// parts are optional and are tested one by one.
void TileMainMenuVariables::ShowSeasonTiles(eSeasonState franchiseState, eSeasonState postSeasonState) {
    Franchise_Title->SetText(franchiseState == eSeasonState::AllSeasonsCompleted
                                 ? engine::Localize("FranchiseFinishedTileTitle")
                                 : UILocalization::kContinueFranchise());
    Franchise_UserTeam->GetNode().SetActive(franchiseState > eSeasonState::NotInProgress);
    PostSeason_Title->SetText(UILocalization::kContinuePostseason());
    PostSeason_UserTeam->GetNode().SetActive(postSeasonState > eSeasonState::NotInProgress);
    if (FranchiseStandings) {
        FranchiseStandings->SetState(eGameMode::Franchise, franchiseState, false, false);
    }
    if (FranchiseTwoLogo) {
        FranchiseTwoLogo->SetState(eGameMode::Franchise, franchiseState, false);
    }
    if (FranchiseTransitionStates) {
        FranchiseTransitionStates->SetState(eGameMode::Franchise, franchiseState);
    }
    if (PostSeasonTwoLogo) {
        PostSeasonTwoLogo->SetState(eGameMode::Postseason, postSeasonState, true);
    }
    if (PostSeasonTransitionStates) {
        PostSeasonTransitionStates->SetState(postSeasonState);
    }
}

void TileMainMenuVariables::ShowSavedExhibition() const {
    if (ExhibitionInProgress) {
        ExhibitionInProgress->Notify();
    }
}

void TileMainMenuVariables::ShowSettingsSummary() const {
    // Each language orders the setting's value and its name in its own way.
    const std::string line = engine::Localize("MainMenuSettingSummary");
    // The value, in capitals, is the first argument and the setting's name the second.
    // Translations of the line depend on that order.
    Settings.DifficultyMode->SetText(engine::FormatText(line, engine::ToUpper(App::M().CpuDifficulty().Localization()),
                                                        UILocalization::kCpuDifficulty()));
    Settings.FieldingControls->SetText(engine::FormatText(
        line, engine::ToUpper(App::M().FielderControlType().Localization()), UILocalization::kFieldingControlType()));
}

// The title bar and the song bar are placed without a test of their anchors; the standee is left
// out on a menu that has no anchor for it.
void TileMainMenuVariables::PlaceSegments() const {
    SegmentUIViewManager& segments = App::V().Segment();
    segments.Instantiate<TitleBarView>(eElementID::SegmentTitleBar, TitleBarAnchor)->Init("HomeScreenTitle", false);
    segments.Instantiate(eElementID::SegmentSongBar, SongBarAnchor, true);
    if (StandeeAnchor) {
        segments.Instantiate(eElementID::SegmentStandee, StandeeAnchor, true);
    }
}

// Covers the hit areas alone. Key navigation and the input receivers keep working, which is why
// OpenOnlineMenu suspends the input as well.
void TileMainMenuVariables::EnableButtonColliders(bool enabled) const {
    for (engine::HitArea* area : GetComponentsInChildren<engine::HitArea>()) {
        area->SetEnabled(enabled);
    }
}

// The counterpart for moving between tiles by keys or controller. Each tile in Buttons() must have
// a KeyNavigation component, as the result is used without a null test.
void TileMainMenuVariables::EnableButtonNavigation(bool enable) const {
    for (engine::Node* tile : Buttons()) {
        tile->GetComponent<engine::KeyNavigation>()->SetEnabled(enable);
        MenuUtils::EnableAllButtonsForObject(tile, enable);
    }
}

// If the popup could not be made, nothing is shown. The device and the permission to go back are
// set before Init, so the popup starts up with both in place.
void TileMainMenuVariables::ShowOnlinePopup() const {
    PopupUIView* popup = App::V().Popup().Instantiate(UIElementID::Popup::eID::Online);
    if (popup == nullptr) {
        return;
    }
    popup->GetNode().SetActive(true);
    popup->SetControllerIndex(App::M().Device().Primary());
    popup->PopupController()->suppressBackInput = false;
    popup->Init();
}

// A pressed button does not say which device pressed it, so the default device is passed on. The
// lock and session tests follow in ChooseTile.
void TileMainMenuVariables::OnPressedButton(eElementID tile) {
    if (focused() && !Input().Suspended()) {
        GetComponent<TileMainMenuUIController>()->ChooseTile(tile, App::M().Device().Default());
    }
}

// The number set in the animation must equal a value of eAnimationList. It is not checked here,
// but the view reacts to Outro alone, so other numbers have no effect there.
void TileMainMenuVariables::OnAnimationCallback(int animationId) {
    OnAnimationFinished.Raise(static_cast<eAnimationList>(animationId));
}

// Runs both when the dialog appears and when it goes, as isShown is not tested here. If the tile
// last hit has no button on this menu, Exhibition is selected so that the device has a place to
// start from.
void TileMainMenuVariables::OnControllerLostDialogDisplayed(Device lostDevice, bool isShown) {
    MenuUIView::OnControllerLostDialogDisplayed(lostDevice, isShown);
    if (GetButton(App::M().Menu().GetButtonHit(id())) == nullptr) {
        SelectButton(eElementID::MainMenu_Exhibition, lostDevice);
    }
}

// The season states are read before the tiles are filled from them. The subscription made here is
// taken back in Destroy.
void TileMainMenuView::ResolveAssets() {
    _menuVariables = uiObject->GetComponent<TileMainMenuVariables>();
    _menuVariables->OnAnimationFinished.Add(this, &TileMainMenuView::OnAnimationFinished);
    DetermineTileStates(_tileStateFranchise, _tileStatePostSeason);
    _menuVariables->ShowSeasonTiles(_tileStateFranchise, _tileStatePostSeason);
    _menuVariables->ShowSettingsSummary();
    _menuVariables->ShowSavedExhibition();
    // Clears a mode left over from an earlier choice, so the menu starts out with none.
    GameSetup::Current().SetGameMode(eGameMode::None);
    _menuVariables->PlaceSegments();
}

// Without a main user both arguments keep the values they came with.
void TileMainMenuView::DetermineTileStates(eSeasonState& franchiseState, eSeasonState& postSeasonState) {
    if (const User* user = UISession::MainUser()) {
        franchiseState = user->FranchiseCoreData()->State();
        postSeasonState = user->PostseasonData()->State();
    }
}

void TileMainMenuView::Show() {
    UIScreenView::Show();
    SetCommonBackgroundVisibility(false);
    // Reset at each showing, so that a match started earlier does not make the next ordinary exit
    // wait for the wipe.
    GoingIntoGame = false;
    OnEntered();
}

// On the way into a match the menu stays up until the wipe has covered it, and the wipe's callback
// then finishes the hiding. Other exits hide at once.
void TileMainMenuView::Hide() {
    if (GoingIntoGame) {
        BladeScreenWipe::Instance()->WipeScreenToStateWithDelay(0.0f, BladeScreenWipe::eWipeState::Closed,
                                                                engine::Bind(this, &TileMainMenuView::FinishHiding));
    } else {
        FinishHiding();
    }
}

void TileMainMenuView::OnAnimationFinished(TileMainMenuVariables::eAnimationList clip) {
    if (clip == TileMainMenuVariables::eAnimationList::Outro) {
        FinishHiding();
    }
}

// The handler is removed while the reference is still held, then the reference is dropped. The
// test covers a view destroyed before its assets were resolved.
void TileMainMenuView::Destroy() {
    Reset();
    if (_menuVariables) {
        _menuVariables->OnAnimationFinished.RemoveAll(this);
    }
    _menuVariables = nullptr;
    UIScreenView::Destroy();
}

// The base class hides the screen before OnLeft is called, so whatever follows the leaving finds
// the menu already hidden.
void TileMainMenuView::FinishHiding() {
    UIScreenView::Hide();
    OnLeft();
}

}  // namespace game
