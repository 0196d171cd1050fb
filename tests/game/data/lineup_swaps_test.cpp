#include "game/data/roster/lineup_swaps.h"

#include "game/data/roster/complete_roster_data.h"
#include "game/data/roster/roster_lookup.h"
#include "support/game/database_test.h"
#include "support/game/roster_places.h"

namespace game {
namespace {

constexpr auto kOrder = eDatabaseLineupOrder::AL_RightHanded;
constexpr auto kNoDH = eDatabaseLineupOrder::NL_RightHanded;

class LineupSwaps : public DatabaseTest {
protected:
    LineupSwaps() { SignIn(); }

    static std::shared_ptr<CompleteRosterData> RosterOf(eTeam team) {
        return Database().GetZarvoTeam(team, eRosterType::Original)->GetCompleteRosterData(kFullRosterSize);
    }

    static int StaffWith(const CompleteRosterData& roster, int rotation) {
        for (const auto& entry : roster.Pitchers()) {
            if (entry.RotationPosition == rotation) {
                return entry.PlayerId;
            }
        }
        return 0;
    }

    /// A position player made a reliever, as a swap on the rotation page can leave him.
    static int FielderInBullpen(CompleteRosterData& roster) {
        const int bench = roster.Bench(true).front().PlayerId;
        roster.Utils.RemoveFromBench(*roster::Player(bench));
        roster.Utils.AddToBullpen(*roster::Player(bench));
        return bench;
    }
};

TEST_F(LineupSwaps, StartersTradeBattingSlotsAndKeepTheirPositionsWhileABenchPlayerTakesBoth) {
    const auto roster = RosterOf(eTeam::HRB);
    const auto& lineup = (*roster)[kOrder];
    const ZarvoTeam::LineupEntry leadoff = lineup[0];
    const ZarvoTeam::LineupEntry second = lineup[1];
    ASSERT_TRUE(SwapInLineup(*roster, kOrder, leadoff.PlayerId, second.PlayerId).isDone);
    EXPECT_EQ(lineup[0].PlayerId, second.PlayerId);
    EXPECT_EQ(lineup[0].ZarvoPosition, second.ZarvoPosition);
    EXPECT_EQ(lineup[0].LineupPosition, 1);

    const ZarvoTeam::LineupEntry bench = lineup[ZarvoTeam::kRequiredFielders];
    const int benchPlace = ZarvoTeam::kRequiredFielders;
    ASSERT_TRUE(SwapInLineup(*roster, kOrder, bench.PlayerId, lineup[0].PlayerId).isDone);
    EXPECT_EQ(lineup[0].PlayerId, bench.PlayerId);
    EXPECT_EQ(lineup[0].ZarvoPosition, second.ZarvoPosition);
    EXPECT_EQ(lineup[benchPlace].PlayerId, second.PlayerId);
    EXPECT_EQ(lineup[benchPlace].ZarvoPosition, roster::Player(second.PlayerId)->NaturalPosition());
    EXPECT_EQ(support::RosterPlaceFaults(*roster), "");
    EXPECT_EQ(roster->Query.GetActiveCount(), CompleteRosterQueries::kActiveLimit);
}

TEST_F(LineupSwaps, SwapsWithoutARuleAreRefusedAndChangeNothing) {
    const auto roster = RosterOf(eTeam::HRB);
    const int firstFielder = FielderInBullpen(*roster);
    const int secondFielder = FielderInBullpen(*roster);
    const auto& noDH = (*roster)[kNoDH];
    const int benchPlayer = noDH[ZarvoTeam::kRequiredFielders].PlayerId;
    struct Case {
        const char* name;
        eDatabaseLineupOrder order;
        int first;
        int second;
    };
    const Case cases[] = {
        {"two players of the bullpen", kOrder, firstFielder, secondFielder},
        {"the pitcher's slot with a bench player", kNoDH, ZarvoTeam::kPitcherBatterEntryId, benchPlayer},
        {"a bench player with the pitcher's slot", kNoDH, benchPlayer, ZarvoTeam::kPitcherBatterEntryId},
        {"an empty slot", kOrder, -999, benchPlayer},
        {"a player with himself", kOrder, benchPlayer, benchPlayer},
        {"a starter of the rotation into the lineup", kOrder, StaffWith(*roster, 1), (*roster)[kOrder][0].PlayerId},
    };
    const std::string before = roster->ToString();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_FALSE(SwapInLineup(*roster, test.order, test.first, test.second).isDone);
        EXPECT_EQ(roster->ToString(), before);
    }
    const int reserve = roster->ReserveIds().front();
    EXPECT_FALSE(SwapOnStaff(*roster, reserve, roster->ReserveIds().back()).isDone);
    EXPECT_FALSE(SwapOnStaff(*roster, StaffWith(*roster, 1), reserve).isDone);
    // A starting batter would keep his place in the batting order.
    EXPECT_FALSE(SwapOnStaff(*roster, noDH[0].PlayerId, StaffWith(*roster, 1)).isDone);
    EXPECT_FALSE(SwapFieldingPositions(*roster, kNoDH, ZarvoTeam::kPitcherBatterEntryId, noDH[0].PlayerId));
    EXPECT_FALSE(SwapFieldingPositions(*roster, kNoDH, benchPlayer, noDH[0].PlayerId));
    EXPECT_EQ(roster->ToString(), before);
}

TEST_F(LineupSwaps, TheClosersPlaceChangingHandsLeavesAReliefPlaceAndSavingFindsANewCloser) {
    const auto roster = RosterOf(eTeam::SOL);
    const int ace = StaffWith(*roster, 1);
    const int closer = StaffWith(*roster, ZarvoTeam::kCloserPitcherRotationPosition);
    const LineupSwapResult result = SwapOnStaff(*roster, ace, closer);
    ASSERT_TRUE(result.isDone);
    EXPECT_TRUE(result.closerLost);
    EXPECT_EQ(StaffWith(*roster, 1), closer);
    EXPECT_EQ(StaffWith(*roster, ZarvoTeam::kCloserPitcherRotationPosition), 0);

    SetNewCloser(*roster, kFullRosterSize);
    const auto& staff = roster->Pitchers();
    EXPECT_EQ(staff[ZarvoTeam::kPitchersInRotation].RotationPosition, ZarvoTeam::kCloserPitcherRotationPosition);
    EXPECT_EQ(
        std::ranges::count(staff, ZarvoTeam::kCloserPitcherRotationPosition, &ZarvoTeam::PitcherInfo::RotationPosition),
        1);
    EXPECT_EQ(support::RosterPlaceFaults(*roster), "");
}

TEST_F(LineupSwaps, APositionPlayerOfTheBullpenWhoComesIntoTheLineupLeavesTheStaffForEveryBench) {
    const auto roster = RosterOf(eTeam::HRB);
    const int fielder = FielderInBullpen(*roster);
    const int starter = (*roster)[kOrder][2].PlayerId;
    ASSERT_TRUE(SwapInLineup(*roster, kOrder, fielder, starter).isDone);
    EXPECT_EQ((*roster)[kOrder][2].PlayerId, fielder);
    EXPECT_LT(roster->Query.FindActivePitcherIndex(fielder), 0);
    for (const auto& lineup : roster->Lineups()) {
        EXPECT_GE(roster::IndexOfPlayer(lineup, fielder), 0);
    }
    EXPECT_GE(roster::IndexOfPlayer((*roster)[kOrder], starter), ZarvoTeam::kRequiredFielders);
    EXPECT_EQ(support::RosterPlaceFaults(*roster), "");
}

TEST_F(LineupSwaps, StartersTradeFieldingPositionsOnly) {
    const auto roster = RosterOf(eTeam::HRB);
    auto& lineup = (*roster)[kOrder];
    const ZarvoTeam::LineupEntry first = lineup[0];
    const ZarvoTeam::LineupEntry fourth = lineup[3];
    ASSERT_TRUE(SwapFieldingPositions(*roster, kOrder, first.PlayerId, fourth.PlayerId));
    EXPECT_EQ(lineup[0].PlayerId, first.PlayerId);
    EXPECT_EQ(lineup[0].ZarvoPosition, fourth.ZarvoPosition);
    EXPECT_EQ(lineup[3].ZarvoPosition, first.ZarvoPosition);
}

}  // namespace
}  // namespace game
