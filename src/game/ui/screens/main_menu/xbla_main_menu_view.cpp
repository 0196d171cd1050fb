/*
 * Fills the main menu's tiles and runs the screen around them. ResolveAssets finds the tile script
 * on the screen's object, subscribes to its finished animations, works out the season states,
 * writes the labels and places the shared segments. When the script starts it shows which tiles
 * are locked and, if a loading panel is still opening, keeps input off for a fixed wait. A click
 * passes through OnPressedButton to the script's controller component. Leaving ends in
 * FinishHiding, which is reached from Hide, from the closed wipe or from the end of the outro
 * clip.
 */
#include "game/ui/screens/main_menu/xbla_main_menu_view.h"

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/core/registry.h"
#include "engine/core/unicode.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/hit_area.h"
#include "engine/ui/key_navigation.h"
#include "engine/ui/label.h"
#include "engine/ui/text_table.h"
#include "game/localization/ui_localization.h"
#include "game/match/setup/game_setup.h"
#include "game/save/game_progress.h"
#include "game/save/user.h"
#include "game/season/franchise.h"
#include "game/season/postseason.h"
#include "game/ui/framework/app.h"
#include "game/ui/framework/menu_utils.h"
#include "game/ui/framework/ui_config.h"
#include "game/ui/framework/ui_session.h"
#include "game/ui/models/device_model.h"
#include "game/ui/models/menu_model.h"
#include "game/ui/overlay/blade_screen_wipe.h"
#include "game/ui/popups/popup_ui_view.h"
#include "game/ui/popups/popup_ui_view_factory.h"
#include "game/ui/screens/main_menu/xbla_main_menu_ui_controller.h"
#include "game/ui/screens/options/gameplay_option_models.h"
#include "game/ui/widgets/segment_ui_view.h"

namespace game {

namespace {

// A fixed time, not a poll: the wait ends after two seconds whatever state the panel has reached
// by then.
constexpr float kLoadingPanelSeconds = 2.0f;

// The first tagged panel that has an Animator decides the answer, because the loop returns there.
// Panels without one are passed over, and later ones are not looked at.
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
    type.Field("DifficultyMode", &SettingsTile::DifficultyMode);
    type.Field("FieldingControls", &SettingsTile::FieldingControls);
}

ENGINE_TYPE(XblaMainMenuVariables, MenuUIView) {
    // TODO(menus): tilefields.
    type.Field("Franchise_Title", &XblaMainMenuVariables::Franchise_Title);
    type.Field("PostSeason_Title", &XblaMainMenuVariables::PostSeason_Title);
    type.Field("Franchise_UserTeam", &XblaMainMenuVariables::Franchise_UserTeam);
    type.Field("PostSeason_UserTeam", &XblaMainMenuVariables::PostSeason_UserTeam);
    type.Field("Settings", &XblaMainMenuVariables::Settings);
    type.Field("TitleBarAnchor", &XblaMainMenuVariables::TitleBarAnchor);
    type.Field("SongBarAnchor", &XblaMainMenuVariables::SongBarAnchor);
    type.Field("StandeeAnchor", &XblaMainMenuVariables::StandeeAnchor);
    // Registered by name so that a tile's click can be bound to it; no code in this file calls it
    // directly.
    type.Method("OnPressedButton", &XblaMainMenuVariables::OnPressedButton);
}

// Nothing is registered here, since the view looks up its script itself in ResolveAssets.
ENGINE_TYPE(XblaMainMenuView, UIScreenView) {}

void XblaMainMenuVariables::OnCreate() {
    MenuBackgroundManager::ActivateFirst(true);
    // The screen's component decides when the tiles listen again after a popup.
    Input().FullManualSuspension = true;
}

// The summary and the locks are put up before the wait begins, so the tiles already show their
// state while they cannot be used yet.
void XblaMainMenuVariables::OnStart() {
    MenuUIView::OnStart();
    ShowSettingsSummary();
    ShowLocks();
    if (IsLoadingPanelOpening()) {
        StartRoutine(WaitForLoadingPanel());
    }
}

// Turns off both the tiles' own navigation and the view's input, and must restore both, or the
// menu would stay deaf. The lines after co_await run two seconds later, and they enable every tile
// without regard to how it stood before.
engine::Routine XblaMainMenuVariables::WaitForLoadingPanel() {
    EnableButtonNavigation(false);
    Input().Suspend();
    co_await engine::Seconds(kLoadingPanelSeconds);
    EnableButtonNavigation(true);
    Input().Resume();
}

void XblaMainMenuVariables::ShowLocks() const {
    for (engine::Node* tile : Buttons()) {
        const eElementID id = UIElementID::Of(tile);
        // The controller holds the rule for what is locked; this method only displays its answer,
        // and a tile without an Animator simply gets no locked look.
        const bool isLocked = XblaMainMenuUIController::IsLocked(id);
        if (engine::Animator* animator = tile->GetComponent<engine::Animator>()) {
            animator->SetBool("appearLocked", isLocked);
        }
        // This tile disappears while it is locked, where the others stay visible.
        if (id == eElementID::MainMenu_YouthProgram) {
            tile->SetActive(!isLocked);
        }
    }
}

void XblaMainMenuVariables::ShowSeasonTiles(eSeasonState franchiseState, eSeasonState postSeasonState) {
    Franchise_Title->SetText(franchiseState == eSeasonState::AllSeasonsCompleted
                                 ? engine::Localize("FranchiseFinishedTileTitle")
                                 : UILocalization::kContinueFranchise());
    // The comparison relies on the order of the enumerators: the team's name shows only for states
    // declared after NotInProgress. For NotInProgress itself, the test is false and the label is
    // hidden.
    Franchise_UserTeam->GetNode().SetActive(franchiseState > eSeasonState::NotInProgress);
    PostSeason_Title->SetText(UILocalization::kContinuePostseason());
    PostSeason_UserTeam->GetNode().SetActive(postSeasonState > eSeasonState::NotInProgress);
    // TODO(menus): tilestates.
}

// Both OnStart and ResolveAssets call this, and a repeated call just overwrites the text. Each
// line puts the option's value, in capitals, before the option's name.
void XblaMainMenuVariables::ShowSettingsSummary() const {
    Settings.DifficultyMode->SetText(fmt::format("{} {}", engine::ToUpper(App::M().CpuDifficulty().Localization()),
                                                 UILocalization::kCpuDifficulty()));
    Settings.FieldingControls->SetText(fmt::format("{} {}",
                                                   engine::ToUpper(App::M().FielderControlType().Localization()),
                                                   UILocalization::kFieldingControlType()));
}

void XblaMainMenuVariables::PlaceSegments() const {
    SegmentUIViewManager& segments = App::V().Segment();
    segments.Instantiate<TitleBarView>(eElementID::SegmentTitleBar, TitleBarAnchor)->Init("HomeScreenTitle", false);
    segments.Instantiate(eElementID::SegmentSongBar, SongBarAnchor, true);
    // The standee's anchor may be unset, and then no standee is placed.
    if (StandeeAnchor) {
        segments.Instantiate(eElementID::SegmentStandee, StandeeAnchor, true);
    }
}

void XblaMainMenuVariables::EnableButtonColliders(bool enabled) const {
    for (engine::HitArea* area : GetComponentsInChildren<engine::HitArea>()) {
        area->SetEnabled(enabled);
    }
}

void XblaMainMenuVariables::EnableButtonNavigation(bool enable) const {
    for (engine::Node* tile : Buttons()) {
        // The component is used without a check, so each button of this menu must carry a
        // KeyNavigation.
        tile->GetComponent<engine::KeyNavigation>()->SetEnabled(enable);
        MenuUtils::EnableAllButtonsForObject(tile, enable);
    }
}

void XblaMainMenuVariables::ShowOnlinePopup() const {
    PopupUIView* popup = App::V().Popup().Instantiate(UIElementID::Popup::eID::Online);
    // Without a popup the menu simply stays as it is.
    if (popup == nullptr) {
        return;
    }
    popup->GetNode().SetActive(true);
    popup->SetControllerIndex(App::M().Device().Primary());
    popup->PopupController()->suppressBackInput = false;
    popup->Init();
}

void XblaMainMenuVariables::OnPressedButton(eElementID tile) {
    // A press during WaitForLoadingPanel is dropped here, not kept for later, because the input is
    // suspended for that time.
    if (focused() && !Input().Suspended()) {
        GetComponent<XblaMainMenuUIController>()->ChooseTile(tile, App::M().Device().Default());
    }
}

void XblaMainMenuVariables::OnAnimationCallback(int animationId) {
    // The id is cast unchecked, so the numbers the animations send must match the values of
    // eAnimationList.
    OnAnimationFinished.Raise(static_cast<eAnimationList>(animationId));
}

void XblaMainMenuVariables::OnControllerLostDialogDisplayed(Device lostDevice, bool isShown) {
    MenuUIView::OnControllerLostDialogDisplayed(lostDevice, isShown);
    // If the last button hit, as the menu model recorded it, is not one of this menu's buttons,
    // the exhibition tile is selected so that the selection has somewhere to stand.
    if (GetButton(App::M().Menu().GetButtonHit(id())) == nullptr) {
        SelectButton(eElementID::MainMenu_Exhibition, lostDevice);
    }
}

void XblaMainMenuView::ResolveAssets() {
    _menuVariables = uiObject->GetComponent<XblaMainMenuVariables>();
    _menuVariables->OnAnimationFinished.Add(this, &XblaMainMenuView::OnAnimationFinished);
    // The states have to be determined before ShowSeasonTiles reads them. Without a main user they
    // keep the values the view already had.
    DetermineTileStates(_tileStateFranchise, _tileStatePostSeason);
    _menuVariables->ShowSeasonTiles(_tileStateFranchise, _tileStatePostSeason);
    _menuVariables->ShowSettingsSummary();
    GameSetup::Current().SetGameMode(eGameMode::None);
    _menuVariables->PlaceSegments();
}

void XblaMainMenuView::DetermineTileStates(eSeasonState& franchiseState, eSeasonState& postSeasonState) {
    if (UISession::MainUser() != nullptr) {
        // TODO(season): the states of a franchise and a postseason that have begun.
        franchiseState = eSeasonState::NotInProgress;
        postSeasonState = eSeasonState::NotInProgress;
    }
}

void XblaMainMenuView::Show() {
    UIScreenView::Show();
    SetCommonBackgroundVisibility(false);
    // Cleared on each show; a flag left over from an earlier match would make the next Hide run
    // the wipe.
    GoingIntoGame = false;
    OnEntered();
}

void XblaMainMenuView::Hide() {
    if (GoingIntoGame) {
        // The base class's Hide is put off until the wipe has closed, so the screen is still there
        // while the wipe covers it.
        BladeScreenWipe::Instance()->WipeScreenToStateWithDelay(0.0f, BladeScreenWipe::eWipeState::Closed,
                                                                engine::Bind(this, &XblaMainMenuView::FinishHiding));
    } else {
        FinishHiding();
    }
}

void XblaMainMenuView::OnAnimationFinished(XblaMainMenuVariables::eAnimationList clip) {
    if (clip == XblaMainMenuVariables::eAnimationList::Outro) {
        FinishHiding();
    }
}

void XblaMainMenuView::FinishHiding() {
    // The qualified call matters: a plain Hide() would enter this class's override again, which
    // leads back here.
    UIScreenView::Hide();
    OnLeft();
}

}  // namespace game
