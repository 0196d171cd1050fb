/*
 * Forwards what the match asks for to the HUD, the screen wipe, the cameras, the tutorials and the
 * audio scripts, and reads their state back for it. The class keeps no data of its own: a call
 * looks up the object it needs at that moment. Where the lookup is guarded and finds nothing, a
 * command is dropped and a query gives a neutral answer such as false, null or 1. Callbacks are
 * treated differently, since they are passed on or run even when there is no wipe or popup to wait
 * for. A single instance is installed into Presentation during static initialisation, and callers
 * reach it through the Presentation::Show interface.
 */
#include <optional>
#include <utility>

#include "game/audio/audio_scripts.h"
#include "game/audio/video/video_manager.h"
#include "game/boot/records/global_data.h"
#include "game/camera/camera_constants.h"
#include "game/camera/camera_manager.h"
#include "game/camera/cutscene/timeline_cutscene_manager.h"
#include "game/camera/main_camera.h"
#include "game/match/ball_game_model.h"
#include "game/match/presentation.h"
#include "game/match/scoring/game_score.h"
#include "game/match/scoring/records/team_side.h"
#include "game/platform/trc_component.h"
#include "game/save/options.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/framework/views/ui_screen_id.h"
#include "game/ui/models/menu_model.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/overlay/blade_screen_wipe.h"
#include "game/ui/screens/home_run/home_run_sequence_view.h"
#include "game/ui/screens/hud/hud_view.h"
#include "game/ui/screens/pause/pause_component.h"
#include "game/ui/screens/tutorials/onboarding_manager.h"
#include "game/ui/screens/tutorials/onboarding_panel.h"
#include "game/ui/widgets/segment_ui_view.h"

namespace game {

namespace {

// Without a wipe the callback still goes to a plain delay of the same length, so a sequence that
// continues from onDone does not stall in a scene that has no blades. The callback is moved into
// exactly one of the two branches and must not be used after either.
void WipeScreenTo(BladeScreenWipe::eWipeState state, float delay, Presentation::Callback onDone) {
    if (BladeScreenWipe::IsValid()) {
        BladeScreenWipe::Instance()->WipeScreenToStateWithDelay(delay, state, std::move(onDone));
    } else {
        Presentation::AfterDelay(delay, std::move(onDone));
    }
}

}  // namespace

/// The match's requests answered by the screens of the game, its tutorials, its camera and its sound, each when it is
/// there.
class ScreenPresentation final : public Presentation::Show {
public:
    using Callback = Presentation::Callback;

    void ChangeCamera(CameraMode mode, float forceDelay, bool tellPeer) override;
    bool IsWipeInUse() override;
    void CloseWipe(Callback onClosed) override;
    void OpenWipe(float delay, Callback onOpen) override;
    void SetHudVisible(bool visible) override;
    void SetPauseButtonVisible(bool visible) override;
    void ShowBatterInformation() override;
    void UpdateScorePanel() override;
    void ShowScore() override;
    void ShowInning() override;
    void ShowOutCount(int outs) override;
    void CheckPitcherStamina() override;
    void HidePlayControls() override;
    void HideCallouts() override;
    void PlayMidInningScoreboardIntro() override;
    bool PlayMidInningScoreboardOutro() override;
    void PlayEndOfGameScoreboardIntro() override;
    bool CanShowHomeRunSequence() override;
    void SetHomeRunStats(float distance, float launchAngle, float exitVelocity) override;
    bool ShowSubstitutionDebugText(const std::string& text) override;
    bool HasHud() override;
    void HideSubstitutionDebugText() override;
    bool IsPauseMenuOpen() override;
    void PauseForBackground() override;
    void OpenWithheldPause() override;
    bool CanOfferPitcherChoice() override;
    bool IsSystemPopupOpen() override;
    void AfterSystemPopup(bool forcePause, Callback onClosed) override;
    bool IsInGameplayTutorial() override;
    bool IsInBattingTutorial() override;
    bool TutorialForcesHitAngles() override;
    void TriggerBuntTutorial() override;
    void ShowTutorialPanel() override;
    void StopVideo() override;
    void PlayHalfInningMusic() override;
    void StopHalfInningMusic() override;
    void PlayMenuMusic() override;
    void PlayErrorSound() override;
    void SetFocusedFielder(Player* fielder) override;
    void UpdateRunnerTrackers(Runner& runner) override;
    bool IsReturningToStart() override;
    bool IsLeavingTutorial() override;
    std::optional<float> TutorialSwingTiming() override;
    void TellTutorialBallGot(const Fielder& fielder) override;
    void TellTutorialPitcherMoved() override;
    void TellTutorialSwingStarted() override;
    void TellTutorialBuntStarted() override;
    void EndTutorialWithMatch() override;
    bool HasCamera() override;
    void SetSideCameraActive(eThrowLocation side, bool active) override;
    engine::Routine CameraResetTransition() override;
    engine::Event<CameraMode>* ShotChanges() override;
    engine::Event<bool, bool>* SideCameraChanges() override;
    CameraMode CurrentShot() override;
    bool IsFieldingShot() override;
    bool IsSideCameraActive(eThrowLocation side) override;
    engine::Ref<engine::Camera> MainCamera() override;
    float BattingViewScale() override;
    float FieldingViewScale() override;
    bool IsCutscenePlaying() override;
    void PlayBallOnGround(float strength) override;
    void PlayBallOnFence(float speed) override;
    void PlayBallOnFoulPole(float height) override;
    void StartFlyBallSound(float maxHeight) override;
    void StopFlyBallSound() override;
    bool IsFlyBallSoundPlaying() override;
    void PauseBallSounds(bool pause, bool keepGameplayVolume) override;
};

// The request is dropped, not queued, when there is no camera manager, so a shot asked for too
// early has to be asked for again.
void ScreenPresentation::ChangeCamera(CameraMode mode, float forceDelay, bool tellPeer) {
    if (CameraManager::IsValid()) {
        CameraManager::Instance()->ChangeMode(mode, forceDelay, tellPeer);
    }
}

// Anything but None counts as in use, so a wipe that has finished closing and rests on Closed
// still answers true until it leaves that state.
bool ScreenPresentation::IsWipeInUse() {
    return BladeScreenWipe::IsValid() &&
           BladeScreenWipe::Instance()->CurrentState() != BladeScreenWipe::eWipeState::None;
}

// The close starts with no delay; onClosed is then called by the wipe, or by the zero delay of
// WipeScreenTo when no wipe exists.
void ScreenPresentation::CloseWipe(Callback onClosed) {
    WipeScreenTo(BladeScreenWipe::eWipeState::Closed, 0.0f, std::move(onClosed));
}

// Only the wipe waits for the delay. The backdrop is switched off at the moment of the call, which
// relies on the blades being closed by then, normally through CloseWipe.
void ScreenPresentation::OpenWipe(float delay, Callback onOpen) {
    // The menus' backdrop goes while the blades still cover it, so that they open on the field.
    MenuBackgroundManager::ActivateFirst(false);
    WipeScreenTo(BladeScreenWipe::eWipeState::Outro, delay, std::move(onOpen));
}

// The HUD view is fetched from the factory on each call and never stored, so no pointer here can
// outlive the view. The other HUD methods follow the same pattern and must keep the null test,
// since the match can run while no HUD exists.
void ScreenPresentation::SetHudVisible(bool visible) {
    if (HUDView* hud = UIScreenFactory::HUDMenuViewInstance()) {
        hud->SetHudVisibility(visible);
    }
}

// The result tells whether there was a HUD to take the text, so a caller can fall back on
// something else when it is false.
bool ScreenPresentation::ShowSubstitutionDebugText(const std::string& text) {
    HUDView* hud = UIScreenFactory::HUDMenuViewInstance();
    if (hud) {
        hud->SetDebugSubPitcherText(text);
    }
    return hud != nullptr;
}

bool ScreenPresentation::HasHud() {
    return UIScreenFactory::HUDMenuViewInstance() != nullptr;
}

void ScreenPresentation::HideSubstitutionDebugText() {
    if (HUDView* hud = UIScreenFactory::HUDMenuViewInstance()) {
        hud->HideDebugSubPitcherText();
    }
}

void ScreenPresentation::SetPauseButtonVisible(bool visible) {
    if (HUDView* hud = UIScreenFactory::HUDMenuViewInstance()) {
        hud->SetPauseButtonVisibility(visible);
    }
}

void ScreenPresentation::ShowBatterInformation() {
    // Only the batter's card: a pinch hitter sent in from the pause menu must not bring the HUD up over it.
    if (HUDView* hud = UIScreenFactory::HUDMenuViewInstance()) {
        hud->SetCurrentBatterInformationsVisibility(true);
    }
}

// Only asks the HUD to refresh its panel; no figures are passed, unlike ShowScore, which reads the
// runs from the match and hands them over.
void ScreenPresentation::UpdateScorePanel() {
    if (HUDView* hud = UIScreenFactory::HUDMenuViewInstance()) {
        hud->UpdateScorePanelBox();
    }
}

// Both totals are pushed together, so the two sides cannot show figures from different moments.
// The flag in the second argument picks the side: true for home, false for away.
void ScreenPresentation::ShowScore() {
    if (HUDView* hud = UIScreenFactory::HUDMenuViewInstance()) {
        // The match model and its score are dereferenced without a test, so a match must exist
        // whenever a HUD does. With no HUD this line is not reached and no match is needed.
        const GameScore& score = *BallGameModel::Instance()->Score();
        hud->SetTeamRunScore(score.GetTotalTeamRuns(TeamSide::Home), true);
        hud->SetTeamRunScore(score.GetTotalTeamRuns(TeamSide::Away), false);
    }
}

void ScreenPresentation::ShowInning() {
    if (HUDView* hud = UIScreenFactory::HUDMenuViewInstance()) {
        const BallGameModel& match = *BallGameModel::Instance();
        // The model counts innings from zero and the HUD from one, so a stored inning of 0 is sent
        // as 1 and 8 as 9. The second argument is true in the top half.
        hud->SetInningCount(match.Inning() + 1, match.InningSide() == eInningSide::Top);
    }
}

// The count comes from the caller and not from the match model, so the HUD shows exactly the
// number passed, even if the model holds another at that moment.
void ScreenPresentation::ShowOutCount(int outs) {
    if (HUDView* hud = UIScreenFactory::HUDMenuViewInstance()) {
        hud->SetOutCount(outs);
    }
}

void ScreenPresentation::CheckPitcherStamina() {
    if (HUDView* hud = UIScreenFactory::HUDMenuViewInstance()) {
        hud->CheckPitcherStamina();
    }
}

// Hiding the controls and clearing the focused elements are separate HUD calls, and both are
// needed: the first alone leaves the state of the focused elements as it was.
void ScreenPresentation::HidePlayControls() {
    if (HUDView* hud = UIScreenFactory::HUDMenuViewInstance()) {
        hud->HideAllControls();
        hud->ToggleFocusedHudElements(false, false);
    }
}

void ScreenPresentation::HideCallouts() {
    if (HUDView* hud = UIScreenFactory::HUDMenuViewInstance()) {
        hud->HideAllCallouts();
    }
}

void ScreenPresentation::PlayMidInningScoreboardIntro() {
    if (HUDView* hud = UIScreenFactory::HUDMenuViewInstance()) {
        hud->PlayScreenAnimation(HUDView::eAnimationControllerType::MidInningScoreboard,
                                 HUDView::eAnimationList::MidInningScoreboardIntro);
    }
}

// False means either that there is no HUD or that PlayScreenAnimation itself returned false. The
// null test must stay on the left, because the call on the right dereferences the pointer.
bool ScreenPresentation::PlayMidInningScoreboardOutro() {
    HUDView* hud = UIScreenFactory::HUDMenuViewInstance();
    return hud != nullptr && hud->PlayScreenAnimation(HUDView::eAnimationControllerType::MidInningScoreboard,
                                                      HUDView::eAnimationList::MidInningScoreboardOutro);
}

// Runs on the same animation controller as the mid-inning scoreboard and differs only in the
// animation chosen, so the two intros share one scoreboard.
void ScreenPresentation::PlayEndOfGameScoreboardIntro() {
    if (HUDView* hud = UIScreenFactory::HUDMenuViewInstance()) {
        hud->PlayScreenAnimation(HUDView::eAnimationControllerType::MidInningScoreboard,
                                 HUDView::eAnimationList::EndOfGameScoreboardIntro);
    }
}

// The same test as HasHud, kept as its own question so that the condition for the home run
// sequence can change without touching callers that only ask about the HUD.
bool ScreenPresentation::CanShowHomeRunSequence() {
    return UIScreenFactory::HUDMenuViewInstance() != nullptr;
}

// The figures go to a static function of the view, so no HUD is looked up here and the call is
// made whether or not one exists.
void ScreenPresentation::SetHomeRunStats(float distance, float launchAngle, float exitVelocity) {
    HomeRunSequenceView::ReceiveHRStats(distance, launchAngle, exitVelocity);
}

// The menu counts as open as long as the factory returns a screen for its id; its visibility is
// not examined.
bool ScreenPresentation::IsPauseMenuOpen() {
    return UIScreenFactory::Get(UIScreenID::ePauseMenu) != nullptr;
}

void ScreenPresentation::PauseForBackground() {
    PauseComponent::OnConstrainedPause();
}

// Opens a pause that was flagged earlier while pausing was not possible. The flag is read and
// cleared in one step, so a second call does nothing. Clearing it before OnConstrainedPause also
// means that, should that call raise the flag again, the new request is kept and not wiped out.
void ScreenPresentation::OpenWithheldPause() {
    if (std::exchange(PauseComponent::WasConstrainedWhenUnpauseable(), false)) {
        PauseComponent::OnConstrainedPause();
    }
}

bool ScreenPresentation::CanOfferPitcherChoice() {
    return PauseComponent::Instance() != nullptr;
}

// Both parts are needed: an ordinary popup that is open gives false, and so does a popup of the
// TRC kind that is not open.
bool ScreenPresentation::IsSystemPopupOpen() {
    return App::M().Popup().open() && App::M().Popup().IsTrc();
}

// Runs onClosed exactly once and before returning when no system popup is open; in that case
// forcePause has no effect. Otherwise it returns at once and the work is left to the handler added
// below, so callers must be ready for both the immediate and the later call.
void ScreenPresentation::AfterSystemPopup(bool forcePause, Callback onClosed) {
    if (!IsSystemPopupOpen()) {
        onClosed();
        return;
    }
    // The lambda captures its values by copy because it runs after this function has returned.
    // onClosed comes before the forced pause, so the pause is applied to whatever state the
    // callback has set up. The device handed over by the event is the one the pause is raised for.
    TrcComponent::onTrcDone().Add(BallGameModel::Instance().Get(), [forcePause, onClosed](Device device) {
        onClosed();
        if (forcePause) {
            PauseComponent::CallForceTRCPause(device, true);
        }
    });
}

bool ScreenPresentation::IsInGameplayTutorial() {
    return OnboardingManager::IsAnyGameplayTutorialRunning();
}

// The validity test comes first because the tutorial type is read through the manager's instance;
// with no manager the answer is false, as it is for a tutorial of another type.
bool ScreenPresentation::IsInBattingTutorial() {
    return OnboardingManager::IsValid() &&
           OnboardingManager::Instance()->currentOnboardingType() == eOnboardingType::Batting;
}

bool ScreenPresentation::TutorialForcesHitAngles() {
    return OnboardingManager::IsValid() && OnboardingManager::Instance()->ForceBatterHitAngles();
}

void ScreenPresentation::TriggerBuntTutorial() {
    OnboardingPanel::Trigger(eTutorialCondition::BuntAttempt);
}

void ScreenPresentation::ShowTutorialPanel() {
    OnboardingPanel::SetPanelActive(true);
}

void ScreenPresentation::StopVideo() {
    VideoManager::StopVideo();
}

void ScreenPresentation::PlayHalfInningMusic() {
    if (const AudioScripts* audio = AudioScripts::Instance()) {
        audio->MusicHalfInnings->Play();
    }
}

void ScreenPresentation::StopHalfInningMusic() {
    if (const AudioScripts* audio = AudioScripts::Instance()) {
        audio->MusicHalfInnings->Stop();
    }
}

void ScreenPresentation::PlayMenuMusic() {
    if (const AudioScripts* audio = AudioScripts::Instance()) {
        audio->MusicMenus->Play();
    }
}

void ScreenPresentation::PlayErrorSound() {
    if (const AudioScripts* audio = AudioScripts::Instance()) {
        audio->Error->Play();
    }
}

void ScreenPresentation::SetFocusedFielder(Player* fielder) {
    if (HUDView* hud = UIScreenFactory::HUDMenuViewInstance()) {
        hud->SetFocusedFielder(fielder);
    }
}

void ScreenPresentation::UpdateRunnerTrackers(Runner& runner) {
    if (HUDView* hud = UIScreenFactory::HUDMenuViewInstance()) {
        hud->UpdateRunnerTrackers(runner);
    }
}

bool ScreenPresentation::IsReturningToStart() {
    return App::M().Menu().ReturningToStart();
}

bool ScreenPresentation::IsLeavingTutorial() {
    return OnboardingManager::IsValid() && OnboardingManager::Instance()->IsExiting();
}

// An empty result means that no timing is forced, which keeps it distinct from a forced ratio of
// 0. Callers must therefore test whether a value is present and not whether it is nonzero.
std::optional<float> ScreenPresentation::TutorialSwingTiming() {
    const OnboardingManager* tutorials = OnboardingManager::Instance();
    if (tutorials == nullptr || !tutorials->ForceBatterSwingTiming()) {
        return std::nullopt;
    }
    return tutorials->GetBatterSwingTimingRatio();
}

// Goes to the tutorial panel, unlike the pitching, swing and bunt reports below, which complete an
// instruction on the manager. The two are looked up separately, so one may be present without the
// other.
void ScreenPresentation::TellTutorialBallGot(const Fielder& fielder) {
    if (OnboardingPanel* tutorial = OnboardingPanel::Instance()) {
        tutorial->OnBallGot(fielder);
    }
}

void ScreenPresentation::TellTutorialPitcherMoved() {
    if (OnboardingManager::IsValid()) {
        OnboardingManager::Instance()->CompletePitchingInstruction(ePitchingInstruction::MovePitcher);
    }
}

// Reports only that the swing began. Whether a tutorial is waiting for that instruction is not
// checked here, so the match can call this on every swing.
void ScreenPresentation::TellTutorialSwingStarted() {
    if (OnboardingManager::IsValid()) {
        OnboardingManager::Instance()->CompleteBattingInstruction(eBattingInstruction::Swing);
    }
}

void ScreenPresentation::TellTutorialBuntStarted() {
    if (OnboardingManager::IsValid()) {
        OnboardingManager::Instance()->CompleteBattingInstruction(eBattingInstruction::Bunt);
    }
}

void ScreenPresentation::EndTutorialWithMatch() {
    if (OnboardingManager::IsValid()) {
        OnboardingManager::Instance()->EndWithMatch();
    }
}

bool ScreenPresentation::HasCamera() {
    return CameraManager::IsValid();
}

void ScreenPresentation::SetSideCameraActive(eThrowLocation side, bool active) {
    if (CameraManager* cameras = CameraManager::Instance()) {
        cameras->SetSideCameraActive(side, active);
    }
}

// Needs a camera manager with a main camera, as neither is tested here: there is no empty routine
// to return in their place. Callers should ask HasCamera first.
engine::Routine ScreenPresentation::CameraResetTransition() {
    return CameraManager::Instance()->GetMainCamera()->PlayResetTransitionInit();
}

// Gives a pointer to the manager's own event, not a copy, so a handler added through it hears
// every later change of shot. The pointer is null without a manager and is good only as long as
// that manager lives.
engine::Event<CameraMode>* ScreenPresentation::ShotChanges() {
    CameraManager* cameras = CameraManager::Instance();
    return cameras != nullptr ? &cameras->OnCameraModeChanged : nullptr;
}

// The same terms apply as for ShotChanges: test for null, and do not keep the pointer longer than
// the camera manager.
engine::Event<bool, bool>* ScreenPresentation::SideCameraChanges() {
    CameraManager* cameras = CameraManager::Instance();
    return cameras != nullptr ? &cameras->OnSideCameraChange : nullptr;
}

// None stands in for the mode when there is no manager, so a caller comparing against a particular
// shot simply finds no match.
CameraMode ScreenPresentation::CurrentShot() {
    const CameraManager* cameras = CameraManager::Instance();
    return cameras != nullptr ? cameras->CurrentMode() : CameraMode::None;
}

bool ScreenPresentation::IsFieldingShot() {
    const CameraManager* cameras = CameraManager::Instance();
    return cameras != nullptr && cameras->CameraIsFielding();
}

bool ScreenPresentation::IsSideCameraActive(eThrowLocation side) {
    const CameraManager* cameras = CameraManager::Instance();
    return cameras != nullptr && cameras->IsSideCameraActive(side);
}

// The reference is empty when there is no manager, so it has to be tested before use.
engine::Ref<engine::Camera> ScreenPresentation::MainCamera() {
    const CameraManager* cameras = CameraManager::Instance();
    return cameras != nullptr ? cameras->GetCamera(CameraManager::CameraInstance::Main) : nullptr;
}

// Falls back to 1, which leaves any size multiplied by it unchanged; a fallback of 0 would make
// such a size vanish.
float ScreenPresentation::BattingViewScale() {
    const CameraManager* cameras = CameraManager::Instance();
    return cameras != nullptr ? cameras->CameraConstants()->BattingViewScale() : 1.0f;
}

float ScreenPresentation::FieldingViewScale() {
    const CameraManager* cameras = CameraManager::Instance();
    return cameras != nullptr ? cameras->CameraConstants()->FieldingViewScale() : 1.0f;
}

bool ScreenPresentation::IsCutscenePlaying() {
    return TimelineCutsceneManager::IsValid() && TimelineCutsceneManager::Instance()->IsPlaying();
}

// The strength is passed to the sound untouched, with no clamping here, so its range is a matter
// between the caller and the sound. The fence and foul pole sounds take their speed and height in
// the same way.
void ScreenPresentation::PlayBallOnGround(float strength) {
    if (const AudioScripts* audio = AudioScripts::Instance()) {
        audio->GameplayBallBounceGround->Play(strength);
    }
}

void ScreenPresentation::PlayBallOnFence(float speed) {
    if (const AudioScripts* audio = AudioScripts::Instance()) {
        audio->GameplayBallBounceFence->Play(speed);
    }
}

void ScreenPresentation::PlayBallOnFoulPole(float height) {
    if (const AudioScripts* audio = AudioScripts::Instance()) {
        audio->GameplayBallBounceFoulPole->Play(height);
    }
}

void ScreenPresentation::StopFlyBallSound() {
    if (const AudioScripts* audio = AudioScripts::Instance()) {
        audio->GameplayFlyBall->Stop(0.0f);
    }
}

bool ScreenPresentation::IsFlyBallSoundPlaying() {
    const AudioScripts* audio = AudioScripts::Instance();
    return audio != nullptr && audio->GameplayFlyBall->Playing();
}

// The earlier sound is stopped before the height is tested, so a low ball also silences the sound
// left from the one before. With a minimum height of 10, a ball peaking at 8 only stops the sound,
// while one peaking at exactly 10 starts it.
void ScreenPresentation::StartFlyBallSound(float maxHeight) {
    StopFlyBallSound();
    const AudioScripts* audio = AudioScripts::Instance();
    if (audio != nullptr && maxHeight >= audio->GameplayFlyBall->MinHeight()) {
        audio->GameplayFlyBall->Play();
    }
}

// Pauses or resumes the fly ball sound itself and, unless told to keep it, sets the volume of the
// whole gameplay category as well, which reaches further than the ball.
void ScreenPresentation::PauseBallSounds(bool pause, bool keepGameplayVolume) {
    const AudioScripts* audio = AudioScripts::Instance();
    if (audio == nullptr) {
        return;
    }
    // Zero is the volume for the paused case; the resume branch replaces it.
    float volume = 0.0f;
    if (pause) {
        audio->GameplayFlyBall->Pause();
    } else {
        audio->GameplayFlyBall->Resume();
        // Session is consulted only once the global data is valid, since this can run before there
        // is a user.
        const User* user = GlobalData::IsValid() ? Session::Current().MainUser() : nullptr;
        // The player's own setting is restored instead of a fixed level. With a stored value of
        // 0.6 the category returns to 0.6; with no user or no options it returns to 1.
        volume = user != nullptr && user->Options() ? user->Options()->SfxVolumeValue : 1.0f;
    }
    if (!keepGameplayVolume) {
        AudioScripts::ApplyCategoryVolume(AudioScripts::kGameplayCategoryName, volume);
    }
}

namespace {

// Defined above the constant that installs it, because objects of one source file are initialised
// in order of definition; swapping the two would hand out the address before the object's
// initialisation.
ScreenPresentation g_screenPresentation;
// The constant exists for the side effect of its initialiser: the comma expression calls Install,
// discards its result and yields true. Nothing reads the value, hence maybe_unused.
[[maybe_unused]] const bool kScreenPresentationInstalled = (Presentation::Install(&g_screenPresentation), true);

}  // namespace

}  // namespace game
