/*
 * Builds the controls help out of bare nodes and checks what it shows for a chosen entry. The
 * fixture creates the labels, the pad and its highlights, hands them to the panel by field name
 * through reflection and initializes it. The tests then add entries under a category, show one by
 * its index, and read back the label texts and which nodes are active. The test that adds
 * highlights sets the field and initializes the panel again before it shows anything.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "engine/core/data/registry.h"
#include "engine/core/lifetime/ref.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/label.h"
#include "engine/ui/widgets/sprite.h"
#include "game/boot/records/build_platform.h"
#include "game/ui/screens/tutorials/onboarding_data.h"
#include "game/ui/screens/tutorials/onboarding_popups.h"
#include "support/engine_test.h"

namespace game {
namespace {

using engine::Reflected;

/// The help beside the list of controls, put together as the screen's data puts it: its labels, a picture of the
/// pad and three highlights over its buttons.
class ControlsHelp : public EngineTest {
protected:
    ControlsHelp() {
        engine::Node* root = engine::CreateNode("Controls Help");
        title = root->AddComponent<engine::Label>();
        description = engine::CreateNode("Description", root)->AddComponent<engine::Label>();
        pad = engine::CreateNode("Pad", root);
        // The order of creation matters: slot 0 answers to the mask's lowest bit, so "A" is 0b001,
        // "B" 0b010 and "Trigger" 0b100.
        for (const char* name : {"A", "B", "Trigger"}) {
            highlights.emplace_back(engine::CreateNode(name, pad)->AddComponent<engine::Sprite>());
        }
        panel = root->AddComponent<ControlsOnboardingPanel>();
        const Reflected fields = Reflected::Of(*panel);
        // The fields are found by their names as strings, so renaming one in the panel breaks this
        // setup at run time and not at compile time.
        fields.FindField("Title").Set(engine::Ref<engine::Label>(title));
        fields.FindField("Description").Set(engine::Ref<engine::Label>(description));
        fields.FindField("PCButtonHighlightsprites").Set(highlights);
        fields.FindField("PcGamePad").Set(engine::Ref<engine::Node>(pad));
        panel->Initialize(BuildPlatform::Windows);
    }

    // Keeps the order of the highlights, so the result reads from the mask's lowest bit upwards:
    // 0b001 gives true, false, false.
    std::vector<bool> Lit() const {
        std::vector<bool> lit;
        for (const engine::Ref<engine::Sprite>& highlight : highlights) {
            lit.push_back(highlight->GetNode().IsActive());
        }
        return lit;
    }

    engine::Label* title = nullptr;
    engine::Label* description = nullptr;
    engine::Node* pad = nullptr;
    std::vector<engine::Ref<engine::Sprite>> highlights;
    ControlsOnboardingPanel* panel = nullptr;
};

TEST_F(ControlsHelp, AnEntryLightsTheButtonsOfItsMaskAndShowsThePadOnlyWhenOneIsLit) {
    struct Case {
        int mask;
        std::vector<bool> lit;
        bool padShown;
    };
    const std::vector<Case> cases = {
        {0b101, {true, false, true}, true},
        {0b010, {false, true, false}, true},
        {0, {false, false, false}, false},
    };
    // The entries are all added before one is shown, and the index is part of the title, so
    // showing the wrong entry fails on the title too.
    for (std::size_t index = 0; index < cases.size(); ++index) {
        panel->AddItem(eControlSchemes::Batting,
                       {"Swing " + std::to_string(index), "Press to swing", cases[index].mask});
    }
    ASSERT_EQ(panel->GetCategoryCount(eControlSchemes::Batting), 3);
    EXPECT_EQ(panel->GetCategoryCount(eControlSchemes::Running), 0);
    // The empty mask comes last, after two that light buttons, so its row proves that the
    // highlights and the pad are switched off again and were not merely dark from the start.
    for (std::size_t index = 0; index < cases.size(); ++index) {
        SCOPED_TRACE("mask " + std::to_string(cases[index].mask));
        panel->ShowOnboarding(eControlSchemes::Batting, static_cast<int>(index));
        EXPECT_EQ(title->Text(), "Swing " + std::to_string(index));
        EXPECT_EQ(description->Text(), "Press to swing");
        EXPECT_EQ(Lit(), cases[index].lit);
        EXPECT_EQ(pad->IsActive(), cases[index].padShown);
    }
}

/// A button of the list whose entry the panel does not hold, in a category with none or past the end of one, shows
/// itself and leaves the help as it was; it used to end the game.
TEST_F(ControlsHelp, AButtonForAnEntryThePanelLacksLeavesTheHelpAsItWas) {
    panel->AddItem(eControlSchemes::Pitching, {"Pitch", "Aim and throw", 0b001});
    // Sets the state that the checks at the end compare with: title "Pitch", the first highlight
    // lit and the pad shown.
    panel->ShowOnboarding(eControlSchemes::Pitching, 0);

    engine::Node* button = engine::CreateNode("Steal Button", &panel->GetNode());
    // Switched off first, so that the check for an active button can pass only if Enable turned it
    // on.
    button->SetActive(false);
    auto* entry = button->AddComponent<OnboardingEntry>();
    // The button gets a panel of its own with no entries, and the outer panel holds none under
    // Running either, so the entry has nothing to show in either of them.
    button->AddComponent<ControlsOnboardingPanel>();
    const Reflected fields = Reflected::Of(*entry);
    fields.FindField("Scheme").Set(eControlSchemes::Running);
    EXPECT_NO_THROW(entry->Enable(true));
    EXPECT_TRUE(button->IsActive());

    // Pitching holds one entry, so index 1 is just past its end, while Running has no entry even
    // for index 0.
    EXPECT_NO_THROW(panel->ShowOnboarding(eControlSchemes::Pitching, 1));
    EXPECT_NO_THROW(panel->ShowOnboarding(eControlSchemes::Running, 0));
    EXPECT_EQ(title->Text(), "Pitch");
    EXPECT_EQ(Lit(), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(pad->IsActive());
}

/// A picture with more highlights than the mask has bits: those past its width stay dark, whatever the low bits say.
TEST_F(ControlsHelp, HighlightsPastTheWidthOfTheMaskStayDark) {
    constexpr int kMaskBits = 32;
    // Starts at the fixture's three highlights and fills up to 35, which leaves slots 32, 33 and
    // 34 without a bit in the mask.
    for (int slot = std::ssize(highlights); slot < kMaskBits + 3; ++slot) {
        highlights.emplace_back(
            engine::CreateNode("Extra " + std::to_string(slot), pad)->AddComponent<engine::Sprite>());
    }
    Reflected::Of(*panel).FindField("PCButtonHighlightsprites").Set(highlights);
    panel->Initialize(BuildPlatform::Windows);
    // Shifting a 32-bit value by 32 or more is undefined in C++, and on common processors the
    // shift count wraps, so slot 32 would read bit 0. With the three lowest bits set, such a wrap
    // would light slots 32 to 34 and fail the comparison.
    panel->AddItem(eControlSchemes::Fielding, {"Throw", "Hold to throw harder", 0b111});
    panel->ShowOnboarding(eControlSchemes::Fielding, 0);
    std::vector<bool> expected(highlights.size(), false);
    expected[0] = expected[1] = expected[2] = true;
    EXPECT_EQ(Lit(), expected);
}

}  // namespace
}  // namespace game
