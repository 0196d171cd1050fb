#include <gtest/gtest.h>

#include "game/save/options.h"
#include "game/ui/screens/options/gameplay_option_models.h"

namespace game {
namespace {

// A stepper of a device that nobody has signed in with has no options to write into: the choice is dropped and the
// defaults still answer for nobody.
TEST(GameplayOptionModels, AChoiceMadeForNobodyIsDroppedAndNobodyKeepsTheDefaults) {
    CpuDifficultyModel difficulty;
    FielderControlTypeModel controlType;
    FielderControlSchemeModel scheme;
    BallHeightIndicatorModel indicator;

    difficulty.SetData(eAiDifficulty::Hard, nullptr);
    controlType.SetData(eFielderControlType::Automatic, nullptr);
    scheme.SetData(eFielderControlScheme::Modern, nullptr);
    indicator.SetData(eBallHeightIndicator::Off, nullptr);

    const Options defaults;
    EXPECT_EQ(difficulty.GetData(nullptr).Difficulty, defaults.CpuDifficulty());
    EXPECT_EQ(controlType.GetData(nullptr).Type, defaults.FieldingControlType());
    EXPECT_EQ(scheme.GetData(nullptr).Scheme, defaults.FieldingControlScheme());
    EXPECT_EQ(indicator.GetData(nullptr).Indicator, defaults.BallHeightIndicator());
}

}  // namespace
}  // namespace game
