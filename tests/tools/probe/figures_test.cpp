/*
 * Runs the probe's match and season commands through RunProbe and checks the JSON reports, logs
 * and frame lists that they write into a temporary folder. The shorter tests hold a report against
 * a second source: the log counted line by line, the list of frames, or figures worked out again
 * from the clubs' wins. The two long tests add up box score figures over many games and hold the
 * averages to bands. A command has to return 0 before its files are read, so those calls are
 * asserted and end the test when they fail.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/data/json.h"
#include "engine/core/file.h"
#include "probe/command.h"
#include "probe/harness/season_record.h"
#include "support/game/scenario_test.h"

namespace probe {
namespace {

/// What the pitchers of one club threw, counted line by line from a match's log.
struct LoggedPitches {
    // Counts the lines that announce a pitch, while the fields below count separate result lines.
    // A ball put in play adds to this field alone.
    int pitches = 0;
    int balls = 0;
    int calledStrikes = 0;
    int swingingStrikes = 0;
    int fouls = 0;
    int hitBatsmen = 0;
};

/// By the club in the field: the home club pitches the tops of the innings.
std::map<std::string, LoggedPitches> CountLog(const std::string& log) {
    // Group 1 is the half inning's letter and group 2 the text after the two spaces that follow
    // the time. Further spaces stay in the text: "12 T1 0 out 3.45    Ball" gives "T" and "
    // Ball".
    static const std::regex kLine(R"(^\d+ ([TB])\d+ \d out +[0-9.]+  (.*)$)");
    // Fits the start of a text such as "1-2, 0 on: ", which tells a pitch from the other lines of
    // the log.
    static const std::regex kPitch(R"(^\d-\d, \d on: )");
    std::map<std::string, LoggedPitches> counts;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        std::smatch parts;
        // Lines of another shape are passed over and count for neither club.
        if (!std::regex_match(line, parts, kLine)) {
            continue;
        }
        // The first line of a half makes the club's entry, all zeros. A club without such a line
        // gets no entry, so that at() in the test below throws instead of comparing with zeros.
        LoggedPitches& pitched = counts[parts[1] == "T" ? "home" : "away"];
        const std::string what = parts[2];
        // Each test yields a bool that adds 0 or 1. The result texts have to match whole, with
        // their two leading spaces, so "  Strike, swinging" does not count as a called strike too.
        pitched.pitches += std::regex_search(what, kPitch);
        pitched.balls += what == "  Ball";
        pitched.calledStrikes += what == "  Strike";
        pitched.swingingStrikes += what == "  Strike, swinging";
        pitched.fouls += what == "  dead ball: Foul";
        pitched.hitBatsmen += what == "  HitByPitch";
    }
    return counts;
}

TEST(ProbeFigures, AMatchReportsEachPitchByWhatItCameToAsTheLogShowsIt) {
    const engine::TemporaryFolder folder;
    // One run writes both files, so the report and the log tell of the same pitches.
    ASSERT_EQ(RunProbe({"match", "--seed", "20", "--innings", "2", "--report", folder / "match.json", "--log",
                        folder / "match.log"}),
              0);
    const engine::Json report = engine::Json::Parse(engine::ReadTextFile(folder / "match.json"));
    const std::string log = engine::ReadTextFile(folder / "match.log");
    const std::map<std::string, LoggedPitches> logged = CountLog(log);
    int strikesSwung = 0;
    // Each pass pairs the club that pitches with the club that bats against it: what the away
    // pitchers threw shows in the home batters' box score.
    for (const auto& [side, batting] : {std::pair{"away", "home"}, std::pair{"home", "away"}}) {
        SCOPED_TRACE(side);
        const engine::Json& club = report[side];
        const engine::Json& kinds = club["pitch_kinds"];
        const engine::Json& batters = report[batting];
        const LoggedPitches& counted = logged.at(side);
        EXPECT_EQ(club["pitches"].AsInt(), counted.pitches);
        EXPECT_EQ(kinds["balls"].AsInt(), counted.balls);
        EXPECT_EQ(kinds["called_strikes"].AsInt(), counted.calledStrikes);
        EXPECT_EQ(kinds["swinging_strikes"].AsInt(), counted.swingingStrikes);
        EXPECT_EQ(kinds["fouls"].AsInt(), counted.fouls);
        EXPECT_EQ(kinds["hit_batsmen"].AsInt(), counted.hitBatsmen);
        // Every fair ball ends a plate appearance that the box score books as an at-bat without a strikeout.
        EXPECT_EQ(kinds["in_play"].AsInt(), batters["AB"].AsInt() - batters["SO"].AsInt());
        // The same event booked on both sides: batsmen hit by these pitchers, and times that the
        // other club's batters were hit.
        EXPECT_EQ(kinds["hit_batsmen"].AsInt(), batters["HBP"].AsInt());
        // The kinds exclude one another and leave no pitch out, so together they have to give the
        // club's total. A pitch booked twice or not at all shows up here.
        EXPECT_EQ(kinds["balls"].AsInt() + kinds["called_strikes"].AsInt() + kinds["swinging_strikes"].AsInt() +
                      kinds["fouls"].AsInt() + kinds["in_play"].AsInt() + kinds["hit_batsmen"].AsInt(),
                  club["pitches"].AsInt());
        // The sum has no term for another kind of plate appearance, so at-bats, walks and hit
        // batsmen must account for all of them in this match.
        EXPECT_EQ(batters["PA"].AsInt(), batters["AB"].AsInt() + batters["BB"].AsInt() + batters["HBP"].AsInt());
        strikesSwung += counted.swingingStrikes;
    }
    // The match of this seed has every kind, so that none of the counts above is compared at nought alone.
    EXPECT_GT(strikesSwung, 0) << log;
    // Either club may supply the hit batsman. A change of play that leaves this match without one
    // fails here even if report and log still agree.
    EXPECT_GT(logged.at("away").hitBatsmen + logged.at("home").hitBatsmen, 0) << log;
    EXPECT_GT(logged.at("away").fouls + logged.at("home").fouls, 0) << log;
}

// Plays one seeded inning twice, first listing its frames and then profiling some of them. Equal
// logs show that the profiling left the course of play alone.
TEST(ProbeFigures, AMatchListsEveryFrameWithItsPhaseAndPlaysTheSameWhileSomeOfItsFramesAreProfiled) {
    const engine::TemporaryFolder folder;
    ASSERT_EQ(RunProbe({"match", "--seed", "20", "--innings", "1", "--report", folder / "match.json", "--log",
                        folder / "match.log", "--frames", folder / "frames.txt"}),
              0);
    const engine::Json report = engine::Json::Parse(engine::ReadTextFile(folder / "match.json"));
    std::istringstream lines(engine::ReadTextFile(folder / "frames.txt"));
    std::map<std::string, int> framesByPhase;
    std::string resetFrames;
    int count = 0;
    // Empty until the first line has been read, so the list may begin at any number and only has
    // to rise by one from there.
    std::optional<int> previous;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        int frame = 0;
        double microseconds = -1.0;
        std::string phase;
        // A line holds the frame's number, its microseconds and its phase, parted by blanks. The
        // phase is read up to the next blank, so it has to be a single word.
        ASSERT_TRUE(words >> frame >> microseconds >> phase) << line;
        if (previous) {
            EXPECT_EQ(frame, *previous + 1) << line;
        }
        EXPECT_GE(microseconds, 0.0) << line;
        previous = frame;
        ++count;
        ++framesByPhase[phase];
        if (phase == "Reset") {
            // One frame number to a line, as the file for --profile-frames takes it below.
            resetFrames += fmt::format("{}\n", frame);
        }
    }
    EXPECT_EQ(count, report["frames"].AsInt());
    // A phase that never came reads as 0 here, so it fails the check rather than throwing.
    EXPECT_GT(framesByPhase["Play"], 0);
    // Without a frame in this phase the second run would have nothing to profile and equal logs
    // would prove nothing, so the test stops here.
    ASSERT_GT(framesByPhase["Reset"], 0);

    engine::WriteTextFile(folder / "profiled.txt", resetFrames);
    // Seed and innings have to be those of the first run, or the two logs could not be compared.
    ASSERT_EQ(RunProbe({"match", "--seed", "20", "--innings", "1", "--log", folder / "profiled.log", "--profile-frames",
                        folder / "profiled.txt"}),
              0);
    // The whole texts are compared, so one differing time or result is enough to fail.
    EXPECT_EQ(engine::ReadTextFile(folder / "profiled.log"), engine::ReadTextFile(folder / "match.log"));
}

// Feeds WinsCorrelation with small tables of wins. Each club gives one pair, its wins in a year
// and in the next, for every two neighbouring years.
TEST(ProbeFigures, WinsCorrelateOverEveryClubAndEveryPairOfFollowingYears) {
    struct Case {
        const char* league;
        // One row a year and one column a club. The pairs are made by position, so a club has to
        // keep its column in every row.
        std::vector<std::vector<int>> winsByYear;
        // Empty where no correlation exists: a single year gives no pairs, and a year with every
        // club at 81 has no spread to divide by.
        std::optional<double> correlation;
    };
    // Worked out by hand: three clubs over three years give the six pairs (10,12) (20,18) (30,30) (12,20) (18,10)
    // (30,30), with means of 20 before and after, a summed product of 300 and spreads of 368 either side.
    const std::vector<Case> cases = {
        {"the same order every year", {{70, 81, 92}, {72, 83, 94}}, 1.0},
        {"the order turned over", {{70, 81, 92}, {92, 81, 70}}, -1.0},
        {"three clubs over three years", {{10, 20, 30}, {12, 18, 30}, {20, 10, 30}}, 300.0 / 368.0},
        {"a single year", {{70, 81, 92}}, std::nullopt},
        {"every club level", {{81, 81, 81}, {80, 81, 82}}, std::nullopt},
    };
    for (const Case& one : cases) {
        const std::optional<double> correlation = WinsCorrelation(one.winsByYear);
        // Asserted because the lines below dereference both values, which is valid only once the
        // two agree on having one.
        ASSERT_EQ(correlation.has_value(), one.correlation.has_value()) << one.league;
        if (correlation) {
            EXPECT_NEAR(*correlation, *one.correlation, 1e-9) << one.league;
        }
    }
}

// Reads a report of two years and works out again, from the clubs' wins, the most and fewest wins
// of each year and the correlation between the years.
TEST(ProbeFigures, AShortFranchiseReportsItsLeadersItsBestAndWorstClubAndHowTheirWinsCarryOver) {
    const engine::TemporaryFolder folder;
    ASSERT_EQ(RunProbe({"season", "--seed", "3", "--games", "52", "--years", "2", "--report", folder / "season.json"}),
              0);
    const engine::Json report = engine::Json::Parse(engine::ReadTextFile(folder / "season.json"));
    ASSERT_EQ(report["years"].Size(), 2u);
    // Laid out as WinsCorrelation takes it, with the clubs in the report's order. The comparison
    // at the end relies on that order being the same in both years.
    std::vector<std::vector<int>> winsByYear;
    for (std::size_t index = 0; index < report["years"].Size(); ++index) {
        const engine::Json& year = report["years"].At(index);
        std::vector<int> wins;
        for (std::size_t club = 0; club < year["clubs"].Size(); ++club) {
            wins.push_back(year["clubs"].At(club)["W"].AsInt());
        }
        EXPECT_EQ(year["wins"]["most"].AsInt(), *std::ranges::max_element(wins));
        EXPECT_EQ(year["wins"]["fewest"].AsInt(), *std::ranges::min_element(wins));
        // A short season still has batters who qualify for the batting title.
        const engine::Json& leaders = year["leaders"];
        // Loose bounds that still catch a leader with hardly any at-bats: 2 hits in 3 would lead
        // with 0.667 and break the upper one.
        EXPECT_GT(leaders["AVG"].AsDouble(), 0.2) << leaders.Dump();
        EXPECT_LT(leaders["AVG"].AsDouble(), 0.5) << leaders.Dump();
        for (const char* category : {"K", "RBI", "HR"}) {
            EXPECT_GT(leaders[category].AsInt(), 0) << category;
        }
        // Moved only after the checks above have read the wins, since the vector's content is
        // unspecified afterwards.
        winsByYear.push_back(std::move(wins));
    }
    // Dereferencing the result needs at least two years and some spread in the wins, as the empty
    // cases of the test before this show.
    EXPECT_NEAR(report["wins_correlation"].AsDouble(), *WinsCorrelation(winsByYear), 1e-9);
}

TEST(ProbeMatchLongTest, ComputerMatchesPlayNearTheFiguresOfRealSeasons) {
    // A dozen whole matches in twelve parks, half of them under the lights. The margins are wide, as befits 24 club
    // games: they catch a change of play that puts a figure far from real baseball, not the spread of a few seeds.
    struct Band {
        // Names the entry of measured to look up. The spelling has to be the same in both tables,
        // or at() throws.
        const char* figure;
        double least;
        double most;
    };
    // Both bounds belong to the band. The figures count per club and game, apart from the average,
    // which is a share of the at-bats.
    const std::vector<Band> bands = {
        {"runs", 3.0, 6.2},        {"average", 0.205, 0.300}, {"home runs", 0.5, 2.1},    {"walks", 1.8, 4.6},
        {"strikeouts", 5.5, 11.0}, {"doubles", 0.8, 2.7},     {"triples", 0.0, 0.6},      {"pitches", 118.0, 175.0},
        {"hit batsmen", 0.0, 1.1}, {"errors", 0.1, 1.3},      {"double plays", 0.3, 1.7}, {"steals", 0.1, 1.4},
    };
    const engine::TemporaryFolder folder;
    // Keyed by the report's own names; a key starts at zero when it is first added to.
    std::map<std::string, double> sum;
    int clubs = 0;
    for (int seed = 201; seed <= 212; ++seed) {
        const std::string report = (folder / fmt::format("{}.json", seed)).string();
        std::vector<std::string> arguments = {"match", "--seed", std::to_string(seed), "--report", report};
        // The parity of the seed picks the night games: 202, 204 and so on up to 212.
        if (seed % 2 == 0) {
            arguments.emplace_back("--night");
        }
        // A failed match ends the test, because its report may not be there to read and the
        // averages would lack a game.
        ASSERT_EQ(RunProbe(arguments), 0) << seed;
        const engine::Json match = engine::Json::Parse(engine::ReadTextFile(report));
        for (const char* side : {"away", "home"}) {
            const engine::Json& club = match[side];
            for (const char* key : {"R", "AB", "H", "HR", "BB", "SO", "2B", "3B", "pitches", "HBP", "E", "DP", "SB"}) {
                sum[key] += club[key].AsDouble();
            }
            // Goes up twice for each match and ends at 24, the divisor that turns the sums into
            // figures per club and game.
            ++clubs;
        }
    }
    // Reads the sums by reference, so it gives the final figures only after the loop: 96 runs over
    // 24 club games would make 4.0.
    const auto perGame = [&](const char* key) { return sum[key] / clubs; };
    // The average divides all hits by all at-bats. It is not the mean of the clubs' averages, so a
    // club with more at-bats weighs more.
    const std::map<std::string, double> measured = {
        {"runs", perGame("R")},     {"average", sum["H"] / sum["AB"]}, {"home runs", perGame("HR")},
        {"walks", perGame("BB")},   {"strikeouts", perGame("SO")},     {"doubles", perGame("2B")},
        {"triples", perGame("3B")}, {"pitches", perGame("pitches")},   {"hit batsmen", perGame("HBP")},
        {"errors", perGame("E")},   {"double plays", perGame("DP")},   {"steals", perGame("SB")},
    };
    for (const Band& band : bands) {
        const double value = measured.at(band.figure);
        EXPECT_GE(value, band.least) << band.figure << " per club and game";
        EXPECT_LE(value, band.most) << band.figure << " per club and game";
    }
}

TEST(ProbeSeasonLongTest, SimulatedYearsOfAFranchisePlayNearTheFiguresAndLeadersOfRealSeasons) {
    // Five whole years of 2,430 games. The league's figures per club and game come from 24,300 games and hardly move
    // from seed to seed; a year's leaders move by a tenth, so they are averaged over the years. The margins are wider
    // than real seasons': they catch a change of the simulation's tuning that puts a figure far from real baseball.
    struct Band {
        const char* figure;
        double least;
        double most;
    };
    // The table mixes scales: runs to steals count per club and game, average and steal success
    // are shares, the leaders' figures cover a whole year, and the last one is a correlation.
    const std::vector<Band> bands = {
        {"runs", 3.7, 5.4},
        {"average", 0.233, 0.272},
        {"home runs", 0.8, 1.6},
        {"walks", 2.3, 4.0},
        {"strikeouts", 6.8, 9.6},
        {"doubles", 1.35, 2.15},
        {"triples", 0.07, 0.3},
        {"steals", 0.3, 0.8},
        {"steal success", 0.6, 0.8},
        {"most strikeouts", 255.0, 350.0},
        {"most runs batted in", 105.0, 150.0},
        {"most home runs", 38.0, 66.0},
        {"best average", 0.315, 0.368},
        {"wins carried over", 0.25, 0.75},
    };
    // Also the divisor for the leaders' averages below, so the report has to hold exactly this
    // many years.
    constexpr int kYears = 5;
    const engine::TemporaryFolder folder;
    ASSERT_EQ(
        RunProbe({"season", "--seed", "21", "--years", std::to_string(kYears), "--report", folder / "franchise.json"}),
        0);
    const engine::Json report = engine::Json::Parse(engine::ReadTextFile(folder / "franchise.json"));
    ASSERT_EQ(report["years"].Size(), static_cast<std::size_t>(kYears));

    std::map<std::string, double> sum;
    double clubGames = 0.0;
    for (std::size_t index = 0; index < report["years"].Size(); ++index) {
        const engine::Json& year = report["years"].At(index);
        for (const char* key : {"R", "AB", "H", "HR", "BB", "SO", "2B", "3B", "SB", "CS"}) {
            sum[key] += year["totals"][key].AsDouble();
        }
        for (const char* leader : {"K", "RBI", "HR", "AVG"}) {
            // The prefix keeps the leader's home runs under "most HR", apart from the league's sum
            // under "HR". Dividing before adding gives the mean over the years: five leaders with
            // 50 each add 10 a year and come to 50.
            sum[std::string("most ") + leader] += year["leaders"][leader].AsDouble() / kYears;
        }
        // Two clubs play in each game, so a year of 2,430 games adds 4,860 club games.
        clubGames += 2.0 * year["games"].AsDouble();
    }
    // Meant for the sums of the league's totals only. The "most" entries are already means over
    // the years and go into the table undivided.
    const auto perGame = [&](const char* key) { return sum[key] / clubGames; };
    // Steal success is the share of the attempts that worked: 60 stolen and 20 caught would give
    // 60 / 80 = 0.75.
    const std::map<std::string, double> measured = {
        {"runs", perGame("R")},
        {"average", sum["H"] / sum["AB"]},
        {"home runs", perGame("HR")},
        {"walks", perGame("BB")},
        {"strikeouts", perGame("SO")},
        {"doubles", perGame("2B")},
        {"triples", perGame("3B")},
        {"steals", perGame("SB")},
        {"steal success", sum["SB"] / (sum["SB"] + sum["CS"])},
        {"most strikeouts", sum["most K"]},
        {"most runs batted in", sum["most RBI"]},
        {"most home runs", sum["most HR"]},
        {"best average", sum["most AVG"]},
        {"wins carried over", report["wins_correlation"].AsDouble()},
    };
    for (const Band& band : bands) {
        const double value = measured.at(band.figure);
        EXPECT_GE(value, band.least) << band.figure;
        EXPECT_LE(value, band.most) << band.figure;
    }
}

}  // namespace
}  // namespace probe
