/*
 * Pins down which log calls reach standard error and with what text. Whether a channel is active
 * is static state of the log, shared by all tests in the process, so the fixture turns off in
 * TearDown the channels that these tests turn on. Each test sets its channels, runs its calls
 * inside Printed and compares the text that comes back.
 */
#include <string>

#include <gtest/gtest.h>

#include "framework/core/log.h"

namespace framework {
namespace {

/// What a few log calls print on standard error; every channel is quiet again afterwards.
class LogPrinting : public ::testing::Test {
protected:
    void TearDown() override {
        Log::SetChannelActive(Log::Channel::Bundles, false);
        Log::SetChannelActive(Log::Channel::Error, false);
        Log::SetChannelActive(Log::Channel::ReleaseLog, false);
    }

    // Runs the call between the start and the end of a capture and returns what it wrote. Captures
    // of one stream cannot be nested in GoogleTest, so the call must not use Printed itself.
    template <class Call>
    static std::string Printed(Call call) {
        ::testing::internal::CaptureStderr();
        call();
        return ::testing::internal::GetCapturedStderr();
    }
};

TEST_F(LogPrinting, AChannelPrintsOnlyWhileItIsActiveAndNamesItself) {
    EXPECT_EQ(Printed([] { Log::Print(Log::Channel::Bundles, "a {0}", 1); }), "");

    Log::SetChannelActive(Log::Channel::Bundles, true);
    EXPECT_TRUE(Log::IsChannelActive(Log::Channel::Bundles));
    EXPECT_EQ(Printed([] { Log::Print(Log::Channel::Bundles, "a {0}", 1); }), "Bundles: a 1\n");
    EXPECT_EQ(Printed([] { Log::PrintAlways(Log::Channel::Bundles, "b"); }), "Bundles: b\n");
    // BundleBuild writes to the Bundles channel and so follows its switch, unlike the shortcuts
    // tested below.
    EXPECT_EQ(Printed([] { Log::BundleBuild("c {0}", 2); }), "Bundles: c 2\n");

    Log::SetChannelActive(Log::Channel::Bundles, false);
    EXPECT_EQ(Printed([] { Log::BundleBuild("c {0}", 2); }), "");
}

TEST_F(LogPrinting, TheShortcutsPrintNothingEvenOnAnActiveChannel) {
    Log::SetChannelActive(Log::Channel::Error, true);
    Log::SetChannelActive(Log::Channel::ReleaseLog, true);
    Log::SetChannelActive(Log::Channel::Bundles, true);
    const std::string printed = Printed([] {
        Log::Warning("x");
        Log::Error("x");
        Log::Info("x");
        Log::ReleaseLog("x");
        Log::BundleRuntime("x");
        // This overload takes a condition first. Even a failed one stays silent here, whereas
        // Print with a false condition speaks.
        Log::Error(false, "x");
    });
    EXPECT_EQ(printed, "");
}

TEST_F(LogPrinting, AConditionalPrintIsAnAssertionThatSpeaksWhenItFails) {
    Log::SetChannelActive(Log::Channel::Error, true);
    // The condition states what should hold: true prints nothing, false prints the line. On the
    // Error channel the line also gets "error: " in front of the channel's name.
    EXPECT_EQ(Printed([] { Log::Print(true, Log::Channel::Error, "held"); }), "");
    EXPECT_EQ(Printed([] { Log::Print(false, Log::Channel::Error, "broken"); }), "error: Error: broken\n");
}

TEST_F(LogPrinting, ALineThatDoesNotMatchItsArgumentsReportsThatInstead) {
    Log::SetChannelActive(Log::Channel::Bundles, true);
    // Index 2 asks for a third argument and only one is given. The bad format does not throw out
    // of the call; the report quotes the raw text, braces included, in place of the usual channel
    // line.
    const std::string printed = Printed([] { Log::Print(Log::Channel::Bundles, "three {2}", 1); });
    EXPECT_EQ(printed.find("Bundles: three"), std::string::npos) << printed;
    EXPECT_NE(printed.find("three {2}"), std::string::npos) << printed;
}

}  // namespace
}  // namespace framework
