#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/lifetime/event.h"
#include "engine/core/lifetime/ref.h"
#include "engine/core/lifetime/routine.h"
#include "game/match/camera_mode.h"
#include "game/match/scoring/records/base_type.h"

namespace engine {
class Camera;
}  // namespace engine

namespace game {

class Fielder;
class Player;
class Runner;

/// What a match asks of the screen, the tutorials and the sound. Any of them may be absent, as in a match without a
/// display: what would be waited for then counts as done, so the game goes on.
struct Presentation {
    using Callback = std::function<void()>;

    /// The screens, tutorials, camera and sound that answer the requests below, one of each request. The show installs
    /// one as the program starts; until then, and in a program without it, nothing is shown and nothing is open.
    class Show {
    public:
        virtual ~Show() = default;

        virtual void ChangeCamera(CameraMode mode, float forceDelay, bool tellPeer) = 0;
        virtual bool IsWipeInUse() = 0;
        virtual void CloseWipe(Callback onClosed) = 0;
        virtual void OpenWipe(float delay, Callback onOpen) = 0;
        virtual void SetHudVisible(bool visible) = 0;
        virtual void SetPauseButtonVisible(bool visible) = 0;
        virtual void ShowBatterInformation() = 0;
        virtual void UpdateScorePanel() = 0;
        virtual void ShowScore() = 0;
        virtual void ShowInning() = 0;
        virtual void ShowOutCount(int outs) = 0;
        virtual void CheckPitcherStamina() = 0;
        virtual void HidePlayControls() = 0;
        virtual void HideCallouts() = 0;
        virtual void PlayMidInningScoreboardIntro() = 0;
        virtual bool PlayMidInningScoreboardOutro() = 0;
        virtual void PlayEndOfGameScoreboardIntro() = 0;
        virtual bool CanShowHomeRunSequence() = 0;
        virtual void SetHomeRunStats(float distance, float launchAngle, float exitVelocity) = 0;
        virtual bool ShowSubstitutionDebugText(const std::string& text) = 0;
        virtual bool HasHud() = 0;
        virtual void HideSubstitutionDebugText() = 0;
        virtual bool IsPauseMenuOpen() = 0;
        virtual void PauseForBackground() = 0;
        virtual void OpenWithheldPause() = 0;
        virtual bool CanOfferPitcherChoice() = 0;
        virtual bool IsSystemPopupOpen() = 0;
        virtual void AfterSystemPopup(bool forcePause, Callback onClosed) = 0;
        virtual bool IsInGameplayTutorial() = 0;
        virtual bool IsInBattingTutorial() = 0;
        virtual bool TutorialForcesHitAngles() = 0;
        virtual void TriggerBuntTutorial() = 0;
        virtual void ShowTutorialPanel() = 0;
        virtual void StopVideo() = 0;
        virtual void PlayHalfInningMusic() = 0;
        virtual void StopHalfInningMusic() = 0;
        virtual void PlayMenuMusic() = 0;
        virtual void PlayErrorSound() = 0;
        virtual void SetFocusedFielder(Player* fielder) = 0;
        virtual void UpdateRunnerTrackers(Runner& runner) = 0;
        virtual bool IsReturningToStart() = 0;
        virtual bool IsLeavingTutorial() = 0;
        virtual std::optional<float> TutorialSwingTiming() = 0;
        virtual void TellTutorialBallGot(const Fielder& fielder) = 0;
        virtual void TellTutorialPitcherMoved() = 0;
        virtual void TellTutorialSwingStarted() = 0;
        virtual void TellTutorialBuntStarted() = 0;
        virtual void EndTutorialWithMatch() = 0;
        virtual bool HasCamera() = 0;
        virtual void SetSideCameraActive(eThrowLocation side, bool active) = 0;
        virtual engine::Routine CameraResetTransition() = 0;
        virtual engine::Event<CameraMode>* ShotChanges() = 0;
        virtual engine::Event<bool, bool>* SideCameraChanges() = 0;
        virtual CameraMode CurrentShot() = 0;
        virtual bool IsFieldingShot() = 0;
        virtual bool IsSideCameraActive(eThrowLocation side) = 0;
        virtual engine::Ref<engine::Camera> MainCamera() = 0;
        virtual float BattingViewScale() = 0;
        virtual float FieldingViewScale() = 0;
        virtual bool IsCutscenePlaying() = 0;
        virtual void PlayBallOnGround(float strength) = 0;
        virtual void PlayBallOnFence(float speed) = 0;
        virtual void PlayBallOnFoulPole(float height) = 0;
        virtual void StartFlyBallSound(float maxHeight) = 0;
        virtual void StopFlyBallSound() = 0;
        virtual bool IsFlyBallSoundPlaying() = 0;
        virtual void PauseBallSounds(bool pause, bool keepGameplayVolume) = 0;
    };

    static void Install(Show* show);
    /// Calls back after game seconds, from the match's routines: what a wipe that is not there would have taken.
    static void AfterDelay(float seconds, Callback callback);

    static void ChangeCamera(CameraMode mode, float forceDelay, bool tellPeer);
    /// Whether the match has a camera at all.
    static bool HasCamera();
    /// Switches the first or third base camera on or off.
    static void SetSideCameraActive(eThrowLocation side, bool active);
    /// The main camera's move back to the batting view at the end of a play; only while there is a camera.
    static engine::Routine CameraResetTransition();

    // What the camera shows. Without a camera there is no news, the shot is None, no side camera is on and the
    // figures keep their own size.
    /// The camera's news of each new shot, for as long as that camera lasts.
    static engine::Event<CameraMode>* ShotChanges();
    /// The camera's news of the first and third base cameras being switched on or off.
    static engine::Event<bool, bool>* SideCameraChanges();
    static CameraMode CurrentShot();
    /// The fielding shot, or one that follows the ball or a fielder like it.
    static bool IsFieldingShot();
    static bool IsSideCameraActive(eThrowLocation side);
    /// The camera that the user's directions are relative to.
    static engine::Ref<engine::Camera> MainCamera();
    /// The figures' sizes in the batting and the fielding shots.
    static float BattingViewScale();
    static float FieldingViewScale();
    static bool IsCutscenePlaying();

    // The screen wipe.
    static bool IsWipeInUse();
    static void CloseWipe(Callback onClosed);
    static void OpenWipe(float delay, Callback onOpen);

    // The display of the match.
    static void SetHudVisible(bool visible);
    static void SetPauseButtonVisible(bool visible);
    static void ShowBatterInformation();
    static void UpdateScorePanel();
    /// Both sides' runs from the line score, and the inning being played with its half, as they stand now.
    static void ShowScore();
    static void ShowInning();
    static void ShowOutCount(int outs);
    static void CheckPitcherStamina();
    /// The touch controls and the side pictures.
    static void HidePlayControls();
    static void HideCallouts();
    static void PlayMidInningScoreboardIntro();
    /// False when there is no scoreboard that could report its end.
    static bool PlayMidInningScoreboardOutro();
    static void PlayEndOfGameScoreboardIntro();
    static bool CanShowHomeRunSequence();
    static void SetHomeRunStats(float distance, float launchAngle, float exitVelocity);
    /// The developers' line on the computer's substitutions; false when there is no HUD to show it.
    static bool ShowSubstitutionDebugText(const std::string& text);
    static bool HasHud();
    static void HideSubstitutionDebugText();
    /// The fielder whom the HUD marks as the user's.
    static void SetFocusedFielder(Player* fielder);
    static void UpdateRunnerTrackers(Runner& runner);

    // Pausing and popups.
    static bool IsPauseMenuOpen();
    /// The application has gone to the background.
    static void PauseForBackground();
    /// Opens a pause that was asked for while none was allowed.
    static void OpenWithheldPause();
    /// Whether somebody will answer the request for a new pitcher.
    static bool CanOfferPitcherChoice();
    static bool IsSystemPopupOpen();
    /// Calls back at once if none is open.
    static void AfterSystemPopup(bool forcePause, Callback onClosed);
    /// The menus are taking the player back to the start screen; the match may already be half gone.
    static bool IsReturningToStart();

    // Tutorials.
    static bool IsInGameplayTutorial();
    static bool IsInBattingTutorial();
    static bool TutorialForcesHitAngles();
    static void TriggerBuntTutorial();
    static void ShowTutorialPanel();
    /// The tutorial is being left.
    static bool IsLeavingTutorial();
    /// The share of its timing band at which a tutorial makes the computer's batter swing, when it chooses one.
    static std::optional<float> TutorialSwingTiming();
    static void TellTutorialBallGot(const Fielder& fielder);
    /// A person has walked his pitcher to the end of the rubber.
    static void TellTutorialPitcherMoved();
    /// A person has started a swing, or squared to bunt.
    static void TellTutorialSwingStarted();
    static void TellTutorialBuntStarted();
    /// A tutorial ends with the match it was started in.
    static void EndTutorialWithMatch();

    // Sound and video.
    static void StopVideo();
    static void PlayHalfInningMusic();
    static void StopHalfInningMusic();
    static void PlayMenuMusic();
    static void PlayErrorSound();
    // The ball's sounds.
    static void PlayBallOnGround(float strength);
    static void PlayBallOnFence(float speed);
    static void PlayBallOnFoulPole(float height);
    /// If the path is high enough for it.
    static void StartFlyBallSound(float maxHeight);
    static void StopFlyBallSound();
    static bool IsFlyBallSoundPlaying();
    /// Also silences the sounds of play, unless `keepGameplayVolume`.
    static void PauseBallSounds(bool pause, bool keepGameplayVolume);
};

}  // namespace game
