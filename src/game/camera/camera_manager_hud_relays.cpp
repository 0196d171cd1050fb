#include "engine/core/registry.h"
#include "game/camera/camera_manager.h"

namespace game {

void CameraManager::DescribeHudRelays(engine::TypeBuilder<CameraManager>& type) {
    type.Method("RPC_HUDView_UpdateRunnerTrackers", &CameraManager::RPC_HUDView_UpdateRunnerTrackers);
    type.Method("RPC_HUDView_SetScorePanelState", &CameraManager::RPC_HUDView_SetScorePanelState);
    type.Method("RPC_HUDView_ToggleFocusedHudElements", &CameraManager::RPC_HUDView_ToggleFocusedHudElements);
    type.Method("RPC_HUDView_SetBatterBallScore", &CameraManager::RPC_HUDView_SetBatterBallScore);
    type.Method("RPC_HUDView_SetBatterStrikeScore", &CameraManager::RPC_HUDView_SetBatterStrikeScore);
    type.Method("RPC_HUDView_SetTeamRunScore", &CameraManager::RPC_HUDView_SetTeamRunScore);
    type.Method("RPC_HUDView_SetUpdaterTeamRunScore", &CameraManager::RPC_HUDView_SetUpdaterTeamRunScore);
    type.Method("RPC_HUDView_SetUpdaterAllTeamRunScore", &CameraManager::RPC_HUDView_SetUpdaterAllTeamRunScore);
    type.Method("RPC_HUDView_SetScorePanelVisibility", &CameraManager::RPC_HUDView_SetScorePanelVisibility);
    type.Method("RPC_HUDView_SetInningCount", &CameraManager::RPC_HUDView_SetInningCount);
    type.Method("RPC_HUDView_SetPitchSpeed", &CameraManager::RPC_HUDView_SetPitchSpeed);
    type.Method("RPC_HUDView_SetOutCount", &CameraManager::RPC_HUDView_SetOutCount);
    type.Method("RPC_HUDView_SetScoreUpdaterVisibility", &CameraManager::RPC_HUDView_SetScoreUpdaterVisibility);
    type.Method("RPC_HUDView_SetGameEventMessage", &CameraManager::RPC_HUDView_SetGameEventMessage);
    type.Method("RPC_HUDView_SetOnlineGameEventMessage", &CameraManager::RPC_HUDView_SetOnlineGameEventMessage);
    type.Method("RPC_HUDView_SetOnlineGameEventVisibility", &CameraManager::RPC_HUDView_SetOnlineGameEventVisibility);
    type.Method("RPC_HUDView_ResetFocusedFielder", &CameraManager::RPC_HUDView_ResetFocusedFielder);
}

// Each relay is dropped while there is no HUD view. Its numbers come from the peer.

void CameraManager::RPC_HUDView_UpdateRunnerTrackers(int palyerDataId) {
    // TODO(hud): call the HUD view's UpdateRunnerTrackers for the first runner whose player has this id.
}

void CameraManager::RPC_HUDView_SetScorePanelState(int state) {
    // TODO(hud): call the HUD view's SetScorePanelState.
}

void CameraManager::RPC_HUDView_ToggleFocusedHudElements(bool leftVisible, bool rightVisible) {
    // TODO(hud): call the HUD view's ToggleFocusedHudElements.
}

void CameraManager::RPC_HUDView_SetBatterBallScore(int ballScore) {
    // TODO(hud): call the HUD view's SetBatterBallScore.
}

void CameraManager::RPC_HUDView_SetBatterStrikeScore(int strikeScore) {
    // TODO(hud): call the HUD view's SetBatterStrikeScore.
}

void CameraManager::RPC_HUDView_SetTeamRunScore(int teamScore, bool isHomeTeam) {
    // TODO(hud): call the HUD view's SetTeamRunScore.
}

void CameraManager::RPC_HUDView_SetUpdaterTeamRunScore(int teamScore, bool isHomeTeam, bool justHitHomeRun) {
    // TODO(hud): call the HUD view's SetUpdaterTeamRunScore.
}

void CameraManager::RPC_HUDView_SetUpdaterAllTeamRunScore() {
    // TODO(hud): call the HUD view's SetUpdaterAllTeamRunScore.
}

void CameraManager::RPC_HUDView_SetScorePanelVisibility(bool isVisible) {
    // TODO(hud): call the HUD view's SetScorePanelVisibility.
}

void CameraManager::RPC_HUDView_SetInningCount(int inning, bool isHomeTeam) {
    // TODO(hud): call the HUD view's SetInningCount.
}

void CameraManager::RPC_HUDView_SetPitchSpeed(float speed, int speedMessage) {
    // TODO(hud): call the HUD view's SetPitchSpeed.
}

void CameraManager::RPC_HUDView_SetOutCount(int count) {
    // TODO(hud): call the HUD view's SetOutCount.
}

void CameraManager::RPC_HUDView_SetScoreUpdaterVisibility(bool isVisible, bool justHitHomeRun) {
    // TODO(hud): call the HUD view's SetScoreUpdaterVisibility.
}

void CameraManager::RPC_HUDView_SetGameEventMessage(int panelType, int msg1Index, int msg2Index, int value,
                                                    float delayBeforeHiding) {
    // TODO(hud): call the HUD view's SetGameEventMessage with an EventPanelContent of these values, the delay and -1.
}

void CameraManager::RPC_HUDView_SetOnlineGameEventMessage(int gameEventMessage, int teamSideTag) {
    // TODO(hud): call the HUD view's two-argument SetOnlineGameEventMessage.
}

void CameraManager::RPC_HUDView_SetOnlineGameEventVisibility(bool isVisible) {
    // TODO(hud): call the HUD view's SetOnlineGameEventVisibility.
}

void CameraManager::RPC_HUDView_ResetFocusedFielder() {
    // TODO(hud): call the HUD view's SetFocusedFielder with no fielder.
}

}  // namespace game
