/*
 * Swaps a player of a team's roster with one of its reserves and checks both the result code and
 * where everybody ends up. Each test takes a roster from the database, picks the outgoing player
 * from the lineups or the staff and the incoming one from the reserves, and calls SwapWithReserve.
 * After a swap that is done, the places are checked for faults; after a refusal, the roster's text
 * must equal the text taken before the call.
 */
#include "game/data/roster/reserve_swap.h"

#include "game/data/roster/complete_roster_data.h"
#include "game/data/roster/roster_lookup.h"
#include "support/game/database_test.h"
#include "support/game/roster_places.h"

namespace game {
namespace {

using enum eReserveSwapResult;

class ReserveSwap : public DatabaseTest {
protected:
    ReserveSwap() { SignIn(); }

    static std::shared_ptr<CompleteRosterData> RosterOf(eTeam team) {
        return Database().GetZarvoTeam(team, eRosterType::Original)->GetCompleteRosterData(kFullRosterSize);
    }

    // Returns the first match in reserve order. A helper that returns a value cannot use a fatal
    // assertion, so a missing player is recorded as a failure and the test goes on with id 0.
    static int FirstReserve(const CompleteRosterData& roster, bool pitcher) {
        for (const int id : roster.ReserveIds()) {
            if (roster::IsPitcher(roster::Player(id)) == pitcher) {
                return id;
            }
        }
        ADD_FAILURE() << "no reserve " << (pitcher ? "pitcher" : "batter");
        return 0;
    }

    // Relievers share one rotation value, so for that value this gives the first of them in staff
    // order.
    static int StaffMember(const CompleteRosterData& roster, int rotation) {
        for (const auto& entry : roster.Pitchers()) {
            if (entry.RotationPosition == rotation) {
                return entry.PlayerId;
            }
        }
        ADD_FAILURE() << "nobody in rotation place " << rotation;
        return 0;
    }

    static void ExpectSound(const CompleteRosterData& roster) {
        EXPECT_EQ(roster.Query.GetActiveCount(), CompleteRosterQueries::kActiveLimit);
        // The faults are compared as text, so a failing test prints what is wrong with the roster.
        EXPECT_EQ(support::RosterPlaceFaults(roster), "");
    }
};

TEST_F(ReserveSwap, AStartingBatterGoesToTheReservesAndTheBestBenchPlayerTakesHisSlots) {
    const auto roster = RosterOf(eTeam::HRB);
    const int starter = roster->Batters(eDatabaseLineupOrder::AL_RightHanded, false).front().PlayerId;
    const int incoming = FirstReserve(*roster, false);
    // The swap changes the lineups in place, so their sizes are noted first.
    std::vector<std::size_t> sizesBefore;
    for (const auto& lineup : roster->Lineups()) {
        sizesBefore.push_back(lineup.size());
    }

    ASSERT_EQ(SwapWithReserve(*roster, starter, incoming), Done);
    EXPECT_FALSE(roster->Query.InBatterLineup(starter));
    EXPECT_TRUE(roster::Contains(roster->ReserveIds(), starter));
    EXPECT_FALSE(roster::Contains(roster->ReserveIds(), incoming));
    for (std::size_t order = 0; order < sizesBefore.size(); ++order) {
        const auto& lineup = roster->Lineups()[order];
        // The newcomer must be in each lineup, not just in the one the starter was picked from.
        EXPECT_GE(roster::IndexOfPlayer(lineup, incoming), 0);
        // One has gone and one has come: nobody's slot is left empty.
        EXPECT_EQ(lineup.size(), sizesBefore[order]);
    }
    ExpectSound(*roster);
}

TEST_F(ReserveSwap, AStarterOnTheMoundIsReplacedByTheBestRelieverAndJoinsTheReserves) {
    const auto roster = RosterOf(eTeam::SOL);
    const int ace = StaffMember(*roster, 1);
    const int incoming = FirstReserve(*roster, true);

    ASSERT_EQ(SwapWithReserve(*roster, ace, incoming), Done);
    EXPECT_LT(roster->Query.FindActivePitcherIndex(ace), 0);
    EXPECT_TRUE(roster::Contains(roster->ReserveIds(), ace));
    // StaffMember reports a failure when the place is empty, so this checks that somebody has
    // taken it as well as that the ace has left it.
    EXPECT_NE(StaffMember(*roster, 1), ace);
    EXPECT_GE(roster->Query.FindActivePitcherIndex(incoming), 0);
    ExpectSound(*roster);
}

// Seven pitchers and nine fielders are the least a swap may leave. A batter for one of seven
// pitchers would leave six and is refused, while from eight it leaves seven and is done. A swap of
// like for like keeps the count, so it passes at the limit.
TEST_F(ReserveSwap, TheLimitsOfStaffAndLineupsAreCountedBeforeAnythingMoves) {
    struct Case {
        const char* name;
        int staffSize;         // 0: as shipped
        bool nineInLineups;    // every lineup holds the same nine players and no bench
        bool outgoingPitcher;  // a reliever leaves, else a starting batter
        bool incomingPitcher;
        eReserveSwapResult expected;
    };
    const Case cases[] = {
        {"a pitcher for a batter with seven pitchers", 7, false, true, false, TooFewPitchers},
        {"a pitcher for a batter with eight pitchers", 8, false, true, false, Done},
        {"a pitcher for a pitcher with seven pitchers", 7, false, true, true, Done},
        {"a batter for a pitcher with nine in the lineups", 0, true, false, true, TooFewFielders},
        {"a batter for a batter with nine in the lineups", 0, true, false, false, Done},
        {"a batter for a pitcher as shipped", 0, false, false, true, Done},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The cases rely on getting an unchanged roster here: a staff already cut to seven by the
        // first case could not give the second its eight.
        const auto roster = RosterOf(eTeam::HRB);
        if (test.staffSize > 0) {
            auto& staff = roster->Pitchers();
            while (std::ssize(staff) > test.staffSize) {
                // The id is read from the last entry, so this has to come before the entry is
                // dropped.
                roster->Utils.AddToReserves(*roster::Player(staff.back().PlayerId));
                staff.pop_back();
            }
        }
        if (test.nineInLineups) {
            const auto nine = roster->Batters(eDatabaseLineupOrder::AL_RightHanded, false);
            for (const auto& bench : roster->Bench(false)) {
                // Somebody on the bench who also bats in the chosen nine stays on the roster.
                if (roster::IndexOfPlayer(nine, bench.PlayerId) < 0) {
                    roster->Utils.AddToReserves(*roster::Player(bench.PlayerId));
                }
            }
            // A player left in just one other lineup would be a tenth, and the case would no
            // longer stand at the limit.
            for (auto& lineup : roster->Lineups()) {
                lineup = nine;
            }
        }
        const int outgoing = test.outgoingPitcher
                                 ? StaffMember(*roster, ZarvoTeam::kReliefPitcherRotationPosition)
                                 : roster->Batters(eDatabaseLineupOrder::AL_RightHanded, false).back().PlayerId;
        const int incoming = FirstReserve(*roster, test.incomingPitcher);
        // Taken after the setup, so that a refusal is compared with the roster as the swap found
        // it.
        const std::string before = roster->ToString();

        const eReserveSwapResult result = SwapWithReserve(*roster, outgoing, incoming);
        EXPECT_EQ(result, test.expected);
        if (result != Done) {
            EXPECT_EQ(roster->ToString(), before);
        } else {
            EXPECT_TRUE(roster::Contains(roster->ReserveIds(), outgoing));
            // The active count is left out here, because the setup itself sends players to the
            // reserves in some cases.
            EXPECT_EQ(support::RosterPlaceFaults(*roster), "");
        }
    }
}

TEST_F(ReserveSwap, APlayerOnADisabledListOrOutsideTheRosterIsRefusedAndNothingMoves) {
    const auto roster = RosterOf(eTeam::HRB);
    const int reliever = StaffMember(*roster, ZarvoTeam::kReliefPitcherRotationPosition);
    // He leaves relief before he goes on the list, so that he stands in one place only.
    roster->Utils.RemoveFromRelief(*roster::Player(reliever));
    roster->DL_10Day().push_back(reliever);
    const int incoming = FirstReserve(*roster, true);
    const int otherReserve = roster->ReserveIds().back();
    const std::string before = roster->ToString();

    EXPECT_EQ(SwapWithReserve(*roster, reliever, incoming), OnDisabledList);
    EXPECT_EQ(SwapWithReserve(*roster, otherReserve, incoming), NotOnRoster);
    // The outgoing player is a reserve here too, which alone gives NotOnRoster above; the answer
    // shows that the incoming id is judged first.
    EXPECT_EQ(SwapWithReserve(*roster, incoming, -1), NotInReserves);
    // The incoming player is a real reserve this time, so NotInReserves does not by itself tell
    // which of the two ids was refused.
    EXPECT_EQ(SwapWithReserve(*roster, ZarvoTeam::kPitcherBatterEntryId, incoming), NotInReserves);
    // One comparison covers all four calls, since none of them may move anybody.
    EXPECT_EQ(roster->ToString(), before);
}

}  // namespace
}  // namespace game
