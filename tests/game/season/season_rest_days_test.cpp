/*
 * Simulates the league over the days between the user's games and checks which games have been
 * played by then and how far a pitcher of the user's club recovers. Start has to run first in each
 * test, since it begins the season and fills the pitcher and the game days that the helpers and
 * tests read. The roster size passed to it decides what to expect: with full rosters each day of
 * games takes a frame and rests the pitcher, with classic ones the days run at once and nobody
 * rests.
 */
#include <algorithm>
#include <memory>
#include <vector>

#include "game/ball/pitch/pitch_calculator.h"
#include "game/ball/pitch/pitch_constants.h"
#include "game/data/stats/player_stats.h"
#include "game/data/teams/team_extension.h"
#include "game/season/franchise/franchise_year.h"
#include "game/season/season.h"
#include "support/game/franchise_test.h"

namespace game {
namespace {

using eSaving = FranchiseYear::eSaving;
constexpr eTeam kUserClub{9};

/// The days between the user's games, over which the league plays on and the pitchers of the user's club only rest.
class SeasonRestDays : public FranchiseTest {
protected:
    void Start(int rosterSize) {
        SignIn();
        Run(FranchiseYear::StartNew({.seasonType = eSeasonType::Short, .team = kUserClub, .rosterSize = rosterSize},
                                    eSaving::Never),
            "the start");
        _pitcher = UserPitcher();
        ASSERT_NE(_pitcher, nullptr);
        _days = GameDaysAfterOpeningDay();
        // The tests read as far as _days[2].
        ASSERT_GE(_days.size(), 3u);
    }

    static Season& TheSeason() { return *TheFranchise().CurrentSeason(); }

    static std::shared_ptr<PlayerStats> UserPitcher() {
        for (const int id : Players().GetPlayerIdsByTeam(kUserClub)) {
            // A player whose maximum is 0 has no stamina to win back, so the first one above it is
            // taken.
            if (const auto record = TheSeason().GetPlayerStatsByPlayerId(id); record && record->MaxStamina() > 0.0f) {
                return record;
            }
        }
        return nullptr;
    }

    /// Each day after the user's first game on which the league plays, in order.
    static std::vector<int> GameDaysAfterOpeningDay() {
        // The next game is the user's first only while he has played none, so this has to be read
        // right after the start.
        const int openingDay = TheSeason().NextGame()->Date().DayOfYear();
        std::vector<int> days;
        for (const auto& game : TheSeason().CurrentSchedule()->Schedule()) {
            const int day = game->Date().DayOfYear();
            // The schedule is in order of date, so a look at the last day added is enough to keep
            // each day once.
            if (day > openingDay && (days.empty() || days.back() != day)) {
                days.push_back(day);
            }
        }
        return days;
    }

    float StaminaADay() const {
        const PitchConstants& tuning = *PitchCalculator::Instance()->PitchConstants();
        // A share of the pitcher's maximum, but at least the set minimum. With 20 percent and a
        // minimum of 5, a maximum of 100 would give 20 a day, and a maximum of 10 would give 5 and
        // not 2.
        return std::max(_pitcher->MaxStamina() * tuning.StaminaRegenPercent() / 100.0f, tuning.StaminaRegenMin());
    }

    /// The frames that the league takes to play from `first` to `last`, the user's games left alone.
    int FramesToPlay(int first, int last) {
        // The routine runs up to its first wait inside this call, so one that never waits is over
        // before the loop and counts 0 frames.
        const engine::RoutineHandle handle =
            engine::StartRoutine(Database(), TheSeason().SimulateUpTo(first, last, false));
        int frames = 0;
        while (handle.IsRunning()) {
            RunFrames(1);
            ++frames;
        }
        return frames;
    }

    static int GamesPlayedByTheOthers() {
        int games = 0;
        for (const eTeam club : eTeamExtension::GetAllNormalTeams()) {
            games += club == kUserClub ? 0 : TheSeason().GetGamesPlayed(club);
        }
        return games;
    }

    /// The games that `club` has played once the league stands at `day` with the user's next game, `nextUserGame`, due:
    /// all of his scheduled games through that day but those of the user that are still to come.
    static int GamesBookedBy(eTeam club, int day, int nextUserGame) {
        const ScheduledGames& userGames = TheSeason().UserSchedule();
        // Games are matched by pointer, so both schedules have to hold the same objects. A game
        // between two other clubs is not found in the user's schedule and is never held back.
        const auto stillToCome = [&](const std::shared_ptr<GameSchedule>& game) {
            const auto place = std::ranges::find(userGames, game);
            return place != userGames.end() && place - userGames.begin() >= nextUserGame;
        };
        int games = 0;
        for (const auto& game : TheSeason().CurrentSchedule()->Schedule()) {
            const bool plays = game->HomeTeam() == club || game->AwayTeam() == club;
            // The three conditions bind before the question mark. A user's game still to come is
            // left out for his opponent as well, who cannot have played it yet.
            games += plays && game->Date().DayOfYear() <= day && !stillToCome(game) ? 1 : 0;
        }
        return games;
    }

    std::shared_ptr<PlayerStats> _pitcher;
    std::vector<int> _days;
};

TEST_F(SeasonRestDays, WithFullRostersEachDayOfGamesTakesAFrameAndRestsThePitchersUpToTheirBest) {
    Start(kFullRosterSize);
    const float best = _pitcher->MaxStamina();
    // Two and a half days short of his best: one day of rest shows in full, and two more reach the
    // maximum. The floor of 0 keeps the value valid for a small maximum.
    const float tired = std::max(best - 2.5f * StaminaADay(), 0.0f);
    _pitcher->SetSavedStamina(tired);
    const int userGames = TheSeason().GetGamesPlayed(kUserClub);

    EXPECT_EQ(FramesToPlay(_days[0], _days[0]), 1);
    EXPECT_FLOAT_EQ(_pitcher->SavedStamina(), std::min(tired + StaminaADay(), best)) << "one day of rest";

    // Two more days of games give at least two more days of rest, and nobody rests past his best.
    EXPECT_EQ(FramesToPlay(_days[1], _days[2]), 2);
    EXPECT_FLOAT_EQ(_pitcher->SavedStamina(), best);
    EXPECT_EQ(TheSeason().GetGamesPlayed(kUserClub), userGames) << "the user's own games are his to play";
}

TEST_F(SeasonRestDays, WithSixteenManRostersTheDaysRunWithinTheFrameAndNobodyRests) {
    Start(kClassicRosterSize);
    // Half of his best leaves room for a rest to show, so an unchanged value at the end means that
    // there was none.
    const float tired = _pitcher->MaxStamina() / 2.0f;
    _pitcher->SetSavedStamina(tired);
    const int before = GamesPlayedByTheOthers();

    EXPECT_EQ(FramesToPlay(_days[0], _days[2]), 0);
    // Tells a run that finished within the call from one that did nothing, since both take 0
    // frames.
    EXPECT_GT(GamesPlayedByTheOthers(), before);
    EXPECT_FLOAT_EQ(_pitcher->SavedStamina(), tired);
}

TEST_F(SeasonRestDays, AGapOfDaysRestsEachDayOfItAtOnceAndAPitcherWithinAHairOfHisBestIsLeftAlone) {
    Start(kFullRosterSize);
    const float best = _pitcher->MaxStamina();
    const float aDay = StaminaADay();
    // The cases start up to 2.5 days below the best, so none of them can start below 0.
    ASSERT_GT(best, 3.0f * aDay);
    struct Case {
        float below;  // His best less his stamina, before the rest.
        int days;
        float belowAfter;
    };
    // Rest adds the days times a day's share and stops at the best: 2.5 days short with 2 days of
    // rest leaves 0.5, and with 3 days leaves 0. A gap of 0.00005 stays even over four days, while
    // one of 0.0005 is filled.
    const Case cases[] = {
        {2.5f * aDay, 1, 1.5f * aDay}, {2.5f * aDay, 2, 0.5f * aDay}, {2.5f * aDay, 3, 0.0f},
        {0.5f * aDay, 1, 0.0f},        {0.00005f, 4, 0.00005f},       {0.0005f, 1, 0.0f},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.below << " short, " << test.days << " days");
        _pitcher->SetSavedStamina(best - test.below);
        TheSeason().RestAllPlayers(test.days);
        // The tolerance must stay below the gap of 0.00005, or a pitcher raised to his best would
        // pass as one left alone.
        EXPECT_NEAR(_pitcher->SavedStamina(), best - test.belowAfter, 0.00001f);
        EXPECT_LE(_pitcher->SavedStamina(), best);
    }
}

TEST_F(SeasonRestDays, BeforeEachOfTheUsersGamesTheLeagueHasPlayedThroughThatDayAndAfterHisLastToTheEnd) {
    Start(kClassicRosterSize);
    Season& season = TheSeason();
    // A copy, so the count at the end is compared with the schedule as it stood at the start.
    const ScheduledGames userGames = season.UserSchedule();
    bool sawAllStarGame = false;
    // The loop ends when there is no next game, which happens once the user has played his last.
    while (const auto next = season.NextGame()) {
        SCOPED_TRACE(season.GamesPlayed());
        sawAllStarGame = sawAllStarGame || next->IsAllStarGame();
        const int day = next->Date().DayOfYear();
        for (const eTeam club : eTeamExtension::GetAllNormalTeams()) {
            // Checked before the user's game is simulated: the league has already played through
            // that day, and only the user's own game is still open.
            ASSERT_EQ(season.GetGamesPlayed(club), GamesBookedBy(club, day, season.GamesPlayed()))
                << engine::EnumName(club) << " on day " << day;
        }
        // Sets the flag against the next game's own time of day, so the checks have to hold even
        // when the two disagree.
        season.SetIsDayGame(!next->IsDayGame());
        Run(season.SimCurrentUserGame(), "a game of the user");
    }
    // The all-star game stands in the user's schedule too and comes up as a next game like the
    // others.
    EXPECT_TRUE(sawAllStarGame);
    EXPECT_EQ(season.GamesPlayed(), std::ssize(userGames));
    EXPECT_TRUE(season.AllGamesPlayed());
    EXPECT_EQ(season.NextGameTimeOfDay(), eDayOrNight::None);
}

}  // namespace
}  // namespace game
