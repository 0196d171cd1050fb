/*
 * Feeds messages to the console and checks the text it keeps, the markup it draws, the log it
 * appends to disk and the moments at which it listens to the engine's log. The console's text is
 * reached through static calls, so the fixture empties it before each test body. Drawing is tested
 * by hooking a callback into the immediate GUI's pass, running one frame and unhooking it again.
 * The picture tests go further and measure the pixels of a screenshot. A last test covers
 * ScreenLog, which keeps numbered lines of its own.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/materials/image.h"
#include "engine/render/screen.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/immediate/immediate_gui.h"
#include "game/boot/records/global_data.h"
#include "game/debug/console/console_to_gui.h"
#include "support/engine_test.h"

namespace game::debug {
namespace {

class ConsoleTest : public EngineTest {
protected:
    ConsoleTest() {
        engine::CreateNode("Managers")->AddComponent<GlobalData>();
        // The frame lets GlobalData start, and with it perhaps a console, before the next
        // statement asks whether one exists.
        RunFrame();
        // The global data object starts the run's console itself; a second one would capture every message again.
        _console = ConsoleToGUI::IsValid() ? ConsoleToGUI::Instance().Get()
                                           : engine::CreateNode("Console")->AddComponent<ConsoleToGUI>();
        // Whatever was logged during the start would otherwise stand in the text that the tests
        // compare in full.
        ConsoleToGUI::ClearText();
    }

    /// Draws a marked-up text in a pass, and says whether it could be read to its end.
    bool Draws(const std::string& text) {
        // Stays false if the pass never calls back, so a text that was not drawn at all also
        // counts as refused. The callback refers to locals of this method and must be removed
        // before it returns.
        bool drawn = false;
        engine::ImmediateGui& gui = engine::Global<engine::ImmediateGui>();
        gui.OnPass().Add(_console, [&] { drawn = ConsoleToGUI::FancyLabel({0, 0, 800, 600}, text, {}); });
        RunFrame();
        gui.OnPass().RemoveAll(_console);
        return drawn;
    }

    ConsoleToGUI* _console;
};

// A new message is put in front of the older ones. A warning or an error opens with its colour as
// eight hex digits and closes it with "#!", while a plain note carries no markup. The second
// argument of Log, when not empty, follows on a line of its own after the colour is closed.
TEST_F(ConsoleTest, MessagesGoOnTopColouredByKind) {
    _console->Log("a note", {}, ConsoleToGUI::MessageKind::Log);
    _console->Log("careful", {}, ConsoleToGUI::MessageKind::Warning);
    EXPECT_EQ(ConsoleToGUI::Text(), "#FFFF00FFWarning: careful\n#!Log: a note\n");
    _console->Log("broken", "at the bat", ConsoleToGUI::MessageKind::Error);
    EXPECT_TRUE(ConsoleToGUI::Text().starts_with("#FF0000FFError: broken\n#!at the bat\n"));
}

TEST_F(ConsoleTest, TheTextIsCutToItsNewestPartOnceItGrowsTooLong) {
    // "Log: " and the line end add 6 characters, so the first message makes the text kLongestLog -
    // 2 long. The second adds the 7 of "Log: b\n", which takes it 5 past the limit, and the text
    // is cut to kKeptLog. As the newest message stands in front, the cut falls on the oldest end.
    const std::string line(ConsoleToGUI::kLongestLog - 8, 'a');
    _console->Log(line, {}, ConsoleToGUI::MessageKind::Log);
    EXPECT_EQ(ConsoleToGUI::Text().size(), line.size() + 6) << "still below the limit";
    _console->Log("b", {}, ConsoleToGUI::MessageKind::Log);
    EXPECT_EQ(ConsoleToGUI::Text().size(), ConsoleToGUI::kKeptLog);
    EXPECT_TRUE(ConsoleToGUI::Text().starts_with("Log: b\n"));
}

TEST_F(ConsoleTest, CapturedHashesShowAsTheyWereWritten) {
    // Log doubles each # of a message, since a single one would start a markup sequence when the
    // text is drawn.
    _console->Log("pitch #3 of #FF", {}, ConsoleToGUI::MessageKind::Log);
    EXPECT_EQ(ConsoleToGUI::Text(), "Log: pitch ##3 of ##FF\n");
    EXPECT_TRUE(Draws(ConsoleToGUI::Text())) << "a captured # no longer stops the drawing";
}

TEST_F(ConsoleTest, TheMarkupReadsItsSequencesAndRefusesBrokenOnes) {
    struct Case {
        std::string text;
        bool drawn;
    };
    // A sequence needs something after it: a lone # at the end is refused, and so is a complete
    // colour with no text behind it. "GG" fails because G is not a hex digit.
    const Case cases[] = {
        {"plain", true},
        {"a ## b", true},
        {"#FF0000FFred#! plain #xbold #iitalic #n", true},
        {"ends in #", false},
        {"ends in a colour #FF0000FF", false},
        {"#GG0000FF and more", false},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(Draws(each.text), each.drawn) << each.text;
    }
    // "ff" is 15 * 16 + 15 = 255. A character that is not a hex digit makes the whole result -1,
    // whereas an empty text is simply 0.
    EXPECT_EQ(ConsoleToGUI::HexStringToInt("ff"), 255);
    EXPECT_EQ(ConsoleToGUI::HexStringToInt("0G"), -1);
    EXPECT_EQ(ConsoleToGUI::HexStringToInt(""), 0);
}

TEST_F(ConsoleTest, ADiskThatRefusesTheLogStopsItWithoutBreakingTheMessage) {
    // No disk log file was named, since the configuration asked for none; the message that the write was for still
    // reaches the console, and the failure is named at its top.
    EXPECT_NO_THROW(_console->diskLog("a message", {}, ConsoleToGUI::MessageKind::Log));
    EXPECT_TRUE(ConsoleToGUI::Text().starts_with("ERROR ConsoleToGUI: disk log write failed for:"))
        << ConsoleToGUI::Text();
}

TEST_F(ConsoleTest, ALogInAFolderNotYetMadeMakesItsFolder) {
    // A first run: the user folder does not exist until something is written there.
    const std::filesystem::path root = std::filesystem::path(testing::TempDir()) / "console-first-run";
    // An earlier run that broke off may have left the folder behind, and then the first append
    // would not have to make it.
    std::filesystem::remove_all(root);
    const std::string path = (root / "zarvo" / "20260101-120000.log").string();
    ASSERT_NO_THROW(ConsoleToGUI::AppendLogText(path, "Log: one\n"));
    // The second append finds both folders in place and must add to the file instead of starting
    // it again.
    ASSERT_NO_THROW(ConsoleToGUI::AppendLogText(path, "Log: two\n"));
    std::ifstream file(path);
    // The extra parentheses around the first iterator keep this from being read as the declaration
    // of a function.
    const std::string written((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(written, "Log: one\nLog: two\n");
    std::filesystem::remove_all(root);
}

TEST_F(ConsoleTest, TheLogIsTakenOnlyWhileTheConsoleShowsIt) {
    // Hidden, as the configuration asks for no console: nobody but the run's own sink of errors takes a message.
    RunFrame();
    EXPECT_FALSE(engine::IsLogHeard(engine::LogLevel::Info));
    EXPECT_TRUE(engine::IsLogHeard(engine::LogLevel::Error));

    ConsoleToGUI::ForceOn(nullptr);
    RunFrame();
    EXPECT_TRUE(engine::IsLogHeard(engine::LogLevel::Info));
    // Drops what the frames above may have logged, so that the next comparison sees one message
    // only.
    ConsoleToGUI::ClearText();
    engine::LogInfo("{} leads off", "the runner");
    EXPECT_EQ(ConsoleToGUI::Text(), "Log: the runner leads off\n");

    // Disabling takes effect on the log at once; no frame is run before the check.
    ConsoleToGUI::Instance()->SetEnabled(false);
    EXPECT_FALSE(engine::IsLogHeard(engine::LogLevel::Info));
}

TEST_F(ConsoleTest, TurningTheConsoleOffEmptiesItAndItFillsAgainWithWhatComesAfter) {
    ConsoleToGUI::ForceOn(nullptr);
    RunFrame();
    ASSERT_TRUE(_console->IsActive());
    engine::LogInfo("the first pitch");
    _console->ToggleGUI();
    EXPECT_FALSE(_console->IsActive());
    EXPECT_EQ(ConsoleToGUI::Text(), "");

    // Logged while the console is turned off, yet found in the text once it is back on. Toggling
    // only hides and empties the console, unlike disabling it, which stops the listening.
    engine::LogInfo("the second pitch");
    _console->ToggleGUI();
    EXPECT_TRUE(_console->IsActive());
    EXPECT_EQ(ConsoleToGUI::Text(), "Log: the second pitch\n");
}

/// The markup drawn into a small picture.
class ConsolePicture : public ConsoleTest {
protected:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 180;

    ConsolePicture() {
        // The small size is reported before the off-screen graphics open. The camera clears to a
        // colour, so the text stands on a plain ground.
        engine::Global<engine::Screen>().ReportSize(kWidth, kHeight);
        engine::Global<engine::Graphics>().Open(engine::GraphicsMode::OffScreen);
        engine::CreateNode("Camera")->AddComponent<engine::Camera>()->clear = engine::CameraClear::Color;
    }

    /// Where across the picture the lit pixels of a one-line text stand, on average.
    float MiddleOfText(std::string_view text, engine::GuiAlignment alignment) {
        engine::ImmediateGui& gui = engine::Global<engine::ImmediateGui>();
        gui.OnPass().Add(_console, [&] { ConsoleToGUI::FancyLabel({0, 0, kWidth, kHeight}, text, alignment); });
        RunFrame();
        const engine::Image picture = engine::Global<engine::Graphics>().Screenshot();
        gui.OnPass().RemoveAll(_console);
        // The mean column of the lit pixels: columns 10, 20 and 30 give 20. When nothing is lit
        // the result is -1, which no real column can be.
        double sum = 0;
        int lit = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                // Text is told from the ground by its red channel. This needs a ground whose red
                // is at most a half; a brighter one would count every pixel and give 159.5 for any
                // alignment.
                if (picture.Pixel(x, y).r > 0.5f) {
                    sum += x;
                    ++lit;
                }
            }
        }
        return lit > 0 ? static_cast<float>(sum / lit) : -1.0f;
    }
};

TEST_F(ConsolePicture, ALineStandsAtTheLeftInTheMiddleOrAtTheRightAsItsAlignmentAsks) {
    const std::string text = "Warning: IIIIIIII";
    // Checked first because the -1 of an empty picture would pass the next line's upper bound.
    EXPECT_GE(MiddleOfText(text, engine::GuiAlignment::Left), 0.0f) << "the text is drawn";
    EXPECT_LT(MiddleOfText(text, engine::GuiAlignment::Left), kWidth / 4);
    // With a width of 320 the bounds are: left below column 80, centre within 20 of column 160,
    // right beyond column 240.
    EXPECT_NEAR(MiddleOfText(text, engine::GuiAlignment::Center), kWidth / 2, kWidth / 16);
    EXPECT_GT(MiddleOfText(text, engine::GuiAlignment::Right), kWidth * 3 / 4);
    EXPECT_NEAR(MiddleOfText("#xbold  \nWarning: IIIIIIII", engine::GuiAlignment::Center), kWidth / 2, kWidth / 16)
        << "each row is placed by its own width, its closing blanks and bold letters counted";
}

TEST_F(ConsolePicture, ALaterFontStyleTakesThePlaceOfTheEarlierOneForTheRestOfTheText) {
    // Bold letters are drawn larger than italic ones, so a left-aligned line of them reaches further across.
    const auto reach = [&](std::string_view text) { return MiddleOfText(text, engine::GuiAlignment::Left); };
    const float italic = reach("#iWWWWWWWW");
    const float bold = reach("#xWWWWWWWW");
    // The later comparisons allow a difference of 1. They can tell the styles apart only if the
    // two reaches lie further apart than that, so the test stops here when they do not.
    ASSERT_GT(bold, italic + 2.0f) << "the picture tells bold from italic";
    EXPECT_NEAR(reach("#x#iWWWWWWWW"), italic, 1.0f) << "italic after bold";
    EXPECT_NEAR(reach("#i#xWWWWWWWW"), bold, 1.0f) << "bold after italic";
    EXPECT_NEAR(reach("#x#nWWWWWWWW"), bold, 1.0f) << "a #n keeps the style";
}

TEST(ScreenLog, KeepsTheFortyNewestLinesWithTheirNumbers) {
    probe::Sandbox sandbox;
    // Lines are kept oldest first, the reverse of the console. The 41st message pushes out the
    // first, which leaves 2 to 41, and after 100 messages 61 to 100 remain. The numbers come from
    // a running count and not from the place in the list.
    for (int i = 1; i <= 41; ++i) {
        ScreenLog::SetMessage("line " + std::to_string(i));
    }
    EXPECT_TRUE(ScreenLog::Message().starts_with("2: line 2\n")) << ScreenLog::Message().substr(0, 40);
    EXPECT_TRUE(ScreenLog::Message().ends_with("\n41: line 41"));
    for (int i = 42; i <= 100; ++i) {
        ScreenLog::SetMessage("line " + std::to_string(i));
    }
    EXPECT_TRUE(ScreenLog::Message().starts_with("61: line 61\n"));
}

}  // namespace
}  // namespace game::debug
