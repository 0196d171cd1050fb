/*
 * Carries HUD updates that arrive from the peer over to the local HUD view. DescribeHudRelays
 * registers the handlers under string names, and each handler then looks up the current view and
 * makes one call on it, keeping no state of its own. Plain counts, flags and speeds pass through
 * as received, while integers that stand for enumerators are converted first and the call is
 * skipped when a conversion yields nothing. Objects do not travel: a runner is found again from a
 * player id, and clearing the focused fielder needs no argument.
 */
#include "engine/core/data/registry.h"
#include "game/camera/camera_manager.h"
#include "game/data/players/player_data.h"
#include "game/match/ball_game_model.h"
#include "game/running/runner.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/screens/hud/hud_records.h"
#include "game/ui/screens/hud/hud_view.h"

namespace game {

// The string is the name a handler is registered under, so it has to stay in step with whatever
// name the sending side uses. Renaming a method in C++ alone keeps this compiling, because the
// string and the member pointer are separate arguments.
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
    // The view is looked up on each call and not kept, so a relay that arrives after the HUD has
    // gone finds null instead of an old pointer.
    HUDView* hud = UIScreenFactory::HUDMenuViewInstance();
    if (hud == nullptr) {
        return;
    }
    // The id is matched against the local runners, since a Runner object cannot be named across
    // the connection. Runners without player data are passed over, the first match ends the
    // search, and an id that matches nobody changes nothing.
    for (Runner* runner : BallGameModel::Instance()->AllRunners()) {
        if (runner->PlayerData() && runner->PlayerData()->Id() == palyerDataId) {
            hud->UpdateRunnerTrackers(*runner);
            return;
        }
    }
}

void CameraManager::RPC_HUDView_SetScorePanelState(int state) {
    HUDView* hud = UIScreenFactory::HUDMenuViewInstance();
    // The converted value is dereferenced only after it tests true, so a number that gives no
    // eScorePanelState leaves the panel in its present state.
    const auto known = engine::EnumFromInt<eScorePanelState>(state);
    if (hud != nullptr && known) {
        hud->SetScorePanelState(*known);
    }
}

void CameraManager::RPC_HUDView_ToggleFocusedHudElements(bool leftVisible, bool rightVisible) {
    if (HUDView* hud = UIScreenFactory::HUDMenuViewInstance()) {
        hud->ToggleFocusedHudElements(leftVisible, rightVisible);
    }
}

// Balls and strikes travel as two separate relays, whereas HUDComponent::ShowCount sets both in
// one go. A sender that wants a fresh 0-0 count therefore has to send both.
void CameraManager::RPC_HUDView_SetBatterBallScore(int ballScore) {
    if (HUDView* hud = UIScreenFactory::HUDMenuViewInstance()) {
        hud->SetBatterBallScore(ballScore);
    }
}

void CameraManager::RPC_HUDView_SetBatterStrikeScore(int strikeScore) {
    if (HUDView* hud = UIScreenFactory::HUDMenuViewInstance()) {
        hud->SetBatterStrikeScore(strikeScore);
    }
}

// The number is handed on as a score, not added to one. HUDComponent::ShowScore fills the same
// view call with the team's total, so a team going from 3 runs to 4 is shown by passing 4.
void CameraManager::RPC_HUDView_SetTeamRunScore(int teamScore, bool isHomeTeam) {
    if (HUDView* hud = UIScreenFactory::HUDMenuViewInstance()) {
        hud->SetTeamRunScore(teamScore, isHomeTeam);
    }
}

// The last flag matches the counting flag in HUDComponent::CountUpHomeRun, which passes true with
// the partly counted total and false with the full one.
void CameraManager::RPC_HUDView_SetUpdaterTeamRunScore(int teamScore, bool isHomeTeam, bool justHitHomeRun) {
    if (HUDView* hud = UIScreenFactory::HUDMenuViewInstance()) {
        hud->SetUpdaterTeamRunScore(teamScore, isHomeTeam, justHitHomeRun);
    }
}

void CameraManager::RPC_HUDView_SetUpdaterAllTeamRunScore() {
    if (HUDView* hud = UIScreenFactory::HUDMenuViewInstance()) {
        hud->SetUpdaterAllTeamRunScore();
    }
}

void CameraManager::RPC_HUDView_SetScorePanelVisibility(bool isVisible) {
    if (HUDView* hud = UIScreenFactory::HUDMenuViewInstance()) {
        hud->SetScorePanelVisibility(isVisible);
    }
}

// HUDComponent::ShowInningAndOuts fills the same view call with Inning() + 1 and a flag that is
// true in the top half. The relay adds nothing, so the inning must already be the number to
// display.
void CameraManager::RPC_HUDView_SetInningCount(int inning, bool isHomeTeam) {
    if (HUDView* hud = UIScreenFactory::HUDMenuViewInstance()) {
        hud->SetInningCount(inning, isHomeTeam);
    }
}

// Only the unit is checked. The speed goes on unchanged, including a negative one such as the -1
// that HUDComponent::OnStrikeCount uses when there is no speed to show.
void CameraManager::RPC_HUDView_SetPitchSpeed(float speed, int speedMessage) {
    HUDView* hud = UIScreenFactory::HUDMenuViewInstance();
    const auto unit = engine::EnumFromInt<UILocalization::LocalizedMessage>(speedMessage);
    if (hud != nullptr && unit) {
        hud->SetPitchSpeed(speed, *unit);
    }
}

void CameraManager::RPC_HUDView_SetOutCount(int count) {
    if (HUDView* hud = UIScreenFactory::HUDMenuViewInstance()) {
        hud->SetOutCount(count);
    }
}

void CameraManager::RPC_HUDView_SetScoreUpdaterVisibility(bool isVisible, bool justHitHomeRun) {
    if (HUDView* hud = UIScreenFactory::HUDMenuViewInstance()) {
        hud->SetScoreUpdaterVisibility(isVisible, justHitHomeRun);
    }
}

// The panel type and both message numbers must all convert, or the whole message is dropped; a
// panel is never shown with one half of its text. The value is a free number and is not checked.
// Swing timing has no parameter here, so the view is told not to show it.
void CameraManager::RPC_HUDView_SetGameEventMessage(int panelType, int msg1Index, int msg2Index, int value,
                                                    float delayBeforeHiding) {
    HUDView* hud = UIScreenFactory::HUDMenuViewInstance();
    const auto panel = engine::EnumFromInt<eEventPanelType>(panelType);
    const auto first = engine::EnumFromInt<UILocalization::LocalizedMessage>(msg1Index);
    const auto second = engine::EnumFromInt<UILocalization::LocalizedMessage>(msg2Index);
    if (hud != nullptr && panel && first && second) {
        hud->SetGameEventMessage({*panel, *first, *second, value}, delayBeforeHiding, SwingTimingCode::kNotShown);
    }
}

// Text and side are needed together, so a bad number in either one leaves the banner's earlier
// message in place.
void CameraManager::RPC_HUDView_SetOnlineGameEventMessage(int gameEventMessage, int teamSideTag) {
    HUDView* hud = UIScreenFactory::HUDMenuViewInstance();
    const auto message = engine::EnumFromInt<UILocalization::LocalizedMessage>(gameEventMessage);
    const auto side = engine::EnumFromInt<TeamSide>(teamSideTag);
    if (hud != nullptr && message && side) {
        hud->SetOnlineGameEventMessage(*message, *side);
    }
}

void CameraManager::RPC_HUDView_SetOnlineGameEventVisibility(bool isVisible) {
    if (HUDView* hud = UIScreenFactory::HUDMenuViewInstance()) {
        hud->SetOnlineGameEventVisibility(isVisible);
    }
}

// Null stands for no focused fielder, the same call HUDComponent::OnPlayReset makes between plays.
void CameraManager::RPC_HUDView_ResetFocusedFielder() {
    if (HUDView* hud = UIScreenFactory::HUDMenuViewInstance()) {
        hud->SetFocusedFielder(nullptr);
    }
}

}  // namespace game
