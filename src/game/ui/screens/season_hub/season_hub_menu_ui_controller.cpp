/*
 * Turns presses on the hub's tiles into the hub's next step and hides and restores the menu when
 * another view opens over it. A select press goes through HandleSelectInput to ChooseTile, which
 * requests a game-flow context, opens a view or popup over the hub, or hands the main tile to
 * NextGame. NextGame reads the season's state and either starts a season routine on the hub
 * component or leads to the next match. Hide_HACK_Internal and Show_HACK_Internal form a pair,
 * joined by the menu model's OnMenuClose event. The menu model also remembers the last tile, so
 * that the same one is selected on return.
 */
#include "game/ui/screens/season_hub/season_hub_menu_ui_controller.h"
#include "game/ui/screens/season_hub/hub_progress.h"

#include "engine/animation/animator.h"
#include "engine/core/data/registry.h"
#include "engine/core/lifetime/routine.h"
#include "engine/ui/widgets/panel.h"
#include "game/boot/records/global_data.h"
#include "game/boot/records/main_flow.h"
#include "game/data/simulation_data_manager.h"
#include "game/match/scoring/records/game_in_progress.h"
#include "game/match/setup/game_setup.h"
#include "game/platform/analytics/analytics_events.h"
#include "game/save/game_progress.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/season/franchise/franchise.h"
#include "game/season/postseason/postseason.h"
#include "game/season/records/schedule/game_schedule.h"
#include "game/season/season.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/views/ui_view_mgr.h"
#include "game/ui/lists/scrolling.h"
#include "game/ui/models/device_model.h"
#include "game/ui/models/menu_model.h"
#include "game/ui/popups/generic_popup_ui_view.h"
#include "game/ui/popups/popup_feedback_component.h"
#include "game/ui/popups/popup_ui_view.h"
#include "game/ui/popups/popup_ui_view_factory.h"
#include "game/ui/screens/main_menu/tile_main_menu_context.h"
#include "game/ui/screens/screen_helpers.h"
#include "game/ui/screens/season_hub/season_hub_view.h"
#include "game/ui/screens/season_transition/rollover_player_list_variables.h"
#include "game/ui/selection/ui_kit_extensions.h"

namespace game {

namespace {

// Asks the active season itself, whereas HubMenuId goes by the game mode in the match set-up.
// Without an active season the answer is false, so callers then take the franchise branch.
bool IsHubStandAlone() {
    const auto season = HubProgress()->ActiveSeason();
    return season && season->SeasonKind() == eSeasonKind::StandAlonePostSeason;
}

}  // namespace

ENGINE_TYPE(SeasonHubMenuUIController, MenuUIController) {}

// The result is also the key under which the menu model remembers the last tile, so the two hubs
// keep separate selections. Callers add one to it to name a fallback tile, which ties them to the
// order of eElementID.
eElementID SeasonHubMenuUIController::HubMenuId() {
    return GameSetup::Current().GameMode() == eGameMode::Postseason ? eElementID::PostSeasonHubMenu
                                                                    : eElementID::FranchiseHubMenu;
}

// Both casts give null when the screen or component is of another type, which is why the other
// methods test these references before using them.
void SeasonHubMenuUIController::Init(UIElement* element, framework::GFContextComponent* component, UIScreenView* view) {
    MenuUIController::Init(element, component, view);
    _seasonHubScreenView = dynamic_cast<SeasonHubView*>(view);
    _seasonHubComponent = dynamic_cast<SeasonHubComponent*>(component);
    if (auto* centering = GetComponent<CenterButtonsOnHover>()) {
        centering->UpdateButtonControllerIndex();
    }
    // A start tile is written only where nothing is remembered yet. A tile recorded on an earlier
    // visit is therefore still the selected one when the player comes back.
    MenuModel& menus = App::M().Menu();
    if (menus.GetButtonHit(eElementID::FranchiseHubMenu) == eElementID::Unknown) {
        menus.SetButtonHit(eElementID::FranchiseHubMenu, eElementID::FranchiseHubMenu_Next);
    }
    if (menus.GetButtonHit(eElementID::PostSeasonHubMenu) == eElementID::Unknown) {
        menus.SetButtonHit(eElementID::PostSeasonHubMenu, eElementID::PostSeasonHubMenu_Game);
    }
}

// False as well when the menu view is absent or is not a hub menu, so input is refused until the
// right view exists and reports itself ready.
bool SeasonHubMenuUIController::IsReady() const {
    const auto* hub = dynamic_cast<const SeasonHubVariables*>(MenuView());
    return hub != nullptr && hub->ReadyForInput();
}

// Guards the tiles that change the club. Only the two plain states pass: with a game in progress
// the state is InSeasonMidGame or InPostSeasonMidGame, and rosters, trades, reserves, free agents
// and settings stay shut.
bool SeasonHubMenuUIController::OpenForChanges() const {
    if (!_seasonHubScreenView || _seasonHubScreenView->MaxSeasonsReached()) {
        return false;
    }
    const eSeasonState state = _seasonHubScreenView->ScreenState;
    return state == eSeasonState::InSeason || state == eSeasonState::InPostSeason;
}

// Acts on the press alone, not on hold or release, and only for the primary device. The tile is
// whatever that device has selected, not the element passed in.
bool SeasonHubMenuUIController::HandleSelectInput(UIElement*, Device device, UIInputType, UIInputState state) {
    if (!IsReady() || state != UIInputState::DOWN || device != App::M().Device().Primary() || _selectedOnFrame) {
        return false;
    }
    const engine::Node* selection = UIKitExtensions::GetSelectedObject(device);
    if (selection == nullptr || UIElementID::Of(selection) == eElementID::Unknown) {
        return false;
    }
    return ChooseTile(UIElementID::Of(selection), device);
}

// Returns true when the press counts as handled, which includes a tile that is shut at the moment:
// its case breaks out of the switch, is remembered and does nothing else. False means an unknown
// tile, a hub that is not ready, a second press in the same frame, or a next game that could not
// start.
bool SeasonHubMenuUIController::ChooseTile(eElementID tile, Device device) {
    using enum eElementID;
    if (!IsReady() || _selectedOnFrame || !_seasonHubComponent || !_seasonHubScreenView) {
        return false;
    }
    // Set before the tile is routed and cleared one frame later, so a press that arrives twice in
    // a frame, say by pointer and by key, opens one screen and not two. A refused tile holds the
    // latch for that frame too.
    _selectedOnFrame = true;
    engine::StartRoutine(UIKitExtensions::RoutineHost(), ClearSelectedOnFrame());

    const eSeasonState state = _seasonHubScreenView->ScreenState;
    const bool standAlone = IsHubStandAlone();
    switch (tile) {
        case FranchiseHubMenu_Next:
        case PostSeasonHubMenu_Game:
            // Leaving here skips the SetButtonHit call at the end, so a refused press does not
            // change the remembered tile.
            if (!NextGame(device)) {
                return false;
            }
            break;
        case FranchiseHubMenu_Roster:
        case PostSeasonHubMenu_Roster:
            if (OpenForChanges()) {
                GoTo(eGameFlowContext::eManageGlobalRostersFranchiseLineupsContext, device);
            }
            break;
        case FranchiseHubMenu_Standings:
            AnalyticsEvents::StandingsScreenAccessed();
            GoTo(eGameFlowContext::eFranchiseSeasonStandingContext, device);
            break;
        case FranchiseHubMenu_TeamStats:
        case PostSeasonHubMenu_TeamStats:
            AnalyticsEvents::FranchisePlayerStatsAccessed();
            // The one route from this switch that passes false for suspend: the hub's menu input
            // is left running while the statistics context is requested.
            GoTo(eGameFlowContext::eFranchisePlayerStatsContext, device, false);
            break;
        case FranchiseHubMenu_Leaders:
        case PostSeasonHubMenu_LeagueLeaders:
            GoTo(eGameFlowContext::eFranchiseLeagueLeadersContext, device);
            break;
        case FranchiseHubMenu_Calendar:
            if (state == eSeasonState::AllSeasonsCompleted) {
                break;
            }
            // The tile has two targets: in the postseason the brackets, a context of their own,
            // and otherwise the calendar, a menu view laid over the hidden hub.
            if (SeasonStateExt::IsPostSeason(state)) {
                GoTo(eGameFlowContext::ePostSeasonBracketsContext, device);
            } else {
                OpenOverHub(FranchiseCalendarMenu);
            }
            break;
        case FranchiseHubMenu_Trades:
            if (OpenForChanges()) {
                OpenOverHub(FranchiseTradePlayersMenu);
            }
            break;
        case FranchiseHubMenu_Reserves:
            if (OpenForChanges()) {
                GoTo(eGameFlowContext::eManageGlobalRostersFranchiseReservesContext, device);
            }
            break;
        case FranchiseHubMenu_AddFreeAgents:
            if (OpenForChanges()) {
                GoTo(eGameFlowContext::eReplacePlayersContext, device);
            }
            break;
        case FranchiseHubMenu_Settings:
            if (OpenForChanges()) {
                if (PopupUIView* popup = App::V().Popup().Instantiate(UIElementID::Popup::eID::FranchiseSettings)) {
                    popup->PopupController()->suppressBackInput = false;
                    popup->OnPopupClose.Add(this, [] {
                        // The redraw waits a frame after the popup closes and then looks the hub
                        // up again, since it may be gone by that time. The inner lambda captures
                        // nothing on purpose to keep: a coroutine lambda's captures live in the
                        // closure, which is destroyed at the end of this statement, before the
                        // routine resumes.
                        engine::StartRoutine(UIKitExtensions::RoutineHost(), []() -> engine::Routine {
                            co_await engine::NextFrame();
                            if (SeasonHubComponent* hub = SeasonHubComponent::Current(); hub && hub->View()) {
                                hub->View()->RedrawView();
                            }
                        }());
                    });
                    popup->GetNode().SetActive(true);
                    popup->Init();
                    popup->SetControllerIndex(device);
                }
            }
            break;
        case PostSeasonHubMenu_Brackets:
            // A stand-alone postseason shows its brackets in every state; a franchise only while
            // its state counts as postseason.
            if (standAlone) {
                GoTo(eGameFlowContext::eStandAlonePostSeasonBracketsContext, device);
            } else if (SeasonStateExt::IsPostSeason(state) && state != eSeasonState::AllSeasonsCompleted) {
                GoTo(eGameFlowContext::ePostSeasonBracketsContext, device);
            }
            break;
        default:
            return false;
    }
    // Comes after the routing, so the pressed tile replaces the selection that Hide_HACK_Internal
    // records when a view opens over the hub.
    App::M().Menu().SetButtonHit(HubMenuId(), tile);
    return true;
}

// Relies on ChooseTile having checked the component and the view, as both are used here without a
// test. Finished stages are settled in the switch; the states left over are those with a game to
// play, and they pass the checks below in order. True means that something was started or shown.
bool SeasonHubMenuUIController::NextGame(Device device) {
    SeasonHubComponent& hub = *_seasonHubComponent;
    GameProgress& progress = *HubProgress();
    switch (_seasonHubScreenView->ScreenState) {
        case eSeasonState::AllSeasonsCompleted:
            if (auto* menu = dynamic_cast<SeasonHubVariables*>(MenuView())) {
                menu->ShowFranchiseOverPopup({});
            }
            return true;
        case eSeasonState::SeasonFinished:
            // StartSeasonRoutine gives false while another routine runs, and that goes straight
            // back to ChooseTile as a refused press.
            return SeasonHubComponent::StartSeasonRoutine(hub.SetupPostseason());
        case eSeasonState::PostSeasonEliminated:
            return SeasonHubComponent::StartSeasonRoutine(hub.ResolveRemainderOfPlayoffs());
        case eSeasonState::PostSeasonFinished:
            if (!IsHubStandAlone()) {
                return SeasonHubComponent::StartSeasonRoutine(hub.SetupNextSeason());
            }
            // The main menu built for this asks for the new postseason only on its first entry, unless told again.
            if (framework::GFContextMgr* flow = MainFlow::Get()) {
                if (auto* menu = dynamic_cast<TileMainMenuContext*>(
                        flow->Get(eGameFlowContext::eTileMainMenuAutoSelectNewStandalonePostSeason))) {
                    menu->TileMenuComponent().AutoSelectNewStandalonePostSeason = true;
                }
            }
            // Flag and device are both set before the transition is requested, so they are in
            // place when the main menu is entered.
            TileMainMenuComponent::AutoSelectNewStandalonePostSeasonDevice() = device;
            GoTo(eGameFlowContext::eTileMainMenuAutoSelectNewStandalonePostSeason, device);
            return true;
        default:
            break;
    }
    // The cases above get this check from StartSeasonRoutine. The path to a match starts no
    // routine, so it has to ask for itself, or a match could be set up from a season that is still
    // being simulated.
    if (SeasonHubComponent::IsSeasonRoutineRunning()) {
        return false;
    }
    const auto season = progress.ActiveSeason();
    if (const auto* regular = dynamic_cast<const Season*>(season.get())) {
        // No game is left once the played count reaches the schedule's size: with 162 entries, 161
        // played lets the press through and 162 refuses it.
        if (regular->GamesPlayed() >= static_cast<int>(regular->UserSchedule().size())) {
            return false;
        }
    } else if (const auto* postseason = dynamic_cast<const Postseason*>(season.get())) {
        if (postseason->IsUserEliminated()) {
            return false;
        }
    }
    // Stands before the resume check, so a club with an injured player in use can neither resume a
    // match nor start one. With the automatic franchise configured, the popup is skipped and the
    // reserves open directly.
    if (hub.MustFixRoster()) {
        if (GlobalData::Instance()->CheckConfigAutoFranchise(false)) {
            GoTo(eGameFlowContext::eManageGlobalRostersFranchiseReservesContext, device);
            return true;
        }
        GenericPopupUIView* popup = App::V().Popup().Instantiate(ePopupTransition::MustFixRoster, [this, device] {
            GoTo(eGameFlowContext::eManageGlobalRostersFranchiseReservesContext, device);
        });
        if (popup != nullptr) {
            popup->GetNode().SetActive(true);
            popup->SetControllerIndex(device);
        }
        return true;
    }
    // Must come before PrepareGame, which writes the next game into the match set-up. With a match
    // to resume, the popup is shown instead and the set-up is left alone.
    if (HubHasMatchToResume()) {
        hub.FeedbackComponent()->RunGenericTransition(ePopupTransition::GameInProgress, device);
        return true;
    }
    hub.PrepareGame(false);
    // The all-star teams are put in order only when the next game is an all-star game, and before
    // the set-up context is requested.
    if (auto* regular = dynamic_cast<Season*>(season.get())) {
        if (const auto next = regular->NextGame(); next && next->IsAllStarGame()) {
            regular->SanitizeAllStarTeams();
        }
    }
    GoTo(IsHubStandAlone() ? eGameFlowContext::eStandAlonePostSeasonGameSetupContext
                           : eGameFlowContext::eFranchiseGameSetupContext,
         device);
    return true;
}

// The base handler runs for every back input, whatever follows. Its answer is returned only when
// the hub does not take the press itself.
bool SeasonHubMenuUIController::HandleBackInput(UIElement* element, Device device, UIInputType type,
                                                UIInputState state) {
    const bool base = MenuUIController::HandleBackInput(element, device, type, state);
    if (!IsReady() || state != UIInputState::DOWN || !framework::DeviceExt::IsPrimary(device)) {
        return base;
    }
    SimulationDataManager::Instance()->RestoreUserRosterSelection();
    // Leaving for the main menu resets the remembered tile to the element whose id follows the
    // menu's own, so the next visit does not start on the last tile used.
    App::M().Menu().SetButtonHit(HubMenuId(), static_cast<eElementID>(static_cast<int>(HubMenuId()) + 1));
    if (_seasonHubScreenView) {
        _seasonHubScreenView->OnBackSelected({}, true);
    }
    GoTo(eGameFlowContext::eTileMainMenuContext, device);
    return true;
}

bool SeasonHubMenuUIController::HandleDirectionalInput(UIElement*, Device, UIInputType, UIInputState) {
    // The kit moves the selection between the tiles by itself, by key, pad and pointer alike.
    return false;
}

// Claims the press from the primary device without doing anything with it.
bool SeasonHubMenuUIController::HandleActionTwoInput(UIElement*, Device device, UIInputType, UIInputState state) {
    return IsReady() && state == UIInputState::DOWN && framework::DeviceExt::IsPrimary(device);
}

// Input is suspended before the context is requested, so no further tile is answered while the
// transition is under way. Without a component the call does nothing.
void SeasonHubMenuUIController::GoTo(eGameFlowContext context, Device device, bool suspend) {
    if (suspend && _seasonHubComponent) {
        _seasonHubComponent->SuspendMenuInput();
    }
    if (_seasonHubComponent) {
        _seasonHubComponent->GoTo(context, device);
    }
}

void SeasonHubMenuUIController::OpenOverHub(eElementID menuView) {
    Hide_HACK_Internal();
    MenuUIViewManager::Instance().Instantiate(menuView, true);
}

// The menu is made transparent and loses focus but its node is not deactivated. Every step here
// has its counterpart in Show_HACK_Internal, so a change to one needs the same change in the
// other.
void SeasonHubMenuUIController::Hide_HACK_Internal() {
    _covered = true;
    if (MenuUIView* menu = MenuView()) {
        if (engine::Animator* animator = menu->GetComponent<engine::Animator>()) {
            animator->Play("close");
        }
        menu->SetFocused(false);
        // The view that opens over the hub has a title and prompts of its own.
        if (auto* panel = menu->GetComponent<engine::Panel>()) {
            panel->SetAlpha(0.0f);
        }
    }
    // A popup that closes over the view on top gives the input back to that view, not to the hub under it.
    if (_seasonHubScreenView) {
        _seasonHubScreenView->ListenToPopups(false);
    }
    App::M().Menu().Data().View.SetValue(nullptr);
    // Registered under this controller, so that Show_HACK_Internal can remove it by the same key.
    // The id of the closed menu is passed along but not used there.
    App::M().Menu().OnMenuClose.Add(this, [this](eElementID id) { Show_HACK_Internal(static_cast<int>(id)); });
    // The current selection is saved for the return. A selected node without an element id falls
    // back to the id after the menu's own, and with no selection at all the earlier record stays.
    if (const engine::Node* selection = UIKitExtensions::GetSelectedObject(App::M().Device().Primary())) {
        const eElementID id = UIElementID::Of(selection);
        App::M().Menu().SetButtonHit(
            HubMenuId(), id == eElementID::Unknown ? static_cast<eElementID>(static_cast<int>(HubMenuId()) + 1) : id);
    }
    if (_seasonHubComponent) {
        _seasonHubComponent->SuspendMenuInput();
    }
}

void SeasonHubMenuUIController::Show_HACK_Internal(int) {
    // Removed first, so that menus closed later, with the hub already on top, do not run this
    // again.
    App::M().Menu().OnMenuClose.RemoveAll(this);
    _covered = false;
    MenuUIView* menu = MenuView();
    if (menu == nullptr) {
        return;
    }
    if (engine::Animator* animator = menu->GetComponent<engine::Animator>()) {
        animator->Play("open");
    }
    menu->SetFocused(true);
    if (auto* panel = menu->GetComponent<engine::Panel>()) {
        panel->SetAlpha(1.0f);
    }
    App::M().Menu().Data().View.SetValue(menu);
    if (_seasonHubScreenView) {
        _seasonHubScreenView->ListenToPopups(true);
        _seasonHubScreenView->RedrawView();
    }
    // Reads back the tile saved on hiding, after the view has been redrawn.
    SelectButton(GetButton(App::M().Menu().GetButtonHit(HubMenuId())), Device::Invalid);
    // Input comes back only at the end of the frame, so the press that closed the covering view is
    // not also answered by the hub.
    engine::StartRoutine(UIKitExtensions::RoutineHost(), ResumeAtEndOfFrame());
}

// Only RetirementsShowing gives the retirees' page; any other state gives the page of the
// rollover. The result is null when the view could not be created.
MenuUIView* SeasonHubMenuUIController::ShowRolloverScreen(SeasonHubComponent::eRollover state) {
    const bool retirees = state == SeasonHubComponent::eRollover::RetirementsShowing;
    MenuUIView* page = MenuUIViewManager::Instance().Instantiate(
        retirees ? eElementID::FranchiseRetireePlayerListMenu : eElementID::FranchiseRolloverPlayerListMenu, true);
    if (page == nullptr) {
        // Without its page the step is taken as seen, so that the winter still goes on.
        if (_seasonHubComponent) {
            // Moves the winter on as closing the page would: from RetirementsShowing (3) to
            // DoRollover (4), or from FreeAgentsShowing (6) to FreeAgentsDismissed (7). Input is
            // resumed because SetupNextSeason suspended it and no page will close to give it back.
            _seasonHubComponent->SeasonRolloverScreenDismissed();
            _seasonHubComponent->ResumeMenuInput();
        }
        return nullptr;
    }
    const bool isExpectedPage = retirees ? dynamic_cast<FranchiseRetireePlayerListVariables*>(page) != nullptr
                                         : dynamic_cast<FranchiseRolloverPlayerListVariables*>(page) != nullptr;
    if (isExpectedPage) {
        Hide_HACK_Internal();
        dynamic_cast<FranchiseRolloverPlayerListVariables*>(page)->OnViewInitialize();
    }
    return page;
}

engine::Routine SeasonHubMenuUIController::ClearSelectedOnFrame() {
    co_await engine::NextFrame();
    _selectedOnFrame = false;
}

engine::Routine SeasonHubMenuUIController::ResumeAtEndOfFrame() {
    co_await engine::EndOfFrame();
    if (_seasonHubComponent) {
        _seasonHubComponent->ResumeMenuInput();
    }
}

}  // namespace game
