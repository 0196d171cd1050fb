#include "game/ui/screens/tutorials/onboarding_data.h"

#include <algorithm>

#include "engine/assets/asset.h"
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
    if (tutorial.ControlScheme == eFielderControlScheme::Both ||
        tutorial.ControlScheme == eFielderControlScheme::None || !BallGameModel::IsValid()) {
        return true;
    }
    const std::shared_ptr<User>& fielder = Setup().GetUserDefense();
    return !fielder || !fielder->Options() || fielder->Options()->FieldingControlScheme() == tutorial.ControlScheme;
}

}  // namespace

ENGINE_TYPE(GameplayOnboardingItem) {
    type.Field("Title", &GameplayOnboardingItem::Title);
    type.Field("Description", &GameplayOnboardingItem::Description);
    type.Field("ShortDescription", &GameplayOnboardingItem::ShortDescription);
    type.Field("MobileDescription", &GameplayOnboardingItem::MobileDescription);
    type.Field("CongratulatoryMessage", &GameplayOnboardingItem::CongratulatoryMessage);
    type.Field("Category", &GameplayOnboardingItem::Category);
    type.Field("controllerDiagram", &GameplayOnboardingItem::controllerDiagram);
    type.Field("mapCondition", &GameplayOnboardingItem::mapCondition);
}

ENGINE_TYPE(BattingItem, GameplayOnboardingItem) {
    type.Field("instruction", &BattingItem::instruction);
}

ENGINE_TYPE(BaserunningItem, GameplayOnboardingItem) {
    type.Field("instruction", &BaserunningItem::instruction);
}

ENGINE_TYPE(PitchingFieldingItem, GameplayOnboardingItem) {
    type.Field("instruction", &PitchingFieldingItem::instruction);
    type.Field("forceBatterHitAngles", &PitchingFieldingItem::forceBatterHitAngles);
    type.Field("batterVerticalAngle", &PitchingFieldingItem::batterVerticalAngle);
    type.Field("batterHorizontalAngle", &PitchingFieldingItem::batterHorizontalAngle);
    type.Field("batterHitTimingRatio", &PitchingFieldingItem::batterHitTimingRatio);
    type.Field("forceBatterHitTiming", &PitchingFieldingItem::forceBatterHitTiming);
}

ENGINE_TYPE(PracticeMode) {
    type.Field("HasPracticeMode", &PracticeMode::HasPracticeMode);
    type.Field("Condition", &PracticeMode::Condition);
    type.Field("RequiredSuccesses", &PracticeMode::RequiredSuccesses);
}

ENGINE_TYPE(CompactTutorial, GameplayOnboardingItem) {
    type.Field("ControlScheme", &CompactTutorial::ControlScheme);
    type.Field("ShowOn", &CompactTutorial::ShowOn);
    type.Field("CompleteOn", &CompactTutorial::CompleteOn);
    type.Field("ResetOn", &CompactTutorial::ResetOn);
    type.Field("PracticeMode", &CompactTutorial::PracticeMode);
    type.Field("MobileSupport", &CompactTutorial::MobileSupport);
    type.Field("PreReqIndexs", &CompactTutorial::PreReqIndexs);
}

ENGINE_TYPE(PopupTutorial, GameplayOnboardingItem) {
    type.Field("ShowOn", &PopupTutorial::ShowOn);
}

ENGINE_TYPE(UIOnboardingItem) {
    type.Field("instructionType", &UIOnboardingItem::instructionType);
    type.Field("highlightPosition", &UIOnboardingItem::highlightPosition);
    type.Field("textBoxPosition", &UIOnboardingItem::textBoxPosition);
    type.Field("title", &UIOnboardingItem::title);
    type.Field("description", &UIOnboardingItem::description);
    type.Field("descriptionMobile", &UIOnboardingItem::descriptionMobile);
    type.Field("mapCondition", &UIOnboardingItem::mapCondition);
}

ENGINE_TYPE(UIOnboardingTutorial) {
    type.Field("screen", &UIOnboardingTutorial::screen);
    type.Field("instructions", &UIOnboardingTutorial::instructions);
}

ENGINE_TYPE(OnboardingData, engine::Asset) {
    type.Field("delayBeforeGoodJobText", &OnboardingData::delayBeforeGoodJobText);
    type.Field("CongratulatoryMessage1", &OnboardingData::CongratulatoryMessage1);
    type.Field("CongratulatoryMessage2", &OnboardingData::CongratulatoryMessage2);
    type.Field("CongratulatoryMessage3", &OnboardingData::CongratulatoryMessage3);
    type.Field("CongratulatoryMessage4", &OnboardingData::CongratulatoryMessage4);
    type.Field("battingInstructions", &OnboardingData::battingInstructions);
    type.Field("baserunningInstructions", &OnboardingData::baserunningInstructions);
    type.Field("compactTutorials", &OnboardingData::compactTutorials);
    type.Field("popupTutorials", &OnboardingData::popupTutorials);
    type.Field("pitchingFieldingInstructions", &OnboardingData::pitchingFieldingInstructions);
    type.Field("uITutorials", &OnboardingData::uITutorials);
}

bool GameplayOnboardingItem::IsCompleted() const {
    return OnboardingManager::IsTutorialCompleted(Title);
}

void GameplayOnboardingItem::SetIsCompleted(bool isCompleted) const {
    OnboardingManager::SetTutorialStatus(Title, isCompleted);
}

const UIOnboardingTutorial* OnboardingData::GetTutorial(eUIOnboardingType type) const {
    const auto found = std::ranges::find(uITutorials, type, &UIOnboardingTutorial::screen);
    return found != uITutorials.end() ? &*found : nullptr;
}

bool OnboardingData::HasPrerequisite(const CompactTutorial& tutorial) const {
    return tutorial.PreReqIndexs.empty() || std::ranges::any_of(tutorial.PreReqIndexs, [this](int index) {
               return compactTutorials.at(index).IsCompleted();
           });
}

CompactTutorial* OnboardingData::GetTriggeredTutorial(eTutorialCondition activationCriteria) {
    for (CompactTutorial& tutorial : compactTutorials) {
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
        if (tutorial.Shown) {
            tutorial.SetIsCompleted(true);
        }
    }
    OnboardingManager::SaveProgress();
}

}  // namespace game
