/*
 * Runs the hub screen for a franchise or a standalone postseason. SeasonHubVariables sits on the
 * screen's template, holding its tiles and labels and taking button input, while SeasonHubView
 * owns the screen's life and works out the season state that the drawing depends on. ResolveAssets
 * joins the two, LoadScreen adds the title bar and other segments, and RedrawView settles
 * ScreenState before it fills the tiles. OnIntroFinished then reveals the menu and decides between
 * notices, tutorials and a preselected tile. From then on ComponentUpdate polls for rollover
 * pages, the simulate prompt and locked buttons. Popups suspend the hub's input while they are
 * open.
 */
#include "game/ui/screens/season_hub/season_hub_view.h"
#include "game/ui/screens/season_hub/hub_progress.h"

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/text/text_format.h"
#include "engine/core/text/unicode.h"
#include "engine/scene/node.h"
#include "engine/ui/text/label.h"
#include "engine/ui/text/text_table.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/slider.h"
#include "framework/core/log.h"
#include "game/audio/ui_sound.h"
#include "game/boot/records/global_data.h"
#include "game/data/injuries/player_injury.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_data.h"
#include "game/data/roster/complete_roster_data.h"
#include "game/data/roster/complete_roster_queries.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/teams/vexa_team_info.h"
#include "game/data/teams/zarvo_team.h"
#include "game/localization/ui_localization.h"
#include "game/match/scoring/records/game_in_progress.h"
#include "game/match/setup/game_setup.h"
#include "game/save/game_progress.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/season/franchise/franchise.h"
#include "game/season/postseason/postseason.h"
#include "game/season/postseason/postseason_series.h"
#include "game/season/records/schedule/game_schedule.h"
#include "game/season/season.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/controllers/ui_session.h"
#include "game/ui/framework/views/ui_view_mgr.h"
#include "game/ui/models/device_model.h"
#include "game/ui/models/menu_model.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/overlay/blade_screen_wipe.h"
#include "game/ui/popups/popup_ui_view.h"
#include "game/ui/popups/popup_ui_view_factory.h"
#include "game/ui/screens/main_menu/tile_main_menu_view.h"
#include "game/ui/screens/screen_helpers.h"
#include "game/ui/screens/season_hub/calendar/calendar_tile_day_group.h"
#include "game/ui/screens/season_hub/season_hub_menu_ui_controller.h"
#include "game/ui/screens/season_hub/season_tile_standings.h"
#include "game/ui/screens/season_hub/season_tile_transition_states.h"
#include "game/ui/screens/season_hub/season_tile_two_logo.h"
#include "game/ui/screens/season_transition/franchise_over_popup_ui_view.h"
#include "game/ui/screens/season_transition/postseason_tile_transition_states.h"
#include "game/ui/screens/tutorials/onboarding_manager.h"
#include "game/ui/selection/ui_camera_controller.h"
#include "game/ui/selection/ui_kit_extensions.h"
#include "game/ui/widgets/navbar_manager.h"
#include "game/ui/widgets/segment_ui_view.h"

namespace game {

namespace {

// The pause HoverNextGameTile makes before it looks at the selection, which leaves time for
// something else to be selected first.
constexpr float kHubHoverFixSeconds = 0.1f;
// Counted from the start of the hub's "close" animation to the creation of the franchise-over
// popup.
constexpr float kHubFranchiseOverDelaySeconds = 1.5f;

bool IsHubInFranchise() {
    return GameSetup::Current().GameMode() == eGameMode::Franchise;
}

/// The month of a date as the calendar prints it; a strip that reaches into the next month names both.
std::string HubMonthText(engine::DateTime date, int daysShown) {
    // The result is itself a pattern that still awaits the year. With table entries such as "March
    // {0}" and "April {0}", a strip over both months puts "/ April {0}" into March's slot and
    // gives "March / April {0}", which the caller then formats with the year.
    const auto& months = UILocalization::kLocalizedMonths();
    // The first day counts as one of the days shown: 7 days from 28 September end on 4 October. A
    // strip of 0 days is treated as the date alone.
    const engine::DateTime last = date.AddDays(std::max(daysShown - 1, 0));
    if (last.Month() == date.Month()) {
        // Months count from 1 and the table from 0, hence the subtraction.
        return months.at(date.Month() - 1);
    }
    return engine::FormatText(months.at(date.Month() - 1), "/ " + months.at(last.Month() - 1));
}

/// The node or one of its parents is the other.
bool IsHubNodeWithin(const engine::Node& node, const engine::Node& other) {
    // The walk begins at the node itself, so a node counts as being within itself.
    for (const engine::Node* at = &node; at != nullptr; at = at->Parent()) {
        if (at == &other) {
            return true;
        }
    }
    return false;
}

void SetHubButtonLock(engine::Node* button, bool locked) {
    // UpdateButtons passes the buttons of both modes, and those in the hidden container are
    // skipped here. As it runs on each component update, a button that becomes active later still
    // gets its state.
    if (button == nullptr || !button->IsActiveInHierarchy()) {
        return;
    }
    // The animator changes the look and the button widget the behaviour. Either may be absent
    // without stopping the other.
    if (engine::Animator* animator = button->GetComponent<engine::Animator>()) {
        animator->SetBool("appearLocked", locked);
    }
    if (engine::Button* widget = button->GetComponent<engine::Button>()) {
        widget->SetInteractable(!locked);
    }
}

void MarkHubButtonEnded(engine::Node* button) {
    if (button == nullptr || !button->IsActiveInHierarchy()) {
        return;
    }
    if (engine::Animator* animator = button->GetComponent<engine::Animator>()) {
        animator->SetBool("endOfFranchise", true);
    }
}

}  // namespace

// The methods are registered under text names, separate from the C++ names. If a method is
// renamed, its string does not follow, and whatever looks it up by text still needs the old one.
ENGINE_TYPE(SeasonHubVariables, MenuUIView) {
    ENGINE_FIELD(FranchiseScrollView);
    ENGINE_FIELD(PostSeasonScrollView);
    ENGINE_FIELD(NextGameTileObject);
    ENGINE_FIELD(NextGameButton);
    ENGINE_FIELD(NextTileTwoLogo);
    ENGINE_FIELD(FranchiseStandings);
    ENGINE_FIELD(FranchiseTransitionStates);
    ENGINE_FIELD(CalendarTileTitle);
    ENGINE_FIELD(FreeAgentsButton);
    ENGINE_FIELD(ReservesButton);
    ENGINE_FIELD(TradePlayersButton);
    ENGINE_FIELD(MyRosterButton);
    ENGINE_FIELD(SettingsButton);
    ENGINE_FIELD(CalendarButton);
    ENGINE_FIELD(INJIndicator);
    ENGINE_FIELD(INJIndicatorLabel);
    ENGINE_FIELD(InjuredCountLabel);
    ENGINE_FIELD(ReadyToReturnLabel);
    ENGINE_FIELD(ReadyToReturnOthers);
    ENGINE_FIELD(PostSeasonNextTileTwoLogo);
    ENGINE_FIELD(PostSeasonNextGameButton);
    ENGINE_FIELD(PostSeasonLineupsButton);
    ENGINE_FIELD(PostSeasonTransitionStates);
    ENGINE_FIELD(NextTileTitle);
    ENGINE_FIELD(PostSeasonNextTileTitle);
    ENGINE_FIELD(PostSeasonNextTileSubTitle);
    ENGINE_FIELD(CalendarTileMonthYearLabel);
    ENGINE_FIELD(CalendarTileTeamLabel);
    ENGINE_FIELD(CalendarTileTeamLabelPostSeason);
    ENGINE_FIELD(_calendarStrip);
    ENGINE_FIELD(TitleBarAnchor);
    ENGINE_FIELD(SongBarAnchor);
    ENGINE_FIELD(StandeeAnchor);
    ENGINE_FIELD(_progressPanel);
    ENGINE_FIELD(_progressBar);
    type.Method("OnPressedButton", &SeasonHubVariables::OnPressedButton);
    type.Method("HubOpened", &SeasonHubVariables::HubOpened);
    type.Method("OnSimulateClicked", &SeasonHubVariables::OnSimulateClicked);
    type.Method("OnLocalize", &SeasonHubVariables::OnLocalize);
}

ENGINE_TYPE(SeasonHubView, UIScreenView) {}

// Called from ResolveAssets. OnStart connects the controller and the input handlers only if the
// view is already known by then, so this has to come first.
void SeasonHubVariables::SetView(SeasonHubView* view) {
    _view = view;
}

engine::Animator* SeasonHubVariables::AnimationController() const {
    return GetComponent<engine::Animator>();
}

void SeasonHubVariables::OnCreate() {
    // The two scroll views exclude each other, and the one chosen becomes the menu container that
    // Show hides and OnIntroFinished reveals. In a mode other than these two, the container and
    // both views stay as they were.
    const bool franchise = IsHubInFranchise();
    if (franchise || GameSetup::Current().GameMode() == eGameMode::Postseason) {
        SetShown(FranchiseScrollView.Get(), franchise);
        SetShown(PostSeasonScrollView.Get(), !franchise);
        _menuContainer = franchise ? FranchiseScrollView : PostSeasonScrollView;
    }
    Input().FullManualSuspension = true;
}

void SeasonHubVariables::OnStart() {
    using enum UIInputType;
    MenuUIView::OnStart();
    // The container must be chosen before a button is selected further down, since the choice
    // decides which tiles are on show.
    OnCreate();
    auto* controller = GetComponent<SeasonHubMenuUIController>();
    if (controller != nullptr && _view) {
        controller->Init(this, _view->Component.Get(), _view.Get());
        // Select, back and the second action go to the controller, while the first action and the
        // right bumper go to the view, which knows the season state they depend on.
        Input().AddEventReceiver(SELECT, controller, &SeasonHubMenuUIController::HandleSelectInput);
        Input().AddEventReceiver(BACK, controller, &SeasonHubMenuUIController::HandleBackInput);
        Input().AddEventReceiver(ACTION_TWO, controller, &SeasonHubMenuUIController::HandleActionTwoInput);
        // The selection starts on the button the menu model gives for this hub's menu id.
        SelectButton(App::M().Menu().GetButtonHit(SeasonHubMenuUIController::HubMenuId()), App::M().Device().Primary());
    }
    if (_view) {
        Input().AddEventReceiver(ACTION_ONE, _view.Get(), &SeasonHubView::HandleActionOneInput);
        Input().AddEventReceiver(BUMPER_RIGHT, _view.Get(), &SeasonHubView::HandleBumperRightInput);
    }
    // With a view set this leads to RedrawView, so the tiles get their contents at start as well
    // as after a change of language.
    OnLocalize();
}

void SeasonHubVariables::OnUpdate() {
    ShowProgress();
}

void SeasonHubVariables::ShowProgress() {
    // The simulation is polled on each update instead of being listened to, so the panel appears
    // and vanishes with the routine. The bar keeps its last value once the routine stops, when it
    // is hidden anyway.
    const bool running = SeasonHubComponent::IsSeasonRoutineRunning();
    SetShown(_progressPanel.Get(), running);
    if (running && _progressBar) {
        _progressBar->SetValue(SeasonHubComponent::SimulationProgress());
    }
}

void SeasonHubVariables::OnLocalize() {
    // RedrawView refreshes the roster tile and the calendar title itself, so the lines below serve
    // just the case where no view is attached.
    if (_view) {
        _view->RedrawView();
        return;
    }
    UpdateRosterTile();
    SetLabel(CalendarTileTitle.Get(), engine::Localize("CalendarTitle"));
}

void SeasonHubVariables::UpdateRosterTile() {
    // Without a user or an active season the tile keeps what it showed before.
    const User* user = HubMainUser();
    if (user == nullptr || !user->GameProgress()->ActiveSeason()) {
        return;
    }
    const auto season = user->GameProgress()->ActiveSeason();
    const int injured = static_cast<int>(season->GetNewlyInjuredList().size());
    const auto& healed = season->GetNewlyHealedList();
    SetShown(INJIndicator.Get(), injured > 0);
    SetShown(InjuredCountLabel.Get(), injured > 0);
    SetLabel(INJIndicatorLabel.Get(), engine::Localize("InjuryIndicator"));
    SetLabel(InjuredCountLabel.Get(), engine::FormatText(engine::Localize("InjuryCount"), injured));

    // The healed list can be empty, can start with a null entry, or can name a player the data
    // manager does not find. In all three cases first stays null and both ready-to-return labels
    // are hidden.
    std::shared_ptr<PlayerData> first;
    if (!healed.empty() && healed.front()) {
        first = PlayerDataManager::Instance()->GetPlayerData(healed.front()->Id());
    }
    SetShown(ReadyToReturnLabel.Get(), first != nullptr);
    SetShown(ReadyToReturnOthers.Get(), first != nullptr && healed.size() > 1);
    if (first) {
        // The tile is narrow: the first man is named by the initial of his first name and his last name.
        const std::string initial =
            first->FirstName().empty() ? std::string() : engine::Characters(first->FirstName(), 0, 1) + " ";
        SetLabel(ReadyToReturnLabel.Get(),
                 engine::FormatText(engine::Localize("InjuryReadyToPlay"), initial + first->LastName()));
        // The count leaves out the man already named: with 4 healed players the text speaks of 3
        // others. Two healed players get a separate singular text, and with one this label is
        // hidden, so its text does not matter.
        SetLabel(ReadyToReturnOthers.Get(), healed.size() == 2
                                                ? engine::Localize("InjuryReadyToPlayOneOther")
                                                : engine::FormatText(engine::Localize("InjuryReadyToPlayOthers"),
                                                                     static_cast<int>(healed.size()) - 1));
    }
}

void SeasonHubVariables::UpdateChildren(eSeasonState screenState) {
    // A franchise can be in its postseason too, so this follows the season state and not the game
    // mode.
    const bool postseason = SeasonStateExt::IsPostSeason(screenState);
    SetLabel(CalendarTileTitle.Get(), engine::Localize(postseason ? "SeasonHubPostSeasonBracket" : "CalendarTitle"));
    // The tile that leads to the bracket shows the bracket's mark in place of the calendar's.
    if (const engine::Node* tile = CalendarTileTitle ? CalendarTileTitle->GetNode().Parent() : nullptr) {
        SetShown(tile->Find("Art/Icon"), !postseason);
        SetShown(tile->Find("Art/Bracket"), postseason);
    }
    if (!CalendarTileTeamLabel) {
        return;
    }
    const User* user = HubMainUser();
    // The tile names the club whose way through the bracket it leads to; a club left out of the postseason has none.
    const bool leftOut = user != nullptr && IsHubInFranchise() &&
                         !user->GameProgress()->Franchise()->CurrentSeason()->Postseason()->IsUserQualified();
    // A standalone postseason never counts as left out, because the qualification test applies to
    // a franchise alone. That test is also skipped without a user, whose progress it would read.
    SetShown(CalendarTileTeamLabel.Get(), postseason && !leftOut);
    if (user == nullptr) {
        return;
    }
    const SimulationDataManager& database = *SimulationDataManager::Instance();
    // The user's team is stored in different places: the franchise keeps its own, and a standalone
    // postseason keeps the one chosen for it. Each mode also has its own label.
    if (IsHubInFranchise()) {
        const eTeam team = user->GameProgress()->Franchise()->UserTeam();
        SetLabel(CalendarTileTeamLabel.Get(), engine::ToUpper(database.GetVexaTeamInfo(team)->Name()));
    } else if (CalendarTileTeamLabelPostSeason) {
        const eTeam team = user->GameProgress()->StandalonePostseason()->ChosenUserTeam();
        SetLabel(CalendarTileTeamLabelPostSeason.Get(), engine::ToUpper(database.GetVexaTeamInfo(team)->Name()));
    }
}

void SeasonHubVariables::ViewUpdate() {
    // A callback given to ShowFranchiseOverPopup runs here, on the next update after that call.
    // The listener is then removed and the stored copy cleared, so it runs once; the copy serves
    // as the sign that one is waiting.
    OnFranchiseOverPopupLeft.Raise();
    if (_onFranchiseOverPopupLeftCallback) {
        OnFranchiseOverPopupLeft.RemoveAll(this);
        _onFranchiseOverPopupLeftCallback = nullptr;
    }
    if (!_view || !_view->Component) {
        return;
    }
    const SeasonHubComponent::eRollover state = _view->Component->GetRolloverScreenState();
    // Acting on a change alone keeps a rollover page from being opened again on each update while
    // its state lasts.
    if (state == _rolloverScreenState) {
        return;
    }
    // States that have no page are remembered as well. When a page's state returns after such a
    // state, it counts as a change and the page opens again.
    _rolloverScreenState = state;
    if (SeasonHubComponent::IsScreenShowing(state)) {
        Input().Suspend();
        if (auto* controller = GetComponent<SeasonHubMenuUIController>()) {
            MenuUIView* page = controller->ShowRolloverScreen(state);
            // The controller may return no page, in which case the hub's input stays suspended and
            // no rollover node is kept.
            _rolloverScreen = page != nullptr ? &page->GetNode() : nullptr;
        }
    }
}

void SeasonHubVariables::ShowFranchiseOverPopup(std::function<void()> onLeft) {
    // The copy must be taken before the move below, which leaves onLeft without its target.
    _onFranchiseOverPopupLeftCallback = onLeft;
    if (onLeft) {
        OnFranchiseOverPopupLeft.Add(this, [onLeft = std::move(onLeft)] { onLeft(); });
    }
    Input().Suspend();
    if (engine::Animator* animator = AnimationController()) {
        animator->Play("close");
    }
    // The hub is a parameter and not a capture because the coroutine outlives this temporary
    // lambda. Parameters are copied into the coroutine's frame, while captures would be gone after
    // the first wait.
    SimulationDataManager::Instance()->StartRoutine([](engine::Ref<SeasonHubVariables> hub) -> engine::Routine {
        co_await engine::RealSeconds(kHubFranchiseOverDelaySeconds);
        auto* popup = dynamic_cast<FranchiseOverPopupUIView*>(
            App::V().Popup().Instantiate(UIElementID::Popup::eID::FranchiseOver));
        if (popup == nullptr) {
            co_return;
        }
        // The hub may be destroyed while the popup is open, so the reference is tested again
        // before its animation is played. The listener is added before the popup is activated, so
        // that an early close is not missed.
        popup->OnPopupClose.Add(popup, [hub] {
            if (hub) {
                if (engine::Animator* animator = hub->AnimationController()) {
                    animator->Play("open");
                }
            }
        });
        popup->GetNode().SetActive(true);
        popup->Init();
        popup->SetControllerIndex(App::M().Device().Primary());
    }(this));
}

void SeasonHubVariables::ShowRetireesReplacedPopup(std::function<void()> onClose) {
    Input().ClearEventReceivers();
    // Input is suspended before the popup is requested, so onClose runs with the hub already
    // suspended, whether it is called at once or after the popup closes.
    Input().Suspend();
    PopupUIView* popup = App::V().Popup().Instantiate(UIElementID::Popup::eID::RetireesReplaced);
    if (popup == nullptr) {
        // Without its page the notice is taken as read, so that the winter still ends on the reserves.
        if (onClose) {
            onClose();
        }
        return;
    }
    if (onClose) {
        popup->OnPopupClose.Add(this, [onClose = std::move(onClose)] { onClose(); });
    }
    popup->GetNode().SetActive(true);
    popup->Init();
    popup->SetControllerIndex(App::M().Device().Primary());
}

void SeasonHubVariables::OnPressedButton(eElementID tile) {
    // Presses are dropped while the hub is out of focus or suspended, for instance under a popup.
    // This route does not pass through the input receivers, so it needs its own check.
    if (!focused() || Input().Suspended() || tile == eElementID::Unknown) {
        return;
    }
    if (auto* controller = GetComponent<SeasonHubMenuUIController>()) {
        controller->ChooseTile(tile, App::M().Device().Default());
    }
}

void SeasonHubVariables::OnSimulateClicked(eElementID tile) {
    if (!focused() || Input().Suspended() || !_view) {
        return;
    }
    // HandleActionOneInput refuses unless the next game tile is selected, and a pointer click does
    // not ensure that. Moving the selection to the clicked tile first lets the click share the
    // same path and checks as the key.
    for (engine::Node* button : Buttons()) {
        if (UIElementID::Of(button) == tile) {
            if (UICameraController* controller = UIKitExtensions::GetController(0)) {
                controller->SetCurrentSelection(button);
            }
        }
    }
    _view->HandleActionOneInput(this, App::M().Device().Default(), UIInputType::ACTION_ONE, UIInputState::DOWN);
}

bool SeasonHubVariables::IsSettingsTileFocused() const {
    const engine::Node* selected = UIKitExtensions::GetSelectedObject(App::M().Device().Primary());
    // The selected node may be a child of the settings button, so its parents are searched too.
    return SettingsButton && selected != nullptr && IsHubNodeWithin(*selected, *SettingsButton);
}

void SeasonHubVariables::OnAnimationCallback(int animationId) {
    // The animation passes a plain number, which is cast without a range check. The view reacts to
    // Intro and Outro and ignores other values.
    OnAnimationFinished.Raise(static_cast<eAnimationList>(animationId));
}

void SeasonHubView::ResolveAssets() {
    framework::Log::Info("SeasonHubView.ResolveAssets()");
    UIScreenView::ResolveAssets();
    _menuVariables = uiObject->GetComponent<SeasonHubVariables>();
    if (_menuVariables) {
        _menuVariables->SetView(this);
    }
}

void SeasonHubView::Show() {
    framework::Log::Info("SeasonHubView.Show()");
    UIScreenView::Show();
    SetCommonBackgroundVisibility(true);
    if (_menuVariables) {
        // The menu stays hidden until OnIntroFinished shows it, after LoadScreen has filled the
        // tiles.
        SetShown(_menuVariables->MenuContainer(), false);
    }
    ListenToPopups(true);
    // Hide reads both flags, so what was left from the previous visit must be cleared before the
    // screen is entered again.
    ForceContextEnd = false;
    GoingIntoGame = false;
    OnEntered();
}

void SeasonHubView::Hide() {
    // Dropped before anything else, so that a popup closing while the screen leaves does not start
    // giving the hub its input back.
    App::M().Popup().Data().View().OnValueChanged.RemoveAll(this);
    // The wipe belongs to the way into a match. A forced end skips it even when a match was about
    // to start.
    if (ForceContextEnd || !GoingIntoGame) {
        FinishHiding();
        return;
    }
    if (_menuVariables) {
        _menuVariables->Input().Suspend();
    }
    // Into a match the blades close over the hub first, and it goes once they cover the screen.
    if (!BladeScreenWipe::IsValid()) {
        FinishHiding();
        return;
    }
    BladeScreenWipe::Instance()->WipeScreenToStateWithDelay(0.0f, BladeScreenWipe::eWipeState::Closed,
                                                            engine::Bind(this, &SeasonHubView::FinishHiding));
}

void SeasonHubView::FinishHiding() {
    if (_menuVariables) {
        // Removing the listener first keeps a late Outro callback from finishing the hide a second
        // time.
        _menuVariables->OnAnimationFinished.RemoveAll(this);
    }
    UIScreenView::Hide();
    OnLeft();
}

void SeasonHubView::OnAnimationFinished(SeasonHubVariables::eAnimationList clip) {
    if (clip == SeasonHubVariables::eAnimationList::Intro) {
        OnIntroFinished();
    } else if (clip == SeasonHubVariables::eAnimationList::Outro) {
        FinishHiding();
    }
}

void SeasonHubView::DetermineScreenState() {
    eSeasonState franchise = eSeasonState::None;
    eSeasonState postseason = eSeasonState::None;
    // Both states are worked out together, by the same code the main menu tiles use, and the one
    // for the current mode is kept.
    TileMainMenuView::DetermineTileStates(franchise, postseason);
    ScreenState = IsHubInFranchise() ? franchise : postseason;
    // Until this is set, ComponentUpdate leaves the prompt and the buttons alone, as ScreenState
    // has no meaning yet.
    HasValidScreenState = true;
    framework::Log::Info("SeasonHubView DetermineScreenState() ScreenState: {0}", ScreenState);
}

void SeasonHubView::LoadScreen() {
    framework::Log::Info("SeasonHubView.LoadScreen()");
    if (!_menuVariables) {
        return;
    }
    SetCommonBackgroundVisibility(true);
    SegmentUIViewManager& segments = App::V().Segment();
    if (TitleBarView* title =
            segments.Instantiate<TitleBarView>(eElementID::SegmentTitleBar, _menuVariables->TitleBarAnchor)) {
        title->Init(IsHubInFranchise() ? "FranchiseLabel" : "FullPostSeasonLabel", false);
    }
    if (_menuVariables->SongBarAnchor) {
        segments.Instantiate(eElementID::SegmentSongBar, _menuVariables->SongBarAnchor, true);
    }
    // A standee from an earlier entry is still under its anchor, so a new one is added only when
    // the anchor is empty.
    if (_menuVariables->StandeeAnchor && _menuVariables->StandeeAnchor->Children().empty()) {
        segments.Instantiate(eElementID::SegmentStandee, _menuVariables->StandeeAnchor, true);
    }
    // Each entry loads the screen again; the view listens to its template once.
    _menuVariables->OnAnimationFinished.RemoveAll(this);
    _menuVariables->OnAnimationFinished.Add(this, &SeasonHubView::OnAnimationFinished);
    // The order matters: OnIntroFinished depends on ScreenState and _maxSeasonsReached, which
    // RedrawView sets. It is called directly, without waiting for an intro clip.
    RedrawView();
    _menuVariables->HubOpened();
    OnIntroFinished();
}

void SeasonHubView::RedrawView() {
    framework::Log::Info("SeasonHubView.RedrawView()");
    // Must come first, since everything drawn below reads ScreenState.
    DetermineScreenState();
    SeasonHubVariables* hub = _menuVariables.Get();
    if (hub == nullptr) {
        return;
    }
    if (IsHubInFranchise()) {
        if (hub->NextTileTwoLogo) {
            hub->NextTileTwoLogo->SetState(eGameMode::Franchise, ScreenState, true);
        }
        if (hub->FranchiseStandings) {
            hub->FranchiseStandings->SetState(eGameMode::Franchise, ScreenState, true, false);
        }
        if (hub->FranchiseTransitionStates) {
            hub->FranchiseTransitionStates->SetState(ScreenState);
        }
    } else {
        if (hub->PostSeasonNextTileTwoLogo) {
            hub->PostSeasonNextTileTwoLogo->SetState(eGameMode::Postseason, ScreenState, true);
        }
        if (hub->PostSeasonTransitionStates) {
            hub->PostSeasonTransitionStates->SetState(ScreenState);
        }
    }
    _maxSeasonsReached = ScreenState == eSeasonState::AllSeasonsCompleted;
    // The comparison relies on the order in which eSeasonState declares its values:
    // PostSeasonEliminated and whatever follows it count as finished. Reordering that enum would
    // change when the titles show.
    const bool beforeFinish = static_cast<int>(ScreenState) < static_cast<int>(eSeasonState::PostSeasonEliminated) &&
                              ScreenState != eSeasonState::SeasonFinished;
    SetShown(hub->NextTileTitle.Get(), !_maxSeasonsReached && beforeFinish);
    SetShown(hub->PostSeasonNextTileTitle.Get(), beforeFinish);
    SetShown(hub->PostSeasonNextTileSubTitle.Get(), beforeFinish);
    UpdatePostSeasonNextTileTitle();
    SetupCalendarObjects();
    hub->UpdateChildren(ScreenState);
    hub->UpdateRosterTile();
}

void SeasonHubView::UpdatePostSeasonNextTileTitle() {
    // Reached through RedrawView, which has already checked _menuVariables; the label below is
    // used without another test.
    if (GameSetup::Current().GameMode() != eGameMode::Postseason || HubMainUser() == nullptr) {
        return;
    }
    std::string text;
    if (SeasonStateExt::IsMidGame(ScreenState)) {
        text = engine::Localize("ResumeLabel") + " ";
    }
    // Once the user's run is over the text stays empty, which clears the label. The same happens
    // with no current series, unless a game is in progress, when the resume word stands alone.
    if (ScreenState != eSeasonState::PostSeasonEliminated && ScreenState != eSeasonState::PostSeasonFinished) {
        const auto postseason = HubMainUser()->GameProgress()->StandalonePostseason();
        if (const auto series = postseason->GetUserSeries()) {
            if (series->Level() > ePostseasonLevel::WildCardSeries) {
                // The number is that of the game to come: after 2 games played the tile announces
                // game 3. At wild card level the name of the league's wild card round is shown
                // instead.
                text += engine::FormatText(engine::Localize("PostSeasonGameNumberFormat"), series->GamesPlayed() + 1);
            } else {
                const eLeague league =
                    SimulationDataManager::Instance()->GetVexaTeamInfo(postseason->ChosenUserTeam())->League();
                text += engine::Localize(league == eLeague::American ? "ALWildCard" : "NLWildCard");
            }
        }
    }
    SetLabel(_menuVariables->PostSeasonNextTileTitle.Get(), text);
}

void SeasonHubView::SetupCalendarObjects() {
    SeasonHubVariables& hub = *_menuVariables;
    if (!IsHubInFranchise() || HubMainUser() == nullptr) {
        return;
    }
    const Season& season = *HubMainUser()->GameProgress()->Franchise()->CurrentSeason();
    const int daysShown = hub._calendarStrip ? hub._calendarStrip->GetCalendarTileDisplayedDaysCount() : 0;
    const auto& schedule = season.UserSchedule();
    // The first is the day the strip begins on, the second the game that supplies the year. Both
    // stay empty when there is no game to show, and the month label is then not rewritten.
    std::optional<engine::DateTime> shown;
    std::optional<engine::DateTime> gameDate;
    switch (ScreenState) {
        case eSeasonState::InSeason:
        case eSeasonState::InSeasonMidGame: {
            // The user's club may have finished while others still play; the strip then stays on its last game.
            const int index = std::min(season.GamesPlayed(), static_cast<int>(schedule.size()) - 1);
            // The count of games played is also the index of the next game: after 10 games, index
            // 10 is the eleventh. With all 162 of 162 played it is held at 161, and an empty
            // schedule gives -1 and is skipped.
            if (index >= 0) {
                gameDate = shown = schedule.at(index)->Date();
            }
            break;
        }
        case eSeasonState::SeasonFinished: {
            const int index = std::min(season.GamesPlayed() - 1, static_cast<int>(schedule.size()) - 1);
            if (index >= 0) {
                gameDate = schedule.at(index)->Date();
                // The strip is moved back so that it ends on the last game: with 7 days shown and
                // a last game on 28 September it begins on the 22nd. Treating 0 days as 1 keeps
                // the date unmoved.
                shown = gameDate->AddDays(-(std::max(daysShown, 1) - 1));
            }
            break;
        }
        case eSeasonState::NotInProgress:
        case eSeasonState::None:
            break;
        default:
            // The remaining states have no regular-season date to show, so an older month is
            // wiped. The two cases above keep the label as it is.
            SetLabel(hub.CalendarTileMonthYearLabel.Get(), "");
            break;
    }
    if (shown && gameDate) {
        SetLabel(hub.CalendarTileMonthYearLabel.Get(),
                 engine::FormatText(HubMonthText(*shown, daysShown), gameDate->Year()));
    }
    if (hub._calendarStrip) {
        hub._calendarStrip->FormatSeasonCalendarObjects(season);
    }
}

void SeasonHubView::PlayIntroAnim() {
    OnIntroFinished();
}

void SeasonHubView::DoIntroFinished() {
    // Waits one frame before finishing the intro, and does nothing if the view has been destroyed
    // by then.
    SimulationDataManager::Instance()->StartRoutine([](engine::Ref<SeasonHubView> view) -> engine::Routine {
        co_await engine::NextFrame();
        if (view) {
            view->OnIntroFinished();
        }
    }(this));
}

void SeasonHubView::OnIntroFinished() {
    if (!_menuVariables || !Component) {
        return;
    }
    GlobalData& global = *GlobalData::Instance();
    // The flag lives in GlobalData and not in the view, so the message does not return each time
    // the hub is entered.
    const bool endOfSeason = _maxSeasonsReached && !global.EndOfSeasonPopupShown();
    // The chain stops at the first call that returns true, so the later notices are not asked for
    // in this pass. The new rosters popup has its turn below only if all three return false.
    const bool noticePending =
        Component->ShowNewlyHealed() || Component->ShowNewlyInjured() || Component->ShowNewlyRetired();
    const bool noNotice = !noticePending && !Component->ShowNewRostersPopup();
    SetShown(_menuVariables->MenuContainer(), true);
    DispatchEvent(UIEventID::eIntroAnimationComplete, PrimaryDevice());
    // Tested after the notices, so those are still asked for at the end of the last season.
    // Returning here leaves out the tutorials and the preselected tile.
    if (endOfSeason) {
        global.SetEndOfSeasonPopupShown(true);
        DispatchEvent(UIEventID::eMaxSeasonReached, PrimaryDevice());
        return;
    }
    // RunOnboarding can start tutorials, so its place at the end of the condition matters: it is
    // not called while a notice is up or when there is no game to play.
    if (noNotice && SeasonStateExt::HasValidGame(ScreenState) && !RunOnboarding()) {
        SimulationDataManager::Instance()->StartRoutine(HoverNextGameTile());
    }
}

bool SeasonHubView::RunOnboarding() {
    const User* user = HubMainUser();
    if (user == nullptr) {
        return false;
    }
    OnboardingManager& onboarding = *OnboardingManager::Instance();
    if (IsHubInFranchise()) {
        onboarding.ProcessPopupTutorial(ePopupTutorialCondition::FranchiseHub);
    }
    const Franchise& franchise = *user->GameProgress()->Franchise();
    // True is returned whenever the user's team is found, whether or not a tutorial was started.
    // The caller then leaves the next game tile unselected.
    const auto team = FranchiseUserTeam(franchise);
    if (!team) {
        return false;
    }
    // Checked against the roster size of the current season, so an injured man on the active
    // roster brings up the second tutorial.
    if (team->GetCompleteRosterData(franchise.CurrentSeason()->RosterSize())->Query.HasActiveInjured()) {
        onboarding.ProcessPopupTutorial(ePopupTutorialCondition::FranchiseHubIncompleteRoster);
    }
    return true;
}

engine::Routine SeasonHubView::HoverNextGameTile() {
    co_await engine::Seconds(kHubHoverFixSeconds);
    if (!_menuVariables) {
        co_return;
    }
    engine::Node* tile =
        IsHubInFranchise() ? _menuVariables->NextGameTileObject.Get() : _menuVariables->PostSeasonNextGameButton.Get();
    // A selection made during the wait is left as it is.
    if (tile != nullptr && UIKitExtensions::GetSelectedObject(PrimaryDevice()) == nullptr) {
        _menuVariables->SelectButton(UIElementID::Of(tile), PrimaryDevice());
    }
}

void SeasonHubView::ComponentUpdate() {
    if (!_menuVariables) {
        return;
    }
    // Runs before the state check because the popup callback and the rollover pages do not depend
    // on ScreenState.
    _menuVariables->ViewUpdate();
    if (!HasValidScreenState) {
        return;
    }
    UpdateNextGameHint();
    UpdateButtons();
}

bool SeasonHubView::IsNextGameHovered() const {
    // Callers must have checked _menuVariables. The selection may rest on a child of the button,
    // which counts as hovering it.
    const engine::Node* next =
        IsHubInFranchise() ? _menuVariables->NextGameButton.Get() : _menuVariables->PostSeasonNextGameButton.Get();
    const engine::Node* selected = UIKitExtensions::GetSelectedObject(PrimaryDevice());
    return next != nullptr && selected != nullptr && IsHubNodeWithin(*selected, *next);
}

void SeasonHubView::UpdateNextGameHint() {
    // The action key simulates the next game only from its own tile, so its prompt stands only there.
    const NavbarManager* bar = _menuVariables->GetNode().GetComponentInChildren<NavbarManager>();
    if (bar == nullptr) {
        return;
    }
    const bool hasGame = !_maxSeasonsReached && SeasonStateExt::HasValidGame(ScreenState);
    if (hasGame && IsNextGameHovered()) {
        bar->RevealNavbar(InputUtils::eInput::UI_Action1);
    } else {
        bar->RemoveNavbar(InputUtils::eInput::UI_Action1);
    }
    // The tile's chip is the same action for the pointer: between two seasons there is no game for it to simulate.
    for (engine::Node* next : {_menuVariables->NextGameButton.Get(), _menuVariables->PostSeasonNextGameButton.Get()}) {
        // Unlike the prompt, the chip does not ask for the tile to be selected, since a click on
        // it selects the tile first. Both modes' buttons are visited, and a missing button or chip
        // is passed over.
        if (engine::Node* chip = next != nullptr ? next->Find("Simulate") : nullptr) {
            chip->SetActive(hasGame);
        }
    }
}

void SeasonHubView::UpdateButtons() {
    SeasonHubVariables& hub = *_menuVariables;
    engine::Node* buttons[] = {hub.MyRosterButton.Get(),   hub.PostSeasonLineupsButton.Get(),
                               hub.FreeAgentsButton.Get(), hub.TradePlayersButton.Get(),
                               hub.ReservesButton.Get(),   hub.SettingsButton.Get()};
    // While there is a game to play, a match in progress locks all six tiles, settings included,
    // and they open again once it is over. With no game to play they are marked as ended instead.
    if (!_maxSeasonsReached && SeasonStateExt::HasValidGame(ScreenState)) {
        const bool locked = SeasonStateExt::IsMidGame(ScreenState);
        for (engine::Node* button : buttons) {
            SetHubButtonLock(button, locked);
        }
        return;
    }
    for (engine::Node* button : buttons) {
        MarkHubButtonEnded(button);
    }
    // The calendar stays unmarked between two seasons and is marked only after the last one.
    if (_maxSeasonsReached) {
        MarkHubButtonEnded(hub.CalendarButton.Get());
    }
}

bool SeasonHubView::HandleActionOneInput(UIElement*, Device device, UIInputType, UIInputState state) {
    // False is returned for releases, other devices and a hub without its template. A refused
    // press below gives the error sound and still returns true.
    if (state != UIInputState::DOWN || !framework::DeviceExt::IsPrimary(device) || !_menuVariables) {
        return false;
    }
    if (!SeasonStateExt::HasValidGame(ScreenState) || !IsNextGameHovered() ||
        SeasonHubComponent::IsSeasonRoutineRunning()) {
        UISound::Play(UISound::SoundType::eError);
        return true;
    }
    // A match already begun is simulated from where it stands, through its own event.
    DispatchEvent(HubHasMatchToResume() ? UIEventID::eSimSingleGameInProgress : UIEventID::eSimSingleGame, device);
    return true;
}

bool SeasonHubView::HandleBumperRightInput(UIElement*, Device device, UIInputType, UIInputState state) {
    if (state != UIInputState::DOWN || !framework::DeviceExt::IsPrimary(device)) {
        return false;
    }
    DispatchEvent(UIEventID::eSeasonHubStatsPressed, device);
    return true;
}

void SeasonHubView::OnForcedContextEnd() {
    framework::Log::Info("SeasonHubView.OnForcedContextEnd()");
    // Set before the event goes out, so that a Hide it brings about finishes at once without the
    // wipe.
    ForceContextEnd = true;
    DispatchEvent(UIEventID::eCheckProfileStatus, PrimaryDevice());
}

void SeasonHubView::ListenToPopups(bool listens) {
    // Taken by reference, as a listener added to a copy would never hear the model's changes.
    auto& popupChanged = App::M().Popup().Data().View().OnValueChanged;
    // Removing first keeps repeated calls to Show from adding a second listener.
    popupChanged.RemoveAll(this);
    if (listens) {
        // The lambda holds a plain pointer to the view, so the listener has to be removed before
        // the view is destroyed. Hide does this.
        popupChanged.Add(this, [this](const engine::Ref<PopupUIView>&) { OnPopupCurrentViewChanged(); });
    }
}

void SeasonHubView::OnPopupCurrentViewChanged() {
    // The same signal comes for opening and closing, and the popup model tells which it was. An
    // open popup suspends the hub at once, while a closed one gives input back after a short wait.
    if (!_menuVariables || App::M().Popup().open()) {
        if (_menuVariables) {
            _menuVariables->Input().Suspend();
        }
        return;
    }
    // A popup closed as the game shuts down leaves no hub to give the input back to.
    if (!SimulationDataManager::IsValid()) {
        return;
    }
    SimulationDataManager::Instance()->StartRoutine([](engine::Ref<SeasonHubVariables> hub) -> engine::Routine {
        co_await engine::Seconds(0.3f);
        // Another popup may have opened during the wait and suspended the hub again, so the model
        // is asked once more before input is resumed. The hub may also be gone by now.
        if (hub && !App::M().Popup().open()) {
            hub->Input().Resume();
            hub->ResetButtonSelection(App::M().Device().Primary());
        }
    }(_menuVariables));
}

}  // namespace game
