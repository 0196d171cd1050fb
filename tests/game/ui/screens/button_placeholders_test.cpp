#include <gtest/gtest.h>

#include <string>

#include "game/ui/screens/tutorials/onboarding_panel.h"
#include "game/ui/screens/tutorials/onboarding_popups.h"

namespace game {
namespace {

/// Where the two face buttons trade places, a text names the other one; a text naming both only loses the first.
TEST(ButtonPlaceholders, TheFirstButtonBecomesTheSecondElseTheSecondTheFirst) {
    struct Case {
        std::string text;
        std::string swapped;
    };
    for (const Case& one :
         {Case{"Press [button_1] then [button_1]", "Press [button_2] then [button_2]"},
          Case{"Hold [button_2]", "Hold [button_1]"}, Case{"[button_1] or [button_2]", "[button_2] or [button_2]"},
          Case{"Press [swing]", "Press [swing]"}, Case{"", ""}}) {
        SCOPED_TRACE(one.text);
        EXPECT_EQ(OnboardingPanel::CorrectStringsForSwitchMapping(one.text), one.swapped);
        EXPECT_EQ(PopupOnboardingView::CorrectStringsForSwitchMapping(one.text), one.swapped);
        EXPECT_EQ(FullScreenOnboardingPopupUIView::CorrectStringsForSwitchMapping(one.text), one.swapped);
    }
}

}  // namespace
}  // namespace game
