#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/global.h"
#include "engine/core/settings.h"
#include "framework/io/profile_collection.h"
#include "game/boot/records/global_data.h"
#include "game/data/stats/player_stats.h"
#include "game/data/stats/team_player_stats.h"
#include "game/match/ball_game_model.h"
#include "game/match/scoring/game_statistic.h"
#include "game/match/scoring/records/team_side.h"
#include "game/match/setup/game_booking.h"
#include "game/match/setup/game_setup.h"
#include "game/online/ranked_results.h"
#include "game/platform/achievements/achievement_stats_tracker.h"
#include "game/platform/leaderboards/generic_leaderboard_behavior.h"
#include "game/platform/leaderboards/leaderboard.h"
#include "game/platform/leaderboards/stats_tasks.h"
#include "game/save/game_progress.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "probe/harness/menu_walk.h"
#include "support/game/exhibition_screens.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

/// Keeps what the achievements would unlock.
class RecordingSender : public IAchievementSender {
public:
    void PushAchievement(AchievementTitle title, const User* /*user*/) override { pushed.push_back(title); }

    std::vector<AchievementTitle> pushed;
};

class LeaderboardRecording : public ScenarioTest {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        probe::BootToMainMenu(*this);
        AchievementStatsTracker::SetAchievemenderSender(_sender);
    }

    std::shared_ptr<User> MainUser() const {
        const auto& users = Session::Current().Users();
        const auto main = std::ranges::find(users, Session::Current().MainUser(), &std::shared_ptr<User>::get);
        return main != users.end() ? *main : nullptr;
    }

    /// A side whose two batters drove in the given runs.
    static std::shared_ptr<TeamPlayerStats> SideWithRunsBattedIn(int first, int second) {
        auto side = std::make_shared<TeamPlayerStats>();
        int id = 1;
        for (const int runs : {first, second}) {
            auto batter = std::make_shared<PlayerStats>();
            batter->InitRecord(id++, 1.0f);
            batter->SetPlayerStat(eStats::RunsBattedIn, eStatUpdateMode::eNormal, runs);
            side->AddPlayer(batter);
        }
        return side;
    }

    void Record(eGameMode mode, const std::shared_ptr<TeamPlayerStats>& side, std::shared_ptr<User> user) {
        bool hasEnded = false;
        GlobalData::Instance()->StartRoutine([](eGameMode mode, std::shared_ptr<TeamPlayerStats> side,
                                                std::shared_ptr<User> user, bool* hasEnded) -> engine::Routine {
            co_await Leaderboard::RecordStandardGameplayStats(mode, side, user, [](Leaderboard::Status) {});
            *hasEnded = true;
        }(mode, side, std::move(user), &hasEnded));
        RunUntil([&] { return hasEnded; }, "the recording");
    }

    std::size_t Prodigies() const {
        return static_cast<std::size_t>(std::ranges::count(_sender->pushed, AchievementTitle::RunsBattedInProdigy));
    }

    std::shared_ptr<RecordingSender> _sender = std::make_shared<RecordingSender>();
};

TEST_F(LeaderboardRecording, AMatchAddsItsRunsBattedInToTheCareerTotalWhichEarnsTheProdigyAtAThousandEveryTime) {
    const std::shared_ptr<User> user = MainUser();
    ASSERT_TRUE(user);
    int& total = user->GameProgress()->totalRunsBattedIn;
    total = 990;

    Record(eGameMode::Exhibition, SideWithRunsBattedIn(3, 2), user);
    EXPECT_EQ(total, 995);
    EXPECT_EQ(Prodigies(), 0U);

    Record(eGameMode::Ranked, SideWithRunsBattedIn(4, 1), user);
    EXPECT_EQ(total, 1000);
    EXPECT_EQ(Prodigies(), 1U);

    Record(eGameMode::Exhibition, SideWithRunsBattedIn(0, 0), user);
    EXPECT_EQ(total, 1000);
    EXPECT_EQ(Prodigies(), 2U);
}

TEST_F(LeaderboardRecording, AMatchsPostingCountsTheRunsThatItsUsersSideBattedInAndNotTheComputers) {
    support::PassExhibitionScreens(*this);
    Press(engine::Key::P);
    RunUntil([] { return BallGameModel::IsValid(); }, "the match");
    bool isSetUp = false;
    const engine::Trackable waiting;
    BallGameModel::Instance()->OnSetupCompleted.Add(&waiting, [&isSetUp] { isSetUp = true; });
    RunUntil([&isSetUp] { return isSetUp; }, "the set-up of the match");
    GameSetup& setup = GameSetup::Current();
    const std::shared_ptr<User> user = MainUser();
    ASSERT_TRUE(user);
    const TeamSide userSide = setup.GetUser(TeamSide::Home) == user ? TeamSide::Home : TeamSide::Away;
    ASSERT_EQ(setup.GetUser(userSide), user);
    // Runs batted in on both sides: only the user's count for him.
    for (const TeamSide side : kBothSides) {
        const auto& records = setup.GetTeamPlayerStats(side)->PlayerStatRecords();
        const auto batter = std::ranges::find_if(
            records, [](const auto& record) { return record && record->Id() != PlayerStats::kEmptyId; });
        ASSERT_NE(batter, records.end());
        (*batter)->SetPlayerStat(eStats::RunsBattedIn, eStatUpdateMode::eNormal, side == userSide ? 3 : 40);
    }
    int& total = user->GameProgress()->totalRunsBattedIn;
    const int before = total;

    auto game = std::make_shared<GameStatistic>();
    game->gameMode = eGameMode::Exhibition;
    GameBooking::PostToLeaderboards(*BallGameModel::Instance(), game);
    RunFrames(2);
    EXPECT_EQ(total, before + 3);
}

// Only the main user's own profile keeps a career total: a guest's match and a second player's are passed over
// without a word, and nothing that they batted in reaches the main user.
TEST_F(LeaderboardRecording, AGuestsOrASecondPlayersMatchIsPassedOverWithoutAnAnswer) {
    const std::shared_ptr<User> main = MainUser();
    ASSERT_TRUE(main);
    const int before = main->GameProgress()->totalRunsBattedIn;
    struct Case {
        const char* who;
        std::shared_ptr<User> user;
    };
    const std::vector<Case> cases = {
        {"a guest at the main controller",
         std::make_shared<User>(std::make_shared<framework::Profile>("Guest", main->Device(), true, false), true)},
        {"a second player",
         std::make_shared<User>(
             std::make_shared<framework::Profile>("Second", framework::Device::LocalPadDevice2, false, false), false)},
    };
    for (const Case& each : cases) {
        const int guestsOwn = each.user->GameProgress() ? each.user->GameProgress()->totalRunsBattedIn : 0;
        int answers = 0;
        bool hasEnded = false;
        GlobalData::Instance()->StartRoutine(
            [](std::shared_ptr<User> user, int* answers, bool* hasEnded) -> engine::Routine {
                co_await Leaderboard::RecordStandardGameplayStats(eGameMode::Exhibition, SideWithRunsBattedIn(600, 400),
                                                                  user, [answers](Leaderboard::Status) { ++*answers; });
                *hasEnded = true;
            }(each.user, &answers, &hasEnded));
        RunUntil([&] { return hasEnded; }, each.who);
        EXPECT_EQ(answers, 0) << each.who;
        EXPECT_EQ(main->GameProgress()->totalRunsBattedIn, before) << each.who;
        if (each.user->GameProgress()) {
            EXPECT_EQ(each.user->GameProgress()->totalRunsBattedIn, guestsOwn) << each.who;
        }
    }
    EXPECT_EQ(Prodigies(), 0U);
}

// A derby's record is answered a frame after it is asked for, and at once when there is nobody to record it for.
TEST_F(LeaderboardRecording, ADerbysRecordSucceedsAFrameLaterAndFailsAtOnceWithoutAUser) {
    std::vector<Leaderboard::Status> answers;
    const auto record = [&answers](std::shared_ptr<User> user) {
        GlobalData::Instance()->StartRoutine(
            Leaderboard::RecordDerbyStats(std::move(user), DerbyLeaderboardStats{},
                                          [&answers](Leaderboard::Status status) { answers.push_back(status); }));
    };
    record(nullptr);
    EXPECT_EQ(answers, std::vector{Leaderboard::Status::Failed});

    answers.clear();
    record(MainUser());
    EXPECT_TRUE(answers.empty());
    RunFrames(1);
    EXPECT_EQ(answers, std::vector{Leaderboard::Status::Succeeded});
    RunFrames(2);
    EXPECT_EQ(answers.size(), 1U);
}

// Without a service a pushed record is taken as it stands, in the frame of the push, with a single answer.
TEST_F(LeaderboardRecording, WithoutAServiceAPushedRecordIsTakenAtOnceAndAnsweredOnce) {
    std::vector<Leaderboard::Status> answers;
    Leaderboard::RecordInitialStats(LeaderboardData{.GamerTag = "Ada Pell", .Wins = 3}, MainUser(),
                                    [&answers](Leaderboard::Status status) { answers.push_back(status); });
    EXPECT_EQ(answers, std::vector{Leaderboard::Status::Succeeded});
    RunFrames(2);
    EXPECT_EQ(answers.size(), 1U);
}

// Without a service the user's own record and his friends' page are made up at once.
TEST_F(LeaderboardRecording, WithoutAServiceTheOwnRecordAndTheFriendsPageAreMadeUpAtOnce) {
    std::optional<LeaderboardData> own;
    int answers = 0;
    GlobalData::Instance()->StartRoutine(
        Leaderboard::RetrieveStats(MainUser(), [&](const std::optional<LeaderboardData>& record) {
            own = record;
            ++answers;
        }));
    ASSERT_EQ(answers, 1);
    ASSERT_TRUE(own.has_value());
    EXPECT_TRUE(own->GamerTag.starts_with("PlaceHolder"));
    EXPECT_LE(own->Rank, 14U);

    RetrieveStatsByFriendsTask friends(framework::Device::LocalPadDevice1, LeaderboardData::eBoardId::Wins, false);
    EXPECT_EQ(friends.Execute(0.0f), Leaderboard::Status::Succeeded);
    ASSERT_EQ(friends.Stats.size(), 15U);
    for (std::uint32_t row = 0; row < friends.Stats.size(); ++row) {
        const LeaderboardData& line = friends.Stats[row];
        EXPECT_EQ(line.Rank, row);
        EXPECT_EQ(line.GamerTag, "PlaceHolder");
        EXPECT_EQ(line.HomeRuns, 34);
        EXPECT_EQ(line.ERA, static_cast<double>(3.01f));
    }
}

// With no service and no ranked games kept here, a page asked from any rank is the same made-up top fifteen, each row
// with derby figures in their ranges.
TEST_F(LeaderboardRecording, WithoutAServiceAPageAskedFromAnyRankIsAMadeUpTopFifteen) {
    RetrieveStatsByRankTask page(framework::Device::LocalPadDevice1, 40, LeaderboardData::eBoardId::DerbyWins, false);
    EXPECT_EQ(page.Execute(0.0f), Leaderboard::Status::Succeeded);
    ASSERT_EQ(page.Stats.size(), 15U);
    for (std::uint32_t row = 0; row < page.Stats.size(); ++row) {
        const LeaderboardData& line = page.Stats[row];
        EXPECT_EQ(line.Rank, row + 1);
        EXPECT_TRUE(line.GamerTag.starts_with("PlaceHolder"));
        EXPECT_LE(line.DerbyHomeRuns, 24);
        EXPECT_LE(line.DerbyWins, 65);
        EXPECT_GE(line.DerbyTotalHRDistance, 0.0f);
        EXPECT_LE(line.DerbyTotalHRDistance, 2550.0f);
    }
}

/// What one retrieval of a leaderboard screen handed back, in the order it came.
struct Retrieval {
    std::vector<std::string> calls;
    std::optional<LeaderboardData> own;
    GenericLeaderboardBehavior::Page page;

    GenericLeaderboardBehavior::Callbacks Callbacks() {
        return {.onOwnRecord =
                    [this](const LeaderboardData& record) {
                        calls.emplace_back("own");
                        own = record;
                    },
                .onPage =
                    [this](const GenericLeaderboardBehavior::Page& rows) {
                        calls.emplace_back("page");
                        page = rows;
                    },
                .onTimeOut = [this] { calls.emplace_back("time-out"); }};
    }
};

std::vector<std::uint32_t> RanksOf(const GenericLeaderboardBehavior::Page& page) {
    std::vector<std::uint32_t> ranks;
    for (const LeaderboardData& row : page) {
        ranks.push_back(row.Rank);
    }
    return ranks;
}

std::vector<std::uint32_t> RanksFrom(std::uint32_t first, std::uint32_t last) {
    std::vector<std::uint32_t> ranks;
    for (std::uint32_t rank = first; rank <= last; ++rank) {
        ranks.push_back(rank);
    }
    return ranks;
}

// Without a service every retrieval is over in the frame that asks for it: the user's own record first, then the
// page, and the screen's indicator may go at once.
TEST_F(LeaderboardRecording, AScreensRetrievalHandsOverTheOwnRecordAndThenThePageInTheFrameThatAsks) {
    engine::Global<engine::Settings>().SetString(RankedResult::kSetting, "");
    GenericLeaderboardBehavior behavior;

    Retrieval top;
    behavior.RetrieveStats(eLeaderboardFilter::TopPerformers, eLeaderboardColumn::StatWins, top.Callbacks());
    EXPECT_EQ(top.calls, (std::vector<std::string>{"own", "page"}));
    ASSERT_TRUE(top.own.has_value());
    EXPECT_LE(top.own->Rank, 14U);
    EXPECT_EQ(RanksOf(top.page), RanksFrom(1, 15));
    EXPECT_EQ(behavior.RunningRetrievals(), 0);
    EXPECT_FALSE(behavior.ErrorOnRetrieveStats());
    ASSERT_TRUE(behavior.CurrentSelection.has_value());
    EXPECT_EQ(behavior.CurrentSelection->GamerTag, top.own->GamerTag);

    // The friends' page is theirs alone: the user's record is not added to it.
    Retrieval friends;
    behavior.RetrieveStats(eLeaderboardFilter::Friends, eLeaderboardColumn::StatHomeRuns, friends.Callbacks());
    EXPECT_EQ(friends.calls, (std::vector<std::string>{"own", "page"}));
    EXPECT_EQ(RanksOf(friends.page), RanksFrom(0, 14));

    // Neither a filter past the last nor a column without a board asks for anything, nor holds the indicator up.
    Retrieval none;
    behavior.RetrieveStats(eLeaderboardFilter::Count, eLeaderboardColumn::StatWins, none.Callbacks());
    behavior.RetrieveStats(eLeaderboardFilter::TopPerformers, eLeaderboardColumn::PlayerName, none.Callbacks());
    EXPECT_TRUE(none.calls.empty());
    EXPECT_EQ(behavior.RunningRetrievals(), 0);

    behavior.ClearData();
    EXPECT_FALSE(behavior.CurrentSelection.has_value());
    EXPECT_FALSE(behavior.CurrentPlayerData.has_value());
}

// The page around the user starts seven ranks above him, and from the top for a user above the eighth.
TEST_F(LeaderboardRecording, ThePageAroundTheUserStartsSevenRanksAboveHimAndNeverAboveTheTop) {
    auto& settings = engine::Global<engine::Settings>();
    const struct {
        int opponentsAhead;
        std::vector<std::uint32_t> ranks;
    } cases[] = {
        {11, RanksFrom(5, 12)},
        {2, RanksFrom(1, 3)},
    };
    for (const auto& c : cases) {
        settings.SetString(RankedResult::kSetting, "");
        // Each opponent beat the user once, so every one of them is ahead of him on wins.
        for (int opponent = 0; opponent < c.opponentsAhead; ++opponent) {
            RankedResult::Keep({.player = "Ada Pell",
                                .opponent = "Rival " + std::to_string(opponent),
                                .runsFor = 0,
                                .runsAgainst = 1,
                                .rating = 1000,
                                .opponentRating = 1000});
        }
        GenericLeaderboardBehavior behavior;
        Retrieval around;
        behavior.RetrieveStats(eLeaderboardFilter::AroundYou, eLeaderboardColumn::StatWins, around.Callbacks());
        ASSERT_TRUE(around.own.has_value()) << c.opponentsAhead;
        EXPECT_EQ(around.own->Rank, static_cast<std::uint32_t>(c.opponentsAhead + 1));
        EXPECT_EQ(RanksOf(around.page), c.ranks) << c.opponentsAhead;
        ASSERT_FALSE(around.page.empty());
        EXPECT_EQ(around.page.back().GamerTag, "Ada Pell") << "the user is ranked last and ends his page";
    }
    settings.SetString(RankedResult::kSetting, "");
}

// On the derby's board there is no service to ask: after the pause, the screen learns that it has nothing, and a
// guest hears of the page first.
TEST_F(LeaderboardRecording, TheDerbysRetrievalTellsTheScreenAfterItsPauseThatThereIsNothing) {
    GenericLeaderboardBehavior behavior;
    std::vector<std::string> calls;
    GlobalData::Instance()->StartRoutine(behavior.RetrieveDerbyStats(
        eLeaderboardColumn::DerbyHomeRuns,
        [&](const LeaderboardData* record) { calls.push_back(record == nullptr ? "no own record" : "own record"); },
        [&](const GenericLeaderboardBehavior::Page* page) { calls.push_back(page == nullptr ? "no page" : "page"); },
        3.0f));
    RunSeconds(2.9f);
    EXPECT_TRUE(calls.empty());
    RunSeconds(0.2f);
    const bool isGuest = Session::Current().MainUser()->Profile()->IsGuest();
    EXPECT_EQ(calls, isGuest ? (std::vector<std::string>{"no page", "no own record"})
                             : (std::vector<std::string>{"no own record", "no page"}));
}

}  // namespace
}  // namespace game
