/*
 * Checks a single postseason series and the tree below the final: who is at home, when a series
 * ends, how its games are dated, how the bracket is searched and cleared, and what comes back
 * after encoding and decoding. Seeded builds a series with both clubs set, and WonBySeeded makes a
 * result that fits the home pattern of a level. The level and the game index given to WonBySeeded
 * must therefore match the series and the game it is applied to, or the win may go to the other
 * club.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/save/format/record_file.h"
#include "game/season/postseason/postseason_series.h"

namespace game {
namespace {

using enum ePostseasonLevel;

constexpr eTeam kSeeded{4};
constexpr eTeam kOther{11};
constexpr int kNobody = PostseasonSeries::kNoPitcher;

/// A result in which the club with home-field advantage wins game `game` of a series at `level`.
GameResult WonBySeeded(ePostseasonLevel level, int game) {
    // The seeded club changes sides during a series, so the result is turned around with it. In
    // game 2 of a division series, counted from 0, it is away, and the result becomes false, 2, 5
    // instead of true, 5, 2.
    const bool seededAtHome =
        PostseasonLevelExt::GetTeamSide(level, ePostseasonSeriesSide::HomeFieldAdvantageTeam, game) == TeamSide::Home;
    return seededAtHome ? GameResult(true, 5, 2, false) : GameResult(false, 2, 5, false);
}

std::shared_ptr<PostseasonSeries> Seeded(ePostseasonLevel level) {
    auto series = std::make_shared<PostseasonSeries>(eLeague::American, level, 0);
    series->SetHomeFieldAdvantageTeam(kSeeded);
    series->SetOtherTeam(kOther);
    return series;
}

TEST(PostseasonSeriesRules, TheSeededClubIsAtHomeInTheGamesOfItsRoundsPattern) {
    struct Case {
        ePostseasonLevel level;
        std::vector<bool> seededAtHome;
    };
    const Case cases[] = {
        {WildCardSeries, {true}},
        {DivisionSeries, {true, true, false, false, true}},
        {ChampionshipSeries, {true, true, false, false, false, true, true}},
        {VexaSeries, {true, true, false, false, false, true, true}},
    };
    for (const Case& c : cases) {
        const auto series = Seeded(c.level);
        // Ends the test if the table and the level differ in length, as the loop below only asks
        // about the games in the table.
        ASSERT_EQ(PostseasonLevelExt::MaxLength(c.level), std::ssize(c.seededAtHome));
        for (int game = 0; game < std::ssize(c.seededAtHome); ++game) {
            const eTeam home = series->GetTeam(TeamSide::Home, game);
            const eTeam away = series->GetTeam(TeamSide::Away, game);
            EXPECT_EQ(home, c.seededAtHome[game] ? kSeeded : kOther) << engine::EnumName(c.level) << " game " << game;
            EXPECT_EQ(away, c.seededAtHome[game] ? kOther : kSeeded) << engine::EnumName(c.level) << " game " << game;
        }
    }
}

TEST(PostseasonSeriesRules, ASweptDivisionSeriesEndsAfterThreeAndKeepsTheDatesAndDefaultsOfTheGamesNotPlayed) {
    const auto series = Seeded(DivisionSeries);
    // A league, a level and an id are not enough to make a series initialized while it has no
    // clubs.
    EXPECT_FALSE(PostseasonSeries(eLeague::American, DivisionSeries, 1).Initialized());
    EXPECT_EQ(series->WinningSide(), ePostseasonSeriesSide::None);
    EXPECT_EQ(series->Winner(), eTeam::None);
    const engine::DateTime opener(2019, 10, 4, 19, 5, 0);
    // One day is set aside for each possible game, and the day after the last one is returned:
    // five games from 4 October fill the 4th to the 8th, which gives the 9th.
    EXPECT_EQ(series->SetGameDays(opener), opener.AddDays(5));

    for (int game = 0; game < 3; ++game) {
        // Asked before each result, so a series that ended after one or two wins would be caught;
        // the third win decides a series of five.
        EXPECT_FALSE(series->IsComplete()) << game;
        series->ApplyGameResult(WonBySeeded(DivisionSeries, game), 100 + game, 200 + game, kNobody);
    }
    EXPECT_TRUE(series->IsComplete());
    EXPECT_EQ(series->Winner(), kSeeded);
    EXPECT_EQ(series->GetWins(kSeeded), 3);
    EXPECT_EQ(series->GetWins(ePostseasonSeriesSide::OtherTeam), 0);
    // Games 3 and 4 still have their slots. A default result reads as a home win with a score of
    // 0, so the winning side alone does not tell whether a game was played.
    for (int game = 3; game < 5; ++game) {
        EXPECT_TRUE(series->GameResults()[game].WinningSide() == TeamSide::Home) << game;
        EXPECT_EQ(series->GameResults()[game].HomeTeamScore(), 0) << game;
        EXPECT_EQ(series->GetGameTime(game), opener.AddDays(game)) << game;
    }
    EXPECT_EQ(series->WinPitcherIds(), (std::vector{100, 101, 102}));
    // A game without a save adds no entry, so positions in this list do not match game numbers.
    EXPECT_TRUE(series->SavePitcherIds().empty());
}

TEST(PostseasonSeriesRules, TheFinalHoldsTheWholeBracketAndIsFoundOnlyWithoutALeague) {
    const auto final = std::make_shared<PostseasonSeries>(eLeague::None, VexaSeries, 0);
    EXPECT_EQ(final->GetSeries(eLeague::None, VexaSeries, 0), final);
    // The final belongs to no league, so a search that names one must not return it.
    EXPECT_EQ(final->GetSeries(eLeague::American, VexaSeries, 0), nullptr);
    for (const eLeague league : {eLeague::American, eLeague::National}) {
        const auto wildCard = final->GetSeries(league, WildCardSeries, 0);
        ASSERT_NE(wildCard, nullptr);
        EXPECT_EQ(wildCard->League(), league);
        // The wild card winner of a league feeds its division series 0, as the second child;
        // division series 1 has no child there.
        EXPECT_EQ(final->GetSeries(league, DivisionSeries, 0)->ChildSeries2(), wildCard);
        EXPECT_EQ(final->GetSeries(league, DivisionSeries, 1)->ChildSeries2(), nullptr);
        EXPECT_EQ(final->GetSeries(league, WildCardSeries, 1), nullptr);
    }

    // Whoever played in it, a cleared bracket is unset throughout.
    const auto wildCard = final->GetSeries(eLeague::National, WildCardSeries, 0);
    // The search hands out the bracket's own series and not a copy, so these changes are made in
    // the tree and the Clear of the final has to undo them.
    wildCard->SetHomeFieldAdvantageTeam(kSeeded);
    wildCard->SetOtherTeam(kOther);
    wildCard->ApplyGameResult(WonBySeeded(WildCardSeries, 0), 7, 8, kNobody);
    // This club has just lost the game, yet the search still finds the series it played in.
    EXPECT_EQ(final->GetTeamSeries(kOther), wildCard);
    final->Clear();
    EXPECT_EQ(wildCard->GamesPlayed(), 0);
    EXPECT_EQ(wildCard->HomeFieldAdvantageTeam(), eTeam::None);
    EXPECT_EQ(final->GetTeamSeries(kOther), nullptr);
}

TEST(PostseasonSeriesRules, ASavedSeriesComesBackWithItsGamesAndTheFirstSevenOfEachPitcherList) {
    const auto series = Seeded(VexaSeries);
    series->SetGameDays(engine::DateTime(2019, 10, 22, 20, 0, 0));
    for (int game = 0; game < 4; ++game) {
        // Games 0 and 2 get the save pitchers 30 and 32, while games 1 and 3 pass kNobody.
        series->ApplyGameResult(WonBySeeded(VexaSeries, game), 10 + game, 20 + game,
                                game % 2 == 0 ? 30 + game : kNobody);
    }
    // Nine ids are more than the seven games a final can have; 8 and 9 do not survive the trip
    // through the record.
    series->SetWinPitcherIds({1, 2, 3, 4, 5, 6, 7, 8, 9});

    const auto loaded = DecodeRecord<PostseasonSeries>(EncodeRecord(*series));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Level(), VexaSeries);
    EXPECT_EQ(loaded->Winner(), kSeeded);
    EXPECT_EQ(loaded->GamesPlayed(), 4);
    // Covers the three games that were not played as well, whose dates and default scores have to
    // come back equal too.
    for (int game = 0; game < 7; ++game) {
        EXPECT_EQ(loaded->GetGameTime(game), series->GetGameTime(game)) << game;
        EXPECT_EQ(loaded->GameResults()[game].HomeTeamScore(), series->GameResults()[game].HomeTeamScore()) << game;
    }
    EXPECT_EQ(loaded->WinPitcherIds(), (std::vector{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(loaded->LossPitcherIds(), (std::vector{20, 21, 22, 23}));
    EXPECT_EQ(loaded->SavePitcherIds(), (std::vector{30, 32}));
}

TEST(PostseasonSeriesRules, ASeriesMovedToALongerRoundIsDatedAndSavedForEveryGameOfIt) {
    // Starts with the one game of a wild card round and is then moved to a round of five, so the
    // slots for results and dates have to follow the new level. The level is set before the dates,
    // because it decides how many days are filled.
    PostseasonSeries series(eLeague::American, WildCardSeries, 0);
    series.SetLeague(eLeague::National);
    series.SetId(1);
    series.SetLevel(DivisionSeries);
    series.SetHomeFieldAdvantageTeam(kSeeded);
    series.SetOtherTeam(kOther);
    const engine::DateTime opener(2019, 10, 5, 16, 0, 0);
    EXPECT_EQ(series.SetGameDays(opener), opener.AddDays(5));
    series.ApplyGameResult(WonBySeeded(DivisionSeries, 0), 3, 4, kNobody);

    const auto loaded = DecodeRecord<PostseasonSeries>(EncodeRecord(series));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->League(), eLeague::National);
    EXPECT_EQ(loaded->Id(), 1);
    EXPECT_EQ(loaded->Level(), DivisionSeries);
    EXPECT_EQ(loaded->GameTimes().size(), 5u);
    EXPECT_EQ(loaded->GetGameTime(4), opener.AddDays(4));
    EXPECT_EQ(loaded->GetWins(kSeeded), 1);
}

}  // namespace
}  // namespace game
