/*
 * Reads a replay from text, plays it on a new harness and finds where two lists of marks part.
 * Parse and Text are two halves of one format, so a change to either needs the other. Play hangs a
 * MarkKeeper on the harness before the game starts; it finds the current match after a frame,
 * listens for its pitches and turns each into a mark by way of HashRuleState. FirstDifference then
 * compares such marks with the recorded ones.
 */
#include "probe/harness/replay.h"

#include <fmt/format.h>

#include <charconv>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "engine/core/data/enum.h"
#include "engine/core/lifetime/ref.h"
#include "engine/core/time/clocks.h"
#include "game/match/ball_game_model.h"
#include "probe/harness/full_match.h"
#include "probe/harness/harness.h"
#include "probe/harness/rule_state.h"
#include "probe/harness/script.h"

namespace probe {

namespace {

/// Far longer than any nine innings.
constexpr int kLongestReplayFrames = 4 * 3600 * kFramesPerSecond;

std::vector<std::string> Words(const std::string& line) {
    std::istringstream stream(line);
    std::vector<std::string> words;
    for (std::string word; stream >> word;) {
        words.push_back(word);
    }
    return words;
}

template <class Number>
Number ParseNumber(const std::string& word, int base, const std::string& line) {
    Number value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value, base);
    // from_chars stops at the first character it cannot use and still reports success, so the end
    // has to be checked too: "12x" would otherwise pass as 12. A number too large for its type
    // comes back as an error.
    if (error != std::errc{} || end != word.data() + word.size()) {
        throw std::invalid_argument("not a number in the replay's line \"" + line + "\"");
    }
    return value;
}

game::eTeam ParseClub(const std::string& code, const std::string& line) {
    if (const std::optional<game::eTeam> club = engine::ParseEnum<game::eTeam>(code)) {
        return *club;
    }
    throw std::invalid_argument("no club has the code " + code + ", in the replay's line \"" + line + "\"");
}

MatchChoice ParseMatch(const std::vector<std::string>& words, std::uint64_t seed, const std::string& line) {
    // The count includes the word "match" itself: four words for a day match, five with "night",
    // which is the only fifth word allowed.
    if (words.size() < 4 || words.size() > 5 || (words.size() == 5 && words[4] != "night")) {
        throw std::invalid_argument("a match is \"match HOME AWAY INNINGS [night]\", not \"" + line + "\"");
    }
    // The mask keeps the low 31 bits, so that the 64-bit seed fits a non-negative int: a seed of
    // 2147483655, which is 2^31 + 7, gives 7 here. The harness still gets the whole seed.
    MatchChoice choice{.home = ParseClub(words[1], line),
                       .away = ParseClub(words[2], line),
                       .innings = ParseNumber<int>(words[3], 10, line),
                       .isNight = words.size() == 5,
                       .seed = static_cast<int>(seed & 0x7fffffff)};
    if (choice.innings < 1 || choice.innings > 9) {
        throw std::invalid_argument("a match lasts 1 to 9 innings, not \"" + line + "\"");
    }
    return choice;
}

/// Keeps a mark at every pitch of whatever match the run is in, the ones that a script starts included.
class MarkKeeper : public engine::Trackable {
public:
    MarkKeeper(Harness& harness, bool isTraced) : _isTraced(isTraced) {
        harness.OnFrameRun.Add(this, [this](double) {
            Follow();
            Trace();
        });
    }

    // Subscribes once to each new match. Without the comparison with the one already followed,
    // every frame would add another handler, and one pitch would leave many marks.
    void Follow() {
        game::BallGameModel* match = game::BallGameModel::Instance().Get();
        if (match == nullptr || match == _followed.Get()) {
            return;
        }
        _followed = match;
        match->OnBallPitched.Add(this, [this, match] { Mark("pitch", *match); });
    }

    /// The last mark, taken when the run is over.
    void Finish() {
        if (const game::BallGameModel* match = game::BallGameModel::Instance().Get()) {
            Mark("over", *match);
        } else {
            // A script may end outside any match. There is no state to hash then, so the mark
            // carries 0 and only its moment and frame can be compared.
            marks.push_back({"over", engine::Time::Frame(), 0});
        }
    }

    std::vector<ReplayMark> marks;

private:
    void Trace() {
        if (const game::BallGameModel* match = game::BallGameModel::Instance().Get(); _isTraced && match != nullptr) {
            // Chains each frame onto the hash so far. In an untraced replay this line is not
            // reached, so the value stays at kFirstRuleHash and a mark covers its own moment
            // alone.
            _sinceLastMark = HashRuleState(*match, _sinceLastMark);
        }
    }

    void Mark(const std::string& moment, const game::BallGameModel& match) {
        // The exchange hands over the hash gathered since the last mark and starts again from
        // kFirstRuleHash, so each mark covers only its own stretch of frames.
        marks.push_back(
            {moment, engine::Time::Frame(), HashRuleState(match, std::exchange(_sinceLastMark, kFirstRuleHash))});
    }

    bool _isTraced;
    std::uint64_t _sinceLastMark = kFirstRuleHash;
    /// Held as a reference that dies with its match: a match that a script starts after a restart may be made where
    /// the one before stood, and is followed all the same.
    engine::Ref<game::BallGameModel> _followed;
};

}  // namespace

Replay Replay::Parse(std::string_view text) {
    Replay replay;
    std::istringstream lines{std::string(text)};
    bool inScript = false;
    bool hasBody = false;
    for (std::string line; std::getline(lines, line);) {
        // Script lines are kept as they stand, blank ones and comments included. Only a line that
        // is exactly "end" closes the script; one with a blank before it is still part of it.
        if (inScript) {
            if (line == "end") {
                inScript = false;
            } else {
                replay.script += line + "\n";
            }
            continue;
        }
        const std::vector<std::string> words = Words(line);
        if (words.empty()) {
            continue;
        }
        if (words[0].starts_with("#")) {
            replay.comments += line + "\n";
        } else if (words[0] == "seed" && words.size() == 2) {
            replay.seed = ParseNumber<std::uint64_t>(words[1], 10, line);
        } else if (words[0] == "traced" && words.size() == 1 && !hasBody) {
            replay.isTraced = true;
        } else if (words[0] == "match" && !hasBody) {
            // The seed is copied into the match here, so the seed line has to come above this one.
            // Text writes them in that order.
            replay.match = ParseMatch(words, replay.seed, line);
            hasBody = true;
        } else if (words[0] == "script" && words.size() == 1 && !hasBody) {
            inScript = true;
            hasBody = true;
        } else if ((words[0] == "pitch" || words[0] == "over") && words.size() == 3) {
            // The frame is read in decimal and the hash in hexadecimal without a prefix, as Text
            // writes them; leading zeros do no harm, so 0001234 is 1234.
            replay.marks.push_back(
                {words[0], ParseNumber<int>(words[1], 10, line), ParseNumber<std::uint64_t>(words[2], 16, line)});
        } else {
            throw std::invalid_argument("the replay cannot understand the line \"" + line + "\"");
        }
    }
    if (inScript) {
        throw std::invalid_argument("the replay's script has no \"end\"");
    }
    if (!hasBody) {
        throw std::invalid_argument("a replay needs a \"match\" line or a script");
    }
    return replay;
}

std::string Replay::Text() const {
    std::string text = comments + fmt::format("seed {}\n", seed) + (isTraced ? "traced\n" : "");
    if (match) {
        text += fmt::format("match {} {} {}{}\n", engine::EnumName(match->home), engine::EnumName(match->away),
                            match->innings, match->isNight ? " night" : "");
    } else {
        // Parse leaves a newline after each script line. A script set by other code needs one at
        // its end as well, or "end" would run into its last line and no longer close it.
        text += "script\n" + script + "end\n";
    }
    for (const ReplayMark& mark : marks) {
        text += fmt::format("{} {:07} {:016x}\n", mark.moment, mark.frame, mark.hash);
    }
    return text;
}

std::vector<ReplayMark> Replay::Play() const {
    Harness harness({.seed = seed});
    // Made before the match or the boot, so that it sees the run from its first frame, and after
    // the harness, so that it is destroyed first.
    MarkKeeper keeper(harness, isTraced);
    if (match) {
        game::BallGameModel& played = EnterFullMatch(harness, *match);
        // Catches a match that no frame has been run for since it was made, before its first
        // pitch. If the frame handler has found it already, this does nothing.
        keeper.Follow();
        harness.RunUntil([&played] { return played.IsGameOver(); }, "the end of the match", kLongestReplayFrames);
    } else {
        harness.Boot();
        RunScript(harness, script);
    }
    // The last mark reads the match and the frame count, so it is taken before the harness
    // finishes.
    keeper.Finish();
    harness.Finish();
    return keeper.marks;
}

std::string FirstDifference(const std::vector<ReplayMark>& recorded, const std::vector<ReplayMark>& played) {
    const std::size_t common = std::min(recorded.size(), played.size());
    for (std::size_t i = 0; i < common; ++i) {
        if (recorded[i] == played[i]) {
            continue;
        }
        // With the first mark equal at frame 900 and the second not, i is 1 and the text says that
        // mark 2 differs after frame 900.
        const std::string since =
            i == 0 ? "from the start" : fmt::format("after frame {}, where they last agreed", recorded[i - 1].frame);
        return fmt::format("mark {} differs {}: recorded {} at frame {} ({:016x}), played {} at frame {} ({:016x})",
                           i + 1, since, recorded[i].moment, recorded[i].frame, recorded[i].hash, played[i].moment,
                           played[i].frame, played[i].hash);
    }
    // Reached only when the shared part agrees: 5 recorded and 4 played marks that match so far
    // are reported as a difference in number.
    if (recorded.size() != played.size()) {
        return fmt::format("{} marks were recorded and {} played; the first {} agree", recorded.size(), played.size(),
                           common);
    }
    return {};
}

}  // namespace probe
