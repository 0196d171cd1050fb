#include "game/match/presentation.h"

namespace game {

// TODO(hud): pass these on to the screen wipe, the HUD view and the home-run sequence view, where they exist.

bool Presentation::IsWipeInUse() {
    return false;
}

void Presentation::CloseWipe(Callback onClosed) {
    if (onClosed) {
        onClosed();
    }
}

void Presentation::OpenWipe(float delay, Callback onOpen) {
    if (onOpen) {
        onOpen();
    }
}

void Presentation::SetHudVisible(bool visible) {}

void Presentation::SetPauseButtonVisible(bool visible) {}

void Presentation::ShowBatterInformation() {}

void Presentation::UpdateScorePanel() {}

void Presentation::ShowOutCount(int outs) {}

void Presentation::CheckPitcherStamina() {}

void Presentation::HidePlayControls() {}

void Presentation::HideCallouts() {}

void Presentation::PlayMidInningScoreboardIntro() {}

bool Presentation::PlayMidInningScoreboardOutro() {
    return false;
}

void Presentation::PlayEndOfGameScoreboardIntro() {}

bool Presentation::CanShowHomeRunSequence() {
    return false;
}

void Presentation::SetHomeRunStats(float distance, float launchAngle, float exitVelocity) {}

// TODO(hud): pass these on to the pause component and the system popups.

bool Presentation::IsPauseMenuOpen() {
    return false;
}

void Presentation::PauseForBackground() {}

void Presentation::OpenWithheldPause() {}

bool Presentation::CanOfferPitcherChoice() {
    return false;
}

bool Presentation::IsSystemPopupOpen() {
    return false;
}

void Presentation::AfterSystemPopup(bool forcePause, Callback onClosed) {
    onClosed();
}

// TODO(hud): pass these on to the onboarding manager and its panel.

bool Presentation::IsInGameplayTutorial() {
    return false;
}

bool Presentation::IsInBattingTutorial() {
    return false;
}

bool Presentation::TutorialForcesHitAngles() {
    return false;
}

void Presentation::TriggerBuntTutorial() {}

void Presentation::ShowTutorialPanel() {}

// TODO(audio): pass these on to the video service and the audio hub.

void Presentation::StopVideo() {}

void Presentation::PlayHalfInningMusic() {}

void Presentation::StopHalfInningMusic() {}

void Presentation::PlayMenuMusic() {}

void Presentation::PlayErrorSound() {}

}  // namespace game
