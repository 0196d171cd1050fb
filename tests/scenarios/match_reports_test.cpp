/*
 * Plays exhibition matches and checks what they report outward: the action names sent to analytics
 * and the achievement titles pushed for the person playing. A recording sender takes the place of
 * the achievement sender before the match is made, and the tests count the titles it has gathered.
 * Two tests let the match raise its own events up to the first pitch. The others use the running
 * match as a setting and call the achievement rules directly, in the order a play would. The rules
 * are one shared instance that carries marks from play to play, so the tables of cases set that
 * state anew for each row.
 */
#include <algorithm>
#include <functional>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/data/players/player_data.h"
#include "game/match/ball_game_model.h"
#include "game/match/scoring/game_statistic.h"
#include "game/match/setup/game_setup.h"
#include "game/platform/achievements/achievement_stats_tracker.h"
#include "game/platform/achievements/gameplay_achievements.h"
#include "game/platform/analytics/analytics.h"
#include "game/platform/analytics/analytics_events.h"
#include "game/running/runner.h"
#include "game/save/game_progress.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/ui/framework/controllers/ui_session.h"
#include "probe/harness/menu_walk.h"
#include "support/game/exhibition_screens.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

/// Keeps what the achievements would unlock.
class RecordingSender : public IAchievementSender {
public:
    // Keeps repeats and leaves out the user, so a test can tell a title pushed twice from one
    // pushed once, but not for whom it was pushed.
    void PushAchievement(AchievementTitle title, const User* /*user*/) override { pushed.push_back(title); }

    // Read directly by the tests, which empty it where they want to count only the titles pushed
    // from then on.
    std::vector<AchievementTitle> pushed;
};

using MatchReports = ScenarioTest;

/// Plays an exhibition to its first pitch, with the person at bat against the computer, and gives back two runners of
/// the match's own players, kept off the field.
std::pair<Runner*, Runner*> PlayToTheFirstPitchWithThePersonAtBat(ScenarioTest& test,
                                                                  const std::shared_ptr<RecordingSender>& sender) {
    // The sender goes in before the exhibition screens are passed, so that titles pushed while the
    // match is being made are recorded as well.
    probe::BootToMainMenu(test);
    AchievementStatsTracker::SetAchievemenderSender(sender);
    support::PassExhibitionScreens(test);
    test.Press(engine::Key::P);
    test.RunUntil([] { return BallGameModel::IsValid(); }, "the match");
    bool hasPitched = false;
    // Taken only after the wait above, since there is no match to refer to until IsValid says so.
    BallGameModel& match = *BallGameModel::Instance();
    // It hears the pitch only while it waits for it.
    const engine::Trackable watcher;
    // The handler writes to a local of this function. The watcher is declared after that local and
    // so is destroyed before it, which ends the subscription while the flag still exists.
    match.OnBallPitched.Add(&watcher, [&] { hasPitched = true; });
    // The limit is counted in frames: 120 times the frames of one second gives the pitch two
    // minutes of game time.
    test.RunUntil([&] { return hasPitched; }, "the first pitch", 120 * probe::kFramesPerSecond);
    GameSetup& setup = GameSetup::Current();
    // Both users are held before either seat is written, so the second SetUser does not depend on
    // what the first one left in place.
    const std::shared_ptr<User> person = setup.GetUser(PlayingUser::Player1);
    const std::shared_ptr<User> computer = setup.GetUser(PlayingUser::Player2);
    EXPECT_EQ(person.get(), UISession::MainUser());
    // Which club bats first is not assumed: the person is put on whichever side is on offense now,
    // and the computer on the other.
    setup.SetUser(setup.GetOffenseTeamSide(), PlayingUser::Player1, person);
    setup.SetUser(setup.GetDefenseTeamSide(), PlayingUser::Player2, computer);
    // Switches the node off before the Runner is added, so the component joins a node that takes
    // no part in the running match. Only its player data matters to the rules under test.
    const auto runnerOf = [](const std::shared_ptr<PlayerData>& player) {
        engine::Node* node = engine::CreateNode("Stealer");
        node->SetActive(false);
        Runner* runner = node->AddComponent<Runner>();
        runner->SetPlayerData(player);
        return runner;
    };
    // The batter and the opposing pitcher come from different clubs, which gives two runners with
    // different players behind them. The test of steals asserts that their ids differ before it
    // relies on it.
    return {runnerOf(match.CurrentBatter()->PlayerData()), runnerOf(match.GetCurrentPitcher())};
}

TEST_F(MatchReports, AnExhibitionTellsTheAnalyticsHowItStartsAndTheAchievementsOfTheFavouriteClub) {
    probe::BootToMainMenu(*this);
    std::vector<std::string> actions;
    // Bound to a global trackable, this handler would outlive the test's own list of actions. The
    // Clear after the first pitch is what ends it.
    Analytics::OnAction().Add(&engine::Global<engine::Trackable>(),
                              [&](const std::string& action) { actions.push_back(action); });
    const auto sender = std::make_shared<RecordingSender>();
    AchievementStatsTracker::SetAchievemenderSender(sender);

    support::PassExhibitionScreens(*this);
    Press(engine::Key::P);
    bool hasPitched = false;
    RunUntil([] { return BallGameModel::IsValid(); }, "the match");
    // The event belongs to the match, so the handler can be added only once the match is valid.
    // That is still early enough for the first pitch.
    BallGameModel::Instance()->OnBallPitched.Add(BallGameModel::Instance().Get(), [&] { hasPitched = true; });
    RunUntil([&] { return hasPitched; }, "the first pitch", 120 * probe::kFramesPerSecond);
    Analytics::OnAction().Clear();

    for (const char* action : {"BallGameStarted", "Exhibition Mode Started", "Num Innings 9"}) {
        EXPECT_NE(std::ranges::find(actions, action), actions.end()) << action;
    }
    // The roster's size is told just before the mode.
    const auto exhibition = std::ranges::find(actions, "Exhibition Mode Started");
    // Stops the test here if nothing came before the mode's action, because stepping back from the
    // first element would be undefined.
    ASSERT_NE(exhibition, actions.begin());
    EXPECT_TRUE(std::prev(exhibition)->starts_with("Roster Size ")) << *std::prev(exhibition);
    // Once as the match is made and once as its intro starts.
    EXPECT_EQ(std::ranges::count(sender->pushed, AchievementTitle::FavoriteTeamSet), 2);
}

// Makes a second hub beside the match's own and unsubscribes it before the match is set up. A hub
// that still listened would bring the count to two, and one that took the match's hub off with it
// would leave it at zero.
TEST_F(MatchReports, AnAnalyticsHubThatStopsFollowingTheMatchReportsNothingOfIt) {
    probe::BootToMainMenu(*this);
    int starts = 0;
    // Compares the whole name, so other actions add nothing to the count.
    Analytics::OnAction().Add(&engine::Global<engine::Trackable>(),
                              [&](const std::string& action) { starts += action == "BallGameStarted" ? 1 : 0; });
    support::PassExhibitionScreens(*this);
    Press(engine::Key::P);
    RunUntil([] { return BallGameModel::IsValid(); }, "the match");
    ASSERT_EQ(starts, 0) << "the match is set up later than it wakes";
    AnalyticsEvents stopped;
    stopped.Unsubscribe();
    bool hasPitched = false;
    BallGameModel::Instance()->OnBallPitched.Add(BallGameModel::Instance().Get(), [&] { hasPitched = true; });
    RunUntil([&] { return hasPitched; }, "the first pitch", 120 * probe::kFramesPerSecond);
    Analytics::OnAction().Clear();
    // Only the match's own hub tells of the set-up.
    EXPECT_EQ(starts, 1);
}

// The record itself earns nothing; each count beyond it pushes the title again. For home runs the
// counter is set to 47: the first play makes it 48 with no title, and the next two make it 49 and
// 50 with one title each.
TEST_F(MatchReports, ACareerCounterEarnsItsTitleFromItsRecordOnAndAgainAtEveryLaterCount) {
    probe::BootToMainMenu(*this);
    const auto sender = std::make_shared<RecordingSender>();
    AchievementStatsTracker::SetAchievemenderSender(sender);
    support::PassExhibitionScreens(*this);
    Press(engine::Key::P);
    RunUntil([] { return BallGameModel::IsValid(); }, "the match");
    GameSetup& setup = GameSetup::Current();
    GameProgress& progress = *UISession::MainUser()->GameProgress();
    const std::shared_ptr<User> main = setup.GetUser(PlayingUser::Player1);
    const std::shared_ptr<User> computer = setup.GetUser(PlayingUser::Player2);
    ASSERT_EQ(main.get(), UISession::MainUser());
    // The counters are the user's whichever side he is on; each row puts him where it needs him.
    const auto putMainUser = [&](bool isBatting) {
        // The computer is given the opposite side in the same call, so the two users never share a
        // side and no seat is left over from the row before.
        const TeamSide side = isBatting ? setup.GetOffenseTeamSide() : setup.GetDefenseTeamSide();
        setup.SetUser(side, PlayingUser::Player1, main);
        setup.SetUser(side == TeamSide::Home ? TeamSide::Away : TeamSide::Home, PlayingUser::Player2, computer);
    };
    GameplayAchievements& rules = GameplayAchievements::Instance();
    struct Row {
        const char* name;
        bool isBatting;
        // A pointer to member lets one loop set and read whichever counter the row is about.
        int GameProgress::* counter;
        int record;
        AchievementTitle title;
        // Reports one such play to the rules. The loop calls it four times: three with the person
        // on the side that earns it and one with him on the other.
        std::function<void()> count;
    };
    const Row rows[] = {
        {"home runs", true, &GameProgress::totalHomeRuns, 48, AchievementTitle::HomeRunKing,
         [&] { rules.OnOffenseEvent(eOffenseEvent::HomeRun, nullptr, 0); }},
        {"grand slams", true, &GameProgress::totalHomeRuns, 48, AchievementTitle::HomeRunKing,
         [&] { rules.OnOffenseEvent(eOffenseEvent::GrandSlam, nullptr, 0); }},
        {"walks", true, &GameProgress::totalWalks, 130, AchievementTitle::PatienceAtThePlate,
         [&] { rules.OnOffenseEvent(eOffenseEvent::Walk, nullptr, 0); }},
        {"hits", true, &GameProgress::totalHits, 192, AchievementTitle::HitsKing,
         [] { GameplayAchievements::HitAwarded(); }},
        {"strikeouts", false, &GameProgress::totalStrikeouts, 300, AchievementTitle::StrikeoutKing,
         [&] { rules.OnOut(nullptr, eOutType::StrikeOut, 1); }},
        {"forced outs", false, &GameProgress::totalForcedOuts, 499, AchievementTitle::ForceTheIssue,
         [&] { rules.OnOut(nullptr, eOutType::ForceOut, 1); }},
        {"caught flies", false, &GameProgress::totalCaughtFlies, 249, AchievementTitle::FlySwatter,
         [&] { rules.OnOut(nullptr, eOutType::FlyOut, 1); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto earned = [&] { return std::ranges::count(sender->pushed, row.title); };
        putMainUser(row.isBatting);
        // Starts one short of the record instead of playing hundreds of plays to get there.
        progress.*row.counter = row.record - 1;
        sender->pushed.clear();
        row.count();
        EXPECT_EQ(progress.*row.counter, row.record);
        EXPECT_EQ(earned(), 0);
        row.count();
        row.count();
        EXPECT_EQ(progress.*row.counter, row.record + 2);
        EXPECT_EQ(earned(), 2);
        // The same play by the computer's side counts for nobody.
        putMainUser(!row.isBatting);
        // The same call as before, but now the person is on the other side, so neither his counter
        // nor the titles may move.
        row.count();
        EXPECT_EQ(progress.*row.counter, row.record + 2);
        EXPECT_EQ(earned(), 2);
    }
}

TEST_F(MatchReports, TwoStealsOfAPlayWithoutAnOutAreADoubleThreatAndARunnersStealCountsOnceAHalfInning) {
    const auto sender = std::make_shared<RecordingSender>();
    const auto [firstRunner, secondRunner] = PlayToTheFirstPitchWithThePersonAtBat(*this, sender);
    Runner& first = *firstRunner;
    Runner& second = *secondRunner;
    ASSERT_NE(first.PlayerData()->Id(), second.PlayerData()->Id());

    GameplayAchievements& rules = GameplayAchievements::Instance();
    // A steal takes both calls in this order: the runner sets off for a base, then touches that
    // same base. The last row breaks the pair by touching another base, and it does not count.
    const auto steal = [&](Runner& runner, eBaseType base) {
        GameplayAchievements::OnStealAttempt(base, runner);
        rules.OnRunnerTouchedBase(&runner, base);
    };
    struct Row {
        const char* name;
        std::function<void()> play;
        bool isDoubleThreat;
    };
    const Row rows[] = {
        {"a double steal",
         [&] {
             steal(first, eBaseType::ke_ThirdBase);
             steal(second, eBaseType::ke_SecondBase);
         },
         true},
        {"a double steal with an out in it",
         [&] {
             steal(first, eBaseType::ke_ThirdBase);
             steal(second, eBaseType::ke_SecondBase);
             rules.OnOut(nullptr, eOutType::FlyOut, 1);
         },
         false},
        {"one steal", [&] { steal(first, eBaseType::ke_SecondBase); }, false},
        // The runner who has stolen keeps his mark: a steal of his later in the half inning is not counted.
        {"a runner who stole before",
         [&] {
             // After this steal and the reset, the first runner's steal of third no longer counts.
             // The play that follows holds one counted steal, by the second runner, which is one
             // too few.
             steal(first, eBaseType::ke_SecondBase);
             rules.OnPlayReset(false, false);
             steal(first, eBaseType::ke_ThirdBase);
             steal(second, eBaseType::ke_SecondBase);
         },
         false},
        {"a runner who stole in the last half inning",
         [&] {
             steal(first, eBaseType::ke_SecondBase);
             rules.OnPlayReset(false, false);
             // The end of the half inning wipes the first runner's mark, so both steals after it
             // count and the play is a double threat again.
             rules.OnHalfInningOver();
             steal(first, eBaseType::ke_ThirdBase);
             steal(second, eBaseType::ke_SecondBase);
         },
         true},
        {"a runner who touched a base that he did not set off to steal",
         [&] {
             GameplayAchievements::OnStealAttempt(eBaseType::ke_ThirdBase, first);
             rules.OnRunnerTouchedBase(&first, eBaseType::ke_SecondBase);
             steal(second, eBaseType::ke_SecondBase);
         },
         false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The two calls wipe what the row before left: the runners' marks and the steals of its
        // play. The list is emptied after them, so that nothing they push is counted for this row.
        rules.OnHalfInningOver();
        rules.OnPlayReset(false, false);
        sender->pushed.clear();
        row.play();
        // The count is taken only after the play is closed, because an out that follows both
        // steals must still cost the title.
        rules.OnPlayReset(false, false);
        EXPECT_EQ(std::ranges::count(sender->pushed, AchievementTitle::DoubleThreat), row.isDoubleThreat ? 1 : 0);
    }
}

TEST_F(MatchReports, OnlyTheBatterWhoBuntedLegsItOutAndOnlyInThatPlay) {
    const auto sender = std::make_shared<RecordingSender>();
    Runner& other = *PlayToTheFirstPitchWithThePersonAtBat(*this, sender).second;
    Runner& batter = *BallGameModel::Instance()->CurrentBatter();
    GameplayAchievements& rules = GameplayAchievements::Instance();
    const auto legged = [&] { return std::ranges::count(sender->pushed, AchievementTitle::LegItOut); };
    // Titles pushed while the match was made are dropped before the counting starts.
    sender->pushed.clear();
    rules.OnBallHit(eHitType::FlyBall, eDefensePosition::ke_CenterField);
    rules.OnRunnerTouchedBase(&batter, eBaseType::ke_FirstBase);
    EXPECT_EQ(legged(), 0) << "no bunt";
    rules.OnBallHit(eHitType::Bunt, eDefensePosition::ke_Pitcher);
    // Another runner's touch must neither earn the title nor use up the bunt: the batter still
    // earns it with the next call.
    rules.OnRunnerTouchedBase(&other, eBaseType::ke_SecondBase);
    EXPECT_EQ(legged(), 0) << "another runner";
    rules.OnRunnerTouchedBase(&batter, eBaseType::ke_FirstBase);
    EXPECT_EQ(legged(), 1);
    // The reset must forget the bunt, or the batter's arrival at second in a later play would earn
    // the title again.
    rules.OnPlayReset(false, false);
    rules.OnRunnerTouchedBase(&batter, eBaseType::ke_SecondBase);
    EXPECT_EQ(legged(), 1) << "a later play";
}

TEST_F(MatchReports, AMatchPlayedIntoTheNinthWithoutAStrikeoutOfThePersonsBattersHasContactUnlessItWasQuit) {
    const auto sender = std::make_shared<RecordingSender>();
    PlayToTheFirstPitchWithThePersonAtBat(*this, sender);
    BallGameModel& match = *BallGameModel::Instance();
    GameplayAchievements& rules = GameplayAchievements::Instance();
    struct Row {
        const char* name;
        /// Counted from 0.
        int inning;
        eGameOverType ending;
        // The person is on offense when the rows run, so a strikeout reported to the rules is one
        // of his own batters.
        bool isStruckOut;
        bool hasContact;
    };
    const Row rows[] = {
        {"nine innings", 8, eGameOverType::NormalEnding, false, true},
        {"extra innings", 10, eGameOverType::NormalEnding, false, true},
        {"ended by the mercy rule in the eighth", 7, eGameOverType::MercyEnding, false, false},
        {"quit in the ninth", 8, eGameOverType::QuitGame, false, false},
        {"a batter struck out", 8, eGameOverType::NormalEnding, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Opens a new match for the rules, and a row's strikeout is reported after it so that it
        // belongs to that match.
        rules.GameStart();
        if (row.isStruckOut) {
            rules.OnOut(nullptr, eOutType::StrikeOut, 1);
        }
        // The inning and the way the match ended are set on the live match, because the statistic
        // handed to OnGameEnded is given nothing but the mode. Innings count from 0, so 8 is the
        // ninth, which earns the title, and 7 is the eighth, which does not.
        match.SetInning(row.inning);
        match.SetGameOverType(row.ending);
        GameStatistic stats;
        stats.gameMode = eGameMode::Exhibition;
        sender->pushed.clear();
        rules.OnGameEnded(&stats);
        EXPECT_EQ(std::ranges::count(sender->pushed, AchievementTitle::WeHaveContact), row.hasContact ? 1 : 0);
    }
}

}  // namespace
}  // namespace game
