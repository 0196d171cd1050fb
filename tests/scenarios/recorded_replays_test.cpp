/*
 * Plays the kept replays again and compares the state marks they produce with the ones stored in
 * their files. The file names found on disk become the test parameters, so a new replay needs no
 * code here. Two further tests check the text format, in both directions, and the message that
 * names the first difference.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "common/project_paths.h"
#include "engine/core/file.h"
#include "probe/harness/replay.h"

namespace game {
namespace {

std::filesystem::path ReplayFolder() {
    return project::SourceFolder() / "tests" / "replays";
}

// Yields the names without their ending. A missing folder makes the iterator throw, while the
// tests are still being registered.
std::vector<std::string> RecordedReplays() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(ReplayFolder())) {
        if (entry.path().extension() == ".replay") {
            names.push_back(entry.path().stem().string());
        }
    }
    // The order of a directory listing is unspecified; sorting keeps the order of the tests the
    // same everywhere.
    std::ranges::sort(names);
    return names;
}

class RecordedReplay : public testing::TestWithParam<std::string> {};

// A difference names the first pitch whose rules' state is not what was recorded. When a change of play is meant,
// `zarvo-probe replay tests/replays/NAME.replay --record` records it anew.
TEST_P(RecordedReplay, PlaysAsRecorded) {
    const probe::Replay replay = probe::Replay::Parse(engine::ReadTextFile(ReplayFolder() / (GetParam() + ".replay")));
    ASSERT_FALSE(replay.marks.empty()) << "nothing is recorded in " << GetParam();
    EXPECT_EQ(probe::FirstDifference(replay.marks, replay.Play()), "");
}

INSTANTIATE_TEST_SUITE_P(Kept, RecordedReplay, testing::ValuesIn(RecordedReplays()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             // GoogleTest takes only letters, digits and underscores here and
                             // wants each name once: two-innings becomes two_innings, so a second
                             // file called two_innings would clash with it.
                             std::string name = info.param;
                             std::ranges::replace(name, '-', '_');
                             return name;
                         });

TEST(RecordedReplayText, ReadsWhatItWritesAndRefusesWhatIsNotAReplay) {
    const std::string text =
        "# two innings\n"
        "seed 12\n"
        "match SOL HRB 2 night\n"
        "pitch 0000812 00000000deadbeef\n"
        "over 0012000 0123456789abcdef\n";
    const probe::Replay replay = probe::Replay::Parse(text);
    ASSERT_TRUE(replay.match.has_value());
    EXPECT_EQ(replay.match->innings, 2);
    EXPECT_TRUE(replay.match->isNight);
    EXPECT_EQ(replay.seed, 12u);
    ASSERT_EQ(replay.marks.size(), 2u);
    EXPECT_EQ(replay.marks[0].hash, 0xdeadbeefu);
    // The round trip is exact, down to the leading comment and the zero padding of frames and
    // hashes.
    EXPECT_EQ(replay.Text(), text);

    EXPECT_FALSE(replay.isTraced);

    const std::string tracedText = "seed 3\ntraced\nscript\nkey Enter\n# kept as written\nend\n";
    const probe::Replay scripted = probe::Replay::Parse(tracedText);
    EXPECT_EQ(scripted.script, "key Enter\n# kept as written\n");
    EXPECT_TRUE(scripted.isTraced);
    EXPECT_EQ(scripted.Text(), tracedText);

    // In turn: neither match nor script, 12 innings, an unknown club, a script without its end, a
    // seed that is no number, a hash that is not hexadecimal, an unknown line, traced after a
    // match, and traced with a word behind it.
    for (const char* wrong : {"seed 3\n", "seed 3\nmatch SOL HRB 12\n", "seed 3\nmatch SOL XYZ 2\n",
                              "seed 3\nscript\nkey Enter\n", "seed x\nmatch SOL HRB 2\n",
                              "seed 3\nmatch SOL HRB 2\npitch 12 nothex\n", "seed 3\nmatch SOL HRB 2\nwhat now\n",
                              "seed 3\nmatch SOL HRB 2\ntraced\n", "seed 3\ntraced now\nmatch SOL HRB 2\n"}) {
        EXPECT_THROW(probe::Replay::Parse(wrong), std::invalid_argument) << wrong;
    }
}

TEST(RecordedReplayText, NamesTheFirstMarkThatDiffers) {
    const std::vector<probe::ReplayMark> recorded = {{"pitch", 100, 1}, {"pitch", 400, 2}, {"over", 900, 3}};
    EXPECT_EQ(probe::FirstDifference(recorded, recorded), "");
    std::vector<probe::ReplayMark> played = recorded;
    // The message counts marks from one and gives the frame of the last mark that agreed: a change
    // at index 1 is reported as mark 2 after frame 100, not 400.
    played[1].hash = 7;
    EXPECT_NE(probe::FirstDifference(recorded, played).find("mark 2 differs after frame 100"), std::string::npos);
    played = recorded;
    played.pop_back();
    EXPECT_NE(probe::FirstDifference(recorded, played).find("3 marks were recorded and 2 played"), std::string::npos);
}

}  // namespace
}  // namespace game
