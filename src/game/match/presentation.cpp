#include "game/match/presentation.h"

#include <utility>

#include "game/audio/audio_scripts.h"
#include "game/audio/video/video_manager.h"
#include "game/camera/camera_manager.h"
#include "game/match/ball_game_model.h"
#include "game/platform/trc_component.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/framework/views/ui_screen_id.h"
#include "game/ui/overlay/blade_screen_wipe.h"
#include "game/ui/screens/home_run/home_run_sequence_view.h"
#include "game/ui/screens/hud/hud_view.h"
#include "game/ui/screens/pause/pause_component.h"
#include "game/ui/screens/tutorials/onboarding_manager.h"
#include "game/ui/screens/tutorials/onboarding_panel.h"
#include "game/ui/widgets/segment_ui_view.h"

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
    // The menus' backdrop goes while the blades still cover it, so that they open on the field.
    MenuBackgroundManager::ActivateFirst(false);
    WipeTo(BladeScreenWipe::eWipeState::Outro, delay, std::move(onOpen));
}

void Presentation::SetHudVisible(bool visible) {
    if (HUDView* hud = UIScreenFactory::HUDMenuViewInstance()) {
        hud->SetHudVisibility(visible);
    }
}

bool Presentation::ShowSubstitutionDebugText(const std::string& text) {
    HUDView* hud = UIScreenFactory::HUDMenuViewInstance();
    if (hud) {
        hud->SetDebugSubPitcherText(text);
    }
    return hud != nullptr;
}

bool Presentation::HasHud() {
    return UIScreenFactory::HUDMenuViewInstance() != nullptr;
}

void Presentation::HideSubstitutionDebugText() {
    if (HUDView* hud = UIScreenFactory::HUDMenuViewInstance()) {
        hud->HideDebugSubPitcherText();
    }
}

void Presentation::SetPauseButtonVisible(bool visible) {
    if (HUDView* hud = UIScreenFactory::HUDMenuViewInstance()) {
        hud->SetPauseButtonVisibility(visible);
    }
}

void Presentation::ShowBatterInformation() {
    // Only the batter's card: a pinch hitter sent in from the pause menu must not bring the HUD up over it.
    if (HUDView* hud = UIScreenFactory::HUDMenuViewInstance()) {
        hud->SetCurrentBatterInformationsVisibility(true);
    }
}

void Presentation::UpdateScorePanel() {
    if (HUDView* hud = UIScreenFactory::HUDMenuViewInstance()) {
        hud->UpdateScorePanelBox();
    }
}

void Presentation::ShowOutCount(int outs) {
    if (HUDView* hud = UIScreenFactory::HUDMenuViewInstance()) {
        hud->SetOutCount(outs);
    }
}

void Presentation::CheckPitcherStamina() {
    if (HUDView* hud = UIScreenFactory::HUDMenuViewInstance()) {
        hud->CheckPitcherStamina();
    }
}

void Presentation::HidePlayControls() {
    if (HUDView* hud = UIScreenFactory::HUDMenuViewInstance()) {
        hud->HideAllControls();
        hud->ToggleFocusedHudElements(false, false);
    }
}

void Presentation::HideCallouts() {
    if (HUDView* hud = UIScreenFactory::HUDMenuViewInstance()) {
        hud->HideAllCallouts();
    }
}

void Presentation::PlayMidInningScoreboardIntro() {
    if (HUDView* hud = UIScreenFactory::HUDMenuViewInstance()) {
        hud->PlayScreenAnimation(HUDView::eAnimationControllerType::MidInningScoreboard,
                                 HUDView::eAnimationList::MidInningScoreboardIntro);
    }
}

bool Presentation::PlayMidInningScoreboardOutro() {
    HUDView* hud = UIScreenFactory::HUDMenuViewInstance();
    return hud != nullptr && hud->PlayScreenAnimation(HUDView::eAnimationControllerType::MidInningScoreboard,
                                                      HUDView::eAnimationList::MidInningScoreboardOutro);
}

void Presentation::PlayEndOfGameScoreboardIntro() {
    if (HUDView* hud = UIScreenFactory::HUDMenuViewInstance()) {
        hud->PlayScreenAnimation(HUDView::eAnimationControllerType::MidInningScoreboard,
                                 HUDView::eAnimationList::EndOfGameScoreboardIntro);
    }
}

bool Presentation::CanShowHomeRunSequence() {
    return UIScreenFactory::HUDMenuViewInstance() != nullptr;
}

void Presentation::SetHomeRunStats(float distance, float launchAngle, float exitVelocity) {
    if (HomeRunSequenceView* view = UIScreenFactory::HomeRunSequenceViewInstance()) {
        view->SetHRStats(distance, launchAngle, exitVelocity);
    }
}

bool Presentation::IsPauseMenuOpen() {
    return UIScreenFactory::Get(UIScreenID::ePauseMenu) != nullptr;
}

void Presentation::PauseForBackground() {
    PauseComponent::OnConstrainedPause();
}

void Presentation::OpenWithheldPause() {
    if (std::exchange(PauseComponent::WasConstrainedWhenUnpauseable(), false)) {
        PauseComponent::OnConstrainedPause();
    }
}

bool Presentation::CanOfferPitcherChoice() {
    return PauseComponent::Instance() != nullptr;
}

bool Presentation::IsSystemPopupOpen() {
    return TrcComponent::IsActive();
}

void Presentation::AfterSystemPopup(bool forcePause, Callback onClosed) {
    if (!IsSystemPopupOpen()) {
        onClosed();
        return;
    }
    TrcComponent::onTrcDone().Add(BallGameModel::Instance().Get(), [forcePause, onClosed](Device device) {
        onClosed();
        if (forcePause) {
            PauseComponent::CallForceTRCPause(device, true);
        }
    });
}

bool Presentation::IsInGameplayTutorial() {
    return OnboardingManager::IsAnyGameplayTutorialRunning();
}

bool Presentation::IsInBattingTutorial() {
    return OnboardingManager::IsValid() &&
           OnboardingManager::Instance()->currentOnboardingType() == eOnboardingType::Batting;
}

bool Presentation::TutorialForcesHitAngles() {
    return OnboardingManager::IsValid() && OnboardingManager::Instance()->ForceBatterHitAngles();
}

void Presentation::TriggerBuntTutorial() {
    OnboardingPanel::Trigger(eTutorialCondition::BuntAttempt);
}

void Presentation::ShowTutorialPanel() {
    OnboardingPanel::SetPanelActive(true);
}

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
