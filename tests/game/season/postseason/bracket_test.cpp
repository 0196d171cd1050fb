/*
 * Draws a postseason bracket from fixed standings and checks how it seeds, dates, simulates, rests
 * players, records injuries and reports achievements. The fixture fills one table of clubs and one
 * of winning percentages, and DrawFor hands both to the signed-in user's standalone postseason, so
 * a test that wants other standings must change the tables before it draws. The draw itself
 * simulates what lies ahead of the user's first game. From there a test books the user's results
 * with ApplyUserGameResult and moves the rest of the bracket on with SimToNextGame. Some tests
 * also change global settings, which they set again at their end because those outlive the
 * fixture.
 */
#include <algorithm>
#include <limits>
#include <utility>

#include "engine/scene/scene.h"
#include "game/ball/pitch/pitch_calculator.h"
#include "game/ball/pitch/pitch_constants.h"
#include "game/boot/records/global_data.h"
#include "game/data/injuries/injury_tunables.h"
#include "game/data/injuries/player_injury.h"
#include "game/data/injuries/team_player_injuries.h"
#include "game/data/injuries/zarvo_player_injury_list.h"
#include "game/data/player_data_manager.h"
#include "game/data/teams/team_extension.h"
#include "game/localization/localization_manager.h"
#include "game/match/scoring/game_score.h"
#include "game/match/scoring/records/team_side.h"
#include "game/match/setup/game_booking.h"
#include "game/match/setup/game_setup.h"
#include "game/platform/achievements/achievement_stats_tracker.h"
#include "game/save/game_progress.h"
#include "game/save/user.h"
#include "game/season/postseason/postseason.h"
#include "game/season/postseason/postseason_series.h"
#include "support/game/franchise_test.h"

namespace game {
namespace {

using enum ePostseasonLevel;

/// Keeps what the achievements would unlock.
class RecordingSender : public IAchievementSender {
public:
    // Appends without filtering, so a title reported twice shows up twice and a comparison with
    // the whole list also proves the count.
    void PushAchievement(AchievementTitle title, const User* /*user*/) override { pushed.push_back(title); }

    // Titles in the order they were reported; a test that draws a second bracket clears it in
    // between.
    std::vector<AchievementTitle> pushed;
};

/// A bracket drawn from fixed standings: the clubs of each league's divisions in team order, the first of each
/// division its winner and the next two of the East its wild cards.
class Bracket : public FranchiseTest {
protected:
    // The user must be signed in before the game progress is asked for, and the postseason is
    // cleared so that no earlier bracket shows through.
    Bracket() {
        SignIn();
        GameSetup::Current().SetGameMode(eGameMode::Postseason);
        _postseason = MainUser().GameProgress()->StandalonePostseason();
        _postseason->Clear();
        for (const eLeague league : kBothLeagues) {
            const int row = LeagueExt::ToInt(league);
            for (const eDivision division : kClubDivisions) {
                const int slot = PostseasonSlotExt::ToInt(DivisionExt::GetPostseasonSlot(division));
                _slots[row][slot] = LeagueExt::GetDivisionTeams(league, division).front();
                // All three division winners share .600, so their seeding rests on the tie-breaks
                // alone.
                _percentages[row][slot] = 0.6f;
            }
            const std::vector<eTeam> east = LeagueExt::GetDivisionTeams(league, eDivision::East);
            for (const ePostseasonSlot wildCard : {ePostseasonSlot::WildCard1, ePostseasonSlot::WildCard2}) {
                // The first East club already holds the division's slot, so the wild cards take
                // indexes 1 and 2 of the same list: slot 3 - 2 = 1 and slot 4 - 2 = 2. The access
                // is bounds-checked and throws if the division is too short.
                _slots[row][PostseasonSlotExt::ToInt(wildCard)] = east.at(PostseasonSlotExt::ToInt(wildCard) - 2);
                // Wild cards have a better record than any division winner, which lets a test tell
                // seeding by status from seeding by record.
                _percentages[row][PostseasonSlotExt::ToInt(wildCard)] = 0.7f;
            }
        }
    }

    // Gives a reference into the table that DrawFor reads, with the league as row and the slot as
    // column.
    eTeam& Slot(eLeague league, ePostseasonSlot slot) {
        return _slots[LeagueExt::ToInt(league)][PostseasonSlotExt::ToInt(slot)];
    }

    // May be called again within a test: the same postseason is then set up anew from the tables
    // as they stand. The roster size matters to the rest between games, which the sixteen-man
    // postseason does not give.
    void DrawFor(eTeam userTeam, int rosterSize = kFullRosterSize) {
        Run(_postseason->SetupPS(userTeam, eLeague::American, _slots, _percentages, rosterSize, eRosterType::Original,
                                 GlobalData::kDefaultMaxPlayersPerTeam, LastDay(), nullptr),
            "the set-up of the bracket");
    }

    // The number tells apart the two division series of a league, 0 being the top seed's; the
    // other rounds have one series per league and use the default.
    std::shared_ptr<PostseasonSeries> Series(eLeague league, ePostseasonLevel level, int number = 0) const {
        return _postseason->GetSeries(league, level, number);
    }

    /// Books a win of the user's club in its series' next game, as the match would.
    void WinNextGame(eTeam user) {
        // The count of games played is also the zero-based index of the next game. The home side
        // has to be asked for each game, since it changes hands within a series.
        const auto series = _postseason->GetUserSeries();
        const bool userAtHome = series->GetTeam(TeamSide::Home, series->GamesPlayed()) == user;
        // The result takes whether the home side won, then the home and the away runs. With the
        // user at home that is true, 4, 1; on the road it is false, 1, 4, so the user wins 4 to 1
        // either way.
        _postseason->ApplyUserGameResult(GameResult(userAtHome, userAtHome ? 4 : 1, userAtHome ? 1 : 4, false), -1, -1,
                                         -1);
    }

    /// Wins the user's series game by game.
    void WinSeries(eTeam user) {
        // The series is fetched once, so the loop ends with the series it began with. It also
        // finishes a series already under way, and plays nothing if that series is decided.
        const auto series = _postseason->GetUserSeries();
        while (!series->IsComplete()) {
            WinNextGame(user);
        }
    }

    /// The games played in every series, bracket order.
    std::vector<int> GamesOfEverySeries() const {
        // Gives nine numbers: wild card, two division series and championship for each league,
        // then the final. Comparing two of these lists shows whether a game was played anywhere in
        // the bracket.
        std::vector<int> games;
        for (const eLeague league : kBothLeagues) {
            games.push_back(Series(league, WildCardSeries)->GamesPlayed());
            for (const int number : {0, 1}) {
                games.push_back(Series(league, DivisionSeries, number)->GamesPlayed());
            }
            games.push_back(Series(league, ChampionshipSeries)->GamesPlayed());
        }
        games.push_back(_postseason->GetVexaSeries()->GamesPlayed());
        return games;
    }

    /// A pitcher of the club whose arm is spent, and his stamina after the days of rest given.
    struct TiredArm {
        // Shared with the postseason rather than copied, so the stamina an advance restores can be
        // read from here.
        std::shared_ptr<PlayerStats> record;
        // Counts up from the zero that TireAPitcherOf sets, so it holds only for an arm that was
        // fully spent. With a maximum of 80, a rate of 20 percent and a minimum of 10, a day gives
        // 16: four days give 64, and six give 80 because the maximum caps 96.
        float restedFor(int days) const {
            const PitchConstants& tuning = *PitchCalculator::Instance()->PitchConstants();
            const float perDay =
                std::max(record->MaxStamina() * tuning.StaminaRegenPercent() / 100.0f, tuning.StaminaRegenMin());
            return std::min(perDay * static_cast<float>(days), record->MaxStamina());
        }
    };
    // Takes the first player of the club who has a record in this postseason and a maximum stamina
    // above zero; that maximum is what marks him as a pitcher here. Call it after the last booked
    // game and before the advance under test, so that nothing but the advance changes the stamina.
    TiredArm TireAPitcherOf(eTeam club) const {
        for (const int id : PlayerDataManager::Instance()->GetPlayerIdsByTeam(club)) {
            if (const auto record = _postseason->GetPlayerStatsByPlayerId(id); record && record->MaxStamina() > 0.0f) {
                record->SetSavedStamina(0.0f);
                return {record};
            }
        }
        // A fatal assertion may stand only in a function that returns void, so the missing pitcher
        // is recorded as a non-fatal failure.
        ADD_FAILURE() << "no pitcher on " << engine::EnumName(club);
        return {};
    }

    // The day the regular season ends; the expected start of every series is counted from it.
    static engine::DateTime LastDay() { return {2019, 9, 29, 19, 10}; }
    std::shared_ptr<Postseason> _postseason;
    // Both tables are indexed by league and then by slot, and the same position in each describes
    // the same club.
    PostseasonSlots<eTeam> _slots{};
    PostseasonSlots<float> _percentages{};
};

// The draw alone is under test: no result is booked and no advance is run. The user's club is in
// neither wild-card game, so both can be played at once, while the division series stay untouched.
TEST_F(Bracket, ADivisionWinnerWaitsWhileBothWildCardGamesAreSimulatedAndEverySeriesIsDatedFromTheLastDay) {
    const eTeam user = Slot(eLeague::American, ePostseasonSlot::CentralDivision);
    // Every division winner is level: the user's club takes the top seed, and in the other league the higher number.
    DrawFor(user);

    for (const eLeague league : kBothLeagues) {
        EXPECT_TRUE(Series(league, WildCardSeries)->IsComplete());
        for (const int number : {0, 1}) {
            const auto division = Series(league, DivisionSeries, number);
            EXPECT_TRUE(division->Initialized()) << division->ToString();
            EXPECT_EQ(division->GamesPlayed(), 0);
        }
        // A wild card waits in the first division series, against the top seed, who has home field.
        const auto top = Series(league, DivisionSeries, 0);
        // OtherTeam is the club without home field, so the two checks together fix which side the
        // wild card stands on.
        EXPECT_TRUE(_postseason->IsWildCardTeam(top->OtherTeam()));
        EXPECT_FALSE(_postseason->IsWildCardTeam(top->HomeFieldAdvantageTeam()));
    }
    EXPECT_EQ(Series(eLeague::American, DivisionSeries, 0)->HomeFieldAdvantageTeam(), user);
    // Compares the enum values themselves, which is the higher-number tie-break applied to three
    // clubs with equal records.
    const eTeam nationalTop = std::max({Slot(eLeague::National, ePostseasonSlot::EastDivision),
                                        Slot(eLeague::National, ePostseasonSlot::CentralDivision),
                                        Slot(eLeague::National, ePostseasonSlot::WestDivision)});
    EXPECT_EQ(Series(eLeague::National, DivisionSeries, 0)->HomeFieldAdvantageTeam(), nationalTop);

    // First games as offsets from the last day of the season. The American League starts each
    // round a day before the National, as in 3 and 4 for the division series.
    struct Start {
        eLeague league;
        ePostseasonLevel level;
        int daysAfterTheSeason;
    };
    for (const Start& start :
         {Start{eLeague::American, WildCardSeries, 1}, Start{eLeague::National, WildCardSeries, 2},
          Start{eLeague::American, DivisionSeries, 3}, Start{eLeague::National, DivisionSeries, 4},
          Start{eLeague::American, ChampionshipSeries, 10}, Start{eLeague::National, ChampionshipSeries, 11},
          Start{eLeague::None, VexaSeries, 19}}) {
        // Later rounds carry their dates from the draw on, although the clubs that will play in
        // them are still unknown.
        EXPECT_EQ(Series(start.league, start.level)->GetGameTime(0), LastDay().AddDays(start.daysAfterTheSeason))
            << engine::EnumName(start.level) << " " << engine::EnumName(start.league);
    }
}

// Compares entries directly, without playing a round. An entry is built for a level, so the same
// two clubs can rank one way in a league round and the other way in the final.
TEST_F(Bracket, AWildCardYieldsHomeFieldUntilTheFinalWhereTheBetterRecordTakesIt) {
    const eTeam user = Slot(eLeague::American, ePostseasonSlot::CentralDivision);
    DrawFor(user);
    // Division winners stand at .600, wild cards at .700.
    const eTeam winner = Slot(eLeague::American, ePostseasonSlot::EastDivision);
    const eTeam otherWinner = Slot(eLeague::National, ePostseasonSlot::WestDivision);
    const eTeam wildCard = Slot(eLeague::American, ePostseasonSlot::WildCard1);
    const eTeam otherWildCard = Slot(eLeague::National, ePostseasonSlot::WildCard2);

    struct Case {
        ePostseasonLevel level;
        eTeam first;
        eTeam second;
        int order;  // 1 when the first has the better claim.
    };
    // The wild card's .700 loses to the winner's .600 in both league rounds and beats it in the
    // final, where swapping the two sides must flip the sign. The last row checks that a club is
    // level with itself.
    const Case cases[] = {
        {DivisionSeries, wildCard, winner, -1},
        {ChampionshipSeries, wildCard, winner, -1},
        {VexaSeries, wildCard, otherWinner, 1},
        {VexaSeries, otherWinner, wildCard, -1},
        // Level records: the user's club, then the higher number.
        {ChampionshipSeries, winner, user, -1},
        {VexaSeries, winner, otherWinner, winner > otherWinner ? 1 : -1},
        {ChampionshipSeries, wildCard, otherWildCard, wildCard > otherWildCard ? 1 : -1},
        {VexaSeries, winner, winner, 0},
    };
    for (const Case& test : cases) {
        const PostseasonTeamEntry first(*_postseason, test.level, test.first);
        const PostseasonTeamEntry second(*_postseason, test.level, test.second);
        EXPECT_EQ(first.CompareTo(second), test.order)
            << engine::EnumName(test.level) << " " << engine::EnumName(test.first) << " "
            << engine::EnumName(test.second);
    }
}

// Checks that the seeding stays well defined when the records cannot rank the clubs.
TEST_F(Bracket, RecordsThatDoNotCompareSeedTheUsersClubFirstAndThenTheHigherTeamNumber) {
    // A damaged file may hold no number for a record; the seeding then falls to its tie-breaks.
    for (auto& league : _percentages) {
        for (float& percentage : league) {
            // NaN is neither less than, greater than nor equal to any number, itself included, so
            // a comparison of records cannot find a better club. The loops go by reference because
            // the tables themselves must change before the draw.
            percentage = std::numeric_limits<float>::quiet_NaN();
        }
    }
    const eTeam user = Slot(eLeague::American, ePostseasonSlot::CentralDivision);
    DrawFor(user);
    EXPECT_EQ(Series(eLeague::American, DivisionSeries, 0)->HomeFieldAdvantageTeam(), user);
    const eTeam nationalTop = std::max({Slot(eLeague::National, ePostseasonSlot::EastDivision),
                                        Slot(eLeague::National, ePostseasonSlot::CentralDivision),
                                        Slot(eLeague::National, ePostseasonSlot::WestDivision)});
    EXPECT_EQ(Series(eLeague::National, DivisionSeries, 0)->HomeFieldAdvantageTeam(), nationalTop);

    // Either way round, exactly one of two clubs has the better claim.
    const eTeam winner = Slot(eLeague::American, ePostseasonSlot::EastDivision);
    const eTeam otherWinner = Slot(eLeague::National, ePostseasonSlot::WestDivision);
    for (const auto& [first, second] : {std::pair(winner, user), std::pair(winner, otherWinner)}) {
        const PostseasonTeamEntry one(*_postseason, VexaSeries, first);
        const PostseasonTeamEntry two(*_postseason, VexaSeries, second);
        // A sort needs this symmetry: if one side answers -1, the other must answer 1, whichever
        // is asked first.
        EXPECT_EQ(one.CompareTo(two), -two.CompareTo(one))
            << engine::EnumName(first) << " " << engine::EnumName(second);
    }
    // Symmetry does not say who comes first; this pins it, with the user's club ahead of a fellow
    // division winner even in the final.
    EXPECT_EQ(PostseasonTeamEntry(*_postseason, VexaSeries, winner)
                  .CompareTo(PostseasonTeamEntry(*_postseason, VexaSeries, user)),
              -1);
}

TEST_F(Bracket, AUsersGameIsTitledByItsRoundLeagueAndNumberAndIsPlayedByDayOnlyEarlyInALongerSeries) {
    // The titles compared below are localized text, so the language is forced to English and does
    // not depend on the machine.
    engine::CreateNode("Localization")
        ->AddComponent<LocalizationManager>()
        ->SetOverrideLanguage(SystemLanguage::English);
    // Draws the time of the same next game 200 times and counts the day games, since a single draw
    // would prove nothing about a chance.
    const auto dayGames = [&] {
        int days = 0;
        for (int draw = 0; draw < 200; ++draw) {
            _postseason->RecalculateTimeOfNextGame();
            days += _postseason->IsDayGame() ? 1 : 0;
        }
        return days;
    };

    // The wild-card game has no number and is played at night.
    DrawFor(Slot(eLeague::National, ePostseasonSlot::WildCard1));
    // The trailing space belongs to the expected text.
    EXPECT_EQ(_postseason->GetGamePrefixString(true), "NL Wild Card Game ");
    EXPECT_EQ(dayGames(), 0);

    // A division series: games 1 and 2 may be played by day, about a third of them; game 3 may decide it.
    const eTeam user = Slot(eLeague::American, ePostseasonSlot::CentralDivision);
    DrawFor(user);
    const auto series = _postseason->GetUserSeries();
    EXPECT_EQ(_postseason->GetGamePrefixString(true), "AL Division Series Game 1");
    const int days = dayGames();
    // A third of 200 draws is about 67, with a standard deviation near 7. The bounds lie at least
    // four deviations away, so chance alone will hardly fail the test, while a rate of none or a
    // half would.
    EXPECT_GT(days, 40);
    EXPECT_LT(days, 100);
    // Takes the zero-based index of the game, so winOf(0) is the win in game 1.
    const auto winOf = [&](int game) {
        const bool userAtHome = series->GetTeam(TeamSide::Home, game) == user;
        return GameResult(userAtHome, userAtHome ? 4 : 1, userAtHome ? 1 : 4, false);
    };
    _postseason->ApplyUserGameResult(winOf(0), -1, -1, -1);
    _postseason->ApplyUserGameResult(winOf(1), -1, -1, -1);
    // With two games booked, true names the game to come and false the one just played. The user
    // leads 2 to 0 and a third win decides the series, so no draw may give a day game any more.
    EXPECT_EQ(_postseason->GetGamePrefixString(true), "AL Division Series Game 3");
    EXPECT_EQ(_postseason->GetGamePrefixString(false), "AL Division Series Game 2");
    EXPECT_EQ(dayGames(), 0);
}

// The counterpart of the division winner's draw: here the user plays in the first round, so that
// game must be left open.
TEST_F(Bracket, AWildCardKeepsItsOwnGameForTheUserAndOnlyTheOtherLeaguesIsPlayed) {
    const eTeam user = Slot(eLeague::National, ePostseasonSlot::WildCard1);
    DrawFor(user);

    const auto own = Series(eLeague::National, WildCardSeries);
    EXPECT_EQ(own->GamesPlayed(), 0);
    // Both National wild cards stand at .700, so the user's club gets home field by the tie-break
    // and not by its record.
    EXPECT_EQ(own->HomeFieldAdvantageTeam(), user);
    EXPECT_TRUE(Series(eLeague::American, WildCardSeries)->IsComplete());
    // The top seed's opponent is the winner of the user's open game, so that place holds None
    // until it is decided.
    EXPECT_EQ(Series(eLeague::National, DivisionSeries, 0)->OtherTeam(), eTeam::None);
    EXPECT_EQ(Series(eLeague::American, DivisionSeries, 0)->GamesPlayed(), 0);
}

TEST_F(Bracket, AClubOutsideTheBracketSeesItPlayedToTheEnd) {
    // Only the first club of the West enters the tables, so the last one has no slot. With no game
    // of the user's to wait for, the draw runs through to the final.
    const eTeam outsider = LeagueExt::GetDivisionTeams(eLeague::American, eDivision::West).back();
    DrawFor(outsider);

    EXPECT_TRUE(_postseason->IsUserEliminated());
    EXPECT_TRUE(_postseason->EntireSeasonComplete());
    EXPECT_TRUE(_postseason->GetVexaSeries()->IsComplete());
}

// A division series goes to the first club with three wins, so the first two losses must not
// eliminate the user and the third must.
TEST_F(Bracket, OnlyTheLossThatGivesTheOpponentItsLastNeededWinEliminatesTheUser) {
    const eTeam user = Slot(eLeague::American, ePostseasonSlot::CentralDivision);
    DrawFor(user);
    const auto series = _postseason->GetUserSeries();
    ASSERT_EQ(series->Level(), DivisionSeries);

    // The opponent wins the first two games; the user's side differs from game to game.
    const auto lossInGame = [&](int game) {
        const bool userAtHome = series->GetTeam(TeamSide::Home, game) == user;
        return GameResult(!userAtHome, userAtHome ? 1 : 4, userAtHome ? 4 : 1, false);
    };
    // The match asks the same of the user's postseason for the record of its last game.
    const auto matchLostInGame = [&](int game) {
        const GameResult result = lossInGame(game);
        GameScore score;
        score.AddRunsToInning(result.HomeTeamScore(), 0, TeamSide::Home);
        score.AddRunsToInning(result.AwayTeamScore(), 0, TeamSide::Away);
        return score;
    };
    // Each question is put before its result is applied, as it asks what the result would do.
    // Applied first, the loss would be counted twice.
    EXPECT_FALSE(_postseason->GameResultWillEliminateUser(lossInGame(0)));
    EXPECT_FALSE(GameBooking::WillEliminateUser(matchLostInGame(0)));
    _postseason->ApplyUserGameResult(lossInGame(0), -1, -1, -1);
    EXPECT_FALSE(_postseason->GameResultWillEliminateUser(lossInGame(1)));
    EXPECT_FALSE(GameBooking::WillEliminateUser(matchLostInGame(1)));
    _postseason->ApplyUserGameResult(lossInGame(1), -1, -1, -1);
    EXPECT_TRUE(_postseason->GameResultWillEliminateUser(lossInGame(2)));
    EXPECT_TRUE(GameBooking::WillEliminateUser(matchLostInGame(2)));
    // Asking must not change the bracket; the user is out only once the third loss is applied.
    EXPECT_FALSE(_postseason->IsUserEliminated());

    _postseason->ApplyUserGameResult(lossInGame(2), -1, -1, -1);
    EXPECT_TRUE(_postseason->IsUserEliminated());
    // No advance is run here: applying the eliminating loss also finishes the rest of the bracket.
    EXPECT_TRUE(_postseason->EntireSeasonComplete());
}

TEST_F(Bracket, AfterASweepTheNextAdvanceRestsBothClubsPlaysOutTheRoundAndSeedsTheNextWithoutPlayingIt) {
    const eTeam user = Slot(eLeague::American, ePostseasonSlot::CentralDivision);
    DrawFor(user);
    const auto own = _postseason->GetUserSeries();
    ASSERT_EQ(own->Level(), DivisionSeries);
    // Finds the opponent whichever of the two clubs has home field.
    const eTeam opponent = own->HomeFieldAdvantageTeam() == user ? own->OtherTeam() : own->HomeFieldAdvantageTeam();
    WinSeries(user);
    ASSERT_EQ(own->GamesPlayed(), 3);
    // Both arms are tired after the last win and before the advance, so the stamina read
    // afterwards comes from the days of rest alone.
    const TiredArm ours = TireAPitcherOf(user);
    const TiredArm theirs = TireAPitcherOf(opponent);

    Run(_postseason->SimToNextGame(), "the advance to the championship series");
    // The two games the sweep left unplayed and two days between the rounds.
    constexpr int kDaysOfRest = 5 - 3 + 2;
    // Rest is capped at the maximum stamina. Were an arm full after three days already, three and
    // four days would look the same and the checks below could not catch a day too few.
    ASSERT_LT(ours.restedFor(kDaysOfRest - 1), ours.restedFor(kDaysOfRest)) << "a day less would show";
    EXPECT_FLOAT_EQ(ours.record->SavedStamina(), ours.restedFor(kDaysOfRest));
    // The beaten club is rested like the winner, although it plays no further game.
    EXPECT_FLOAT_EQ(theirs.record->SavedStamina(), theirs.restedFor(kDaysOfRest));
    for (const eLeague league : kBothLeagues) {
        for (const int number : {0, 1}) {
            EXPECT_TRUE(Series(league, DivisionSeries, number)->IsComplete()) << engine::EnumName(league) << number;
        }
        const auto championship = Series(league, ChampionshipSeries);
        EXPECT_TRUE(championship->Initialized()) << engine::EnumName(league);
        EXPECT_EQ(championship->GamesPlayed(), 0) << engine::EnumName(league);
    }
    EXPECT_EQ(_postseason->GetVexaSeries()->GamesPlayed(), 0);
    EXPECT_EQ(_postseason->GetUserSeries()->Level(), ChampionshipSeries);

    // The champion's next advance has nothing left to play.
    while (!_postseason->EntireSeasonComplete()) {
        // Goes round twice, for the championship series and the final; each series won needs an
        // advance to set up what follows.
        WinSeries(user);
        Run(_postseason->SimToNextGame(), "the advance after a series");
    }
    ASSERT_EQ(_postseason->GetVexaSeries()->Winner(), user);
    // Taken after the final, so any game played by one more advance would show as a difference.
    const std::vector<int> games = GamesOfEverySeries();
    Run(_postseason->SimToNextGame(), "the advance after the final");
    EXPECT_EQ(GamesOfEverySeries(), games);
}

TEST_F(Bracket, OneGameOfASeriesIsSimulatedOnlyOnceItsFeedersAreDecidedAndNeverAfterItIsDecided) {
    const eTeam user = Slot(eLeague::American, ePostseasonSlot::CentralDivision);
    DrawFor(user);
    ASSERT_TRUE(Series(eLeague::American, WildCardSeries)->IsComplete());
    // The user's club is the top seed and plays in series 0, so series 1 can be simulated without
    // touching the user's games.
    const auto other = Series(eLeague::American, DivisionSeries, 1);
    ASSERT_NE(other, _postseason->GetUserSeries());
    ASSERT_EQ(other->GamesPlayed(), 0);
    // Announced before the loop, because asking for a game of a series whose feeders are still
    // open raises this error.
    ExpectError("child1 series isn't complete yet!");

    struct Refused {
        std::shared_ptr<PostseasonSeries> series;
        const char* why;
    };
    for (const Refused& refused : {Refused{Series(eLeague::American, WildCardSeries), "already decided"},
                                   Refused{Series(eLeague::American, ChampionshipSeries), "its feeders are open"},
                                   Refused{_postseason->GetVexaSeries(), "the whole bracket is open"}}) {
        // Taken afresh for each case and over the whole bracket, so a refused call may not play a
        // game in a feeder series either.
        const std::vector<int> games = GamesOfEverySeries();
        Run(refused.series->SimulateNextGame(*_postseason), refused.why);
        EXPECT_EQ(GamesOfEverySeries(), games) << refused.why;
    }

    Run(other->SimulateNextGame(*_postseason), "a game of the other division series");
    // Exactly one game is played; the series is not run to its end, and the user's own series
    // stays where it was.
    EXPECT_EQ(other->GamesPlayed(), 1);
    EXPECT_EQ(_postseason->GetUserSeries()->GamesPlayed(), 0);
}

TEST_F(Bracket, APostseasonEntersTheInjuriesOfEveryClubItSimulatesAndTakesNoneOverWhenGivenNone) {
    const eTeam user = Slot(eLeague::American, ePostseasonSlot::CentralDivision);
    DrawFor(user);
    ZarvoPlayerInjuryList& injuries = *_postseason->GetInjuries();
    // The player belongs to neither the user's club nor the all-star team named in the update, so
    // he must be listed without a notice to the user.
    const int hurt = PlayerDataManager::Instance()
                         ->GetPlayerIdsByTeam(Slot(eLeague::National, ePostseasonSlot::WestDivision))
                         .front();
    const engine::DateTime day = _postseason->GameTime();
    InjuryRecords ofAllStars{std::make_shared<PlayerInjury>(hurt, eInjury::HamstringStrain, eBodySide::None,
                                                            eInjurySeverity::Severe, 10.0f, day)};

    // Unlike a season's, a postseason's all-star teams are clubs like any other.
    _postseason->UpdateInjuriesFromSimGame(eTeam::AL_AllStar, ofAllStars, day);
    // Compares pointers, so the list has to hold the very record that was handed in.
    EXPECT_EQ(injuries.GetInjury(hurt), ofAllStars.front());
    EXPECT_TRUE(_postseason->GetNewlyInjuredList().empty()) << "no notice for another club's man";

    const int before = injuries.Count();
    // Null means there is nothing to take over: the call must neither clear the list nor add to
    // it.
    _postseason->InitInjuries(nullptr);
    EXPECT_EQ(injuries.Count(), before);
    EXPECT_EQ(injuries.GetInjury(hurt), ofAllStars.front());
}

TEST_F(Bracket, AMatchWithSixteenManRostersHealsItsInjuriesAtOnceOnlyWhileTheTuningSaysSo) {
    const eTeam user = Slot(eLeague::American, ePostseasonSlot::CentralDivision);
    DrawFor(user);
    const std::vector<int> players = PlayerDataManager::Instance()->GetPlayerIdsByTeam(user);
    // Stops the test before the loop below indexes the first three players.
    ASSERT_GE(players.size(), 3u);
    const engine::DateTime day = _postseason->GameTime();
    InjuryTunables& tuning = const_cast<InjuryTunables&>(InjuryTunables::Current());
    // The tuning is shared by the whole program, so its value is kept here and put back at the
    // end.
    const bool shipped = tuning.InstaHeal16ManRosterInjuries;
    // The roster size of the match is the exhibition's outside the season modes.
    GameSetup::Current().SetGameMode(eGameMode::Exhibition);
    // Read after the change of mode, so that the value kept is the one SetRosterSize replaces
    // below.
    const int exhibitionSize = GlobalData::Instance()->RosterSize();

    struct Case {
        int rosterSize;
        bool quickHealing;
        int entered;
    };
    // Injuries vanish only if both conditions hold, a sixteen-man roster and the tuning switched
    // on. The other two cases drop one condition each and must keep all three injuries.
    for (const Case& test :
         {Case{kClassicRosterSize, true, 0}, Case{kClassicRosterSize, false, 3}, Case{kFullRosterSize, true, 3}}) {
        // Each case starts from an empty list, as the counts below are totals and not differences.
        _postseason->ClearAllInjuries();
        GlobalData::Instance()->SetRosterSize(test.rosterSize);
        tuning.InstaHeal16ManRosterInjuries = test.quickHealing;
        TeamPlayerInjuries ofTheMatch(user);
        for (std::size_t index = 0; index < 3; ++index) {
            ofTheMatch.PlayerInjuries().push_back(std::make_shared<PlayerInjury>(
                players[index], eInjury::HamstringStrain, eBodySide::None, eInjurySeverity::Severe, 10.0f, day));
        }

        _postseason->UpdateInjuriesFromGame(ofTheMatch, day);
        EXPECT_EQ(_postseason->GetInjuries()->Count(), test.entered)
            << test.rosterSize << (test.quickHealing ? " healing at once" : " keeping them");
        // The notices must agree with the list: an injury healed at once is not announced to the
        // user either. The signed size avoids comparing signed with unsigned.
        EXPECT_EQ(std::ssize(_postseason->GetNewlyInjuredList()), test.entered) << test.rosterSize;
    }
    tuning.InstaHeal16ManRosterInjuries = shipped;
    // The roster size goes back before the mode does, since it is the exhibition's only while that
    // mode is set.
    GlobalData::Instance()->SetRosterSize(exhibitionSize);
    GameSetup::Current().SetGameMode(eGameMode::Postseason);
}

TEST_F(Bracket, TheSixteenManPostseasonRestsNobody) {
    const eTeam user = Slot(eLeague::American, ePostseasonSlot::CentralDivision);
    DrawFor(user, kClassicRosterSize);
    // One win leaves the series open, so the first advance stays within it and the second crosses
    // to the next round; neither may rest the pitcher.
    WinNextGame(user);
    const TiredArm ours = TireAPitcherOf(user);
    Run(_postseason->SimToNextGame(), "the advance within the series");
    // An exact comparison is right here: the zero was stored as such and must not have been
    // touched.
    EXPECT_EQ(ours.record->SavedStamina(), 0.0f);
    WinSeries(user);
    Run(_postseason->SimToNextGame(), "the advance to the championship series");
    EXPECT_EQ(ours.record->SavedStamina(), 0.0f);
}

TEST_F(Bracket, ASeriesWonIsReportedToTheAchievementsOnlyWhileNoGameOfTheUsersHasBeenSimulated) {
    const auto sender = std::make_shared<RecordingSender>();
    // The sender is static and has to be in place before the first result is booked.
    AchievementStatsTracker::SetAchievemenderSender(sender);
    const eTeam user = Slot(eLeague::American, ePostseasonSlot::CentralDivision);
    DrawFor(user);
    WinNextGame(user);
    EXPECT_TRUE(sender->pushed.empty()) << "a game won is no series won";
    WinSeries(user);
    // The whole list is compared, so the title must come exactly once, and the games won on the
    // way must add nothing.
    EXPECT_EQ(sender->pushed, std::vector{AchievementTitle::DivisionChamps});

    sender->pushed.clear();
    DrawFor(user);
    // Simulates the user's own game instead of booking a result, which is what sets didSim for
    // this bracket.
    _postseason->DoSimCurrentUserGame();
    EXPECT_TRUE(_postseason->didSim);
    EXPECT_EQ(_postseason->GetUserSeries()->GamesPlayed(), 1);
    // Whatever the simulated game gave, three more wins take the series.
    WinSeries(user);
    EXPECT_EQ(_postseason->GetUserSeries()->Winner(), user);
    EXPECT_TRUE(sender->pushed.empty());
    // Replaces the recorder, which would otherwise stay in use for the tests that follow.
    AchievementStatsTracker::SetAchievemenderSender(std::make_shared<AchievementSenderNoOp>());
}

}  // namespace
}  // namespace game
