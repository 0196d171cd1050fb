/*
 * Checks the season calendar from two sides: the strip of four days built from a running season's
 * schedule, and the single cell that turns one day's data into labels, colours and visible
 * widgets. The base fixture signs in and starts a short season without saving; strip tests change
 * or play through that season and then format the strip from it. Cell tests bind hand-made widgets
 * to the component's fields by name, pass it data through SetObjectData and read the widgets back.
 * Formatting takes a snapshot, so the schedule has to be in its final state before the strip is
 * formatted.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/data/registry.h"
#include "engine/core/text/text_format.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/label.h"
#include "engine/ui/text/text_table.h"
#include "engine/ui/widgets/sprite.h"
#include "game/season/franchise/franchise_year.h"
#include "game/season/records/schedule/game_schedule.h"
#include "game/season/season.h"
#include "game/season/season_state.h"
#include "game/ui/screens/season_hub/calendar/calendar_day.h"
#include "game/ui/screens/season_hub/calendar/calendar_tile_day_group.h"
#include "support/game/franchise_test.h"

namespace game {
namespace {

using eSaving = FranchiseYear::eSaving;
using eFormat = SeasonHubCalendarData::eCalendarObjectFormat;

// The cell tests use club 4 as the opponent, so the two sides of a game are never the same club.
constexpr eTeam kUserClub{7};

// Sets a component's field by its name through reflection. The stored reference takes the static
// type of the pointer passed in, so a caller has to pass the widget as the type that the field
// holds.
template <class Owner, class Widget>
void Bind(Owner& owner, std::string_view field, Widget* widget) {
    engine::Reflected::Of(owner).FindField(field).Set(engine::Ref<Widget>(widget));
}

class SeasonCalendarCells : public FranchiseTest {
protected:
    SeasonCalendarCells() {
        // Signing in comes first, then the new season; with eSaving::Never the start writes no
        // save.
        SignIn();
        Run(FranchiseYear::StartNew({.seasonType = eSeasonType::Short, .team = kUserClub}, eSaving::Never),
            "the start");
    }

    // Dereferences the current season without a test, so a franchise has to be running. The
    // constructor has started one by the time a test calls this.
    static Season& TheSeason() { return *TheFranchise().CurrentSeason(); }

    /// A tile like the hub's: four day cells side by side, and the strip on the tile around them.
    static CalendarTileDayGroupVariables& MakeStrip() {
        // The day cells are built before the strip component is added to the tile, so they are
        // already there for it to work from. They stand at x 0, 90, 180 and 270, all at y -12.
        engine::Node& tile = *engine::CreateNode("Calendar");
        engine::Node& days = *engine::CreateNode("Days", &tile);
        for (int index = 0; index < CalendarTileDayGroupVariables::kNumDays; ++index) {
            engine::Node& day = *engine::CreateNode("Day" + std::to_string(index), &days);
            day.SetLocalPosition({kDayWidth * static_cast<float>(index), kDayY, 0.0f});
            day.AddComponent<CalendarDayVariable>();
        }
        return *tile.AddComponent<CalendarTileDayGroupVariables>();
    }

    static constexpr float kDayWidth = 90.0f;
    static constexpr float kDayY = -12.0f;
};

TEST_F(SeasonCalendarCells, TheStripRunsOnIntoTheNextMonthAndFindsItsGamesByMonthAndDay) {
    Season& season = TheSeason();
    const ScheduledGames& schedule = season.UserSchedule();
    // The number of games played doubles as the index of the next game, since the schedule counts
    // from 0. The test moves that game and two more, hence the check for three remaining.
    const int next = season.GamesPlayed();
    ASSERT_GE(std::ssize(schedule), next + 3);
    // Only the month, day and time are replaced; the year stays that of the schedule.
    const int year = schedule[next]->Date().Year();
    // The next game on the last day of a 30-day month, the two after it on the 1st and the 3rd of the next.
    schedule[next]->SetDate(engine::DateTime(year, 6, 30, 19, 5));
    schedule[next + 1]->SetDate(engine::DateTime(year, 7, 1, 19, 5));
    schedule[next + 2]->SetDate(engine::DateTime(year, 7, 3, 13, 10));

    // Formatted after the dates were moved, since the strip lays out its days from the schedule as
    // it finds it.
    CalendarTileDayGroupVariables& strip = MakeStrip();
    strip.FormatSeasonCalendarObjects(season);

    ASSERT_EQ(strip.Days().size(), 4u);
    // A game of -1 marks a day without one, for which the cell has to hold a null game. July 2 is
    // such a day, between two game days.
    const struct {
        int month;
        int day;
        int game;
        const char* look;
    } expected[] = {
        {6, 30, next, "GameToday"},
        {7, 1, next + 1, "GameFuture"},
        {7, 2, -1, "GameNone"},
        {7, 3, next + 2, "GameFuture"},
    };
    // The strip begins on the day of the next game and counts calendar days, not games: June 30 is
    // followed by July 1, 2 and 3.
    for (int index = 0; index < 4; ++index) {
        const CalendarDayVariable& day = *strip.Days()[index];
        const auto& test = expected[index];
        ASSERT_TRUE(day.Data().GameDate.has_value()) << index;
        EXPECT_EQ(day.Data().GameDate->Month(), test.month) << index;
        EXPECT_EQ(day.Data().GameDate->Day(), test.day) << index;
        EXPECT_EQ(day.Data().ScheduledGame, test.game < 0 ? nullptr : schedule[test.game]) << index;
        EXPECT_STREQ(day.LookState(), test.look) << index;
        // The formatted days have to stand where the tile's own cells stood, so the one at index 3
        // is at x 270.
        EXPECT_FLOAT_EQ(day.GetNode().LocalPosition().x, kDayWidth * static_cast<float>(index)) << index;
        EXPECT_FLOAT_EQ(day.GetNode().LocalPosition().y, kDayY) << index;
    }
}

TEST_F(SeasonCalendarCells, OnceTheSeasonIsOverTheStripEndsOnTheLastGameAndAFreshFormattingReplacesItsDays) {
    CalendarTileDayGroupVariables& strip = MakeStrip();
    strip.FormatSeasonCalendarObjects(TheSeason());
    ASSERT_EQ(strip.Days().size(), 4u);
    // Kept for its address alone. The second formatting replaces this node, so the pointer is
    // compared later but must not be followed.
    const engine::Node* first = &strip.Days().front()->GetNode();

    // Each pass advances the franchise once, until its state is no longer InSeason. The season is
    // fetched anew after the loop.
    while (FranchiseYear::State() == eSeasonState::InSeason) {
        Run(FranchiseYear::Advance(eSaving::Never), "a game of the season");
    }
    ASSERT_EQ(FranchiseYear::State(), eSeasonState::SeasonFinished);
    Season& season = TheSeason();
    const std::shared_ptr<GameSchedule> last = season.LastGame();
    ASSERT_NE(last, nullptr);

    strip.FormatSeasonCalendarObjects(season);

    ASSERT_EQ(strip.Days().size(), 4u);
    EXPECT_NE(&strip.Days().front()->GetNode(), first) << "the days of the first formatting were kept";
    const CalendarDayVariable& lastDay = *strip.Days().back();
    EXPECT_EQ(lastDay.Data().ScheduledGame, last);
    EXPECT_TRUE(lastDay.Data().Played());
    EXPECT_STREQ(lastDay.LookState(), "GamePast");
    for (int index = 0; index < 4; ++index) {
        // The strip is counted back from the last game: index 0 is three days before it and index
        // 3 is its own day. Taking Date() of the game's time drops the hour, so whole days are
        // compared.
        EXPECT_EQ(*strip.Days()[index]->Data().GameDate, last->Date().Date().AddDays(index - 3)) << index;
        EXPECT_STRNE(strip.Days()[index]->LookState(), "GameHide") << "no day of the strip is blank";
    }
}

/// A calendar cell with every widget it fills, and a colour record for each of its looks but one.
class CalendarObject : public SeasonCalendarCells {
protected:
    // The widgets are made first and bound to the cell afterwards. Labels go into the vector in
    // the order of their names, and the tests rely on those indices: 0 day, 1 date, 2 time, 3
    // versus, 4 result.
    CalendarObject() {
        engine::Node& node = *engine::CreateNode("Cell");
        for (std::string_view name : {"dayLabel", "dateLabel", "timeLabel", "versusLabel", "resultLabel"}) {
            labels.push_back(engine::CreateNode(std::string(name), &node)->AddComponent<engine::Label>());
        }
        outline = engine::CreateNode("outline", &node)->AddComponent<engine::Sprite>();
        left = engine::CreateNode("leftBacking", &node)->AddComponent<engine::Sprite>();
        right = engine::CreateNode("rightBacking", &node)->AddComponent<engine::Sprite>();
        logo = engine::CreateNode("versusTeamTex", &node)->AddComponent<engine::Picture>();
        cell = node.AddComponent<SeasonHubCalendarObject>();
        // Has to keep the same order as the list of names above, because each label is bound by
        // its index.
        const char* names[] = {"dayLabel", "dateLabel", "timeLabel", "versusLabel", "resultLabel"};
        for (int index = 0; index < 5; ++index) {
            Bind(*cell, names[index], labels[index]);
        }
        // The sprites are passed as engine::Widget pointers, so that Bind makes a reference of
        // that type and not one to a Sprite.
        Bind(*cell, "outline", static_cast<engine::Widget*>(outline));
        Bind(*cell, "leftBacking", static_cast<engine::Widget*>(left));
        Bind(*cell, "rightBacking", static_cast<engine::Widget*>(right));
        Bind(*cell, "versusTeamTex", logo);
        std::vector<SeasonHubCalendarColor> colors;
        // EmptyFuture is left out, which gives the tests a look whose colours cannot be found.
        for (eFormat format : {eFormat::EmptyPast, eFormat::GamePlayed, eFormat::GameToPlay, eFormat::CurrentGame}) {
            colors.push_back({.Format = format,
                              .LeftSectionColor = Shade(format, 0.1f),
                              .RightSectionColor = Shade(format, 0.2f),
                              .FontColor = Shade(format, 0.3f),
                              .SelectedOutlineColor = Shade(format, 0.4f)});
        }
        engine::Reflected::Of(*cell).FindField("formatColors").Set(colors);
    }

    // Builds a colour that tells where it came from: red follows the format's value and blue the
    // part of the cell, with 0.1 for left, 0.2 for right, 0.3 for the font and 0.4 for the
    // outline. A colour taken from the wrong record or the wrong field therefore compares unequal.
    static engine::Color Shade(eFormat format, float blue) {
        return {0.1f * static_cast<float>(engine::ToInt(format)), 0.5f, blue, 1.0f};
    }

    /// A game of the user's club against `opponent`, at home or away.
    static SeasonHubCalendarData GameAgainst(eTeam opponent, bool opponentAtHome, eFormat format) {
        // The home club is passed first and the away club second, while Side below is the user's
        // side, so it is Away when the opponent is at home.
        auto game =
            std::make_shared<GameSchedule>(opponentAtHome ? opponent : kUserClub, opponentAtHome ? kUserClub : opponent,
                                           engine::DateTime(2019, 5, 14));
        return {.DayLabel = "TUE",
                .DateLabel = "14",
                .TimeLabel = "7:05",
                .ResultLabel = "",
                .Side = opponentAtHome ? TeamSide::Away : TeamSide::Home,
                .VersusTeam = opponent,
                .Game = game,
                .Score = std::nullopt,
                .Format = format};
    }

    bool Shown(const engine::Component* widget) const { return widget->GetNode().IsActive(); }

    std::vector<engine::Label*> labels;
    engine::Sprite* outline = nullptr;
    engine::Sprite* left = nullptr;
    engine::Sprite* right = nullptr;
    engine::Picture* logo = nullptr;
    SeasonHubCalendarObject* cell = nullptr;
};

TEST_F(CalendarObject, EachLookShowsItsOwnWidgetsAndTakesItsColours) {
    const struct {
        eFormat format;
        bool time;
        bool result;
        bool versus;
        bool outline;
    } cases[] = {
        {eFormat::EmptyPast, false, false, false, false}, {eFormat::EmptyFuture, false, false, false, false},
        {eFormat::GamePlayed, false, true, true, false},  {eFormat::GameToPlay, true, false, true, false},
        {eFormat::CurrentGame, true, false, true, true},  {static_cast<eFormat>(9), false, false, false, false},
    };
    // The cell has no colours for these two looks and says so.
    ExpectError("Could not find a color format associated with calendar object format: EmptyFuture");
    // Expected by number, because the value 9 has no enumerator to be named by. Both messages are
    // announced before the loop that brings them about.
    ExpectError("Could not find a color format associated with calendar object format: 9");
    // One cell goes through all the looks in turn, so each look also has to hide what the one
    // before it showed: the outline of CurrentGame must be gone again in the case that follows.
    for (const auto& test : cases) {
        SeasonHubCalendarData data = GameAgainst(eTeam{4}, false, test.format);
        // Each look is given a score, so whether the result label is visible depends on the format
        // and not on there being a result.
        data.Score = LWGameScore(5, 2, true);
        cell->SetObjectData(data);
        const std::string look = engine::EnumName(test.format);
        EXPECT_TRUE(Shown(labels[0]) && Shown(labels[1])) << look;
        EXPECT_EQ(Shown(labels[2]), test.time) << look;
        EXPECT_EQ(Shown(labels[4]), test.result) << look;
        EXPECT_EQ(Shown(labels[3]), test.versus) << look;
        EXPECT_EQ(Shown(logo), test.versus) << look;
        EXPECT_EQ(Shown(outline), test.outline) << look;
        EXPECT_EQ(labels[0]->Text(), "TUE") << look;
        if (test.format == eFormat::EmptyFuture || test.format == static_cast<eFormat>(9)) {
            // No record of colours for this look: the last ones stay.
            continue;
        }
        EXPECT_EQ(left->GetColor(), Shade(test.format, 0.1f)) << look;
        EXPECT_EQ(right->GetColor(), Shade(test.format, 0.2f)) << look;
        EXPECT_EQ(outline->GetColor(), Shade(test.format, 0.4f)) << look;
        // The font colour goes to all five labels, including those that the look keeps hidden.
        for (const engine::Label* label : labels) {
            EXPECT_EQ(label->GetColor(), Shade(test.format, 0.3f)) << look << " " << label->GetNode().Name();
        }
    }
}

TEST_F(CalendarObject, APlayedGameReadsAsAWinOrALossForTheUsersSideAndTheOpponentAtHomeIsMarked) {
    // Runs are listed by home and away, not by user and opponent. With the opponent at home, 2 to
    // 8 is a win, because the user's club is the away side with 8.
    const struct {
        bool opponentAtHome;
        int homeRuns;
        int awayRuns;
        const char* result;
        const char* versus;
    } cases[] = {
        {false, 6, 3, "SeasonHubCalendarObjectScoreFormatW", "SeasonHubCalendarObjectVS"},
        {false, 1, 4, "SeasonHubCalendarObjectScoreFormatL", "SeasonHubCalendarObjectVS"},
        {true, 2, 8, "SeasonHubCalendarObjectScoreFormatW", "SeasonHubCalendarObjectAtVs"},
        {true, 7, 0, "SeasonHubCalendarObjectScoreFormatL", "SeasonHubCalendarObjectAtVs"},
    };
    for (const auto& test : cases) {
        SeasonHubCalendarData data = GameAgainst(eTeam{4}, test.opponentAtHome, eFormat::GamePlayed);
        data.Score = LWGameScore(test.homeRuns, test.awayRuns, false);
        cell->SetObjectData(data);
        // The larger number is written first even for a loss: a user who loses 1 to 4 at home
        // reads 4 and then 1, and only the text key tells the loss from a win.
        const int winner = std::max(test.homeRuns, test.awayRuns);
        const int loser = std::min(test.homeRuns, test.awayRuns);
        EXPECT_EQ(labels[4]->Text(), engine::FormatText(engine::Localize(test.result), winner, loser)) << test.result;
        EXPECT_EQ(labels[3]->Text(), engine::Localize(test.versus)) << test.versus;
    }
}

}  // namespace
}  // namespace game
