#pragma once

#include <functional>
#include <string>

#include "game/camera/camera_mode.h"

namespace game {

/// What a match asks of the screen, the tutorials and the sound. Any of them may be absent, as in a match without a
/// display: what would be waited for then counts as done, so the game goes on.
struct Presentation {
    using Callback = std::function<void()>;

    static void ChangeCamera(CameraMode mode, float forceDelay, bool tellPeer);

    // The screen wipe.
    static bool IsWipeInUse();
    static void CloseWipe(Callback onClosed);
    static void OpenWipe(float delay, Callback onOpen);

    // The display of the match.
    static void SetHudVisible(bool visible);
    static void SetPauseButtonVisible(bool visible);
    static void ShowBatterInformation();
    static void UpdateScorePanel();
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

    // Tutorials.
    static bool IsInGameplayTutorial();
    static bool IsInBattingTutorial();
    static bool TutorialForcesHitAngles();
    static void TriggerBuntTutorial();
    static void ShowTutorialPanel();

    // Sound and video.
    static void StopVideo();
    static void PlayHalfInningMusic();
    static void StopHalfInningMusic();
    static void PlayMenuMusic();
    static void PlayErrorSound();
};

}  // namespace game
