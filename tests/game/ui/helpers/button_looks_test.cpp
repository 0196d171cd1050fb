/*
 * Builds two kinds of button from small templates and drives them through OnFocus and OnPress as a
 * pointer would. One button changes the colour of its caption and the strength of a light; the
 * other shows one of four child nodes. Colours and nodes change at once and are checked straight
 * after the call, while the light needs frames to reach its goal.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/template.h"
#include "engine/render/lighting/light.h"
#include "engine/scene/node.h"
#include "engine/ui/input/hit_area.h"
#include "engine/ui/text/label.h"
#include "game/ui/helpers/button_animation.h"
#include "support/engine_test.h"

namespace game {
namespace {

using ButtonLooks = ContentTest;

// Red while focused or just released, blue otherwise; the light eases between its two intensities.
TEST_F(ButtonLooks, ALitButtonShowsItsFocusedColourWhileFocusedAndItsLightFollowsTheFocus) {
    // The "." names the template's own root, which bears the light, and "Caption" names the child
    // with the label. Focus shows _normalStateColor, red here, and its absence
    // _selectedStateColor, blue.
    WriteResource("lit.json", R"({
      "type": "Template", "name": "Lit",
      "components": [{"type": "Light", "intensity": 5},
                     {"type": "UIButtonLight", "_light": ".", "_label": "Caption", "_normalLightIntensity": 0.5,
                      "_overLightIntensity": 2, "_normalStateColor": [1, 0, 0, 1], "_selectedStateColor": [0, 0, 1, 1]}],
      "children": [{"name": "Caption", "components": [{"type": "Label"}]}]
    })");
    engine::Node& root = *engine::InstantiateTemplate("lit.json");
    UIButtonLight& button = *root.GetComponent<UIButtonLight>();
    const engine::Light& light = *root.GetComponent<engine::Light>();
    const engine::Label& caption = *root.Find("Caption")->GetComponent<engine::Label>();
    const engine::Color red{1, 0, 0, 1};
    const engine::Color blue{0, 0, 1, 1};
    EXPECT_EQ(caption.GetColor(), blue);
    EXPECT_FLOAT_EQ(light.intensity, 0.5f);

    button.OnFocus(true);
    EXPECT_EQ(caption.GetColor(), red);
    // Ten frames catch the light on its way from 0.5 to 2, which a jump to the goal would fail.
    RunFrames(10);
    EXPECT_GT(light.intensity, 0.6f);
    EXPECT_LT(light.intensity, 1.9f);
    RunSeconds(3.0f);
    EXPECT_NEAR(light.intensity, 2.0f, 0.01f);

    button.OnPress(true);
    EXPECT_EQ(caption.GetColor(), red);
    RunFrames(10);
    EXPECT_NEAR(light.intensity, 2.0f, 0.01f);

    // The release sends the light back to 0.5 although the focus has not been taken away, while
    // the caption waits for the loss of focus to turn blue.
    button.OnPress(false);
    EXPECT_EQ(caption.GetColor(), red);
    RunSeconds(3.0f);
    EXPECT_NEAR(light.intensity, 0.5f, 0.01f);

    button.OnFocus(false);
    EXPECT_EQ(caption.GetColor(), blue);
}

TEST_F(ButtonLooks, AButtonOfSceneObjectsShowsOneLookAtATimeAndItsColliderDecidesWhetherItIsOn) {
    WriteResource("looks.json", R"({
      "type": "Template", "name": "Looks",
      "components": [{"type": "HitArea"},
                     {"type": "UIButton3D", "_normalState": "Normal", "_hoverState": "Hover",
                      "_pressedState": "Pressed", "_disabledState": "Disabled"}],
      "children": [{"name": "Normal"}, {"name": "Hover"}, {"name": "Pressed"}, {"name": "Disabled"}]
    })");
    engine::Node& root = *engine::InstantiateTemplate("looks.json");
    UIButton3D& button = *root.GetComponent<UIButton3D>();
    // Joins the names of the active looks, so two shown at once would read "NormalHover" and none
    // would read as empty; either fails the checks.
    const auto shown = [&root] {
        std::string names;
        for (const char* name : {"Normal", "Hover", "Pressed", "Disabled"}) {
            names += root.Find(name)->IsActive() ? name : "";
        }
        return names;
    };
    EXPECT_EQ(shown(), "Normal");
    button.OnFocus(true);
    EXPECT_EQ(shown(), "Hover");
    button.OnPress(true);
    EXPECT_EQ(shown(), "Pressed");
    button.OnPress(false);
    EXPECT_EQ(shown(), "Hover");
    // Without a state to show, the button falls back to its normal look.
    button.SetState(nullptr);
    EXPECT_EQ(shown(), "Normal");

    EXPECT_TRUE(button.isEnabled());
    button.SetIsEnabled(false);
    EXPECT_FALSE(button.isEnabled());
    // Switching the button off switches off its collider too.
    EXPECT_FALSE(root.GetComponent<engine::HitArea>()->IsEnabled());
    EXPECT_EQ(shown(), "Disabled");
    // The same value again changes nothing: the look that was put on since stays.
    button.OnFocus(true);
    button.SetIsEnabled(false);
    EXPECT_EQ(shown(), "Hover");
    // Switching on again is a real change, so it puts on the normal look and drops the hover.
    button.SetIsEnabled(true);
    EXPECT_EQ(shown(), "Normal");
}

}  // namespace
}  // namespace game
