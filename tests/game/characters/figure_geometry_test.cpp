#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "game/characters/appearance/player_corrective_blends.h"
#include "game/characters/lettering/curved_ui_label.h"
#include "game/characters/lettering/letter_layout.h"
#include "game/characters/umpires/umpire_state_machine.h"
#include "support/engine_test.h"

namespace game {
namespace {

using engine::Vec2;

TEST(UmpireEscape, StaysInsideHisCircleAndIsAlwaysARealPlace) {
    struct Case {
        Vec2 umpire;
        Vec2 fielder;
        float stopDistance;
        Vec2 expected;
    };
    const Case cases[] = {
        {{0, 0}, {3, 0}, 3, {0, 0}},       // far enough
        {{0, 0}, {1, 0}, 3, {-2, 0}},      // straight away
        {{4.5f, 1}, {4, 0}, 3, {4, 3}},    // along the circle, on his own side
        {{4.5f, -1}, {4, 0}, 3, {4, -3}},  //
        {{4.5f, 0}, {4, 0}, 3, {4, 3}},    // in line with the post, he turns the positive way
        {{1, 0}, {0, 0}, 9, {1, 0}},       // the fielder is on his post
        {{0, 0}, {1, 0}, 9, {-5, 0}},      // nowhere is far enough
    };
    for (const Case& each : cases) {
        const Vec2 target =
            UmpireStateAvoid::GetEscapeTarget(each.umpire, each.fielder, Vec2(0.0f), 5.0f, each.stopDistance);
        EXPECT_LT(engine::Distance(target, each.expected), 0.001f) << target.x << ", " << target.y;
    }
}

TEST(Lettering, TakesOneLetterForEachCharacterWhetherOrNotTheFontHasIt) {
    LetteringFont font;
    font.atlasSize = {100.0f, 100.0f};
    font.glyphs = {{'A', {0, 0, 10, 20}}, {U'Ñ', {10, 0, 30, 20}}};

    const LetterRow row = LetterRow::SetupLetters("AÑЖ A", &font, 0.05f, 0.15f);

    ASSERT_EQ(row.letters.size(), 5u);
    EXPECT_FLOAT_EQ(row.letters[1].size.x, 0.3f);
    EXPECT_EQ(row.letters[2].size, Vec2(0.0f));
    EXPECT_FLOAT_EQ(row.length, 0.75f);
}

using CurvedLabel = EngineTest;

TEST_F(CurvedLabel, KeepsItsSizeInRangeAndShowsValuesAsItsControlsWriteThem) {
    auto& label = *engine::CreateNode("Label")->AddComponent<CurvedUILabel>();
    for (const auto& [asked, kept] : {std::pair(300, 256), {-5, 0}, {48, 48}}) {
        label.SetTextSize(asked);
        EXPECT_EQ(label.TextSize(), kept);
    }
    EXPECT_FALSE(label.KeepCrisp());
    label.keepCrispWhenShrunk = CurvedUILabel::Crispness::Always;
    EXPECT_TRUE(label.KeepCrisp());

    label.ShowPercent(0.456f);
    EXPECT_EQ(label.Text(), "46%");
    label.ShowProgress(0.5f);
    EXPECT_EQ(label.Text(), "0.50");
}

TEST(PlayerCorrective, EqualThresholdsMakeAStep) {
    PlayerCorrective corrective{
        .currentAngleToAxisPercentage = 0.5f, .thresholdStartPercentage = 0.25f, .thresholdEndPercentage = 0.75f};
    EXPECT_EQ(corrective.GetBlendShapeValue(), 50);
    corrective.thresholdEndPercentage = 0.25f;
    EXPECT_EQ(corrective.GetBlendShapeValue(), 100);
    corrective.currentAngleToAxisPercentage = 0.1f;
    EXPECT_EQ(corrective.GetBlendShapeValue(), 0);
}

}  // namespace
}  // namespace game
