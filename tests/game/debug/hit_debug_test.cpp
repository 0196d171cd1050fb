/*
 * Checks the texts that describe a batted ball, in the short panel of the HUD and in the longer
 * debug window. The panel's text comes from a static function that takes the grades and numbers
 * directly, so those tests need no engine. The window is a component and is tested on a node,
 * through its lines and its button.
 */
#include "game/debug/hit_debug_popup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "support/engine_test.h"

namespace game {
namespace {

using enum HitComponentQuality;

TEST(HitInfoPanel, SummarisesTheBattedBallInSixLines) {
    // The first grade is the timing and the second the point of contact, so Far gives "Late" and
    // Middle gives "Barrel". The numbers are rounded: 18.2 to 18 and 101.6 to 102.
    EXPECT_EQ(HUDDebugHitInfo::HitInfoText(Far, Middle, HitQuality::Good, eHitType::LineDrive, 18.2f, 101.6f),
              "Late\nBarrel\nGOOD\nLine Drive\n18°\n102 mph");
}

TEST(HitInfoPanel, RoundsHalvesToTheEvenDegreeAndMile) {
    struct Case {
        float value;
        const char* shown;
    };
    // A half goes to the even neighbour, so 12.5 falls to 12 while 13.5 rises to 14. The case of
    // -0.4 guards the sign: it rounds to nought and must not be shown as "-0".
    for (const Case test : {Case{12.5f, "12"}, Case{13.5f, "14"}, Case{-0.4f, "0"}, Case{-2.5f, "-2"}}) {
        EXPECT_EQ(HUDDebugHitInfo::HitInfoText(Near, Near, HitQuality::Bad, eHitType::PopUp, test.value, test.value),
                  fmt::format("Early\nTip\nBAD\nPop Up\n{0}°\n{0} mph", test.shown));
    }
}

TEST(HitInfoPanel, LeavesOutALineWhoseGradeHasNoText) {
    // Count and None have no text. Their lines disappear altogether and leave no blank ones, so
    // six lines become four.
    EXPECT_EQ(HUDDebugHitInfo::HitInfoText(Middle, Far, HitQuality::Count, eHitType::None, 30.0f, 88.0f),
              "On Time\nHandle\n30°\n88 mph");
}

TEST(HitWindow, NamesTheSameEndOfTheBatAsTheHudPanel) {
    struct Case {
        HitComponentQuality location;
        std::string_view window;
        std::string_view panel;
    };
    for (const Case test :
         {Case{Near, "Off The End", "Tip"}, Case{Middle, "Good", "Barrel"}, Case{Far, "Jammed", "Handle"}}) {
        EXPECT_EQ(HitDebug::ContactPointText(test.location), test.window);
        const std::string panel =
            HUDDebugHitInfo::HitInfoText(Middle, test.location, HitQuality::Good, eHitType::FlyBall, 0.0f, 0.0f);
        EXPECT_NE(panel.find(test.panel), std::string::npos) << panel;
    }
}

using HitWindowBeforeAnySwing = support::EngineTest;

TEST_F(HitWindowBeforeAnySwing, ShowsEmptyTextsAndNumbersAtNought) {
    const HitDebugPopup& window = *engine::CreateNode("Hit Window")->AddComponent<HitDebugPopup>();
    const std::vector<std::string> lines = window.Lines();
    // Stops the test if the number of lines is off, because the indexes below go up to 23.
    ASSERT_EQ(lines.size(), 24u);
    EXPECT_EQ(lines[0], "Timing: ");
    EXPECT_EQ(lines[11], "\tOpposite Handed Bonus: 0");
    EXPECT_EQ(lines[15], "Hit Type: ");
    EXPECT_EQ(lines[18], "\tVelocity From Hit: (0.0, 0.0, 0.0)");
    EXPECT_EQ(lines[23], "Spin Speed: 0");
}

// Without the trajectories shown the window keeps nothing that the match tells it, and its button only hides and
// shows what it keeps.
TEST_F(HitWindowBeforeAnySwing, KeepsNothingWithoutTrajectoriesAndItsButtonHidesAndShowsIt) {
    HitDebugPopup& window = *engine::CreateNode("Hit Window")->AddComponent<HitDebugPopup>();
    const std::vector<std::string> empty = window.Lines();
    // The rest only has meaning while nothing is being recorded, so the test stops if that does
    // not hold. The three calls then cover a text, a number and a vector.
    ASSERT_FALSE(HitDebugPopup::IsRecording());
    HitDebug::SetHitDebugPopupParameter("Timing", "Late Miss");
    HitDebug::SetHitDebugPopupParameter("SpinSpeed", 31.0f);
    HitDebug::SetHitDebugPopupParameter("SpinAxis", engine::Vec3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(window.Lines(), empty);

    window.ToggleClosed();
    EXPECT_TRUE(window.IsClosed());
    EXPECT_EQ(window.ButtonText(), "Show Hit Info");
    window.ToggleClosed();
    EXPECT_FALSE(window.IsClosed());
    EXPECT_EQ(window.ButtonText(), "Close Hit Info");
    EXPECT_EQ(window.Lines(), empty);
}

}  // namespace
}  // namespace game
