#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/data/enum.h"
#include "game/data/players/player_data.h"
#include "game/match/scoring/at_bat.h"
#include "game/match/types/match_enums.h"
#include "game/ui/framework/elements/ui_input.h"
#include "game/ui/screens/tutorials/onboarding_data.h"
#include "game/ui/screens/tutorials/onboarding_manager.h"
#include "probe/harness/menu_walk.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

/// The tutorials' manager in the menus, with a pitching lesson of the test's own in place of the shipped ones.
class TutorialManager : public ScenarioTest {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        probe::BootToMainMenu(*this);
        ASSERT_TRUE(OnboardingManager::IsValid());
        _shipped = std::exchange(Lessons(), {PitchingFieldingItem{}});
    }

    void TearDown() override {
        if (OnboardingManager::IsValid()) {
            Tutorials().SetCurrentOnboardingType(eOnboardingType::None);
            Tutorials().completedCurrentInstruction = false;
            Lessons() = std::move(_shipped);
        }
        ScenarioTest::TearDown();
    }

    static OnboardingManager& Tutorials() { return *OnboardingManager::Instance(); }

    static std::vector<PitchingFieldingItem>& Lessons() {
        return Tutorials().OnboardingDataObj->pitchingFieldingInstructions;
    }

    static PitchingFieldingItem& Lesson() { return Lessons().front(); }

private:
    std::vector<PitchingFieldingItem> _shipped;
};

// The computer's batter is told when to swing only while a pitching lesson runs, and a lesson that waits for the
// player to do it right first tells him only after that.
TEST_F(TutorialManager, ThePitchingLessonTimesTheComputersSwingOnlyWhileItRuns) {
    struct Case {
        eOnboardingType kind;
        eAiCondition timing;
        bool doneRight;
        bool forced;
    };
    const Case cases[] = {
        {eOnboardingType::Pitching, eAiCondition::Always, false, true},
        {eOnboardingType::Pitching, eAiCondition::OnlyAfterCorrectInstruction, false, false},
        {eOnboardingType::Pitching, eAiCondition::OnlyAfterCorrectInstruction, true, true},
        {eOnboardingType::Pitching, eAiCondition::Never, true, false},
        {eOnboardingType::Batting, eAiCondition::Always, true, false},
        {eOnboardingType::None, eAiCondition::Always, true, false},
    };
    Lesson().batterHitTimingRatio = 0.4f;
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << engine::EnumName(each.kind) << " " << engine::EnumName(each.timing)
                                        << " done right " << each.doneRight);
        Lesson().forceBatterHitTiming = each.timing;
        Tutorials().completedCurrentInstruction = each.doneRight;
        Tutorials().SetCurrentOnboardingType(each.kind);
        EXPECT_EQ(Tutorials().ForceBatterSwingTiming(), each.forced);
        EXPECT_FLOAT_EQ(Tutorials().GetBatterSwingTimingRatio(), each.forced ? 0.4f : 0.0f);
        EXPECT_EQ(Tutorials().GetForceBatterHitTimingCondition(),
                  each.kind == eOnboardingType::Pitching ? each.timing : eAiCondition::Invalid);
    }
}

// The forced launch and spray angles belong to the pitching lesson as well, and a kind without a lesson forces nothing.
TEST_F(TutorialManager, TheHitAnglesAreForcedOnlyByARunningPitchingLesson) {
    Lesson().forceBatterHitAngles = true;
    Lesson().batterVerticalAngle = 12.0f;
    Lesson().batterHorizontalAngle = -20.0f;
    Tutorials().SetCurrentOnboardingType(eOnboardingType::Pitching);
    EXPECT_TRUE(Tutorials().ForceBatterHitAngles());
    EXPECT_FLOAT_EQ(Tutorials().GetBatterVerticalAngle(), 12.0f);
    EXPECT_FLOAT_EQ(Tutorials().GetBatterHorizontalAngle(), -20.0f);

    Tutorials().SetCurrentOnboardingType(eOnboardingType::Baserunning);
    EXPECT_FALSE(Tutorials().ForceBatterHitAngles());
    EXPECT_FLOAT_EQ(Tutorials().GetBatterVerticalAngle(), 0.0f);

    Lessons().clear();
    Tutorials().SetCurrentOnboardingType(eOnboardingType::Pitching);
    EXPECT_EQ(Tutorials().GetCurrentOnboardingItem(), nullptr);
    EXPECT_FALSE(Tutorials().ForceBatterHitAngles());
    EXPECT_FALSE(Tutorials().ForceBatterSwingTiming());
    EXPECT_EQ(Tutorials().GetForceBatterHitTimingCondition(), eAiCondition::Invalid);
    EXPECT_FALSE(Tutorials().NeedsPlayerSubstitutionMenu());
}

// During a batting lesson the left bumper does not open the substitutions; nothing else is held back.
TEST_F(TutorialManager, OnlyTheLeftBumperIsHeldBackAndOnlyInABattingLesson) {
    struct Case {
        eOnboardingType kind;
        UIInputType input;
        bool heldBack;
    };
    const Case cases[] = {
        {eOnboardingType::Batting, UIInputType::BUMPER_LEFT, true},
        {eOnboardingType::Batting, UIInputType::BUMPER_RIGHT, false},
        {eOnboardingType::Batting, UIInputType::START, false},
        {eOnboardingType::Pitching, UIInputType::BUMPER_LEFT, false},
        {eOnboardingType::None, UIInputType::BUMPER_LEFT, false},
    };
    for (const Case& each : cases) {
        Tutorials().SetCurrentOnboardingType(each.kind);
        EXPECT_EQ(Tutorials().DisableGenericInput(each.input, true, Device::Ai), each.heldBack)
            << engine::EnumName(each.kind) << " " << engine::EnumName(each.input);
    }
}

// A lesson's pitches teach and do not count: the appearance stays at no balls and no strikes and is never decided.
TEST_F(TutorialManager, APlateAppearanceCountsNothingWhileALessonRunsAndCountsAgainAfterIt) {
    AtBat atBat(std::make_shared<PlayerData>(PlayerData::Values{}), std::make_shared<PlayerData>(PlayerData::Values{}));
    Tutorials().SetCurrentOnboardingType(eOnboardingType::Batting);
    for (const PlayResult pitch :
         {PlayResult::Strike, PlayResult::Foul, PlayResult::Ball, PlayResult::BallInPlay, PlayResult::HitByPitch}) {
        atBat.ApplyPlayResult(pitch);
        EXPECT_EQ(atBat.Result(), AtBat::AtBatResult::None) << engine::EnumName(pitch);
    }
    EXPECT_EQ(atBat.Strikes(), 0);
    EXPECT_EQ(atBat.Balls(), 0);
    EXPECT_EQ(atBat.Fouls(), 0);
    EXPECT_EQ(atBat.PitchCount(), 0);

    Tutorials().SetCurrentOnboardingType(eOnboardingType::None);
    atBat.ApplyPlayResult(PlayResult::Ball);
    EXPECT_EQ(atBat.Balls(), 1);
    EXPECT_EQ(atBat.PitchCount(), 1);
}

}  // namespace
}  // namespace game
