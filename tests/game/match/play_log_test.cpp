/*
 * Checks the text log of a play at two levels: Lines() turns one PlayerRecord into its wording,
 * and Render() lays the records out as rows with a text, a time and a height. RecordOf builds the
 * records for one fixed player name, so the expected strings vary with position, action, result
 * and extras. Render and ScrollDown work on the same PlayReplay: a scroll takes effect only if the
 * render before it left something unshown below, so the order of those calls is part of what is
 * tested.
 */
#include <gtest/gtest.h>

#include "game/match/play_replay.h"
#include "game/match/types/match_enums.h"

namespace game {
namespace {

using Action = PlayReplay::PlayerActionType;
using Position = PlayReplay::PositionType;

/// Room for every record, and the height of one line.
constexpr float kRoomy = 1000.0f;
constexpr float kLine = 20.0f;

// The result stays at -1 and the extras stay empty for actions whose text needs neither, such as
// RunBattedIn. The time matters to the rendered rows; none of the expected lines contains it.
PlayReplay::PlayerRecord RecordOf(Position position, Action action, int result = -1, PlayReplay::Extras extras = {},
                                  float time = 1.0f) {
    return {time, position, action, result, "Ana", "Brill", std::move(extras)};
}

TEST(PlayLog, EachKindOfRecordReadsAsTheLogWritesIt) {
    struct Case {
        PlayReplay::PlayerRecord record;
        // One entry per line of the log, so the place where a record breaks into a second line is
        // checked too.
        std::vector<std::string> lines;
    };
    // The result is read according to the action: a base for Steal, an eOutType for Out, an
    // eOffenseEvent for OffensiveEvent, and 0 selects the unearned wording for EarnedRun. A stolen
    // base is written as 2nd, while Run and ExecuteCutoff write the enumerator's name.
    // Position::None leaves the player's name without a prefix.
    const std::vector<Case> cases = {
        {RecordOf(Position::Runner1st, Action::Steal, engine::ToInt(eBaseType::ke_SecondBase)),
         {"Runner on 1st Ana Brill tries to steal 2nd"}},
        {RecordOf(Position::Runner2nd, Action::Run, -1, {{PlayReplay::RunDestinationKey, eBaseType::ke_ThirdBase}}),
         {"Runner on 2nd Ana Brill runs to ke_ThirdBase"}},
        {RecordOf(Position::Batter, Action::Out, engine::ToInt(eOutType::StrikeOut)),
         {"Batter Ana Brill out: Struck out"}},
        {RecordOf(Position::Batter, Action::OffensiveEvent, engine::ToInt(eOffenseEvent::GrandSlam)),
         {"Batter Ana Brill gets a Grand Slam!"}},
        {RecordOf(Position::Pitcher, Action::EarnedRun, 0), {"P Ana Brill gets an unearned run against"}},
        {RecordOf(Position::Batter, Action::RunBattedIn), {"Batter Ana Brill gets an RBI"}},
        {RecordOf(Position::ShortStop, Action::Selected), {"Selected Ana Brill at SS"}},
        {RecordOf(Position::CenterField, Action::PlayingAnimation, -1, {{PlayReplay::AnimationNameKey, ""}}),
         {"CF Ana Brill playing animation:"}},
        {RecordOf(Position::None, Action::Sub, 0, {{PlayReplay::SubKey, std::string("Cory Dunn")}}),
         {"Ana Brill", "was subbed by: Cory Dunn"}},
        {RecordOf(Position::SecondBase, Action::ExecuteCutoff, -1,
                  {{PlayReplay::CutoffBaseKey, eBaseType::ke_HomePlate}, {PlayReplay::CutoffBaseDistanceKey, 0.4f}}),
         {"2B Ana Brill executing cutoff to base: ke_HomePlate", "with distance: 0.4"}},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(each.record.Lines(), each.lines) << each.lines.front();
    }
    // Both records differ in their action alone, so it is the action that decides the highlight.
    EXPECT_TRUE(RecordOf(Position::Batter, Action::RunnerScores).IsHighlighted());
    EXPECT_FALSE(RecordOf(Position::Batter, Action::Selected).IsHighlighted());
}

TEST(PlayLog, ARepeatedCutoffIsDroppedAndAMomentShowsItsTimeOnce) {
    PlayReplay play;
    const auto cutoff = [](float distance) {
        return RecordOf(
            Position::ShortStop, Action::ExecuteCutoff, -1,
            {{PlayReplay::CutoffBaseKey, eBaseType::ke_ThirdBase}, {PlayReplay::CutoffBaseDistanceKey, distance}},
            2.5f);
    };
    play.Add(cutoff(0.5f));
    play.Add(
        RecordOf(Position::Batter, Action::Run, -1, {{PlayReplay::RunDestinationKey, eBaseType::ke_FirstBase}}, 2.5f));
    // This repeat is dropped although the batter's run was added in between, so more than the
    // record just before it is compared. The next one differs in distance alone and is kept: four
    // calls leave three records.
    play.Add(cutoff(0.5f));
    play.Add(cutoff(0.6f));
    ASSERT_EQ(play.PlayerRecords().size(), 3U);

    const std::vector<PlayReplay::Row> rows = play.Render(0.0f, kRoomy, kLine);
    // One blank row, two lines for the first cutoff, one for the run and two for the second cutoff
    // make 6. Everything fits, so no marker row is added.
    ASSERT_EQ(rows.size(), 6U);
    EXPECT_EQ(rows[0].text, "") << "a blank row stands above the first record";
    EXPECT_EQ(rows[1].time, "2.5");
    for (std::size_t row = 2; row < rows.size(); ++row) {
        EXPECT_EQ(rows[row].time, "") << row;
    }

    // Had this moved the log, the first row would be the << marker and not the blank one.
    play.ScrollDown();
    EXPECT_EQ(play.Render(0.0f, kRoomy, kLine).front().text, "") << "the whole play was shown: nothing to scroll";
}

TEST(PlayLog, ThePlayShowsTheLinesThatEndAboveTheMarginAndMarksWhatLiesBelow) {
    PlayReplay play;
    // Two lines at 2.5 s, one more at the same moment, then two at 3 s.
    play.Add(RecordOf(Position::Batter, Action::Injury, 0, {{PlayReplay::InjuryKey, std::string("Sprain")}}, 2.5f));
    play.Add(RecordOf(Position::Batter, Action::Swing, -1, {}, 2.5f));
    play.Add(RecordOf(Position::Batter, Action::Sub, 0, {{PlayReplay::SubKey, std::string("Cory Dunn")}}, 3.0f));
    struct Case {
        float displayHeight;
        std::vector<std::string> texts;
        // Top of the >> row, which comes last and is not listed in texts.
        float markerY;
    };
    // The first line stands a margin below the top; lines end above the height less the margin.
    const std::vector<Case> cases = {
        // The third line would end at 81: passed over, and the marker stands below it.
        {100.0f, {"", "Batter Ana Brill", "was injured: Sprain"}, 81.0f},
        // The fourth line is a new moment whose time does not fit: the marker takes its place.
        {110.0f, {"", "Batter Ana Brill", "was injured: Sprain", "Batter Ana Brill swings"}, 81.0f},
        // Its bottom reaching the limit exactly does not fit either.
        {122.0f, {"", "Batter Ana Brill", "was injured: Sprain", "Batter Ana Brill swings"}, 81.0f},
        // The second line of a record is passed over as well.
        {142.0f,
         {"", "Batter Ana Brill", "was injured: Sprain", "Batter Ana Brill swings", "Batter Ana Brill"},
         121.0f},
    };
    // With the first line at 21 and 20 a line, the lines end at 41, 61, 81, 101 and 121, and a
    // line shows only if it ends before the height less 21. For 122 that limit is 101, so the
    // fourth line just misses. A line passed over within a moment already shown still takes up its
    // height, which puts the marker at 81 or 121; a new moment that does not fit leaves the marker
    // at its own top, 81.
    for (const Case& each : cases) {
        const std::vector<PlayReplay::Row> rows = play.Render(0.0f, each.displayHeight, kLine);
        ASSERT_EQ(rows.size(), each.texts.size() + 1) << each.displayHeight;
        for (std::size_t row = 0; row < each.texts.size(); ++row) {
            EXPECT_EQ(rows[row].text, each.texts[row]) << each.displayHeight << " row " << row;
        }
        EXPECT_EQ(rows.back().text, "                  >>") << each.displayHeight;
        EXPECT_EQ(rows.back().y, each.markerY) << each.displayHeight;
    }

    // The last render, at 142, left a line out, so this scroll takes effect. It moves by a whole
    // record: both lines of the injury go at once, and the swing, which had no time while the
    // injury stood above it, now shows one.
    play.ScrollDown();
    const std::vector<PlayReplay::Row> scrolled = play.Render(0.0f, kRoomy, kLine);
    EXPECT_EQ(scrolled.front().text, "                  <<");
    EXPECT_EQ(scrolled.at(1).y, kLine) << "below the marker, not the margin";
    EXPECT_EQ(scrolled.at(1).text, "Batter Ana Brill swings") << "one record further on";
    EXPECT_EQ(scrolled.at(1).time, "2.5") << "the first record shown carries its time";
    EXPECT_EQ(scrolled.back().text, "was subbed by: Cory Dunn") << "all the rest fits";
    play.ScrollDown();
    EXPECT_EQ(play.Render(0.0f, kRoomy, kLine).at(1).text, "Batter Ana Brill swings")
        << "scrolling stops once the end is shown";
}

TEST(PlayLog, AHitOrAThrowWritesOnlyTheValuesItWasGiven) {
    // The vectors of a hit are written with four decimals, the location of a throw with one.
    EXPECT_EQ(RecordOf(Position::Batter, Action::HitResult, -1,
                       {{PlayReplay::BallVelocityKey, engine::Vec3(1.0f, 2.5f, -3.0f)},
                        {PlayReplay::BallStartPosKey, engine::Vec3(0.0f, 1.0f, 0.25f)}})
                  .Lines(),
              (std::vector<std::string>{"Batter Ana Brill made hit with velocity:", "(1.0000, 2.5000, -3.0000)",
                                        "Hit Start Pos: (0.0000, 1.0000, 0.2500)"}));
    // No launch velocity is given: its heading and a magnitude of 0 are still written, but no
    // vector.
    EXPECT_EQ(RecordOf(Position::Catcher, Action::ThrowingInfo, -1,
                       {{PlayReplay::ThrowLocationKey, engine::Vec3(0.0f, 1.0f, 27.4f)}})
                  .Lines(),
              (std::vector<std::string>{"C Ana Brill throwing to location:", "(0.0, 1.0, 27.4)",
                                        "with launch velocity:", "magnitude: 0"}));
}

TEST(PlayLog, ARecordMadeEarlierThanATimeAlreadyShownGetsNoTimeOfItsOwn) {
    PlayReplay play;
    // 1.0 is later than the record just before it but earlier than 1.5, so it gets no time either:
    // the comparison is with the latest time shown, not with the previous record. 2.0 passes that
    // and is written as 2, without a decimal.
    for (const float time : {1.5f, 0.5f, 1.0f, 2.0f}) {
        play.Add(RecordOf(Position::Batter, Action::Swing, -1, {}, time));
    }
    std::vector<std::string> times;
    for (const PlayReplay::Row& row : play.Render(0.0f, kRoomy, kLine)) {
        times.push_back(row.time);
    }
    EXPECT_EQ(times, (std::vector<std::string>{"", "1.5", "", "", "2"}));
}

}  // namespace
}  // namespace game
