/*
 * Turns what happens in a match into changes on the HUD view, with one handler for each kind of
 * event. Subscribe and Unsubscribe bracket the time in which the handlers are registered. Short
 * calls such as a safe runner go through DisplayCall to DisplayMessage, while anything that must
 * appear or vanish later is started through Timer and its task kept in EntryState. That struct
 * also holds the flags and counters the handlers share, so a value set by one event can steer what
 * a later one shows. The swing result is the exception: it sits in a public field outside that
 * state.
 */
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/data/described.h"
#include "engine/core/data/enum.h"
#include "engine/core/lifetime/ref.h"
#include "engine/core/lifetime/routine.h"
#include "engine/core/lifetime/subscriptions.h"
#include "engine/core/math.h"
#include "framework/async/gf_async_task.h"
#include "framework/async/task.h"
#include "game/localization/ui_localization.h"
#include "game/match/camera_mode.h"
#include "game/match/scoring/records/base_type.h"
#include "game/match/scoring/records/team_side.h"
#include "game/match/types/match_enums.h"
#include "game/ui/framework/elements/ui_event_id.h"
#include "game/ui/framework/elements/ui_input.h"
#include "game/ui/records/popup_transition.h"
#include "game/ui/screens/hud/hud_records.h"
#include "game/ui/screens/online/multiplayer_listener_components.h"
#include "game/ui/screens/tutorials/onboarding_data.h"

namespace engine {
class Node;
}  // namespace engine

namespace game {

namespace debug {
class Page;
}  // namespace debug

class Fielder;
class HUDView;
struct PitchData;
class Player;
struct PopupButtonData;
class Runner;

/// Decides what the display of a match shows, and when. Its source is split by topic.
class HUDComponent : public MultiplayerGlobalDataListenerComponent {
    ENGINE_DESCRIBED(HUDComponent);

public:
    static constexpr float kGameEventDelay = 2.0f;
    static constexpr float kTopScorePanelDelay = 2.0f;
    static constexpr float kOnlineGameEventDelay = 2.0f;
    static constexpr float kStrikeOutDelay = 1.075f;
    static constexpr float kPitchSpeedTextDelay = 1.5f;
    static constexpr float kKboxDelay = 3.0f;
    static constexpr float kPitcherPanelDelay = 4.0f;
    static constexpr float kPitcherCalloutDelay = 4.0f;
    /// Pixels.
    static constexpr float kBaseDeltaPosition = 20.0f;

    /// The order in which the batter's line for this game names what he has done in it.
    ENGINE_NESTED_ENUM(eBattingStatPriority, HomeRun, RBI, Triple, Double, Run, SB, HBP, BB, SO, Count);

    HUDComponent();

    std::string GetContextDescription() const override { return {}; }

    Device GetDevice() override;

    // The four swing handlers share one field, so the last one to run wins: an early swing that is
    // then reported as inside leaves kInside. They only record the code and display nothing
    // themselves. The ball is not used.
    void OnEarlySwing(engine::Node* ball) { showSwingTiming = SwingTimingCode::kEarly; }

    void OnLateSwing(engine::Node* ball) { showSwingTiming = SwingTimingCode::kLate; }

    void OnInsideSwing(engine::Node* ball) { showSwingTiming = SwingTimingCode::kInside; }

    void OnOutsideSwing(engine::Node* ball) { showSwingTiming = SwingTimingCode::kOutside; }

    // The static methods here have no access to _state or to the subscriptions, so they can be
    // called without a component. Making one depend on per-entry state means giving it an instance
    // first.
    static bool AllBasesVisible();
    void SetCurrentBatterInformations(bool batterSubsCalled = false);
    static void SetCurrentPitcherInformations();
    static void SetHudScoreBoardVisibility(bool isVisible);
    static void InitCurrentBatterPanel();
    static void SetRightSideCameraVisibility(bool isVisible);
    static void SetLeftSideCameraVisibility(bool isVisible);
    void DisplayOnlineMessage(UILocalization::LocalizedMessage msg, float delayBeforeHiding);
    /// Asks whether this device can still reach the internet, and tells the user who lost the ranked match.
    engine::Routine ValidateOnlineConnection();

    // The page "Hud", while the match's display is entered.
    void ToggleFirstBaseCamera();
    void ToggleThirdBaseCamera();
    static void HideHUD();
    static void ShowHUD();
    // An instance method around the static HideHUD, which gives it the same member-function form
    // as the camera toggles above. It adds no behaviour of its own.
    void HideHUDFromPage() { HideHUD(); }
    void ShowHUDFromPage() { ShowHUD(); }

    // Holds one of the SwingTimingCode values. It is not part of EntryState, so replacing that
    // state leaves the last recorded swing in place.
    int showSwingTiming = SwingTimingCode::kNone;
    bool firstBaseCameraAlwaysVisible = false;
    bool thirdBaseCameraAlwaysVisible = false;

protected:
    framework::GFAsyncTaskPtr Enter(std::uint32_t actionTaskUid) override;
    framework::GFAsyncTaskPtr Leave(std::uint32_t actionTaskUid) override;
    framework::GFAsyncTaskPtr Unfocus(std::uint32_t actionTaskUid) override;
    framework::GFAsyncTaskPtr Focus(std::uint32_t actionTaskUid) override;
    void Run(float deltaTime) override;
    void DeactivateInputs() override;
    void ReactivateInputs() override;

private:
    // A shared_ptr can be declared with debug::Page only forward declared, because its deleter is
    // fixed where the page is created. A unique_ptr would need the full type wherever this
    // component is destroyed.
    std::shared_ptr<debug::Page> _debugPage;
    /// Real time, which goes on through a pause.
    static framework::TaskPtr Timer(float delay, std::function<void()> onFinished);
    // Callers use the returned reference without a check, so the view has to exist by then.
    // GetDevice asks the screen factory for a pointer instead, since it must also answer when
    // there is no view.
    static HUDView& Hud();
    // The default code is kNotShown, which differs from the kNone that showSwingTiming starts
    // with. A caller that wants the timing of a swing on the panel has to pass the code
    // explicitly.
    static void DisplayMessage(const EventPanelContent& content, int swingTimingCode = SwingTimingCode::kNotShown);

    // The common route for messages that need only a text. It fixes the panel type to LabelTeamBG
    // and leaves the swing timing out, so those messages all look alike.
    static void DisplayCall(UILocalization::LocalizedMessage message) {
        DisplayMessage({eEventPanelType::LabelTeamBG, message});
    }

    void Subscribe();
    void Unsubscribe();
    static void ShowScore();
    static void ShowInningAndOuts();

    // The count, outs and runs.
    void OnStrikeCount(eStrikeCountChange change, bool foul, const PitchData* pitchData);
    void CallStrike(bool foul, int speed);
    void StartPitchSpeedTimer();
    void ShowCount(int balls, int strikes);
    void OnOut(Runner* runner, eOutType outType, int playOutCount);
    engine::Routine DisplayOutMessage(UILocalization::LocalizedMessage message);

    // The text is the same for every runner and base; neither argument reaches the panel.
    void OnSafeCall(Runner* runner, eBaseType baseType) { DisplayCall(UILocalization::LocalizedMessage::Safe); }

    void OnInfieldFly() { DisplayCall(UILocalization::LocalizedMessage::InFieldFly); }

    void OnOffenseEvent(eOffenseEvent offenseEvent, Runner* runner, int runnersOnBase);
    void OnOffenseEventUpdate(int offenseEvent, int runnersOnBase, bool hasBatterSwung);
    void OnRuns(int qty);
    void OnUpdaterTimerFinished();
    void CountUpHomeRun();
    void CloseScoreUpdaterAfter(float delay);

    // From play to play.
    void OnPlayReset(bool newHalfInning, bool newBatter);
    void OnRestoreInProgressGame();
    void OnPlayStarted();
    void OnPitchStarted();
    void OnHalfInningOver();
    void OnHalfInningChanged();
    void OnPauseChanged(bool pause, bool comeFromPauseMenu);

    // Relies on the default batterSubsCalled = false, and treats an injury like any other
    // substitution.
    void OnBatterSubstitution(bool dueToInjury) { SetCurrentBatterInformations(); }

    void OnPitcherSubstitution(bool forcedSubstitution, bool dueToInjury);
    void IntroducePitcher();
    void StartPitcherPanelTimer();
    void DisplayCallout();
    void OnUICallback(UIEventID eventId, const std::any& obj);
    void OnPlayHomeRunSequence();

    // The cameras and the fielders.
    void OnCameraModeChanged(CameraMode mode);
    void OnSideCameraChange(bool first, bool third);

    // Adapts the longer signature of the event to UpdateFieldingMode. Only the enabled flag is
    // passed on, so the display does not distinguish a steal or a pickoff here.
    void OnFieldingModeEnabled(bool enabled, float forceDelay, bool lowBall, bool stealing, bool pickoff) {
        UpdateFieldingMode(enabled);
    }

    void UpdateFieldingMode(bool fieldingModeEnabled);
    void OnFocusedFielderChanged(Fielder* fielder);
    void OnBallThrown(eThrowLocation throwLocation, eThrowType throwType);
    void OnBallCaught(Fielder* ballCatcher);
    void OnOverthrow(eThrowLocation throwLocation, engine::Vec3 ballVelocity);
    void OnFielderIsCutoff(Fielder* fielder);
    void OnPickOffIntent(eThrowLocation loc);

    // The end of the match, online play and tutorials.
    void OnGameOver(TeamSide winningSide, eForfeitType forfeitType);
    void OnLeaveGame();
    void WarnOfAutomaticPitches();
    // Shows whatever text was last given to the view, so the message must be set before this call.
    void ShowOnlineBanner(float seconds);
    void HideOnlineBanner();
    void UpdateOnlineBanner(float deltaTime);
    void CheckConnection();
    void ReportLostConnection();
    void OnPopupFeedback(ePopupTransition transitionId, const PopupButtonData* popupData, Device device);
    void EndPauseMenuFlow();
    void OnInstructionCompleted(const GameplayOnboardingItem* currentItem);
    engine::Routine Congratulate(UILocalization::LocalizedMessage message);
    void OnSettingsOnboardingCompleted();
    void OnboardingTriggerReached(eOnboardingType onboardingType);

    /// What every entry starts afresh.
    struct EntryState {
        // The timer started by DisplayOnlineMessage. A second message overwrites this handle with
        // its own timer.
        framework::TaskPtr onlineGameEventTasks;
        framework::TaskPtr kBoxTask;
        framework::TaskPtr scorePanelPitchSpeedTask;
        framework::TaskPtr pitcherPanelTask;
        framework::TaskPtr pitcherCalloutTask;
        framework::TaskPtr strikeOutWalkTask;
        framework::TaskPtr scoreUpdaterTask;
        framework::TaskPtr closeScoreUpdaterTask;
        bool recentStrikeout = false;
        bool walkOrHBP = false;
        bool justHitHomeRun = false;
        bool updateCutsceneScore = false;
        /// The runs of a home run that are still to be counted up.
        int homeRunScore = 0;
        float scoreUpdateDelay = 0.0f;
        float currentScoreUpdateDelay = 0.0f;
        /// One less than the runs that are still to be announced.
        int moreRunsScored = -1;
        bool basesVisibilityTracking = false;
        bool needToResetScorePanelPitchSpeedTimer = false;
        bool needToResetScoreUpdaterTimer = false;
        bool needToResetOnlineGameEventTimer = false;
        bool newHalfInningOnLastPlayReset = false;
        bool showPitcherInfoAfterPause = false;
        bool inningHasEnded = false;
        // Set once by CheckConnection when it first finds the connection gone. While it stays
        // true, later checks return early, so one loss raises one report instead of one per check.
        bool disconnected = false;
        // True only for a banner opened by ShowOnlineBanner. UpdateOnlineBanner does nothing while
        // it is false, so displayTimer has no effect without it.
        bool onlineGameEventIsDisplayed = false;
        float displayTimer = 0.0f;
        /// Waits for the fielding camera.
        engine::Ref<Player> currentFocusFielder;
    };

    // Because these values sit in one struct, assigning a new EntryState{} brings every one of
    // them back to its default; a per-entry value added outside it would survive. Members are
    // destroyed in reverse order of declaration, so _subscriptions goes before this state does.
    EntryState _state;
    // This flag and the next are kept outside EntryState, so a fresh state does not clear them.
    bool _setBatterInfoFirstTime = false;
    bool _outMessageIsPlaying = false;
    /// The handlers from Subscribe to Unsubscribe.
    engine::Subscriptions _subscriptions;
};

}  // namespace game
