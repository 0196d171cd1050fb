/*
 * Plays derbies to their end in code and checks what is reported when DerbyGameEnd is raised. The
 * fixture puts recording senders in place of the real ones, sets the pool of hitters and builds
 * finished derbies with a chosen winner. One test counts the unlocked title, another compares the
 * analytics texts in order, and a third checks the number tables on their own. Senders and pool
 * are shared by the whole process, so the fixture replaces them again when a test ends.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/game_hooks.h"
#include "game/derby/derby_bracket_entry.h"
#include "game/derby/derby_constants.h"
#include "game/derby/derby_data.h"
#include "game/derby/derby_game.h"
#include "game/derby/derby_player_list.h"
#include "game/derby/derby_reports.h"
#include "game/platform/achievements/achievement_stats_tracker.h"
#include "game/platform/achievements/gameplay_achievements.h"
#include "game/platform/analytics/analytics.h"
#include "support/game/database_test.h"

namespace game {
namespace {

using Control = HRDBracketSetupPlayerModelData::ControlType;

// Strong hitters of eight different clubs.
const std::vector<int> kPoolIds = {1275, 9003, 613, 1184, 9001, 899, 425, 9008};

/// Keeps what would be unlocked.
class RecordingSender : public IAchievementSender {
public:
    // Keeps repeats, so a title pushed twice is counted twice.
    void PushAchievement(AchievementTitle title, const User* /*user*/) override { pushed.push_back(title); }

    std::vector<AchievementTitle> pushed;
};

TEST(AchievementIds, TheConsoleTablesNumberTheTitlesInOrderAndRefuseWhatIsNoTitle) {
    struct Case {
        int title;
        int trophy;
        int achievement;
    };
    // Titles run from 0 to 18. The trophy has the title's own number, the achievement one more,
    // and both tables answer -1 just outside either end.
    for (const Case& c : {Case{0, 0, 1}, Case{5, 5, 6}, Case{18, 18, 19}, Case{19, -1, -1}, Case{-1, -1, -1}}) {
        const auto title = static_cast<AchievementTitle>(c.title);
        EXPECT_EQ(ConsoleAAchievementSender::AchievementTitleToTrophyId(title), c.trophy) << c.title;
        EXPECT_EQ(ConsoleBAchievementSender::GetAchievementId(title), c.achievement) << c.title;
    }
}

class DerbyAchievementsTest : public support::DatabaseTest {
protected:
    DerbyAchievementsTest() {
        UsePool(kPoolIds);
        framework::GameHooks::Get().primaryDevice = [] { return framework::Device::LocalPadDevice1; };
        framework::GameHooks::Get().secondaryDevice = [] { return framework::Device::LocalPadDevice2; };
        // The recorders already exist here, because member initialisers run before the
        // constructor's body. Each back end gets its own, so a title sent to the wrong one shows.
        DerbyAchievements::Instance().SetAchievemenderSender(_derbySender);
        AchievementStatsTracker::SetAchievemenderSender(_gameplaySender);
    }
    ~DerbyAchievementsTest() override {
        // The achievement classes outlive the test, so they are given senders that do nothing and
        // later tests no longer reach these recorders.
        DerbyAchievements::Instance().SetAchievemenderSender(std::make_shared<AchievementSenderNoOp>());
        AchievementStatsTracker::SetAchievemenderSender(std::make_shared<AchievementSenderNoOp>());
        ZarvoHomeRunDerbyPlayerList::SetHRDPlayerList(nullptr);
    }

    static void UsePool(const std::vector<int>& ids) {
        auto pool = std::make_shared<std::vector<ZarvoHomeRunDerbyPlayerList::HRDPlayerElement>>();
        for (const int id : ids) {
            pool->push_back({id});
        }
        ZarvoHomeRunDerbyPlayerList::SetHRDPlayerList(pool);
    }

    /// A derby of the pool's first batters played to its end: the person bats first, and whoever `personWins` says
    /// hits a home run in every turn while the others hit none.
    std::shared_ptr<DerbyData> PlayedDerby(int rounds, bool secondPerson, bool personWins) {
        std::vector<std::shared_ptr<HRDBracketSetupPlayerModelData>> slots;
        // The bracket has two to the power of rounds slots: 2, 4 or 8. The ids are taken from a
        // list of eight, so rounds must not exceed 3.
        for (int i = 0; i < (1 << rounds); ++i) {
            auto slot = std::make_shared<HRDBracketSetupPlayerModelData>();
            slot->playerID = kPoolIds[static_cast<size_t>(i)];
            // Slot 0 is always the first person. Slot 1 is the second person if there is one, and
            // the computer has the rest, with -1 as human number.
            slot->control = i == 0 ? Control::P1 : (i == 1 && secondPerson ? Control::P2 : Control::COM);
            slot->humanNumber = i == 0 ? 0 : (i == 1 && secondPerson ? 1 : -1);
            slots.push_back(slot);
        }
        auto derby = std::make_shared<DerbyData>(_constants, rounds, DerbyConstants::regulationModeTimeLimit, &slots);
        // StartNextTurn comes first in each pass, since it selects the participant asked for
        // below, and it also ends the loop.
        while (derby->StartNextTurn() != DerbyTurnIncrementResult::eDerbyFinished) {
            derby->MatchStarted();
            const bool isPerson = derby->GetCurrentTurnParticipant() == derby->derbyTeamDatas.front();
            // True on the person's turns if he is to win, and on everybody else's if he is to
            // lose, so one home run is added on exactly the winning side's turns.
            if (isPerson == personWins) {
                DerbyHitInfoData hit;
                hit.hitResult = HitResult::HomeRun;
                hit.distance = 400.0f;
                derby->AddHit(hit);
            }
            derby->CalculateMatchWinner(*_constants);
        }
        return derby;
    }

    std::shared_ptr<RecordingSender> _derbySender = std::make_shared<RecordingSender>();
    std::shared_ptr<RecordingSender> _gameplaySender = std::make_shared<RecordingSender>();
    std::shared_ptr<DerbyConstants> _constants = std::make_shared<DerbyConstants>();
};

TEST_F(DerbyAchievementsTest, OnlyAThreeRoundDerbyWonByItsOnePersonAgainstThePoolBeatsTheField) {
    struct Case {
        const char* name;
        int rounds;
        bool secondPerson;
        bool personWins;
        bool earlyExit;
        std::vector<int> pool;
        bool beatsTheField;
    };
    // The pool without 9001. That batter still plays, because this list is set only after the
    // derby is over.
    const std::vector<int> withoutTheOtherFinalist = {1275, 9003, 613, 1184, 899, 425, 9008};
    const Case cases[] = {
        {"won by the one person", 3, false, true, false, kPoolIds, true},
        {"its end reported again as it is left", 3, false, true, true, kPoolIds, true},
        {"won by the computer", 3, false, false, false, kPoolIds, false},
        {"two people", 3, true, true, false, kPoolIds, false},
        {"two rounds", 2, false, true, false, kPoolIds, false},
        {"a finalist from outside the pool", 3, false, true, false, withoutTheOtherFinalist, false},
    };
    DerbyReports reports;
    for (const Case& c : cases) {
        // The recorder serves all cases, so what an earlier case unlocked must go first.
        _derbySender->pushed.clear();
        UsePool(kPoolIds);
        const std::shared_ptr<DerbyData> derby = PlayedDerby(c.rounds, c.secondPerson, c.personWins);
        ASSERT_TRUE(derby->CheckIfGameOver()) << c.name;
        // Swapped between the last turn and the event, so the bracket is the same as in the first
        // case and only the pool seen at the end differs.
        UsePool(c.pool);
        DerbyGame::Events().DerbyGameEnd.Raise(c.earlyExit, derby);
        // Counts instead of looking for the title, so unlocking it twice fails too.
        EXPECT_EQ(std::ranges::count(_derbySender->pushed, AchievementTitle::BeatTheField), c.beatsTheField ? 1 : 0)
            << c.name;
    }
    // The derby's rule has a back end of its own.
    EXPECT_TRUE(_gameplaySender->pushed.empty());
}

TEST_F(DerbyAchievementsTest, TheEndOfADerbyTellsTheAnalyticsTheChampionsHomeRunsAndThoseOfEachPersonInTurn) {
    struct Case {
        const char* name;
        bool secondPerson;
        bool personWins;
        // The whole list in its order. The number that ends a text is a count of home runs, so a
        // beaten person's ends in 0, and the Win line is there only when a person is the champion.
        std::vector<std::string> told;
    };
    // The winner homers once a turn; the other side never does, and a person of those is told with none.
    const Case cases[] = {
        {"two people, the first the champion",
         true,
         true,
         {"HRDerby WINNER HRs 1", "HRDerby Win", "HRDerby Num HRs User 1", "HRDerby Num HRs User 0"}},
        {"one person, beaten by the computer", false, false, {"HRDerby WINNER HRs 1", "HRDerby Num HRs User 0"}},
    };
    DerbyReports reports;
    std::vector<std::string> told;
    // The subscription is registered under this object. It is declared after the list that the
    // callback writes to, and so is destroyed before it.
    engine::Trackable listener;
    Analytics::OnAction().Add(&listener, [&told](const std::string& action) { told.push_back(action); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One round is a single match between slots 0 and 1.
        const std::shared_ptr<DerbyData> derby = PlayedDerby(1, c.secondPerson, c.personWins);
        ASSERT_TRUE(derby->CheckIfGameOver());
        // Drops whatever was told while the derby was played, so that only the texts of its end
        // are compared.
        told.clear();
        DerbyGame::Events().DerbyGameEnd.Raise(false, derby);
        EXPECT_EQ(told, c.told);
    }
}

}  // namespace
}  // namespace game
