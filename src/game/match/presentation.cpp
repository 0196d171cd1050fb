/*
 * Passes the match's requests for screen, camera, tutorial and sound on to the installed Show, and
 * answers them itself when there is none. Commands are then dropped, yes-or-no questions get
 * false, and other questions get an empty or neutral value. Requests that carry a callback still
 * run it, because the caller's next step hangs on it. The one request that cannot be answered
 * without a show is CameraResetTransition, which throws. All functions share the single pointer
 * that Install sets, and each tests it on every call, so a show can be installed or removed
 * between calls.
 */
#include "game/match/presentation.h"

#include <stdexcept>
#include <utility>

#include "engine/core/time/clocks.h"
#include "game/match/ball_game_model.h"

namespace game {

namespace {

// Not owned: nothing here deletes it. Constant initialization makes it null before any dynamic
// initializer runs, so early requests already find the "no show" state.
constinit Presentation::Show* g_show = nullptr;

// The callback is taken by value so that it lives in the coroutine's frame. A reference would
// dangle once AfterDelay has returned, long before the wait is over.
engine::Routine CallAfter(float seconds, Presentation::Callback callback) {
    co_await engine::Seconds(seconds);
    callback();
}

}  // namespace

// Replaces the earlier show without destroying it. The show must outlive its time here; passing
// null returns every request to its answer without one.
void Presentation::Install(Show* show) {
    g_show = show;
}

// An empty callback starts no routine. Otherwise the match model must exist, since the wait runs
// as one of its routines.
void Presentation::AfterDelay(float seconds, Callback callback) {
    if (callback) {
        BallGameModel::Instance()->StartRoutine(CallAfter(seconds, std::move(callback)));
    }
}

void Presentation::ChangeCamera(CameraMode mode, float forceDelay, bool tellPeer) {
    if (g_show != nullptr) {
        g_show->ChangeCamera(mode, forceDelay, tellPeer);
    }
}

// An installed show may still lack a camera, so both are asked. The && keeps the null pointer from
// being used, here and in the other questions below.
bool Presentation::HasCamera() {
    return g_show != nullptr && g_show->HasCamera();
}

void Presentation::SetSideCameraActive(eThrowLocation side, bool active) {
    if (g_show != nullptr) {
        g_show->SetSideCameraActive(side, active);
    }
}

engine::Routine Presentation::CameraResetTransition() {
    if (g_show == nullptr) {
        // A caller waits on the returned routine, and there is no neutral one to give, so
        // HasCamera should be asked first.
        throw std::logic_error("There is no camera to move.");
    }
    return g_show->CameraResetTransition();
}

// False without a show, so code that waits for the wipe to become free does not wait forever.
bool Presentation::IsWipeInUse() {
    return g_show != nullptr && g_show->IsWipeInUse();
}

void Presentation::CloseWipe(Callback onClosed) {
    if (g_show == nullptr) {
        // Even with no delay the callback goes through the model's routines instead of being
        // called directly from here, the same route OpenWipe uses.
        AfterDelay(0.0f, std::move(onClosed));
        return;
    }
    g_show->CloseWipe(std::move(onClosed));
}

void Presentation::OpenWipe(float delay, Callback onOpen) {
    if (g_show == nullptr) {
        // Keeps the requested delay, so a caller that asks for 1.5 seconds is still called back
        // after 1.5 game seconds and the pace of the match holds.
        AfterDelay(delay, std::move(onOpen));
        return;
    }
    g_show->OpenWipe(delay, std::move(onOpen));
}

void Presentation::SetHudVisible(bool visible) {
    if (g_show != nullptr) {
        g_show->SetHudVisible(visible);
    }
}

void Presentation::SetPauseButtonVisible(bool visible) {
    if (g_show != nullptr) {
        g_show->SetPauseButtonVisible(visible);
    }
}

void Presentation::ShowBatterInformation() {
    if (g_show != nullptr) {
        g_show->ShowBatterInformation();
    }
}

void Presentation::UpdateScorePanel() {
    if (g_show != nullptr) {
        g_show->UpdateScorePanel();
    }
}

void Presentation::ShowScore() {
    if (g_show != nullptr) {
        g_show->ShowScore();
    }
}

void Presentation::ShowInning() {
    if (g_show != nullptr) {
        g_show->ShowInning();
    }
}

// The count comes from the caller, while ShowScore and ShowInning take no values and leave the
// show to find them.
void Presentation::ShowOutCount(int outs) {
    if (g_show != nullptr) {
        g_show->ShowOutCount(outs);
    }
}

void Presentation::CheckPitcherStamina() {
    if (g_show != nullptr) {
        g_show->CheckPitcherStamina();
    }
}

void Presentation::HidePlayControls() {
    if (g_show != nullptr) {
        g_show->HidePlayControls();
    }
}

void Presentation::HideCallouts() {
    if (g_show != nullptr) {
        g_show->HideCallouts();
    }
}

void Presentation::PlayMidInningScoreboardIntro() {
    if (g_show != nullptr) {
        g_show->PlayMidInningScoreboardIntro();
    }
}

// The result tells the caller whether an end will be reported. On false it has to carry on by
// itself.
bool Presentation::PlayMidInningScoreboardOutro() {
    return g_show != nullptr && g_show->PlayMidInningScoreboardOutro();
}

void Presentation::PlayEndOfGameScoreboardIntro() {
    if (g_show != nullptr) {
        g_show->PlayEndOfGameScoreboardIntro();
    }
}

// False makes the caller skip the sequence, which nobody would be there to play or finish.
bool Presentation::CanShowHomeRunSequence() {
    return g_show != nullptr && g_show->CanShowHomeRunSequence();
}

void Presentation::SetHomeRunStats(float distance, float launchAngle, float exitVelocity) {
    if (g_show != nullptr) {
        g_show->SetHomeRunStats(distance, launchAngle, exitVelocity);
    }
}

bool Presentation::ShowSubstitutionDebugText(const std::string& text) {
    return g_show != nullptr && g_show->ShowSubstitutionDebugText(text);
}

// Separate from the question whether a show is installed, since a show can be present without a
// HUD.
bool Presentation::HasHud() {
    return g_show != nullptr && g_show->HasHud();
}

void Presentation::HideSubstitutionDebugText() {
    if (g_show != nullptr) {
        g_show->HideSubstitutionDebugText();
    }
}

bool Presentation::IsPauseMenuOpen() {
    return g_show != nullptr && g_show->IsPauseMenuOpen();
}

void Presentation::PauseForBackground() {
    if (g_show != nullptr) {
        g_show->PauseForBackground();
    }
}

void Presentation::OpenWithheldPause() {
    if (g_show != nullptr) {
        g_show->OpenWithheldPause();
    }
}

// On false nobody would answer the request, so a match that waited for a choice would stand still.
bool Presentation::CanOfferPitcherChoice() {
    return g_show != nullptr && g_show->CanOfferPitcherChoice();
}

bool Presentation::IsSystemPopupOpen() {
    return g_show != nullptr && g_show->IsSystemPopupOpen();
}

void Presentation::AfterSystemPopup(bool forcePause, Callback onClosed) {
    if (g_show == nullptr) {
        // Runs inside this call, unlike the wipes' callbacks, so whatever onClosed relies on must
        // be in place before the request is made. It is called untested and must not be empty,
        // whereas AfterDelay accepts an empty one.
        onClosed();
        return;
    }
    g_show->AfterSystemPopup(forcePause, std::move(onClosed));
}

bool Presentation::IsInGameplayTutorial() {
    return g_show != nullptr && g_show->IsInGameplayTutorial();
}

bool Presentation::IsInBattingTutorial() {
    return g_show != nullptr && g_show->IsInBattingTutorial();
}

bool Presentation::TutorialForcesHitAngles() {
    return g_show != nullptr && g_show->TutorialForcesHitAngles();
}

void Presentation::TriggerBuntTutorial() {
    if (g_show != nullptr) {
        g_show->TriggerBuntTutorial();
    }
}

void Presentation::ShowTutorialPanel() {
    if (g_show != nullptr) {
        g_show->ShowTutorialPanel();
    }
}

void Presentation::StopVideo() {
    if (g_show != nullptr) {
        g_show->StopVideo();
    }
}

void Presentation::PlayHalfInningMusic() {
    if (g_show != nullptr) {
        g_show->PlayHalfInningMusic();
    }
}

void Presentation::StopHalfInningMusic() {
    if (g_show != nullptr) {
        g_show->StopHalfInningMusic();
    }
}

void Presentation::PlayMenuMusic() {
    if (g_show != nullptr) {
        g_show->PlayMenuMusic();
    }
}

void Presentation::PlayErrorSound() {
    if (g_show != nullptr) {
        g_show->PlayErrorSound();
    }
}

void Presentation::SetFocusedFielder(Player* fielder) {
    if (g_show != nullptr) {
        g_show->SetFocusedFielder(fielder);
    }
}

void Presentation::UpdateRunnerTrackers(Runner& runner) {
    if (g_show != nullptr) {
        g_show->UpdateRunnerTrackers(runner);
    }
}

bool Presentation::IsReturningToStart() {
    return g_show != nullptr && g_show->IsReturningToStart();
}

bool Presentation::IsLeavingTutorial() {
    return g_show != nullptr && g_show->IsLeavingTutorial();
}

// An empty optional means that no tutorial dictates the timing, which differs from a timing of 0.
std::optional<float> Presentation::TutorialSwingTiming() {
    return g_show != nullptr ? g_show->TutorialSwingTiming() : std::nullopt;
}

void Presentation::TellTutorialBallGot(const Fielder& fielder) {
    if (g_show != nullptr) {
        g_show->TellTutorialBallGot(fielder);
    }
}

void Presentation::TellTutorialPitcherMoved() {
    if (g_show != nullptr) {
        g_show->TellTutorialPitcherMoved();
    }
}

void Presentation::TellTutorialSwingStarted() {
    if (g_show != nullptr) {
        g_show->TellTutorialSwingStarted();
    }
}

void Presentation::TellTutorialBuntStarted() {
    if (g_show != nullptr) {
        g_show->TellTutorialBuntStarted();
    }
}

void Presentation::EndTutorialWithMatch() {
    if (g_show != nullptr) {
        g_show->EndTutorialWithMatch();
    }
}

// The result can be null, so test it before subscribing. The event belongs to the show's side, and
// only the pointer is passed on.
engine::Event<CameraMode>* Presentation::ShotChanges() {
    return g_show != nullptr ? g_show->ShotChanges() : nullptr;
}

engine::Event<bool, bool>* Presentation::SideCameraChanges() {
    return g_show != nullptr ? g_show->SideCameraChanges() : nullptr;
}

CameraMode Presentation::CurrentShot() {
    return g_show != nullptr ? g_show->CurrentShot() : CameraMode::None;
}

bool Presentation::IsFieldingShot() {
    return g_show != nullptr && g_show->IsFieldingShot();
}

bool Presentation::IsSideCameraActive(eThrowLocation side) {
    return g_show != nullptr && g_show->IsSideCameraActive(side);
}

// Without a show this is an empty reference, so directions relative to the camera need another
// basis.
engine::Ref<engine::Camera> Presentation::MainCamera() {
    return g_show != nullptr ? g_show->MainCamera() : nullptr;
}

float Presentation::BattingViewScale() {
    // 1 is neutral for a scale: a figure multiplied by it keeps its size, where 0 would make it
    // vanish.
    return g_show != nullptr ? g_show->BattingViewScale() : 1.0f;
}

float Presentation::FieldingViewScale() {
    return g_show != nullptr ? g_show->FieldingViewScale() : 1.0f;
}

bool Presentation::IsCutscenePlaying() {
    return g_show != nullptr && g_show->IsCutscenePlaying();
}

void Presentation::PlayBallOnGround(float strength) {
    if (g_show != nullptr) {
        g_show->PlayBallOnGround(strength);
    }
}

void Presentation::PlayBallOnFence(float speed) {
    if (g_show != nullptr) {
        g_show->PlayBallOnFence(speed);
    }
}

void Presentation::PlayBallOnFoulPole(float height) {
    if (g_show != nullptr) {
        g_show->PlayBallOnFoulPole(height);
    }
}

void Presentation::StartFlyBallSound(float maxHeight) {
    if (g_show != nullptr) {
        g_show->StartFlyBallSound(maxHeight);
    }
}

// False without a show, matching StartFlyBallSound, which then starts nothing.
bool Presentation::IsFlyBallSoundPlaying() {
    return g_show != nullptr && g_show->IsFlyBallSoundPlaying();
}

void Presentation::StopFlyBallSound() {
    if (g_show != nullptr) {
        g_show->StopFlyBallSound();
    }
}

// Both flags are passed on unchanged; `pause` false is the request to resume, so one function
// serves both directions.
void Presentation::PauseBallSounds(bool pause, bool keepGameplayVolume) {
    if (g_show != nullptr) {
        g_show->PauseBallSounds(pause, keepGameplayVolume);
    }
}

}  // namespace game
