/*
 * Drives the probe by its scripts and by its command line. The script tests run lines of text
 * against a scene or a match and check what came of them, while the command tests look at the exit
 * status: 0 for success, 1 for a run that failed and 2 for a command line or script that cannot be
 * used. The monkey and season tests play through whole commands and then read the log or the
 * report.
 */
#include <arpa/inet.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/core/data/json.h"
#include "engine/input/devices.h"
#include "engine/scene/scene.h"
#include "game/match/ball_game_model.h"
#include "game/online/peer_address.h"
#include "probe/command.h"
#include "probe/harness/bare_match.h"
#include "probe/harness/script.h"
#include "support/game/scenario_test.h"

namespace probe {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// Makes a node for each press that it sees, and throws at F1.
class PressMarker : public engine::Component {
public:
    // The node's name carries the details of the press, so a script can check them with "expect
    // node" or "wait node".
    void OnUpdate() override {
        const auto& devices = engine::Global<engine::Devices>();
        if (devices.WasPressed(engine::Key::Enter)) {
            // Raised before it is written, so the first press makes "Enter 1" and the second
            // "Enter 2".
            engine::CreateNode(fmt::format("Enter {}", ++_presses));
        }
        if (devices.PadAt(1).Button(engine::PadButton::South).WasPressed()) {
            engine::CreateNode(fmt::format("South of {}", devices.ConnectedPadCount()));
        }
        if (devices.Button(engine::MouseButton::Left).WasPressed()) {
            engine::CreateNode(fmt::format("Click {} {}", devices.MousePosition().x, devices.MousePosition().y));
        }
        if (devices.WasPressed(engine::Key::F1)) {
            // Stands for an exception out of the game's own update, which has to end a script as a
            // RunFailure that carries this text.
            throw std::runtime_error("balk");
        }
    }

private:
    int _presses = 0;
};

class Scripts : public ScenarioTest {
protected:
    // The marker is there before a script's first line runs, so it sees that line's press too.
    Scripts() { engine::CreateNode("Marker")->AddComponent<PressMarker>(); }
};

TEST_F(Scripts, PressAtDeviceLevel) {
    // Pads count from 0, so using pad 1 makes two connected ones. The click is given in shares of
    // the size, and its height is turned over: 0.5 * 1000 = 500 and 400 - 0.25 * 400 = 300.
    RunScript(*this, R"(
        key enter x2  # twice
        expect node "Enter 2"
        expect not node "Enter 3"
        axis 1 LeftX 1
        pad 1 South down
        wait node "South of 2" within 1
        size 1000 400
        click 0.5 0.25
        expect node "Click 500 300")");
}

TEST_F(Scripts, FailWithTheLineAndTheReason) {
    EXPECT_THAT([&] { RunScript(*this, "frames 1\nwait node Ball within 5"); },
                ThrowsMessage<RunFailure>(testing::AllOf(HasSubstr("Line 2"), HasSubstr("node Ball"))));
    // Lines that cannot be carried out as written raise ScriptError. A wait that runs out and an
    // exception from the game raise RunFailure instead, as the checks around this loop show.
    for (const char* line : {"dance", "key Nothing", "key", "frames 1 2", "pad 4 South", "expect mood good"}) {
        EXPECT_THROW(RunScript(*this, line), ScriptError) << line;
    }
    EXPECT_THAT([&] { RunScript(*this, "key F1"); }, ThrowsMessage<RunFailure>(HasSubstr("balk")));
    ExpectError("balk");
}

class MatchScripts : public ScenarioTest {};

// A script waits for the half inning and the men on base, as one that saves a match at such a moment does.
TEST_F(MatchScripts, WaitForTheInningAndTheRunnersOfTheMatch) {
    // Before there is a match, both the inning and the runners read as empty texts rather than
    // failing the script.
    RunScript(*this, "expect inning \"\"\nexpect runners \"\"");
    BareMatch match(*this, {.innings = 1});
    match.Start();
    // Balls alone and no swings lead to walks, so the runners come on in a known order: first
    // base, then first and second.
    match.Model().SetAlwaysThrowBalls(true);
    match.Model().SetBatterNoSwing(true);
    RunScript(*this, R"(
        wait inning "1 Top" within 600
        wait runners none within 600
        wait runners 1 within 7200
        wait runners "1 2" within 7200
        expect inning "1 Top")");
}

TEST(Probe, ExitStatusTellsSuccessFailureAndMisuse) {
    const engine::TemporaryFolder folder;
    // Overwrites the script of the call before and returns the exit status of playing it.
    const auto play = [&](const std::string& script) {
        engine::WriteTextFile(folder / "script", script);
        return RunProbe({"play", folder / "script"});
    };
    EXPECT_EQ(play("frames 2"), 0);
    EXPECT_EQ(play("expect node Nobody"), 1);
    // An error that was announced but never came fails the run as well.
    EXPECT_EQ(play("expect-error never"), 1);
    EXPECT_EQ(play("dance"), 2);
    // A negative count of frames, a gallery name that is not taken and an empty command line all
    // count as misuse.
    EXPECT_EQ(RunProbe({"monkey", "--frames", "-3"}), 2);
    EXPECT_EQ(RunProbe({"gallery", folder.Location(), "nothing"}), 2);
    EXPECT_EQ(RunProbe({}), 2);
}

TEST(Probe, RefusesASeedItCannotHoldAndFilesInFoldersThatAreNotThere) {
    const engine::TemporaryFolder folder;
    // Neither of the two levels exists. The check after the loop shows that no refused command
    // made even the upper one.
    const std::string missing = (folder / "missing" / "deeper").string();
    // The first seed is 2^64, one more than 64 bits can hold; 2^64 - 1 is the one that has to run
    // at the end. The season among these lines is refused for its path alone.
    const std::vector<std::vector<std::string>> commandLines = {
        {"monkey", "--seed", "18446744073709551616", "--frames", "1"},
        {"monkey", "--seed", "-1", "--frames", "1"},
        {"monkey", "--seed", "12x", "--frames", "1"},
        {"monkey", "--frames", "1", "--log", missing + "/monkey.log"},
        {"monkey", "--frames", "1", "--shots", missing + "/shots"},
        {"match", "--innings", "1", "--report", missing + "/report.json"},
        {"match", "--innings", "1", "--wav", missing + "/sound.wav"},
        {"season", "--report", missing + "/season.json"},
        {"gallery", missing + "/pictures", "clubs"},
        {"check", "--user-dir", missing + "/player"},
    };
    for (const std::vector<std::string>& commandLine : commandLines) {
        EXPECT_EQ(RunProbe(commandLine), 2) << fmt::format("{}", fmt::join(commandLine, " "));
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
    // The largest seed there is still runs.
    EXPECT_EQ(RunProbe({"monkey", "--seed", "18446744073709551615", "--frames", "1"}), 0);
}

/// Holds the game's own online port, as another game or another monkey of this machine may; when something holds it
/// already, it stays held all the same.
class GamesPortHeld {
public:
    // The datagram socket claims the port on all interfaces and keeps it until the destructor
    // closes it. Nothing is read from it.
    GamesPortHeld() : _socket(::socket(AF_INET, SOCK_DGRAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(game::PeerAddress::kDefaultPort);
        address.sin_addr.s_addr = htonl(INADDR_ANY);
        ::bind(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    }
    // A copy would close the same descriptor a second time, so copying is ruled out.
    GamesPortHeld(const GamesPortHeld&) = delete;
    GamesPortHeld& operator=(const GamesPortHeld&) = delete;
    ~GamesPortHeld() { ::close(_socket); }

private:
    int _socket;
};

// Seed 13 hosts a friendly match, on a port of its own: monkeys run side by side, and beside other games.
TEST(ProbeMonkey, RandomPressesOfAFewSeedsReachAMatchWithoutACrashAnErrorOrADeadEnd) {
    const engine::TemporaryFolder folder;
    // Lives to the end of the test, so the default port is taken during each of the runs.
    const GamesPortHeld held;
    bool reachedAMatch = false;
    bool hostedAMatch = false;
    for (const int seed : {12, 13, 16}) {
        const std::string log = (folder / fmt::format("monkey-{}.log", seed)).string();
        EXPECT_EQ(RunProbe({"monkey", "--seed", std::to_string(seed), "--frames", "4000", "--log", log}), 0) << seed;
        // One seed that gets there is enough, so the findings are gathered over the three runs and
        // checked after the loop.
        reachedAMatch |= engine::ReadTextFile(log).find("eInGameContext") != std::string::npos;
        hostedAMatch |= engine::ReadTextFile(log).find("eFriendlyModeContext") != std::string::npos;
    }
    EXPECT_TRUE(reachedAMatch);
    EXPECT_TRUE(hostedAMatch);
}

TEST(ProbeSeasonLongTest, ReportsAWholeSeasonAndHowItsRatesStandAgainstRealBaseball) {
    const engine::TemporaryFolder folder;
    ASSERT_EQ(RunProbe({"season", "--seed", "4", "--games", "52", "--report", folder / "season.json"}), 0);
    const engine::Json report = engine::Json::Parse(engine::ReadTextFile(folder / "season.json"));
    ASSERT_EQ(report["years"].Size(), 1u);
    const engine::Json& year = report["years"].At(0);
    EXPECT_EQ(year["year"].AsInt(), 2019);
    // Thirty clubs with 52 games each and two clubs to a game: 30 * 52 / 2 = 780.
    EXPECT_EQ(year["games"].AsInt(), 780);
    EXPECT_FALSE(year["champion"].AsString().empty());
    EXPECT_EQ(year["clubs"].Size(), 30u);
    // The report judges each rate against its band itself; the test only reads the verdict and
    // prints the band when it fails.
    for (const auto& [rate, band] : year["rates"].Members()) {
        EXPECT_TRUE(band["in_band"].AsBool()) << rate << " " << band.Dump();
    }
    // Not every length of season is taken: 52 games are, while 100 count as misuse.
    EXPECT_EQ(RunProbe({"season", "--games", "100"}), 2);
}

}  // namespace
}  // namespace probe
