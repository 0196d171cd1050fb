/*
 * Exercises the models behind the gameplay option steppers for a null user, and the lookup of a
 * widget among the rows of an options screen. The first test writes through four models and reads
 * back through the same null user, comparing with a default-built Options. The second builds a
 * small node tree and asks for rows by node name and component type together.
 */
#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/label.h"
#include "game/save/options.h"
#include "game/ui/framework/elements/ui_element.h"
#include "game/ui/screens/options/gameplay_option_models.h"
#include "game/ui/screens/options/template_steppers.h"
#include "support/engine_test.h"

namespace game {
namespace {

// A stepper of a device that nobody has signed in with has no options to write into: the choice is dropped and the
// defaults still answer for nobody.
TEST(GameplayOptionModels, AChoiceMadeForNobodyIsDroppedAndNobodyKeepsTheDefaults) {
    CpuDifficultyModel difficulty;
    FielderControlTypeModel controlType;
    FielderControlSchemeModel scheme;
    BallHeightIndicatorModel indicator;

    // Each value written here has to differ from the default in Options, otherwise a write that
    // went through would look the same as a dropped one.
    difficulty.SetData(eAiDifficulty::Hard, nullptr);
    controlType.SetData(eFielderControlType::Automatic, nullptr);
    scheme.SetData(eFielderControlScheme::Modern, nullptr);
    indicator.SetData(eBallHeightIndicator::Off, nullptr);

    const Options defaults;
    EXPECT_EQ(difficulty.GetData(nullptr).Difficulty, defaults.CpuDifficulty());
    EXPECT_EQ(controlType.GetData(nullptr).Type, defaults.FieldingControlType());
    EXPECT_EQ(scheme.GetData(nullptr).Scheme, defaults.FieldingControlScheme());
    EXPECT_EQ(indicator.GetData(nullptr).Indicator, defaults.BallHeightIndicator());
    // The settings tile names no choice before there is a session to name it for.
    EXPECT_EQ(difficulty.Localization(), "");
    EXPECT_EQ(controlType.Localization(), "");
}

class OptionsScreenWidgets : public EngineTest {};

TEST_F(OptionsScreenWidgets, AnElementIsFoundByNameOnlyWhenItHasTheWidgetAskedFor) {
    engine::Node& screen = *engine::CreateNode("Options");
    OptionsVariables& variables = *screen.AddComponent<OptionsVariables>();
    // The node carries the option's name, and its UIElement is pushed into the list by hand, since
    // no template is loaded here to fill it.
    const auto addRow = [&](const char* name, bool hasLabel) -> engine::Node& {
        engine::Node& row = *engine::CreateNode(name, &screen);
        variables.OptionsUIElements.push_back(row.AddComponent<UIElement>());
        if (hasLabel) {
            row.AddComponent<engine::Label>();
        }
        return row;
    };
    // The row without a label comes first on purpose: a lookup that stopped at the first matching
    // name would end in null instead of the second row's label.
    addRow("Difficulty", false);
    const engine::Node& labelled = addRow("Difficulty", true);
    addRow("Indicator", false);

    EXPECT_EQ(variables.GetUIElement<engine::Label>("Difficulty"), labelled.GetComponent<engine::Label>())
        << "the first of that name that has one";
    // "Indicator" has a row but no Label, and "Team" has no row at all; both must end in null.
    EXPECT_EQ(variables.GetUIElement<engine::Label>("Indicator"), nullptr);
    EXPECT_EQ(variables.GetUIElement<engine::Label>("Team"), nullptr);
    EXPECT_EQ(variables.FavTeamSwipeMonitor(), nullptr) << "a template without swipes";
}

}  // namespace
}  // namespace game
