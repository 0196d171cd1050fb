/*
 * Trades one player between two clubs' rosters and checks both the result code and the rosters
 * afterwards. Each test fetches the two rosters, picks players by the place they hold and calls
 * ExchangePlayers, which changes the rosters it is given. After a successful trade each player
 * must be found only at his new club; after a refusal the roster's text must match a snapshot
 * taken just before. The snapshots have to follow any preparation of the roster, or the comparison
 * would blame the exchange for the test's own edits.
 */
#include "game/data/roster/club_exchange.h"

#include "game/data/roster/complete_roster_data.h"
#include "game/data/roster/roster_lookup.h"
#include "support/game/database_test.h"
#include "support/game/roster_places.h"

namespace game {
namespace {

using enum eClubExchangeResult;

class ClubExchange : public DatabaseTest {
protected:
    // Signs in before a test body runs, so the rosters are fetched from the database by a
    // signed-in user.
    ClubExchange() { SignIn(); }

    static std::shared_ptr<CompleteRosterData> RosterOf(eTeam team) {
        return Database().GetZarvoTeam(team, eRosterType::Original)->GetCompleteRosterData(kFullRosterSize);
    }

    // Returns the first pitcher with that rotation position, or 0 when there is none. Relievers
    // share one position value, so for them this is simply the first one listed.
    static int StaffWith(const CompleteRosterData& roster, int rotation) {
        for (const auto& entry : roster.Pitchers()) {
            if (entry.RotationPosition == rotation) {
                return entry.PlayerId;
            }
        }
        return 0;
    }

    // Goes through the reserves in their order and takes the first who is, or is not, a pitcher as
    // asked. As above, 0 means that nobody fits.
    static int Reserve(const CompleteRosterData& roster, bool pitcher) {
        for (const int id : roster.ReserveIds()) {
            if (roster::IsPitcher(roster::Player(id)) == pitcher) {
                return id;
            }
        }
        return 0;
    }

    // A player counts as belonging to a club even when he is on its disabled list, so both places
    // are looked at on both sides.
    static void ExpectOnlyIn(const CompleteRosterData& home, const CompleteRosterData& away, int player) {
        EXPECT_TRUE(home.Query.IsPresent(player) || home.Query.OnDL(player)) << player;
        EXPECT_FALSE(away.Query.IsPresent(player) || away.Query.OnDL(player)) << player;
    }
};

TEST_F(ClubExchange, EachPlayerTakesTheOthersKindOfPlaceAndBothClubsKeepTwentyFiveActive) {
    struct Case {
        const char* name;
        int (*leftPlayer)(const CompleteRosterData&);
        int (*rightPlayer)(const CompleteRosterData&);
    };
    // The pickers capture nothing, which is what lets the unary plus in the table turn them into
    // the plain function pointers that Case holds.
    const auto starter = [](const CompleteRosterData& roster) {
        return roster.Batters(eDatabaseLineupOrder::AL_RightHanded, false).front().PlayerId;
    };
    const auto ace = [](const CompleteRosterData& roster) { return StaffWith(roster, 1); };
    const auto reliever = [](const CompleteRosterData& roster) {
        return StaffWith(roster, ZarvoTeam::kReliefPitcherRotationPosition);
    };
    const auto reserveBatter = [](const CompleteRosterData& roster) { return Reserve(roster, false); };
    const Case cases[] = {
        {"two starting batters", +starter, +starter},
        {"the aces", +ace, +ace},
        {"an ace for a reliever", +ace, +reliever},
        {"a starting batter for a reserve batter", +starter, +reserveBatter},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const auto left = RosterOf(eTeam::HRB);
        const auto right = RosterOf(eTeam::SOL);
        const int fromLeft = test.leftPlayer(*left);
        const int fromRight = test.rightPlayer(*right);
        // Each roster is followed by the player who leaves it, so the pairs must not be crossed.
        ASSERT_EQ(ExchangePlayers(*left, fromLeft, *right, fromRight), Done);
        ExpectOnlyIn(*right, *left, fromLeft);
        ExpectOnlyIn(*left, *right, fromRight);
        for (const CompleteRosterData* roster : {left.get(), right.get()}) {
            EXPECT_EQ(roster->Query.GetActiveCount(), CompleteRosterQueries::kActiveLimit);
            EXPECT_EQ(support::RosterPlaceFaults(*roster), "");
        }
    }
}

TEST_F(ClubExchange, PlayersWhoCannotMoveCleanlyAreRefusedAndBothRostersStayAsTheyWere) {
    const auto left = RosterOf(eTeam::HRB);
    const auto right = RosterOf(eTeam::SOL);
    // A batter on the disabled list, a batter holding a place on the staff, a pitcher of the reserves.
    const int injured = left->Bench(true).front().PlayerId;
    // He leaves the bench before he goes on the list, so he holds one place and not two. It also
    // means that the next front of the bench is a different man.
    left->Utils.RemoveFromBench(*roster::Player(injured));
    left->DL_10Day().push_back(injured);
    const int fielderOnStaff = left->Bench(true).front().PlayerId;
    left->Utils.AddToBullpen(*roster::Player(fielderOnStaff));
    const int reservePitcher = Reserve(*left, true);
    const int partner = right->Batters(eDatabaseLineupOrder::AL_RightHanded, false).front().PlayerId;
    const std::string leftBefore = left->ToString();
    const std::string rightBefore = right->ToString();

    EXPECT_EQ(ExchangePlayers(*left, injured, *right, partner), NotMovable);
    EXPECT_EQ(ExchangePlayers(*left, fielderOnStaff, *right, partner), NotMovable);
    // Offered against the other club's ace, pitcher for pitcher, so the refusal comes from his
    // place among the reserves and not from a shortage of pitchers.
    EXPECT_EQ(ExchangePlayers(*left, reservePitcher, *right, StaffWith(*right, 1)), NotMovable);
    EXPECT_EQ(left->ToString(), leftBefore);
    EXPECT_EQ(right->ToString(), rightBefore);
}

// A starter whom one of his lineups cannot replace stays, and the newcomers who had been taken in on trial leave
// again: the bullpen and the benches are as they were, to the order of their places.
TEST_F(ClubExchange, AStarterWithoutACoverStaysAndBothRostersStayAsTheyWere) {
    const auto left = RosterOf(eTeam::HRB);
    const auto right = RosterOf(eTeam::SOL);
    constexpr auto kLast = eDatabaseLineupOrder::AL_LeftHanded;
    int starter = -1;
    // Looks for a man who starts in the first lineup and also bats in the last one, since the
    // lineup cut short below must be one that he is part of.
    for (const auto& entry : left->Batters(eDatabaseLineupOrder::FIRST, false)) {
        if (left->IsBatter(kLast, entry.PlayerId)) {
            starter = entry.PlayerId;
            break;
        }
    }
    // Without such a man the test has no subject. The resize that follows keeps only the required
    // fielders in that lineup, which drops its spare batters and leaves nobody to cover for him
    // there.
    ASSERT_GE(starter, 0);
    (*left)[kLast].resize(ZarvoTeam::kRequiredFielders);
    const int reliever = StaffWith(*right, ZarvoTeam::kReliefPitcherRotationPosition);
    const std::string leftBefore = left->ToString();
    const std::string rightBefore = right->ToString();

    EXPECT_EQ(ExchangePlayers(*left, starter, *right, reliever), NoSubstitute);
    EXPECT_EQ(left->ToString(), leftBefore);
    EXPECT_EQ(right->ToString(), rightBefore);
}

// The counts are told before anything else: even a pitcher of the reserves, who could not move anyway, brings the
// warning that the club is short of pitchers.
TEST_F(ClubExchange, APitcherForABatterNeedsEnoughOfEachOnBothSides) {
    // The two sizes sit on either side of the limit: a club with 7 on its staff may not give a
    // pitcher for a batter, while one with 8 may.
    for (const int staffSize : {7, 8}) {
        SCOPED_TRACE(staffSize);
        const auto left = RosterOf(eTeam::HRB);
        const auto right = RosterOf(eTeam::SOL);
        auto& staff = left->Pitchers();
        while (std::ssize(staff) > staffSize) {
            // The last pitcher's id is read before his entry is popped. A staff of 12 loses five
            // men this way to reach 7, and they go to the reserves, which provides the reserve
            // pitcher used below.
            left->Utils.AddToReserves(*roster::Player(staff.back().PlayerId));
            staff.pop_back();
        }
        const int batter = right->Batters(eDatabaseLineupOrder::AL_RightHanded, false).front().PlayerId;
        const std::string before = left->ToString();
        const int reservePitcher = Reserve(*left, true);
        ASSERT_NE(reservePitcher, 0);
        // The same man gets two answers. At 7 the count refuses the trade before his place is
        // looked at; at 8 the count passes and his place among the reserves refuses it.
        EXPECT_EQ(ExchangePlayers(*left, reservePitcher, *right, batter),
                  staffSize == 7 ? TooFewPitchersOrFielders : NotMovable);
        EXPECT_EQ(left->ToString(), before);

        const int pitcher = StaffWith(*left, ZarvoTeam::kReliefPitcherRotationPosition);
        const eClubExchangeResult result = ExchangePlayers(*left, pitcher, *right, batter);
        EXPECT_EQ(result, staffSize == 7 ? TooFewPitchersOrFielders : Done);
        if (result != Done) {
            // Only a refusal has to leave the roster as it was. The snapshot still fits here,
            // because the first attempt was shown to change nothing.
            EXPECT_EQ(left->ToString(), before);
        }
    }
}

}  // namespace
}  // namespace game
