/*
 * Carries the player from the box score to the next screen. A continue from the view starts the
 * injury notices; after them the view closes its wipe and reports back, and only then does the
 * component save, simulate in season modes and request the next context. The demo's timed exit and
 * the season exit share `_exitRoutine`, so the one is stopped before the other starts. An accepted
 * invite skips the notices and, in season modes, changes the destination. The box score of a
 * running match has its own small component, which only leads back.
 */
#include "game/ui/screens/post_game/post_game_stats_context.h"

#include "engine/core/lifetime/routine.h"
#include "framework/async/gf_async_task.h"
#include "framework/context/gf_context_mgr.h"
#include "game/boot/records/global_data.h"
#include "game/data/i_season.h"
#include "game/match/records/game_mode.h"
#include "game/match/scoring/records/game_in_progress.h"
#include "game/match/setup/game_setup.h"
#include "game/online/multiplayer_manager.h"
#include "game/save/autosave_game_type.h"
#include "game/save/game_progress.h"
#include "game/save/user.h"
#include "game/season/franchise/franchise.h"
#include "game/season/postseason/postseason.h"
#include "game/season/season.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/controllers/game_flow_context_entry.h"
#include "game/ui/framework/controllers/screen_contexts.h"
#include "game/ui/framework/controllers/ui_session.h"
#include "game/ui/framework/elements/ui_event_id.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/framework/views/ui_screen_id.h"
#include "game/ui/framework/views/ui_view_mgr.h"
#include "game/ui/models/menu_model.h"
#include "game/ui/overlay/blade_screen_wipe.h"
#include "game/ui/overlay/independant_menu_view.h"
#include "game/ui/overlay/loading_icon_operation_ids.h"
#include "game/ui/popups/popup_data.h"
#include "game/ui/popups/popup_feedback_component.h"
#include "game/ui/popups/popup_ui_view.h"
#include "game/ui/popups/popup_ui_view_factory.h"
#include "game/ui/records/popup_transition.h"
#include "game/ui/screens/online/multiplayer_listener_components.h"
#include "game/ui/screens/pause/pause_flow.h"
#include "game/ui/screens/post_game/post_game_stats_view.h"
#include "game/ui/screens/screen_helpers.h"
#include "game/ui/screens/season_hub/notices/injury_notices.h"

namespace game {

namespace {

const auto kPostGameStatsEntry =
    GameFlowContextEntry::Of<PostGameStatsContext>(eGameFlowContext::ePostGameStatsContext, UIScreenID::ePostGameStats);

// Overwrites the match held by the active autosave with a default `GameInProgress`, so the
// finished match does not stay in it. Without an active autosave nothing happens.
void ConsumeAutosave() {
    if (const std::shared_ptr<AutosaveGameType> record = UISession::MainUser()->GameProgress()->ActiveAutosaveGame()) {
        record->ResetGameInProgress();
        record->SaveGameProgress(GameInProgress(), {}, false);
    }
}

}  // namespace

PostGameStatsContext::PostGameStatsContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName,
                                           UIScreenID uiScreenId)
    : MatchScreenContext(asyncTaskMgr, uiLayerName, uiScreenId) {
    AddScreenComponent<PostGameStatsComponent>();
}

CurrentGameStatsContext::CurrentGameStatsContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName,
                                                 UIScreenID uiScreenId)
    : ScreenContext(asyncTaskMgr, uiLayerName, uiScreenId) {
    AddScreenComponent<CurrentGameStatsComponent>();
}

Device PostGameStatsComponent::GetDevice() {
    const PostGameStatsView* view = UIScreenFactory::PostGameStatsViewInstance();
    return view != nullptr ? view->PrimaryDevice() : MainUserDevice();
}

framework::GFAsyncTaskPtr PostGameStatsComponent::Enter(std::uint32_t actionTaskUid) {
    PostGameStatsView* view = UIScreenFactory::PostGameStatsViewInstance();
    // Cleared on each entry, or an invite accepted on an earlier visit would redirect this exit as
    // well.
    _inviteAccepted = false;
    view->OnUIScreenViewEvent.Add(this, &PostGameStatsComponent::OnUICallback);
    PopupFeedbackOf(*this).onTransitionCompleted.Add(
        view, [view](ePopupTransition popup, const PopupButtonData*, Device) {
            // The `|=` can only raise the flag: closing any other popup leaves `CanContinue` as it
            // was and never takes back a permission already given.
            view->CanContinue |= popup == ePopupTransition::FriendlyDualDisconnectionNewsPaper;
        });
    MultiplayerManager::Shared().onNewInviteAccepted.Add(view, [this, view] {
        // The flag is read at the end of `SaveAndSimToNextGame`. Calling the view directly
        // bypasses the injury notices, but the wipe still closes and its event still leads to the
        // saving steps.
        _inviteAccepted = true;
        view->LeavePostGameStats();
    });
    if (!BladeScreenWipe::AreBladesOpen()) {
        BladeScreenWipe::Instance()->WipeScreenToStateWithDelay(0.0f, BladeScreenWipe::eWipeState::Outro);
    }
    if (Setup().GameMode() == eGameMode::Demo) {
        // The handle is kept so that `Leave` or `LeavePostGameStats` can stop the countdown before
        // it requests the start menu.
        _exitRoutine = StartLastingRoutine(EndDemo());
    }
    return MultiplayerGlobalDataListenerComponent::Enter(actionTaskUid);
}

framework::GFAsyncTaskPtr PostGameStatsComponent::Leave(std::uint32_t actionTaskUid) {
    _exitRoutine.Stop();
    return MultiplayerGlobalDataListenerComponent::Leave(actionTaskUid);
}

void PostGameStatsComponent::GenericConnectedToServer() {
    MultiplayerGlobalDataListenerComponent::GenericConnectedToServer();
    PauseFlow::EndPopups();
}

engine::Routine PostGameStatsComponent::EndDemo() {
    co_await engine::RealSeconds(kDelayBeforeExit);
    ContextMgr().RequestContextTransition(eGameFlowContext::eStartMenuContext);
}

void PostGameStatsComponent::OnUICallback(UIEventID eventId, const std::any& obj) {
    if (eventId == UIEventID::eNavContinue) {
        // A repeated continue is dropped while the notices run; a second routine would reset the
        // display index and put its own popups over the first ones.
        if (!_noticesRoutine.IsRunning()) {
            _noticesRoutine = engine::StartRoutine(*this, ShowInjuriesThenLeave());
        }
    } else if (eventId == UIEventID::eGameSavedOnExitPostGame) {
        // The view sends this event from the wipe's completion callback, so saving and simulating
        // begin behind closed blades.
        LeavePostGameStats();
    }
}

engine::Routine PostGameStatsComponent::ShowInjuriesThenLeave() {
    int unshown = 0;
    if (Setup().IsSeasonMode()) {
        if (const auto season = UISession::MainUser()->GameProgress()->ActiveSeason()) {
            for (const auto& [id, shown] : season->GetNewlyInjuredList()) {
                // Only players not yet shown count: three entries with one already shown give 2.
                unshown += shown ? 0 : 1;
            }
        }
    }
    // A count of 0 is passed too, outside season modes or without new injuries, so that nothing
    // from an earlier display is left over.
    NewlyInjuredPopupUIView::ResetDisplayIndex(unshown, GetDevice());
    // The notices stand alone over the park: the box score stays hidden from the first of them on.
    if (PostGameStatsView* view = UIScreenFactory::PostGameStatsViewInstance(); view != nullptr && unshown > 0) {
        view->SetVisible(false);
    }
    // One notice per player; each notice marks its player as shown.
    while (!NewlyInjuredPopupUIView::IsDisplayCompleted()) {
        PopupUIView* popup = App::V().Popup().Instantiate(UIElementID::Popup::eID::NewlyInjured);
        if (popup == nullptr) {
            // A popup that cannot be created ends the notices but not the exit: control still
            // reaches `LeavePostGameStats` below.
            break;
        }
        popup->GetNode().SetActive(true);
        popup->Init();
        popup->SetControllerIndex(GetDevice());
        // The reference tests false once the popup is destroyed, which is how the wait notices
        // that the player has closed it. A raw pointer could not tell.
        const engine::Ref<PopupUIView> shown = popup;
        co_await engine::While([shown] { return static_cast<bool>(shown); });
    }
    if (PostGameStatsView* view = UIScreenFactory::PostGameStatsViewInstance()) {
        view->LeavePostGameStats();
    }
}

void PostGameStatsComponent::LeavePostGameStats() {
    // A return to the title is already under way, and a second transition request from here would
    // compete with it.
    if (App::M().Menu().ReturningToStart()) {
        return;
    }
    _exitRoutine.Stop();
    if (Setup().IsSeasonMode()) {
        // The routine saves and picks the destination itself, hence the return before the main
        // menu request below.
        _exitRoutine = StartLastingRoutine(SaveAndSimToNextGame());
        return;
    }
    // A demo touches neither the autosave nor the saved progress.
    if (Setup().GameMode() != eGameMode::Demo) {
        ConsumeAutosave();
        SaveMatchProgress();
    }
    ContextMgr().RequestContextTransition(eGameFlowContext::eTileMainMenuContext, {}, GetDevice());
}

engine::Routine PostGameStatsComponent::SaveAndSimToNextGame() {
    // The scope object lives in the coroutine's frame, so it spans every wait below and ends with
    // the routine.
    const LoadingIconScope icon(LoadingIconOperationIDs::POST_GAME_STATS_COMPONENT_LOADING_ICON_TASK_ID,
                                IndependantMenuView::LoadingIconStatus::NONE);
    // Holding the pointer keeps the progress alive across the waits, during which the main user
    // may disappear, as the condition below allows for.
    const std::shared_ptr<GameProgress> progress = UISession::MainUser()->GameProgress();
    ConsumeAutosave();
    SaveMatchProgress();
    // The simulation changes season data, so it waits until the user's data is no longer being
    // written. A missing user also ends the wait.
    co_await engine::While(
        [] { return UISession::MainUser() != nullptr && UISession::MainUser()->IsSavingUserData(); });

    eGameFlowContext next = eGameFlowContext::eStandAlonePostSeasonBracketsContext;
    if (Setup().GameMode() == eGameMode::Franchise) {
        const auto season = progress->Franchise()->CurrentSeason();
        co_await season->SimToNextGame(-1);
        // Asked only after the simulation, which may itself have played the last game: a completed
        // season leads to the brackets, any other back to the hub.
        next = season->Completed() ? eGameFlowContext::ePostSeasonBracketsContext : eGameFlowContext::eSeasonHubContext;
    } else {
        co_await progress->StandalonePostseason()->SimToNextGame();
    }
    // The first save came before the simulation, so the simulated results need this second one.
    SaveMatchProgress();
    // Reading the flag this late also honours an invite accepted while the routine was saving or
    // simulating.
    ContextMgr().RequestContextTransition(_inviteAccepted ? eGameFlowContext::eTileMainMenuContext : next, {},
                                          GetDevice());
}

framework::GFAsyncTaskPtr CurrentGameStatsComponent::Enter(std::uint32_t actionTaskUid) {
    GlobalData::Instance()->GamePhase = eGamePhase::IN_MENUS;
    UIScreenFactory::Get(UIScreenID::eCurrentGameStats)
        ->OnUIScreenViewEvent.Add(this, &CurrentGameStatsComponent::OnUICallback);
    return DoneTask();
}

void CurrentGameStatsComponent::OnUICallback(UIEventID eventId, const std::any& obj) {
    if (eventId == UIEventID::eNavBack) {
        // The event's payload is handed on unchanged with the back request.
        ContextMgr().RequestContextBackTransition({}, {}, obj);
    }
}

}  // namespace game
