/*
 * Receives the calls that the peer makes by name and hands each to the part of the game it
 * concerns. Requests to pause, substitute or show an injury become UI events marked as the
 * opponent's, while menu closings, timers and offense news are raised on the MultiplayerManager's
 * events. The others act directly on the statistics, the setup, the cutscenes or the loading view.
 * A call can arrive when its target does not exist, so several handlers look for it first and drop
 * the call if it is absent.
 */
#include "game/online/menu_remote_calls.h"

#include <any>
#include <vector>

#include "engine/core/registry.h"
#include "engine/scene/scene.h"
#include "game/ball/vozazezi.h"
#include "game/boot/global_data.h"
#include "game/boot/loading/loading_view.h"
#include "game/camera/cutscene/intro_cutscene_camera.h"
#include "game/match/ball_game_model.h"
#include "game/match/scoring/game_statistic.h"
#include "game/match/setup/game_setup.h"
#include "game/online/multiplayer_manager.h"
#include "game/ui/framework/ui_screen_factory.h"
#include "game/ui/framework/ui_screen_view_mgr.h"
#include "game/ui/selection/ui_kit_extensions.h"

namespace game {

namespace {

// Listeners get the arguments by position and must unpack each std::any with the exact type stored
// here. For eOpenPauseMenu that is an int and then a bool; asking for a Device instead of the int
// would fail.
template <class... Arguments>
void RaiseOpponentEvent(UIEventID eventId, Arguments... arguments) {
    UIScreenViewMgr::Instance().DispatchUIEventFromOpponent(eventId, std::vector<std::any>{arguments...});
}

// Puts the device first in the event, ahead of the other arguments.
template <class... Arguments>
void RaiseOpponentEventForDevice(UIEventID eventId, int device, Arguments... arguments) {
    // The number comes from the other device, so an invalid one drops the whole event, without a
    // log entry.
    if (framework::DeviceExt::IsValid(static_cast<Device>(device))) {
        RaiseOpponentEvent(eventId, device, arguments...);
    }
}

}  // namespace

// Registers a method under its own name, so renaming the method also renames the call that the
// peer has to make.
#define REMOTE_CALL(name) type.Method(#name, &MenuRemoteCalls::name)

// Both devices must agree on these names, as a call is found by its registered string.
ENGINE_TYPE(MenuRemoteCalls, engine::Component) {
    REMOTE_CALL(RPC_OnPauseAttempt);
    REMOTE_CALL(RPC_OnForcePause);
    REMOTE_CALL(RPC_OnSubstitutionAttempt);
    REMOTE_CALL(RPC_PauseComponent_OpenPauseMenu);
    REMOTE_CALL(RPC_PauseComponent_OpenPauseLocalMenu);
    REMOTE_CALL(RPC_PauseComponent_OpenPlayerSubstitutionMenu);
    REMOTE_CALL(RPC_PauseComponent_OpenInjuryQuickSubMenu);
    REMOTE_CALL(RPC_PauseComponent_OpenInjuryNotificationMenu);
    REMOTE_CALL(OnOffenseEventUpdate);
    REMOTE_CALL(RPC_PauseMenuComponent_ClosePauseMenu);
    REMOTE_CALL(RPC_PauseMenuComponent_OpenPlayerSubstitution);
    REMOTE_CALL(RPC_IndependantMenu_UpdateRankedOpponentTimer);
    REMOTE_CALL(RPC_IndependantMenu_RankedOpponentTimerOver);
    REMOTE_CALL(RPC_PlayerSubstitution_SetFriendlyOpponentSelection);
    REMOTE_CALL(RPC_PlayerSubstitution_CloseFriendlyOpponentPlayerSubstitutionMenu);
    REMOTE_CALL(RPC_GameStatistic_SetGameOverType);
    REMOTE_CALL(RPC_GameStatistic_SetWinningTeamSide);
    REMOTE_CALL(RPC_SetHostFlyBallIndicatorSetting);
    REMOTE_CALL(RPC_PlayIntroCutscene);
    REMOTE_CALL(RPC_SkipIntroCutscene);
    REMOTE_CALL(RPC_ConfirmSkipIntroCutscene);
    REMOTE_CALL(RPC_SkipCutscene);
    REMOTE_CALL(RPC_PlayHomeRunSequence);
    REMOTE_CALL(RPC_SkipHomeRunSequence);
    REMOTE_CALL(RPC_ConfirmSkipHomeRunSequence);
    REMOTE_CALL(RPC_Loading_SetOpponentGamerTag);
    REMOTE_CALL(RPC_SetSelectedObject);
    // Written out because the registered name differs from the method's. Three menus report the
    // opponent's leaving under separate names, and all end in one handler.
    type.Method("RPC_PauseMenuComponent_OpponentLeft", &MenuRemoteCalls::OnOpponentLeft);
    type.Method("RPC_PlayerSubstitution_OpponentLeft", &MenuRemoteCalls::OnOpponentLeft);
    type.Method("RPC_InjuryNotification_OpponentLeft", &MenuRemoteCalls::OnOpponentLeft);
    type.Method("RPC_InjuryNotification_CloseInjuryNotification", &MenuRemoteCalls::CloseInjuryNotification);
    // The string counts exactly as spelled; changing a letter makes it a different call.
    type.Method("RPC_InGameInjuryNotificaton_AcceptedSuggestion", &MenuRemoteCalls::CloseInjuryNotification);
}

#undef REMOTE_CALL

void MenuRemoteCalls::RPC_OnPauseAttempt(int device) {
    RaiseOpponentEventForDevice(UIEventID::ePauseAttempt, device);
}

void MenuRemoteCalls::RPC_OnForcePause(int device) {
    RaiseOpponentEventForDevice(UIEventID::eForcePause, device);
}

void MenuRemoteCalls::RPC_OnSubstitutionAttempt(int device) {
    RaiseOpponentEventForDevice(UIEventID::eSubstitutionAttempt, device);
}

void MenuRemoteCalls::RPC_PauseComponent_OpenPauseMenu(int device, bool isLocalPause) {
    RaiseOpponentEventForDevice(UIEventID::eOpenPauseMenu, device, isLocalPause);
}

void MenuRemoteCalls::RPC_PauseComponent_OpenPauseLocalMenu(int device, bool isLocalPause) {
    RaiseOpponentEventForDevice(UIEventID::eOpenLocalPauseMenu, device, isLocalPause);
}

void MenuRemoteCalls::RPC_PauseComponent_OpenPlayerSubstitutionMenu(int device, bool isPitcherSubstitution,
                                                                    bool isLocal) {
    RaiseOpponentEventForDevice(UIEventID::eOpenPlayerSubstitution, device, isPitcherSubstitution, isLocal);
}

// Carries no device, so it skips the device check and the event begins with pauseContext. The
// roster type is the fifth argument here but the sixth in the injury notification, where
// suggestedPlayerId comes before it.
void MenuRemoteCalls::RPC_PauseComponent_OpenInjuryQuickSubMenu(int pauseContext, int injuredPlayerId,
                                                                int batterPosition, int runnerBase, int rosterType) {
    RaiseOpponentEvent(UIEventID::eOpenInjuryQuickSub, pauseContext, injuredPlayerId, batterPosition, runnerBase,
                       rosterType);
}

void MenuRemoteCalls::RPC_PauseComponent_OpenInjuryNotificationMenu(int pauseContext, int injuredPlayerId,
                                                                    int batterPosition, int runnerBase,
                                                                    int suggestedPlayerId, int rosterType) {
    RaiseOpponentEvent(UIEventID::eOpenInjuryNotification, pauseContext, injuredPlayerId, batterPosition, runnerBase,
                       suggestedPlayerId, rosterType);
}

// The offense event stays a plain int, and the numbers go on as received.
void MenuRemoteCalls::OnOffenseEventUpdate(int offenseEvent, int runnersOnBase, bool hasBatterSwung) {
    MultiplayerManager::Get().onOffenseEventUpdate.Raise(offenseEvent, runnersOnBase, hasBatterSwung);
}

void MenuRemoteCalls::RPC_PauseMenuComponent_ClosePauseMenu() {
    MultiplayerManager::Get().onOpponentClosePauseMenu.Raise();
}

void MenuRemoteCalls::RPC_PauseMenuComponent_OpenPlayerSubstitution(bool pitcherSelection) {
    MultiplayerManager::Get().onOpponentTransitFromPauseToPlayerSubstitution.Raise(pitcherSelection);
}

// Takes no argument, so listeners cannot tell from the event which menu the opponent left.
void MenuRemoteCalls::OnOpponentLeft() {
    MultiplayerManager::Get().onOpponentQuitGame.Raise();
}

// Reports the time only. Even 0 seconds does not raise onRankedOpponentTimerOver, which has its
// own call.
void MenuRemoteCalls::RPC_IndependantMenu_UpdateRankedOpponentTimer(int seconds) {
    MultiplayerManager::Get().onRankedOpponentTimerUpdate.Raise(seconds);
}

void MenuRemoteCalls::RPC_IndependantMenu_RankedOpponentTimerOver() {
    MultiplayerManager::Get().onRankedOpponentTimerOver.Raise();
}

void MenuRemoteCalls::RPC_PlayerSubstitution_SetFriendlyOpponentSelection(int playerIndex) {
    // TODO(hud): the substitution view's SetFriendlyOpponentSelection(NetworkDevice, playerIndex).
}

void MenuRemoteCalls::RPC_PlayerSubstitution_CloseFriendlyOpponentPlayerSubstitutionMenu(bool goToPauseMenu) {
    // TODO(hud): with goToPauseMenu set SkipPauseEntryBarrier and the view's SkipMultiplayerBarriers; then the
    // substitution view's CloseFriendlyOpponentPlayerSubstitutionMenu(NetworkDevice, goToPauseMenu).
}

void MenuRemoteCalls::CloseInjuryNotification() {
    // TODO(hud): the injury notice's CloseInjuryNotification(NetworkDevice).
}

void MenuRemoteCalls::RPC_GameStatistic_SetGameOverType(eGameOverType gameOverType, eForfeitType forfeitType) {
    // Without statistics of a last game there is nothing to mark, and the call is dropped.
    // NetworkDevice is passed on as the source of the change.
    if (const std::shared_ptr<GameStatistic>& statistics = GlobalData::Instance()->LastGameStatistics()) {
        statistics->SetGameOverType(gameOverType, forfeitType, Device::NetworkDevice);
    }
}

void MenuRemoteCalls::RPC_GameStatistic_SetWinningTeamSide(TeamSide winningTeam) {
    const std::shared_ptr<GameStatistic>& statistics = GlobalData::Instance()->LastGameStatistics();
    // Only Home and Away can win. With another side the winner already recorded stays as it is.
    if (statistics && (winningTeam == TeamSide::Home || winningTeam == TeamSide::Away)) {
        statistics->SetWinningTeamSide(winningTeam, Device::NetworkDevice);
    }
}

void MenuRemoteCalls::RPC_SetHostFlyBallIndicatorSetting(bool flyBallIndicatorOn) {
    // Changes whichever setup is current when the call arrives.
    GameSetup::Current().SetHostFlyBallIndicatorSetting(flyBallIndicatorOn);
}

void MenuRemoteCalls::RPC_PlayIntroCutscene(CutsceneType cutsceneType, int track) {
    // Both are needed: the match supplies the mesh to hide and the callback, the manager plays the
    // cutscene. Checking before the first change means that a dropped call leaves the mesh
    // visible.
    if (!BallGameModel::IsValid() || !TimelineCutsceneManager::IsValid()) {
        return;
    }
    BallGameModel* match = BallGameModel::Instance();
    match->Vozazezi()->Mesh()->SetActive(false);
    // When the cutscene ends, the match hears of it through OnIntroSplineEnded, so the match must
    // still exist by then.
    TimelineCutsceneManager::Instance()->Play(cutsceneType, true,
                                              engine::Bind(match, &BallGameModel::OnIntroSplineEnded), track);
}

void MenuRemoteCalls::RPC_SkipIntroCutscene() {
    // The camera is looked up at each call, as this class keeps no pointer to it; if none is
    // found, there is nothing to skip.
    if (IntroCutsceneCamera* camera = engine::FindComponent<IntroCutsceneCamera>()) {
        camera->SkipIntroCutscene();
    }
}

void MenuRemoteCalls::RPC_ConfirmSkipIntroCutscene() {
    // Only sets a flag for other code to read. The skipping itself is done by
    // RPC_SkipIntroCutscene.
    MultiplayerManager::Get().skipIntroCutscene = true;
}

void MenuRemoteCalls::RPC_SkipCutscene() {
    if (TimelineCutsceneManager::IsValid()) {
        TimelineCutsceneManager::Instance()->SkipCutscene();
    }
}

void MenuRemoteCalls::RPC_PlayHomeRunSequence(CutsceneType cutsceneType, int track, int batterId) {
    // TODO(hud): play the cutscene without stopping at its end, to finish with the home-run view's scoreboard, and hide
    // every runner but the batter.
}

void MenuRemoteCalls::RPC_SkipHomeRunSequence() {
    // TODO(hud): the home-run view skips its cutscene.
}

void MenuRemoteCalls::RPC_Loading_SetOpponentGamerTag(PlayingUser playingUser, std::string name) {
    // A name that arrives while there is no loading view is not kept for later.
    if (LoadingView* view = UIScreenFactory::LoadingViewInstance()) {
        view->SetPlayerGamerTag(playingUser, name);
    }
}

// The object travels as its name, since a pointer from one device means nothing on the other.
void MenuRemoteCalls::RPC_SetSelectedObject(std::string objectName) {
    UIKitExtensions::SetNetworkSelectedObject(objectName);
}

}  // namespace game
