/*
 * Turns calls that arrive from the peer into actions on this device. Some handlers raise events on
 * the multiplayer manager for its subscribers, some write a result or a setting into the match's
 * records, and others drive the cutscenes, the loading screen or the menu selection. The component
 * has no fields of its own: a handler finds its target at the moment of the call, through a
 * singleton, a factory or a search of the scene.
 */
#include "game/ui/screens/online/menu_remote_calls.h"

#include "engine/core/data/registry.h"
#include "engine/scene/scene.h"
#include "game/ball/vozazezi.h"
#include "game/boot/records/global_data.h"
#include "game/camera/cutscene/intro_cutscene_camera.h"
#include "game/match/ball_game_model.h"
#include "game/match/scoring/game_statistic.h"
#include "game/match/setup/game_setup.h"
#include "game/online/multiplayer_manager.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/screens/loading/loading_view.h"
#include "game/ui/selection/ui_kit_extensions.h"

namespace game {

// Builds the registered string from the method's own identifier, so the two cannot drift apart:
// REMOTE_CALL(RPC_SkipCutscene) registers "RPC_SkipCutscene". Renaming a method therefore also
// changes the name it is called by.
#define REMOTE_CALL(name) type.Method(#name, &MenuRemoteCalls::name)

ENGINE_TYPE(MenuRemoteCalls, engine::Component) {
    REMOTE_CALL(OnOffenseEventUpdate);
    REMOTE_CALL(RPC_InjuryNotification_OpponentLeft);
    REMOTE_CALL(RPC_IndependantMenu_UpdateRankedOpponentTimer);
    REMOTE_CALL(RPC_IndependantMenu_RankedOpponentTimerOver);
    REMOTE_CALL(RPC_GameStatistic_SetGameOverType);
    REMOTE_CALL(RPC_GameStatistic_SetWinningTeamSide);
    REMOTE_CALL(RPC_SetHostFlyBallIndicatorSetting);
    REMOTE_CALL(RPC_PlayIntroCutscene);
    REMOTE_CALL(RPC_SkipIntroCutscene);
    REMOTE_CALL(RPC_ConfirmSkipIntroCutscene);
    REMOTE_CALL(RPC_SkipCutscene);
    REMOTE_CALL(RPC_ConfirmSkipHomeRunSequence);
    REMOTE_CALL(RPC_Loading_SetOpponentGamerTag);
    REMOTE_CALL(RPC_SetSelectedObject);
}

#undef REMOTE_CALL

void MenuRemoteCalls::OnOffenseEventUpdate(int offenseEvent, int runnersOnBase, bool hasBatterSwung) {
    MultiplayerManager::Get().onOffenseEventUpdate.Raise(offenseEvent, runnersOnBase, hasBatterSwung);
}

void MenuRemoteCalls::RPC_InjuryNotification_OpponentLeft() {
    MultiplayerManager::Get().onOpponentQuitGame.Raise();
}

void MenuRemoteCalls::RPC_IndependantMenu_UpdateRankedOpponentTimer(int seconds) {
    MultiplayerManager::Get().onRankedOpponentTimerUpdate.Raise(seconds);
}

void MenuRemoteCalls::RPC_IndependantMenu_RankedOpponentTimerOver() {
    MultiplayerManager::Get().onRankedOpponentTimerOver.Raise();
}

void MenuRemoteCalls::RPC_GameStatistic_SetGameOverType(eGameOverType gameOverType, eForfeitType forfeitType) {
    // There may be no statistics yet, and then the result is dropped. Device::NetworkDevice is
    // passed as the source because the result comes from the peer.
    if (const std::shared_ptr<GameStatistic>& statistics = GlobalData::Instance()->LastGameStatistics()) {
        statistics->SetGameOverType(gameOverType, forfeitType, Device::NetworkDevice);
    }
}

void MenuRemoteCalls::RPC_GameStatistic_SetWinningTeamSide(TeamSide winningTeam) {
    const std::shared_ptr<GameStatistic>& statistics = GlobalData::Instance()->LastGameStatistics();
    // Only the two real sides are let through; another TeamSide value sent by the peer leaves the
    // statistics untouched.
    if (statistics && (winningTeam == TeamSide::Home || winningTeam == TeamSide::Away)) {
        statistics->SetWinningTeamSide(winningTeam, Device::NetworkDevice);
    }
}

void MenuRemoteCalls::RPC_SetHostFlyBallIndicatorSetting(bool flyBallIndicatorOn) {
    GameSetup::Current().SetHostFlyBallIndicatorSetting(flyBallIndicatorOn);
}

void MenuRemoteCalls::RPC_PlayIntroCutscene(CutsceneType cutsceneType, int track) {
    // Both singletons are tested before either instance is used, since the call can arrive when no
    // match is running here.
    if (!BallGameModel::IsValid() || !TimelineCutsceneManager::IsValid()) {
        return;
    }
    BallGameModel* match = BallGameModel::Instance();
    // The call can come before this device's ball has been made; the intro goes on without it.
    if (match->Vozazezi()) {
        match->Vozazezi()->Mesh()->SetActive(false);
    }
    // The match's OnIntroSplineEnded is handed over as the callback, which is why a valid match is
    // needed even when there is no ball to hide.
    TimelineCutsceneManager::Instance()->Play(cutsceneType, true,
                                              engine::Bind(match, &BallGameModel::OnIntroSplineEnded), track);
}

void MenuRemoteCalls::RPC_SkipIntroCutscene() {
    // The camera is searched for on each call, so a skip that arrives when no intro camera exists
    // has no effect.
    if (IntroCutsceneCamera* camera = engine::FindComponent<IntroCutsceneCamera>()) {
        camera->SkipIntroCutscene();
    }
}

void MenuRemoteCalls::RPC_ConfirmSkipIntroCutscene() {
    // Only sets a flag on the manager for other code to read, whereas RPC_SkipIntroCutscene acts
    // on the camera at once.
    MultiplayerManager::Get().skipIntroCutscene = true;
}

void MenuRemoteCalls::RPC_SkipCutscene() {
    if (TimelineCutsceneManager::IsValid()) {
        TimelineCutsceneManager::Instance()->SkipCutscene();
    }
}

void MenuRemoteCalls::RPC_Loading_SetOpponentGamerTag(PlayingUser playingUser, std::string name) {
    // If the loading screen is not up, the name is dropped and not kept for a later one.
    if (LoadingView* view = UIScreenFactory::LoadingViewInstance()) {
        view->SetPlayerGamerTag(playingUser, name);
    }
}

void MenuRemoteCalls::RPC_SetSelectedObject(std::string objectName) {
    // The selection travels as an object's name, because a pointer from the peer would mean
    // nothing on this device.
    UIKitExtensions::SetNetworkSelectedObject(objectName);
}

}  // namespace game
