#pragma once

#include <deque>
#include <memory>
#include <string>

#include "engine/core/data/described.h"
#include "engine/core/lifetime/event.h"
#include "engine/core/lifetime/routine.h"
#include "framework/core/singleton.h"
#include "game/match/scoring/records/base_type.h"
#include "game/match/types/match_enums.h"
#include "game/ui/framework/elements/ui_input.h"
#include "game/ui/screens/tutorials/onboarding_data.h"

namespace game {

class GameProgress;
class Runner;

/// Knows which gameplay tutorial runs and which tutorials the main user has completed, and opens those of the menus.
class OnboardingManager : public framework::ManagerSingleton<OnboardingManager> {
public:
    static constexpr const char* kBattingTutorial = "Trigger Batting Tutorial";
    static constexpr const char* kBaserunningTutorial = "Trigger Baserunning Tutorial";
    static constexpr const char* kPitchingTutorial = "Trigger Pitching Tutorial";

    engine::Event<const GameplayOnboardingItem*> OnInstructionCompleted;
    engine::Event<eOnboardingType> OnboardingTypeChanged;
    /// A tutorial is offered.
    engine::Event<eOnboardingType> OnboardingTriggerReached;
    /// A tutorial match that the main menu started is over.
    engine::Event<> OnSettingsOnboardingCompleted;

    /// False without a manager.
    static bool IsAnyGameplayTutorialRunning() { return IsValid() && Instance()->IsInGameplayTutorial(); }

    /// The main user's, or null.
    static GameProgress* Progress();
    static void SaveProgress();
    static bool IsTutorialCompleted(const std::string& title);
    /// Does not save.
    static void SetTutorialStatus(const std::string& title, bool status);

    eOnboardingType currentOnboardingType() const { return _currentOnboardingType; }

    /// The match keeps its lineups when a tutorial begins, and gets them back when it ends.
    void SetCurrentOnboardingType(eOnboardingType type);
    /// Ends a gameplay tutorial together with its match, whose state goes with it.
    void EndWithMatch();

    bool IsInGameplayTutorial() const { return _currentOnboardingType != eOnboardingType::None; }

    bool IsExiting() const { return _isExiting; }

    float DelayBeforeGoodJobText() const { return OnboardingDataObj->delayBeforeGoodJobText; }

    bool ShouldDisplayPlayResult(PlayResult pitchResult) const { return !IsInGameplayTutorial(); }

    bool ShouldRecordOut() const { return !IsInGameplayTutorial(); }

    bool ShouldRecordRun() const { return !IsInGameplayTutorial(); }

    // The current instruction; null past the end of its list.
    const BattingItem* GetCurrentBattingOnboardingItem() const;
    const BaserunningItem* GetCurrentBaserunningOnboardingItem() const;
    const PitchingFieldingItem* GetCurrentPitchingOnboardingItem() const;
    const GameplayOnboardingItem* GetCurrentOnboardingItem() const;

    // What a pitching instruction asks of the computer's batter.
    bool ForceBatterHitAngles() const;
    float GetBatterVerticalAngle() const;
    float GetBatterHorizontalAngle() const;
    bool ForceBatterSwingTiming() const;
    eAiCondition GetForceBatterHitTimingCondition() const;
    float GetBatterSwingTimingRatio() const;
    bool NeedsPlayerSubstitutionMenu() const;
    bool DisableGenericInput(UIInputType input, bool isDown, Device device) const;

    void ExitOnboarding(bool didComplete, bool allowExit);
    engine::Routine ExitOnboardingWithDelay(float delay, bool didComplete, bool allowExit);

    void DebugExitOnboarding() { ExitOnboarding(false, true); }

    void ToggleBattingTutorial() { DebugIntoBattingTutorial = !DebugIntoBattingTutorial; }

    void ToggleBaserunningTutorial() { DebugIntoBaserunningTutorial = !DebugIntoBaserunningTutorial; }

    void TogglePitchingTutorial() { DebugIntoPitchingTutorial = !DebugIntoPitchingTutorial; }

    /// Shows the menu tutorial that is due, if any, once no popup is open.
    void ProcessPopupTutorial(ePopupTutorialCondition trigger);

    // The user has done what an instruction teaches. No instruction waits for it.
    void CompleteBattingInstruction(eBattingInstruction instruction) {}

    void CompleteBaserunningInstruction(eBaserunningInstruction instruction) {}

    void CompletePitchingInstruction(ePitchingInstruction instruction) {}

    void CompleteInstruction() {}

    void OnRunnerTouchBase(Runner* runner, eBaseType baseType) {}

    // The step-by-step instructions.
    void OnPlayReset();
    eOnboardingType CheckForGameplayTriggerPlayReset() const;
    eOnboardingType CheckForGameplayTriggerRunnerOnBase() const;
    void PopupConfirmBatting();
    void OnInstructionPopupClosed();
    engine::Routine CompleteInstructionInternal(const GameplayOnboardingItem* item);

    void OnUpdate() override;

    std::shared_ptr<OnboardingData> OnboardingDataObj;
    /// What the main menu asked for when it prepared a tutorial match.
    eOnboardingType settingsMenuOnboardingType = eOnboardingType::None;
    /// Offers the batting tutorial once even when it was completed or turned down.
    bool DebugIntoBattingTutorial = false;
    /// Offers the running tutorial once even when it was completed or turned down.
    bool DebugIntoBaserunningTutorial = false;
    /// Offers the pitching tutorial once even when it was completed or turned down.
    bool DebugIntoPitchingTutorial = false;
    bool completedCurrentInstruction = false;

protected:
    void Init() override;

private:
    ENGINE_DESCRIBED(OnboardingManager);

    const PitchingFieldingItem* RunningPitchingItem() const;
    bool IsTutorialMatch() const;
    static void ClearBases();
    static engine::Routine AddCongratulations();
    engine::Routine ShowPopupTutorials();

    eOnboardingType _currentOnboardingType = eOnboardingType::None;
    eOnboardingType pendingTriggerPrompt = eOnboardingType::None;
    bool _isExiting = false;
    std::size_t currentInstructionIndex = 0;
    bool _pinchHitterPopupClosed = false;
    std::deque<const PopupTutorial*> _waitingPopups;
    engine::RoutineHandle _popupRoutine;
};

}  // namespace game
