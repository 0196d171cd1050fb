/*
 * Puts a nine-inning match model directly into a chosen score, inning, half and out count, then
 * checks whether the game counts as over, who wins and what gets recorded. The first tests ask the
 * model for its verdict on a situation; the later ones end the match and then try to end it again,
 * by a second call or by a forfeit, to show that the first ending stands. The mercy rule and the
 * pitchers' statistics are reached through GameSetup::Current(), while score, inning and outs
 * belong to the model.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/data/registry.h"
#include "engine/core/lifetime/trackable.h"
#include "game/boot/records/configuration_file.h"
#include "game/boot/records/global_data.h"

#include "game/data/stats/player_stats.h"
#include "game/data/stats/team_player_stats.h"
#include "game/match/ball_game_model.h"
#include "game/match/scoring/game_score.h"
#include "game/match/scoring/game_statistic.h"
#include "game/match/scoring/records/game_in_progress.h"
#include "game/match/scoring/records/team_side.h"
#include "game/match/setup/game_setup.h"
#include "game/match/types/match_enums.h"
#include "probe/harness/bare_match.h"
#include "support/game/scenario_test.h"

namespace game {

namespace {

// One row of the table below. Innings count from 0, so 8 is the ninth, and three outs mean that
// the half has just ended.
struct Moment {
    const char* name;
    bool isMercyRuleOn;
    int inning;
    eInningSide half;
    int outs;
    int homeRuns;
    int awayRuns;
    eGameOverType expected;
};

using GameOverRules = ScenarioTest;

TEST_F(GameOverRules, TheMercyRuleAndTheLastInningEndTheGameOnlyWhenTheLeadCanNoLongerChange) {
    probe::BareMatch match(*this, {.innings = 9});
    match.Start();
    BallGameModel& model = match.Model();
    using enum eGameOverType;
    using enum eInningSide;
    // Rows come in near-identical pairs that differ in one condition. Ten runs ahead, the home
    // side wins by mercy with one out in the bottom half, but nine runs are not enough; the
    // visitors' ten count only at the third out of the bottom half, since the home side can still
    // score until then.
    const std::vector<Moment> moments = {
        {"home ten ahead during the bottom of the first", true, 0, Bottom, 1, 10, 0, MercyEnding},
        {"home nine ahead during the bottom of the first", true, 0, Bottom, 1, 9, 0, GameIsNotOver},
        {"home ten ahead, the mercy rule off", false, 0, Bottom, 1, 10, 0, GameIsNotOver},
        {"away ten ahead when the bottom of the second ends", true, 1, Bottom, 3, 0, 10, MercyEnding},
        {"away ten ahead during the bottom of the second", true, 1, Bottom, 1, 0, 10, GameIsNotOver},
        {"away ten ahead when the top of the second ends", true, 1, Top, 3, 0, 10, GameIsNotOver},
        {"home ahead when the top of the ninth ends", false, 8, Top, 3, 3, 2, NormalEnding},
        {"home ahead during the top of the ninth", false, 8, Top, 2, 3, 2, GameIsNotOver},
        {"away ahead when the top of the ninth ends", false, 8, Top, 3, 2, 3, GameIsNotOver},
        {"home takes the lead in the bottom of the ninth", false, 8, Bottom, 1, 3, 2, NormalEnding},
        {"away still ahead when the bottom of the ninth ends", false, 8, Bottom, 3, 2, 3, NormalEnding},
        {"tied after nine", false, 8, Bottom, 3, 2, 2, GameIsNotOver},
        {"away ahead when the bottom of the eighth ends", false, 7, Bottom, 3, 2, 3, GameIsNotOver},
        {"home takes the lead in the bottom of the eleventh", false, 10, Bottom, 0, 5, 4, NormalEnding},
    };
    for (const Moment& moment : moments) {
        // Set for every row, as the value would otherwise carry over from the row before.
        GameSetup::Current().SetMercyRule(moment.isMercyRuleOn);
        // Runs are added to the score rather than replacing it: without the reset, the second row
        // would stand at 19 to 0 instead of 9 to 0 and end by mercy.
        model.Score()->Reset();
        // All runs go into the first inning whatever the row's inning is, because the expected
        // endings follow from the totals alone.
        model.Score()->AddRunsToInning(moment.homeRuns, 0, TeamSide::Home);
        model.Score()->AddRunsToInning(moment.awayRuns, 0, TeamSide::Away);
        model.SetInning(moment.inning);
        model.SetInningSide(moment.half);
        model.SetOuts(moment.outs);
        EXPECT_EQ(model.GetGameOverType(), moment.expected) << moment.name;
    }
}

TEST_F(GameOverRules, AForfeitLosesOnlyWhenTheGameIsNotDecidedAlready) {
    probe::BareMatch match(*this, {.innings = 9});
    match.Start();
    BallGameModel& model = match.Model();
    model.Score()->AddRunsToInning(3, 0, TeamSide::Home);
    model.Score()->AddRunsToInning(2, 0, TeamSide::Away);
    model.SetInning(8);
    model.SetInningSide(eInningSide::Bottom);
    model.SetOuts(1);
    // At 3 to 2 for the home side in the bottom of the ninth the game is already won, so the
    // forfeit must leave a normal ending and the home side as winner.
    model.ForceForfeit(eForfeitType::Disconnected, false);
    EXPECT_EQ(model.GameOverType(), eGameOverType::NormalEnding);
    EXPECT_EQ(model.GetWinningTeam(), TeamSide::Home);

    // A quit on a level score goes to the visitors.
    model.Score()->AddRunsToInning(1, 0, TeamSide::Away);
    // The extra run above makes it 3 to 3, so the score no longer names a winner and the kind of
    // ending has to.
    model.SetGameOverType(eGameOverType::QuitGame);
    EXPECT_EQ(model.GetWinningTeam(), TeamSide::Away);
}

// The developers' endless match: neither a decided score nor a forfeit ends it.
TEST_F(GameOverRules, TheEndlessGameSwitchKeepsEveryEndingAway) {
    probe::BareMatch match(*this, {.innings = 9});
    match.Start();
    auto switches = std::make_shared<EmbeddedConfigFile>();
    switches->Config.infiniteGame = true;
    auto* container = GlobalData::Instance()->GetNode().AddComponent<ConfigurationFileContainer>();
    // Both fields are found by name at run time, so renaming either one breaks this set-up without
    // a compile error.
    engine::Reflected::Of(*container).FindField("EmbeddedConfigFile").Set(switches);
    container->Initialize();
    engine::Reflected::Of(*GlobalData::Instance())
        .FindField("_configuration")
        .Set(engine::Ref<ConfigurationFileContainer>(container));
    // Stops here if the switch did not take, since the checks below would then fail for an
    // unrelated reason.
    ASSERT_TRUE(GlobalData::Instance()->CheckInfiniteGame());

    BallGameModel& model = match.Model();
    GameSetup::Current().SetMercyRule(true);
    // Twelve runs ahead in the bottom of the ninth would end the game twice over, by mercy and as
    // a walk-off, so the switch has to hold back both.
    model.Score()->AddRunsToInning(12, 0, TeamSide::Home);
    model.SetInning(8);
    model.SetInningSide(eInningSide::Bottom);
    model.SetOuts(1);
    EXPECT_EQ(model.GetGameOverType(), eGameOverType::GameIsNotOver) << "a walk-off lead under the mercy rule";

    model.ForceForfeit(eForfeitType::Disconnected, false);
    EXPECT_EQ(model.GetGameOverType(), eGameOverType::GameIsNotOver);
    EXPECT_FALSE(model.IsGameOver()) << "a forfeit";
}

// The wins and losses booked for the pitchers of record when the home side's lead ends the top of the ninth, then
// again when the same match ends a second time.
std::pair<int, int> DecisionsBookedAtTheEnd(ScenarioTest& test, bool wasOverBefore) {
    probe::BareMatch match(test, {.innings = 9});
    match.Start();
    BallGameModel& model = match.Model();
    model.Score()->AddRunsToInning(3, 0, TeamSide::Home);
    model.Score()->AddRunsToInning(2, 0, TeamSide::Away);
    model.SetInning(8);
    model.SetInningSide(eInningSide::Top);
    model.SetOuts(3);
    // Stands for the state that a snapshot carries: true means that the match had already ended
    // when it was taken.
    model.GameInProgress()->SetIsGameOver(wasOverBefore);
    // Adds up wins and losses over both teams' records, skipping empty ones. One win and one loss
    // give 2.
    const auto decisions = [] {
        int count = 0;
        for (const TeamSide side : {TeamSide::Home, TeamSide::Away}) {
            for (const auto& player : GameSetup::Current().GetTeamPlayerStats(side)->PlayerStatRecords()) {
                count += player ? player->GetStat(PlayerStats::eStats::Wins, eStatUpdateMode::eNormal) +
                                      player->GetStat(PlayerStats::eStats::Losses, eStatUpdateMode::eNormal)
                                : 0;
            }
        }
        return count;
    };
    // Starting from zero makes the totals returned below the work of this ending alone.
    EXPECT_EQ(decisions(), 0);
    model.FinallyEndGame();
    EXPECT_EQ(model.GameOverType(), eGameOverType::NormalEnding);
    const int first = decisions();
    model.EndGame(eGameOverType::NormalEnding);
    // The second figure is a running total, so it equals the first when the repeated ending books
    // nothing.
    return {first, decisions()};
}

TEST_F(GameOverRules, TheEndOfAMatchBooksTheWinAndTheLossOnce) {
    // One win and one loss after the first ending, and still two after the second; booking again
    // would give 2 and 4.
    EXPECT_EQ(DecisionsBookedAtTheEnd(*this, false), std::pair(2, 2));
}

// A match continued from a snapshot taken after its end has had its pitchers of record booked already.
TEST_F(GameOverRules, AMatchContinuedAfterItsEndBooksNoWinOrLossAgain) {
    EXPECT_EQ(DecisionsBookedAtTheEnd(*this, true), std::pair(0, 0));
}

// One way for the visitors' 10 to 0 lead to end the game at the third out of a bottom half: in the
// ninth without the mercy rule, or in the second with it. The name becomes part of the test's
// name, so it may hold only letters, digits and underscores.
struct Ending {
    const char* name;
    bool isMercyRuleOn;
    int inning;
    eGameOverType expected;
};

// Being trackable lets the fixture register itself as the listener for the outro.
class AForfeitAfterTheEnd : public ScenarioTest,
                            public engine::Trackable,
                            public ::testing::WithParamInterface<Ending> {};

// The visitors win both endings, so a forfeit that took over would also hand the game to the home side.
INSTANTIATE_TEST_SUITE_P(GameOverRules, AForfeitAfterTheEnd,
                         ::testing::Values(Ending{"regulation", false, 8, eGameOverType::NormalEnding},
                                           Ending{"mercy", true, 1, eGameOverType::MercyEnding}),
                         [](const ::testing::TestParamInfo<Ending>& info) { return std::string(info.param.name); });

TEST_P(AForfeitAfterTheEnd, LeavesTheBookedEndingItsWinnerAndTheOutroAsTheyWere) {
    const Ending& ending = GetParam();
    probe::BareMatch match(*this, {.innings = 9});
    BallGameModel& model = match.Model();
    int outros = 0;
    // Registered before the match starts, so that no outro goes uncounted.
    model.OnOutroStarted.Add(this, [&outros] { ++outros; });
    match.Start();
    GameSetup::Current().SetMercyRule(ending.isMercyRuleOn);
    model.Score()->AddRunsToInning(10, 0, TeamSide::Away);
    model.SetInning(ending.inning);
    model.SetInningSide(eInningSide::Bottom);
    model.SetOuts(3);
    model.EndGame();
    // The forfeit must arrive after the ending has taken hold, so the test waits for the outro
    // first.
    RunUntil([&] { return outros > 0; }, "the outro");
    ASSERT_EQ(model.GameOverType(), ending.expected);

    // The opponent quits while the end-of-game scoreboard comes up.
    model.ForceForfeit(eForfeitType::Disconnected, false);
    // Gives a wrongly restarted outro time to show up in the count.
    RunSeconds(1.0f);

    EXPECT_EQ(model.GameOverType(), ending.expected);
    // The late forfeit must leave no trace at all, not merely lose to the earlier ending.
    EXPECT_EQ(model.ForfeitType(), eForfeitType::NotForfeit);
    EXPECT_EQ(model.GetWinningTeam(), TeamSide::Away);
    EXPECT_EQ(model.State(), eBallGameState::Outro);
    EXPECT_EQ(outros, 1) << "the outro started over";
    // The stored record is checked apart from the model, as a late forfeit could change one
    // without the other.
    const auto& record = GlobalData::Instance()->LastGameStatistics();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->GetGameOverType(), ending.expected);
    EXPECT_EQ(record->GetWinningTeamSide(), TeamSide::Away);
}

}  // namespace

}  // namespace game
