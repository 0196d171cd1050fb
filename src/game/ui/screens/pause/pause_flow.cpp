/*
 * Gives the pause screens one place to reach their context manager, run the ranked countdown on
 * the overlay, end an online session and wait for the peer. It stores nothing itself: the state
 * lives in the global data, the multiplayer manager and the context managers. A screen that
 * listens to the ranked timer must drop its handlers with the same listener when it leaves. The
 * ways out of a match end in LeaveMatchFor, which sets the game phase and asks the main flow for
 * the next context.
 */
#include "game/ui/screens/pause/pause_flow.h"
#include "framework/context/gf_context_system.h"
#include "game/boot/records/main_flow.h"

#include <memory>
#include <utility>

#include "engine/audio/sound_clip.h"
#include "engine/core/lifetime/routine.h"
#include "engine/core/lifetime/trackable.h"
#include "engine/core/time/clocks.h"
#include "framework/context/gf_context.h"
#include "framework/context/gf_context_mgr.h"
#include "game/boot/records/game_flow_ids.h"
#include "game/boot/records/global_data.h"
#include "game/localization/ui_localization.h"
#include "game/match/records/game_mode.h"
#include "game/match/setup/game_setup.h"
#include "game/online/multiplayer_manager.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/overlay/blade_screen_wipe.h"
#include "game/ui/overlay/independant_menu_view.h"
#include "game/ui/popups/popup_flow_context_mgr.h"
#include "game/ui/records/ui_config.h"
#include "game/ui/screens/pause/pause_menu_flow_context_mgr.h"
#include "game/ui/screens/screen_helpers.h"
#include "game/ui/screens/substitutions/player_substitution_data.h"

namespace game {

PauseMenuFlowContextMgr& PauseFlow::Manager() {
    return MainFlow::System().GetContextMgr<PauseMenuFlowContextMgr>();
}

void PauseFlow::EndPopups() {
    PopupFlowContextMgr& popups = MainFlow::System().GetContextMgr<PopupFlowContextMgr>();
    if (popups.CurrentContext() != nullptr) {
        popups.RequestContextEnd();
    }
}

bool PauseFlow::IsRanked() {
    return Setup().GameMode() == eGameMode::Ranked;
}

void PauseFlow::StartRankedTimer(bool isWaiting) {
    if (!IsRanked()) {
        return;
    }
    App::V().IndependentMV()->SetRankedTimerVisibility(true);
    if (isWaiting) {
        App::V().IndependentMV()->StartRankedTimer();
    }
}

void PauseFlow::StopRankedTimer() {
    IndependantMenuView& overlay = *App::V().IndependentMV();
    overlay.SetRankedTimerVisibility(false);
    overlay.SetForfeitMessageVisibility(false);
    overlay.StopRankedTimer();
}

// The handlers capture nothing and fetch the overlay at the moment they run. `listener` is the key
// under which ForgetRankedTimer finds them again, so both calls need the same object.
void PauseFlow::ListenToRankedTimer(const engine::Trackable& listener) {
    MultiplayerManager::Get().onRankedOpponentTimerUpdate.Add(
        &listener, [](int seconds) { App::V().IndependentMV()->SetRankedTimer(seconds, true); });
    MultiplayerManager::Get().onRankedOpponentTimerOver.Add(&listener, [] {
        App::V().IndependentMV()->SetForfeitMessage(UILocalization::kRanked_ForfeitRisk());
        App::V().IndependentMV()->SetForfeitMessageVisibility(true);
    });
}

void PauseFlow::ForgetRankedTimer(const engine::Trackable& listener) {
    MultiplayerManager::Get().onRankedOpponentTimerUpdate.RemoveAll(&listener);
    MultiplayerManager::Get().onRankedOpponentTimerOver.RemoveAll(&listener);
    // ListenToRankedTimer does not add this handler; the pause menu subscribes to it on its own,
    // and it is dropped here along with the other two.
    App::V().IndependentMV()->onShowForfeitPrompt.RemoveAll(&listener);
}

void PauseFlow::StopListeningToRankedTimer(const engine::Trackable& listener) {
    ForgetRankedTimer(listener);
    // A next uid other than 0 means that the flow moves on to another pause screen, where the
    // countdown has to stay visible and running. With 0 the flow is ending, and the overlay is
    // cleared.
    if (!Manager().NextContextUid().Value()) {
        StopRankedTimer();
    }
}

void PauseFlow::GoToMainMenu(Device device) {
    LeaveMatchFor(eGameFlowContext::eTileMainMenuContext, device);
}

void PauseFlow::LeaveMatchFor(eGameFlowContext context, Device device) {
    // The phase changes before the request, so that whatever the transition sets off already finds
    // the loading phase.
    GlobalData::Instance()->GamePhase = eGamePhase::LOADING_SCREEN;
    MainFlow::Get()->RequestContextTransition(context, {}, device);
}

void PauseFlow::WipeToMainMenu() {
    BladeScreenWipe::Instance()->WipeScreenToStateWithDelay(0.0f, BladeScreenWipe::eWipeState::Closed,
                                                            [] { GoToMainMenu(MainUserDevice()); });
}

engine::Routine PauseFlow::Disconnect() {
    using enum GlobalData::eDisconnectionStatus;
    // The peer must have the news that this side has left before the link ends.
    co_await MultiplayerManager::DeliverLastWords();
    // A reference into the global data, so the assignments below write the shared status. It is
    // read after the wait, and so takes in a disconnection recorded in the meantime.
    GlobalData::eDisconnectionStatus& status = GlobalData::Instance()->DisconnectionStatus;
    // Ranked overwrites the status and shows no wipe: the caller chooses where to go next. A
    // friendly match acts on None alone, so a cause recorded earlier is kept and the match is not
    // stopped and wiped a second time.
    if (IsRanked()) {
        status = RequestedByUserInRanked;
        MultiplayerManager::Get().StopRankedMatch();
    } else if (status == None) {
        status = RequestedByUserInFriendly;
        MultiplayerManager::Get().StopFriendlyMatch();
        WipeToMainMenu();
    }
}

engine::Routine PauseFlow::WaitForPeer(std::string_view loadingIconId) {
    // The scope object has a name so that it lives in the routine's frame across the wait; a
    // temporary would be gone before the wait began.
    const LoadingIconScope icon(loadingIconId, IndependantMenuView::LoadingIconStatus::LOADING);
    co_await engine::Seconds(UIConfig::TimeDelayOnMenuCloseOnline);
}

bool PauseFlow::IsShownOnBothPeers() {
    if (!Setup().IsMultiplayer()) {
        return false;
    }
    const framework::GFContext* screen = Manager().CurrentContext();
    const SubstitutionRequest* request = screen != nullptr ? screen->UserDataAs<SubstitutionRequest>() : nullptr;
    // Online, a request marked as alone is the one case that gives false. No current screen, or
    // one that carries other user data, counts as shared.
    return request == nullptr || !request->IsAlone;
}

void PauseFlow::MeetPeer(const engine::Trackable& owner, BarrierId barrier, bool isAlone, std::function<void()> then) {
    // Here `then` runs inside this call, before MeetPeer returns; otherwise it runs later, from
    // the routine. Callers must be ready for both.
    if (isAlone || !Setup().IsMultiplayer() || !MultiplayerManager::IsConnected()) {
        then();
        return;
    }
    engine::StartRoutine(owner, AwaitPeer(barrier, std::move(then)));
}

engine::Routine PauseFlow::AwaitPeer(BarrierId barrier, std::function<void()> then) {
    // As long as a barrier waits before it gives up: a peer who never comes holds this side no longer. A lost link
    // lets the barrier go at once.
    constexpr float kMostWaitSeconds = 120.0f;
    // Shared by the barrier's callback and the wait, because the routine may give up or be stopped
    // before the barrier answers. A late callback then still writes to live memory.
    const auto met = std::make_shared<bool>(false);
    MultiplayerManager::NewBarrier(barrier, [met] { *met = true; });
    // Counted in real time, so a stopped match clock does not stretch it. Begun at 300 seconds,
    // the wait ends at 420 at the latest; a peer who arrives at 350 ends it there. Either way
    // `then` runs once.
    const float until = engine::Time::Real() + kMostWaitSeconds;
    co_await engine::Until([met, until] { return *met || engine::Time::Real() >= until; });
    then();
}

}  // namespace game
