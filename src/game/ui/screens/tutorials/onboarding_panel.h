#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/lifetime/ref.h"
#include "engine/core/lifetime/routine.h"
#include "engine/core/lifetime/subscriptions.h"
#include "engine/scene/component.h"
#include "framework/core/singleton.h"
#include "game/data/players/hit_type.h"
#include "game/data/players/positions.h"
#include "game/match/scoring/records/base_type.h"
#include "game/match/scoring/records/team_side.h"
#include "game/match/types/match_enums.h"
#include "game/running/controllers/user_runner_controller.h"
#include "game/ui/screens/tutorials/onboarding_data.h"

namespace engine {
class Animator;
class Label;
class Node;
}  // namespace engine

namespace game {

class DerbyHitInfoData;
class Fielder;
struct PitchData;
class PopupUIView;
class Runner;

/// Two bars above and below the picture, for as long as the user practises.
class OnboardingLetterboxing : public framework::ManagerSingleton<OnboardingLetterboxing> {
public:
    void ShowLetterboxing(bool show) const;

private:
    ENGINE_DESCRIBED(OnboardingLetterboxing);

    engine::Ref<engine::Node> upperLetterbox;
    engine::Ref<engine::Node> lowerLetterbox;
};

/// Turns what happens in a match into tutorial conditions, shows the hint that one of them opens, and runs its
/// practice. Play never stops for it.
class OnboardingPanel : public framework::ManagerSingleton<OnboardingPanel> {
public:
    /// Does nothing without a panel.
    static void Trigger(eTutorialCondition trigger) {
        if (IsValid()) {
            Instance()->ProcessOnboardingTrigger(trigger);
        }
    }

    static void SetPanelActive(bool isActive);
    /// Swaps the symbols of the first two buttons.
    static std::string CorrectStringsForSwitchMapping(const std::string& testString);

    void ProcessOnboardingTrigger(eTutorialCondition trigger);
    void ShowOnboarding(CompactTutorial& currentItem);
    /// Shows the manager's current instruction in a popup.
    void ShowOnboarding();
    void Hide();
    static bool CanPractice();

    const CompactTutorial* CurrentTutorial() const { return currentTutorial; }

    void OnPlayerAdvanceCommand() { ProcessOnboardingTrigger(eTutorialCondition::PlayerAdvances); }

    void OnPlayerRetreatCommand() { ProcessOnboardingTrigger(eTutorialCondition::PlayerRetreats); }

    void OnPlayerStealCommand() { ProcessOnboardingTrigger(eTutorialCondition::PlayerSteals); }

    void OnBatterCheckSwing() { ProcessOnboardingTrigger(eTutorialCondition::CheckSwing); }

    void OnFakeThrow() { ProcessOnboardingTrigger(eTutorialCondition::FakeThrow); }

    void OnPitcherFatigued() { ProcessOnboardingTrigger(eTutorialCondition::PitcherIsFatigued); }

    void OnRunnerOrder(UserRunnerController::eRunnerCommandType order);
    void OnBallGot(const Fielder& fielder);
    /// The derby's hits, each as it comes.
    void OnDerbyHit(const DerbyHitInfoData& hit);
    void fireAtBats(int atBat);

    /// The panel has nothing to do then.
    void HandleInstructionCompleted(const GameplayOnboardingItem* currentItem) {}

    void OnEnable() override;
    void OnUpdate() override;
    void OnDestroy() override;

    bool debugHasSeenBatting = false;
    bool debugHasSeenBaserunning = false;
    bool debugHasSeenPitching = false;

protected:
    void Init() override;

private:
    ENGINE_DESCRIBED(OnboardingPanel);

    void OnPlayStarted();
    void OnUserAtBat();
    static bool NeedsPinchHitter();
    void OnPitch(const PitchData* pitch);
    void OnBatterSubstitution(bool dueToInjury);
    void OnPickOffPerformed(eThrowLocation location);
    void OnBallThrown(eThrowLocation location, eThrowType type);
    void OnBallHit(eHitType hitType, eDefensePosition bestCatcher);
    void OnPlayReset(bool newHalfInning, bool newBatter);
    void OnHalfInningOver();

    void OnGameOver(TeamSide winningSide, eForfeitType forfeitType) { Hide(); }

    void OnOut(Runner* runner, eOutType outType, int playOutCount);

    void Complete();
    void ShowItem(const GameplayOnboardingItem& item, bool offersPractice);
    void ShowPopup(const GameplayOnboardingItem& item);
    void OnPopupViewChanged(engine::Ref<PopupUIView> view);
    bool IsInState(std::string_view state) const;
    void startPracticeMode();
    void SetPracticeRules(bool isOn, eControlSchemes category) const;
    void RequestPracticeEnd();
    void endPracticeMode(eControlSchemes category);
    /// Ends the practice that was asked to end; the match is between two pitches.
    void EndPracticeNow();
    engine::Routine Reactivate();
    engine::Routine PlayOutroLater();
    engine::Routine HideLater();
    engine::Routine CloseDerbyHomeRunLater();

    std::shared_ptr<OnboardingData> OnboardingDataObj;
    engine::Ref<engine::Label> Title;
    engine::Ref<engine::Label> Description;
    engine::Ref<engine::Label> PracticeModeLabel;
    engine::Ref<engine::Node> PracticeModeButton;
    std::string PracticeModeKey;
    std::string ExitPracticeModeKey;
    /// Its children are named after the controls that they light up.
    engine::Ref<engine::Node> MobileButtonHighlightSprites;
    engine::Ref<engine::Animator> _animator;
    CompactTutorial* currentTutorial = nullptr;
    const PracticeMode* currentPracticeMode = nullptr;
    // The kind of the practice under way, which outlasts the panel that offered it.
    eControlSchemes practiceCategory = eControlSchemes::Count;
    int practiceModeSuccesses = 0;
    /// No pitch is under way, so that a practice may end.
    bool safeToExit = true;
    bool endingPracticeMode = false;
    float lastTriggerValue = 0.0f;
    /// The main user's, in this match.
    int atBats = 0;
    /// The match's, the tutorials' and the derby's handlers, for as long as it lives.
    engine::Subscriptions _subscriptions;
};

/// The script of a layer that holds the panel and its letterbox.
class HUD_Tutorial : public engine::Component {
public:
    engine::Ref<OnboardingPanel> onboardingPanel;
    engine::Ref<OnboardingLetterboxing> letterbox;

private:
    ENGINE_DESCRIBED(HUD_Tutorial);
};

}  // namespace game
