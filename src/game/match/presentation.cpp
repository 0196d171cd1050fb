#include "game/match/presentation.h"

#include <utility>

#include "game/audio/audio_scripts.h"
#include "game/audio/video/video_manager.h"
#include "game/camera/camera_manager.h"
#include "game/match/ball_game_model.h"
#include "game/ui/overlay/blade_screen_wipe.h"

namespace game {

namespace {

engine::Routine CallAfter(float seconds, Presentation::Callback callback) {
    co_await engine::Seconds(seconds);
    callback();
}

void WipeTo(BladeScreenWipe::eWipeState state, float delay, Presentation::Callback onDone) {
    if (BladeScreenWipe::IsValid()) {
        BladeScreenWipe::Instance()->WipeScreenToStateWithDelay(delay, state, std::move(onDone));
    } else if (onDone) {
        BallGameModel::Instance()->StartRoutine(CallAfter(delay, std::move(onDone)));
    }
}

}  // namespace

void Presentation::ChangeCamera(CameraMode mode, float forceDelay, bool tellPeer) {
    if (CameraManager::IsValid()) {
        CameraManager::Instance()->ChangeMode(mode, forceDelay, tellPeer);
    }
}

bool Presentation::IsWipeInUse() {
    return BladeScreenWipe::IsValid() &&
           BladeScreenWipe::Instance()->CurrentState() != BladeScreenWipe::eWipeState::None;
}

void Presentation::CloseWipe(Callback onClosed) {
    WipeTo(BladeScreenWipe::eWipeState::Closed, 0.0f, std::move(onClosed));
}

void Presentation::OpenWipe(float delay, Callback onOpen) {
    WipeTo(BladeScreenWipe::eWipeState::Outro, delay, std::move(onOpen));
}

// TODO(hud): pass these on to the HUD view and the home-run sequence view, where they exist.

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

void Presentation::StopVideo() {
    VideoManager::StopVideo();
}

void Presentation::PlayHalfInningMusic() {
    if (const AudioScripts* audio = AudioScripts::Instance()) {
        audio->MusicHalfInnings->Play();
    }
}

void Presentation::StopHalfInningMusic() {
    if (const AudioScripts* audio = AudioScripts::Instance()) {
        audio->MusicHalfInnings->Stop();
    }
}

void Presentation::PlayMenuMusic() {
    if (const AudioScripts* audio = AudioScripts::Instance()) {
        audio->MusicMenus->Play();
    }
}

void Presentation::PlayErrorSound() {
    if (const AudioScripts* audio = AudioScripts::Instance()) {
        audio->Error->Play();
    }
}

}  // namespace game
