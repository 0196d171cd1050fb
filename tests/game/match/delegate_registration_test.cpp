/*
 * Checks how DebugUtilities counts and lists the subscribers of an event. The fixture's sink
 * copies the text of log entries into a list, and the tests compare that list with the exact lines
 * expected, in order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/lifetime/event.h"
#include "engine/core/lifetime/trackable.h"
#include "engine/core/log.h"
#include "game/match/simulation/debug_utilities.h"
#include "support/engine_test.h"

namespace game {
namespace {

// The expected log lines contain the bare names of these two types, so renaming one changes what
// the tests must look for.
struct Umpire : engine::Trackable {};
struct Scorer : engine::Trackable {};

class DelegateRegistrationTest : public EngineTest {
protected:
    std::vector<std::string> Lines() const { return _lines; }

private:
    std::vector<std::string> _lines;
    // Declared after _lines, so the sink is built once the list exists and is gone before the list
    // is destroyed.
    engine::LogSink _sink{[this](const engine::LogEntry& entry) { _lines.emplace_back(entry.text); }};
};

TEST_F(DelegateRegistrationTest, AnEventPastItsLimitIsNamedWithEachOfItsSubscribersInOrder) {
    engine::Event<int> onOut;
    const Umpire umpire;
    const Scorer scorer;
    onOut.Add(&umpire, [](int) {});
    DebugUtilities::ValidateDelegateRegistrationCount(onOut, 1, "OnOut");
    EXPECT_TRUE(Lines().empty()) << "one subscriber is within a limit of one";

    onOut.Add(&scorer, [](int) {});
    // The umpire subscribes twice and counts twice: three subscriptions stand against a limit of
    // one, and its name is listed two times.
    onOut.Add(&umpire, [](int) {});
    ExpectError("Exceeding delegate registration limit for : OnOut");
    DebugUtilities::ValidateDelegateRegistrationCount(onOut, 1, "OnOut");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Exceeding delegate registration limit for : OnOut", "    Umpire",
                                                 "    Scorer", "    Umpire"}));
}

TEST_F(DelegateRegistrationTest, ASubscriberThatIsGoneNeitherCountsNorIsListed) {
    engine::Event<> onPitch;
    const Umpire umpire;
    auto scorer = std::make_unique<Scorer>();
    onPitch.Add(&umpire, [] {});
    onPitch.Add(scorer.get(), [] {});
    // One live subscriber remains, which is within the limit of one, so the validation logs
    // nothing and the single expected line comes from LogInvocationList.
    scorer.reset();
    DebugUtilities::ValidateDelegateRegistrationCount(onPitch, 1, "OnPitch");
    DebugUtilities::LogInvocationList(onPitch, "> ");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"> Umpire"}));
}

}  // namespace
}  // namespace game
