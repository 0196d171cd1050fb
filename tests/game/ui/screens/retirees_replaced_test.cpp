/*
 * Checks the popup's line for the retirees it does not name, against the texts of the language
 * table.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/ui/text/text_table.h"
#include "game/ui/screens/season_transition/retirees_replaced_popup_ui_view.h"
#include "support/engine_test.h"

namespace game {
namespace {

using RetireesReplaced = EngineTest;

TEST_F(RetireesReplaced, CountsTheRetireesBeyondTheThreeItNames) {
    EXPECT_EQ(RetireesReplacedPopupUIView::NotShownLine(1), "");
    EXPECT_EQ(RetireesReplacedPopupUIView::NotShownLine(3), "");
    // 4 - 3 leaves one, which has its own text without a number; 6 - 3 leaves three, filled into
    // the plural text.
    EXPECT_EQ(RetireesReplacedPopupUIView::NotShownLine(4), engine::Localize("InjuryReturningOther"));
    EXPECT_EQ(RetireesReplacedPopupUIView::NotShownLine(6),
              fmt::format(fmt::runtime(engine::Localize("InjuryReturningOthers")), 3));
}

}  // namespace
}  // namespace game
