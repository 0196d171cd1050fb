/*
 * Registers the tutorial records under their field names and picks the one that a trigger should
 * bring up. Completion is not stored in the records: they ask OnboardingManager for it by title,
 * so the picks depend on the main user's progress. A trigger walks its list in order and stops at
 * the first entry that passes the tests. The pointers handed back point into the lists of
 * OnboardingData, so those lists must not be resized or replaced while a pointer is in use.
 */
#include "game/ui/screens/tutorials/onboarding_data.h"

#include <algorithm>

#include "engine/assets/asset.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "game/match/ball_game_model.h"
#include "game/match/setup/game_setup.h"
#include "game/save/options.h"
#include "game/save/user.h"
#include "game/ui/screens/screen_helpers.h"
#include "game/ui/screens/tutorials/onboarding_manager.h"

namespace game {

namespace {

bool FitsFieldingScheme(const CompactTutorial& tutorial) {
    // A hint that names no scheme is for neither, unless the fielding user's scheme cannot be read.
    if (tutorial.ControlScheme == eFielderControlScheme::Both || !BallGameModel::IsValid()) {
        return true;
    }
    const std::shared_ptr<User>& fielder = Setup().GetUserDefense();
    // Each null test guards the dereference to its right, so the order of the three must stay.
    return !fielder || !fielder->Options() || fielder->Options()->FieldingControlScheme() == tutorial.ControlScheme;
}

}  // namespace

ENGINE_TYPE(GameplayOnboardingItem) {
    ENGINE_FIELD(Title);
    ENGINE_FIELD(Description);
    ENGINE_FIELD(ShortDescription);
    ENGINE_FIELD(MobileDescription);
    ENGINE_FIELD(CongratulatoryMessage);
    ENGINE_FIELD(Category);
    ENGINE_FIELD(controllerDiagram);
    ENGINE_FIELD(mapCondition);
}

ENGINE_TYPE(BattingItem, GameplayOnboardingItem) {
    ENGINE_FIELD(instruction);
}

ENGINE_TYPE(BaserunningItem, GameplayOnboardingItem) {
    ENGINE_FIELD(instruction);
}

ENGINE_TYPE(PitchingFieldingItem, GameplayOnboardingItem) {
    ENGINE_FIELD(instruction);
    ENGINE_FIELD(forceBatterHitAngles);
    ENGINE_FIELD(batterVerticalAngle);
    ENGINE_FIELD(batterHorizontalAngle);
    ENGINE_FIELD(batterHitTimingRatio);
    ENGINE_FIELD(forceBatterHitTiming);
}

ENGINE_TYPE(PracticeMode) {
    ENGINE_FIELD(HasPracticeMode);
    ENGINE_FIELD(Condition);
    ENGINE_FIELD(RequiredSuccesses);
}

// Shown has no entry here: it starts out false and is run state, not part of the described data.
ENGINE_TYPE(CompactTutorial, GameplayOnboardingItem) {
    ENGINE_FIELD(ControlScheme);
    ENGINE_FIELD(ShowOn);
    ENGINE_FIELD(CompleteOn);
    ENGINE_FIELD(ResetOn);
    ENGINE_FIELD(PracticeMode);
    ENGINE_FIELD(MobileSupport);
    ENGINE_FIELD(PreReqIndexs);
}

ENGINE_TYPE(PopupTutorial, GameplayOnboardingItem) {
    ENGINE_FIELD(ShowOn);
}

ENGINE_TYPE(UIOnboardingItem) {
    ENGINE_FIELD(instructionType);
    ENGINE_FIELD(highlightPosition);
    ENGINE_FIELD(textBoxPosition);
    ENGINE_FIELD(title);
    ENGINE_FIELD(description);
    ENGINE_FIELD(descriptionMobile);
    ENGINE_FIELD(mapCondition);
}

ENGINE_TYPE(UIOnboardingTutorial) {
    ENGINE_FIELD(screen);
    ENGINE_FIELD(instructions);
}

ENGINE_TYPE(OnboardingData, engine::Asset) {
    ENGINE_FIELD(delayBeforeGoodJobText);
    ENGINE_FIELD(CongratulatoryMessage1);
    ENGINE_FIELD(CongratulatoryMessage2);
    ENGINE_FIELD(CongratulatoryMessage3);
    ENGINE_FIELD(CongratulatoryMessage4);
    ENGINE_FIELD(battingInstructions);
    ENGINE_FIELD(baserunningInstructions);
    ENGINE_FIELD(compactTutorials);
    ENGINE_FIELD(popupTutorials);
    ENGINE_FIELD(pitchingFieldingInstructions);
    ENGINE_FIELD(uITutorials);
}

// The title is the key, so items that share a title are completed together, and a renamed one no
// longer matches progress recorded under its old title.
bool GameplayOnboardingItem::IsCompleted() const {
    return OnboardingManager::IsTutorialCompleted(Title);
}

// Const because the user's progress changes and the item does not. The change stays in memory
// until OnboardingManager::SaveProgress is called.
void GameplayOnboardingItem::SetIsCompleted(bool isCompleted) const {
    OnboardingManager::SetTutorialStatus(Title, isCompleted);
}

const UIOnboardingTutorial* OnboardingData::GetTutorial(eUIOnboardingType type) const {
    // If two entries name the same screen, the first one wins.
    const auto found = std::ranges::find(uITutorials, type, &UIOnboardingTutorial::screen);
    return found != uITutorials.end() ? &*found : nullptr;
}

bool OnboardingData::HasPrerequisite(const CompactTutorial& tutorial) const {
    // An index past the list names no tutorial, so it is never met; the others may still be.
    return tutorial.PreReqIndexs.empty() || std::ranges::any_of(tutorial.PreReqIndexs, [this](int index) {
               // Indexes are positions in compactTutorials, so reordering that list changes what
               // they refer to. With four tutorials and the prerequisites 2 and 5, index 5 is
               // skipped and only the completion of tutorial 2 can open the hint.
               return index >= 0 && index < std::ssize(compactTutorials) && compactTutorials[index].IsCompleted();
           });
}

CompactTutorial* OnboardingData::GetTriggeredTutorial(eTutorialCondition activationCriteria) {
    for (CompactTutorial& tutorial : compactTutorials) {
        // List order is priority. If entries 3 and 7 both pass for one condition, 3 is returned
        // until it is completed, and 7 after that. Shown is left for the caller to set.
        if (tutorial.MobileSupport && tutorial.ShowOn == activationCriteria && !tutorial.IsCompleted() &&
            HasPrerequisite(tutorial) && FitsFieldingScheme(tutorial)) {
            return &tutorial;
        }
    }
    return nullptr;
}

const PopupTutorial* OnboardingData::GetTriggeredPopupTutorial(ePopupTutorialCondition activationCriteria) const {
    for (const PopupTutorial& tutorial : popupTutorials) {
        if (tutorial.ShowOn == activationCriteria && !tutorial.IsCompleted()) {
            return &tutorial;
        }
    }
    return nullptr;
}

void OnboardingData::CompleteShowTutorials() const {
    for (const CompactTutorial& tutorial : compactTutorials) {
        // Shown is not cleared, but a repeated call adds nothing, because a title that is already
        // completed is left alone.
        if (tutorial.Shown) {
            tutorial.SetIsCompleted(true);
        }
    }
    OnboardingManager::SaveProgress();
}

}  // namespace game
