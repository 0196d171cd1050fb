/*
 * Carries out the choices of the pause menu and mirrors those that the peer sends. Enter
 * subscribes to the peer's messages and Leave drops them, so they are acted on only in between.
 * Closing runs through ClosePauseMenu, which ends the flow at once offline and after a shared
 * delay online. Both ways of quitting use BeginQuitting and save the progress, then part: offline
 * they wipe to the main menu, online they first tell the peer and disconnect.
 */
#include "game/ui/screens/pause/pause_menu_context.h"

#include "engine/core/global.h"
#include "engine/core/lifetime/routine.h"
#include "framework/async/gf_async_task.h"
#include "framework/context/gf_context_mgr.h"
#include "game/boot/records/loading_flow_notes.h"
#include "game/boot/records/main_flow.h"
#include "game/data/simulation_data_manager.h"
#include "game/input/input_utils.h"
#include "game/match/ball_game_model.h"
#include "game/match/setup/game_setup.h"
#include "game/match/simulation/simulation_manager.h"
#include "game/match/types/match_enums.h"
#include "game/online/multiplayer_manager.h"
#include "game/platform/achievements/achievement_stats_tracker.h"
#include "game/save/autosave_game_type.h"
#include "game/save/game_progress.h"
#include "game/save/user.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/controllers/screen_contexts.h"
#include "game/ui/framework/controllers/ui_session.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/framework/views/ui_screen_id.h"
#include "game/ui/models/device_model.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/overlay/independant_menu_view.h"
#include "game/ui/overlay/loading_icon_operation_ids.h"
#include "game/ui/screens/hud/hud_view.h"
#include "game/ui/screens/hud/opponent_model.h"
#include "game/ui/screens/pause/pause_component.h"
#include "game/ui/screens/pause/pause_flow.h"
#include "game/ui/screens/pause/pause_menu_flow_context_mgr.h"
#include "game/ui/screens/pause/pause_menu_view.h"
#include "game/ui/screens/screen_helpers.h"
#include "game/ui/screens/substitutions/player_substitution_data.h"
#include "game/ui/screens/tutorials/onboarding_manager.h"

namespace game {

namespace {

// Kept as a global rather than in the component, so that the static IsListeningToPeer can answer
// without an instance at hand.
struct PauseMenuPresence {
    bool isListeningToPeer = false;
};

/// A franchise or postseason plays with its own clubs; the menus it quits to go back to the user's, as the hub's Back
/// takes them, so that an exhibition after it fields the shipped or downloaded clubs.
void LeaveSeasonClubLists() {
    if (Setup().IsSeasonMode()) {
        SimulationDataManager::Instance()->RestoreUserRosterSelection();
    }
}

}  // namespace

PauseMenuContext::PauseMenuContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName,
                                   UIScreenID uiScreenId)
    : ScreenContext(asyncTaskMgr, uiLayerName, uiScreenId) {
    AddScreenComponent<PauseMenuComponent>();
}

bool PauseMenuComponent::IsListeningToPeer() {
    return engine::Global<PauseMenuPresence>().isListeningToPeer;
}

framework::GFAsyncTaskPtr PauseMenuComponent::Enter(std::uint32_t actionTaskUid) {
    // The routine is started on the match and can outlast a visit to this screen; a leftover one
    // would ask for the end of the menu just entered.
    _closingRoutine.Stop();
    _subscriptions.Add(MainFlow::OnForceContextEnd(), this, &PauseMenuComponent::OnForceContextEnd);
    _subscriptions.Add(MultiplayerManager::Get().onOpponentClosePauseMenu, this,
                       &PauseMenuComponent::HandleOpponentClosePauseMenu);
    _subscriptions.Add(MultiplayerManager::Get().onOpponentTransitFromPauseToPlayerSubstitution, this,
                       &PauseMenuComponent::HandleOpponentTransitFromPauseToPlayerSubstitution);
    PauseFlow::ListenToRankedTimer(*this);
    PauseMenuView* view = UIScreenFactory::PauseMenuViewInstance();
    _subscriptions.Add(App::V().IndependentMV()->onShowForfeitPrompt, this, &PauseMenuComponent::ShowForfeitPrompt);
    auto* menu = view->UIObject()->GetComponent<PauseMenuUIView>();
    menu->Controller()->Init(menu, this, view);
    // A previous uid of 0 means that the flow has just begun with this menu. On the way back from
    // the settings, for instance, the countdown is already running and must not start afresh. The
    // side that did not pause is the waiting one.
    if (ContextMgr().PreviousContextUid().Value() == 0) {
        PauseFlow::StartRankedTimer(!PauseMenuView::IsPauser());
    }
    engine::Global<PauseMenuPresence>().isListeningToPeer = true;
    // A resume that the peer sent before this menu was ready to hear it is handled now, as if it
    // had just arrived. Otherwise this side would sit in a pause that the peer has already left.
    if (PauseComponent::TakeEarlyPeerResume()) {
        HandleOpponentClosePauseMenu();
    }
    return DoneTask();
}

framework::GFAsyncTaskPtr PauseMenuComponent::Leave(std::uint32_t actionTaskUid) {
    engine::Global<PauseMenuPresence>().isListeningToPeer = false;
    _closingRoutine.Stop();
    _subscriptions.Clear();
    PauseFlow::StopListeningToRankedTimer(*this);
    // The view's Show uses this flag up; clearing it here as well keeps an unused one from letting
    // a later menu skip its barrier.
    PauseComponent::SkipPauseEntryBarrier() = false;
    Match().SetIsPauseButtonPressAllowed(!Match().IsGameOver());
    return DoneTask();
}

void PauseMenuComponent::ClosePauseMenu(bool skipOnlineDelay) {
    // Both users may resume at nearly the same moment. The first call starts the delayed close,
    // and a later one, even one that would skip the delay, leaves it to finish.
    if (_closingRoutine.IsRunning()) {
        return;
    }
    if (skipOnlineDelay || !Setup().IsMultiplayer()) {
        ContextMgr().RequestContextEnd();
    } else {
        _closingRoutine = Match().StartRoutine(CloseWithPeer());
    }
}

engine::Routine PauseMenuComponent::CloseWithPeer() {
    co_await PauseFlow::WaitForPeer(LoadingIconOperationIDs::PAUSE_MENU_COMPONENT_LOADING_ICON_TASK_ID);
    ContextMgr().RequestContextEnd();
    // A popup about a lost controller must not vanish with the menu: the match would run on
    // without its player. The pause is therefore called up again for the primary device, while
    // another popup is simply closed.
    if (App::M().Popup().IsControllerDisconnectPopupOpen()) {
        PauseComponent::CallForceTRCPause(App::M().Device().Primary(), true);
    } else {
        App::C().ClosePopup();
    }
}

void PauseMenuComponent::Resume() {
    // Sent before the delay starts, so that both sides wait over roughly the same stretch. Sent
    // afterwards, it would keep the peer in the menu for a whole delay longer.
    MultiplayerManager::SendRPC("RPC_PauseMenuComponent_ClosePauseMenu");
    ClosePauseMenu(false);
}

void PauseMenuComponent::HandleOpponentClosePauseMenu() {
    App::M().Opponent().SetPaused(false);
    PauseFlow::EndPopups();
    // Not Resume, which would send the message straight back to the peer it came from.
    ClosePauseMenu(false);
}

void PauseMenuComponent::ShowForfeitPrompt() {
    if (PauseMenuView* view = UIScreenFactory::PauseMenuViewInstance()) {
        view->SetForfeitPromptEnable(true);
    }
}

void PauseMenuComponent::OnForceContextEnd() {
    PauseFlow::EndPopups();
    ClosePauseMenu(true);
}

void PauseMenuComponent::HandleSubstitutionClick(Device device) {
    // The side in the field is led to the pitcher list, the side at bat to the batter list. The
    // peer receives the same flag and opens the same list, but with the network device as the one
    // that substitutes.
    const bool isFielding = device == Setup().GetDefenseDevice();
    ContextMgr().RequestContextTransition(
        isFielding ? ePauseFlowContext::ePitcherSelectContext : ePauseFlowContext::eBatterSelectContext, {},
        SubstitutionRequest{.device = device}, false);
    // Online, the opponent watches the list from his own pause menu, and both meet at its steps.
    if (Setup().IsMultiplayer()) {
        MultiplayerManager::SendRPC("RPC_PauseMenuComponent_OpenPlayerSubstitution", isFielding);
    }
}

void PauseMenuComponent::HandleOpponentTransitFromPauseToPlayerSubstitution(bool pitcherSelection) {
    PauseFlow::EndPopups();
    ContextMgr().RequestContextTransition(
        pitcherSelection ? ePauseFlowContext::ePitcherSelectContext : ePauseFlowContext::eBatterSelectContext, {},
        SubstitutionRequest{.device = Device::NetworkDevice});
}

void PauseMenuComponent::BeginQuitting() {
    // Online this only starts the delayed close, so the rest of the quitting is done while the
    // menu is still up.
    ClosePauseMenu(false);
    if (OnboardingManager::IsValid()) {
        OnboardingManager::Instance()->ExitOnboarding(false, true);
    }
    Utils::HasEnteredMainMenuLoadingFlow() = true;
    Match().SetGameOverType(eGameOverType::QuitGame);
    AchievementStatsTracker::ResetGameplayAchievements();
}

bool PauseMenuComponent::QuitOnlineMatch(Device device) {
    // Set even if the message then fails. For the network device the test below stops at its first
    // half, and no message is sent.
    MultiplayerManager::Shared().IsQuitting = true;
    if (device == Device::NetworkDevice || !MultiplayerManager::SendRPC("RPC_PauseMenuComponent_OpponentLeft")) {
        return false;
    }
    // The menu is already closing by now, and the disconnect has to go on after it has gone.
    StartLastingRoutine(PauseFlow::Disconnect());
    return true;
}

void PauseMenuComponent::SaveAndQuitGame(Device device) {
    // The snapshot is taken first, while the runners are still on their bases. A tutorial's match is not kept.
    if (Setup().IsAutosaveMode()) {
        UISession::MainUser()->GameProgress()->UpdateAutosaveTime(Setup().GameMode());
    }
    Match().UpdateAutosave();
    Match().CacheGameInProgress();
    // This sets the game-over type, so it waits until the match has been cached; before that, the
    // snapshot would be taken of a match already marked as quit.
    BeginQuitting();
    SaveMatchProgress();
    if (!Setup().IsMultiplayer()) {
        Match().OnQuitFromMenu();
        LeaveSeasonClubLists();
        PauseFlow::WipeToMainMenu();
    } else if (QuitOnlineMatch(device) && PauseFlow::IsRanked()) {
        // Disconnect wipes to the main menu in a friendly match only, so a ranked one is taken
        // there from here. When the peer could not be told, neither happens.
        PauseFlow::GoToMainMenu(device);
    }
}

void PauseMenuComponent::QuitGame(Device device) {
    BeginQuitting();
    SimulationManager::Instance()->SetPause(true);
    // A tutorial's match was never the saved one, which stays as it is.
    const std::shared_ptr<AutosaveGameType> record =
        Setup().IsAutosaveMode() ? UISession::MainUser()->GameProgress()->ActiveAutosaveGame() : nullptr;
    // Null where the mode keeps no autosave or none is active. Unlike SaveAndQuitGame, this path
    // discards the match in progress, and it does so before the progress is saved, so that the
    // save no longer offers it.
    if (record) {
        record->DisableAutosave();
        record->ResetGameInProgress();
    }
    SaveMatchProgress();
    if (!Setup().IsMultiplayer()) {
        Match().OnQuitFromMenu();
        LeaveSeasonClubLists();
        PauseFlow::WipeToMainMenu();
    } else if (QuitOnlineMatch(device) && PauseFlow::IsRanked()) {
        Match().ForceForfeit(eForfeitType::Disconnected, true);
    }
}

void PauseMenuComponent::ClaimForfeit() {
    // Runs on the waiting side. Resuming comes first, so that the peer's menu closes too and the
    // forfeit plays out in the match and not behind a pause screen.
    Resume();
    Match().SetGameOverType(eGameOverType::ForfeitEnding);
    UIScreenFactory::HUDMenuViewInstance()->SetScoreBoardVisibility(true);
    Match().ForceForfeit(eForfeitType::ExceedPauseTimerLimit, false);
}

}  // namespace game
