/*
 * Keeps the tutorial marks by mapping each kind to a bool inside the progress record. Getters and
 * setters find the bool through two tables of member pointers, and a kind without an entry, or a
 * missing progress record, reads as false and ignores writes. The configuration can override what
 * is read but not what is stored. Setting a mark does not save it; Reset does.
 */
#include "game/ui/screens/tutorials/onboarding_model.h"

#include "engine/core/data/enum.h"
#include "game/boot/records/global_data.h"
#include "game/platform/achievements/achievement_stats_tracker.h"
#include "game/save/game_progress.h"
#include "game/save/user.h"
#include "game/ui/framework/controllers/ui_session.h"
#include "game/ui/screens/tutorials/onboarding_data.h"
#include "game/ui/screens/tutorials/onboarding_manager.h"

namespace game {

namespace {

using TutorialMark = bool GameProgress::*;

// Both by `eOnboardingType`.
constexpr TutorialMark kCompletedMarks[] = {
    &GameProgress::hasCompletedBattingTutorial,       &GameProgress::hasCompletedBaserunningTutorial,
    &GameProgress::hasCompletedPitchingTutorial,      &GameProgress::hasCompletedManageRostersTutorial,
    &GameProgress::hasCompletedFranchiseModeTutorial, &GameProgress::hasCompletedHomeRunDerbyTutorial};
// Shorter than the table above: a kind with index 3 or more has a completed mark but no canceled
// one.
constexpr TutorialMark kCanceledMarks[] = {&GameProgress::hasCanceledBattingTutorial,
                                           &GameProgress::hasCanceledBaserunningTutorial,
                                           &GameProgress::hasCanceledPitchingTutorial};

// The bounds check works on the unsigned index, so a negative enum value turns into a huge one and
// also gives null.
bool* FindTutorialMark(std::span<const TutorialMark> marks, eOnboardingType type) {
    GameProgress* progress = OnboardingManager::Progress();
    const auto index = static_cast<std::size_t>(type);
    return progress != nullptr && index < marks.size() ? &(progress->*marks[index]) : nullptr;
}

bool ReadTutorialMark(std::span<const TutorialMark> marks, eOnboardingType type) {
    const GlobalData& global = *GlobalData::Instance();
    const bool* mark = FindTutorialMark(marks, type);
    return global.CheckConfigDisableOnboarding() || global.CheckConfigPostToSmokeTestServer() ||
           (mark != nullptr && *mark);
}

}  // namespace

bool OnboardingModelData::GetCompleted(eOnboardingType type) const {
    return ReadTutorialMark(kCompletedMarks, type);
}

bool OnboardingModelData::GetCanceled(eOnboardingType type) const {
    return ReadTutorialMark(kCanceledMarks, type);
}

void OnboardingModelData::SetCompleted(eOnboardingType type, bool complete) {
    if (bool* mark = FindTutorialMark(kCompletedMarks, type)) {
        *mark = complete;
    }
}

void OnboardingModelData::SetCanceled(eOnboardingType type, bool canceled) {
    if (bool* mark = FindTutorialMark(kCanceledMarks, type)) {
        *mark = canceled;
    }
}

// Clears three separate records: the list of finished tutorials, the Shown flags of the loaded
// data and the marks by kind. The single save comes last so that it takes in all of them.
void OnboardingModelData::Reset() {
    if (GameProgress* progress = OnboardingManager::Progress()) {
        progress->completedTutorials.clear();
    }
    if (OnboardingManager::IsValid()) {
        for (CompactTutorial& tutorial : OnboardingManager::Instance()->OnboardingDataObj->compactTutorials) {
            tutorial.Shown = false;
        }
    }
    for (const eOnboardingType type : engine::EnumValues<eOnboardingType>()) {
        SetCompleted(type, false);
        SetCanceled(type, false);
    }
    OnboardingManager::SaveProgress();
}

bool OnboardingModel::HasCompletedGameplayKinds() const {
    return GetCompleted(eOnboardingType::Batting) && GetCompleted(eOnboardingType::Baserunning) &&
           GetCompleted(eOnboardingType::Pitching);
}

// The check reads the marks after the write. With batting and pitching already done, the call that
// completes baserunning is the one that reports.
void OnboardingModel::SetCompleted(eOnboardingType type, bool complete) {
    _data.SetCompleted(type, complete);
    if (HasCompletedGameplayKinds()) {
        AchievementStatsTracker::TutorialFinished(UISession::MainUser(), true);
    }
}

}  // namespace game
