/*
 * Checks the functions that trade players' places on a complete roster: batting order and bench,
 * fielding positions alone, the pitching staff, and the choice of a closer. The tests load a
 * team's original roster, note ids or copy entries, make swaps in place and then read the same
 * roster through references taken earlier. A place on the staff and a place in the four lineups
 * depend on each other, so several tests follow one player through both. Refused swaps are held to
 * the stricter rule that the roster's printed text stays the same.
 */
#include "game/data/roster/lineup_swaps.h"

#include <algorithm>
#include <cmath>

#include "game/data/player_data_manager.h"
#include "game/data/players/player_attributes.h"
#include "game/data/roster/complete_roster_data.h"
#include "game/data/roster/roster_lookup.h"
#include "support/game/database_test.h"
#include "support/game/roster_places.h"

namespace game {
namespace {

constexpr auto kOrder = eDatabaseLineupOrder::AL_RightHanded;
// In this order the pitcher bats, so one of the batting slots holds kPitcherBatterEntryId instead
// of a player's id.
constexpr auto kNoDH = eDatabaseLineupOrder::NL_RightHanded;

class LineupSwaps : public DatabaseTest {
protected:
    // The test framework builds a new fixture for each test, so signing in here happens before any
    // test body asks the database for a team.
    LineupSwaps() { SignIn(); }

    static std::shared_ptr<CompleteRosterData> RosterOf(eTeam team) {
        return Database().GetZarvoTeam(team, eRosterType::Original)->GetCompleteRosterData(kFullRosterSize);
    }

    // Returns the first match in staff order, so with several relievers it gives the earliest one.
    // The result 0 means that nobody holds the place, which the closer test relies on.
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
        // The player is taken off the bench before he joins the bullpen, so a second call finds
        // someone else at the front and yields a different fielder. The bench must not be empty,
        // since front() has no valid result then.
        const int bench = roster.Bench(true).front().PlayerId;
        roster.Utils.RemoveFromBench(*roster::Player(bench));
        roster.Utils.AddToBullpen(*roster::Player(bench));
        return bench;
    }
};

TEST_F(LineupSwaps, StartersTradeBattingSlotsAndKeepTheirPositionsWhileABenchPlayerTakesBoth) {
    const auto roster = RosterOf(eTeam::HRB);
    const auto& lineup = (*roster)[kOrder];
    // These are copies because lineup refers into the roster, and the swap overwrites the entries
    // that the checks need for comparison.
    const ZarvoTeam::LineupEntry leadoff = lineup[0];
    const ZarvoTeam::LineupEntry second = lineup[1];
    ASSERT_TRUE(SwapInLineup(*roster, kOrder, leadoff.PlayerId, second.PlayerId).isDone);
    EXPECT_EQ(lineup[0].PlayerId, second.PlayerId);
    EXPECT_EQ(lineup[0].ZarvoPosition, second.ZarvoPosition);
    // LineupPosition counts from 1 while the index counts from 0, so the entry at index 0 must
    // carry 1 whoever stands there.
    EXPECT_EQ(lineup[0].LineupPosition, 1);

    // Indexes below kRequiredFielders are the batting order, and the bench starts at
    // kRequiredFielders itself.
    const ZarvoTeam::LineupEntry bench = lineup[ZarvoTeam::kRequiredFielders];
    const int benchPlace = ZarvoTeam::kRequiredFielders;
    ASSERT_TRUE(SwapInLineup(*roster, kOrder, bench.PlayerId, lineup[0].PlayerId).isDone);
    EXPECT_EQ(lineup[0].PlayerId, bench.PlayerId);
    // After the first swap the leadoff place belongs to the former second batter, who brought his
    // own position with him. The bench player therefore inherits that position, while the man sent
    // down falls back to his natural one.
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
    // Read after the two fielders have left the bench, so that this id is still a bench player
    // when the cases run.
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
    // Taken after the fielders were moved to the bullpen, so that setup is part of the state every
    // refusal must preserve. Comparing after each case shows which one made a change.
    const std::string before = roster->ToString();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_FALSE(SwapInLineup(*roster, test.order, test.first, test.second).isDone);
        EXPECT_EQ(roster->ToString(), before);
    }
    // Reserves can trade places on the staff neither with each other nor with a starter of the
    // rotation.
    const int reserve = roster->ReserveIds().front();
    EXPECT_FALSE(SwapOnStaff(*roster, reserve, roster->ReserveIds().back()).isDone);
    EXPECT_FALSE(SwapOnStaff(*roster, StaffWith(*roster, 1), reserve).isDone);
    // A starting batter would keep his place in the batting order.
    EXPECT_FALSE(SwapOnStaff(*roster, noDH[0].PlayerId, StaffWith(*roster, 1)).isDone);
    // Only fielding starters can trade positions: the pitcher's slot is refused, and so is a bench
    // player.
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
    // The closer takes the first rotation place, but the ace doesn't become closer in return. The
    // flag reports this, and the place stays vacant until SetNewCloser runs.
    EXPECT_TRUE(result.closerLost);
    EXPECT_EQ(StaffWith(*roster, 1), closer);
    EXPECT_EQ(StaffWith(*roster, ZarvoTeam::kCloserPitcherRotationPosition), 0);

    SetNewCloser(*roster, kFullRosterSize);
    const auto& staff = roster->Pitchers();
    // The rotation fills indexes 0 to kPitchersInRotation - 1, so the closer belongs at the next
    // index.
    EXPECT_EQ(staff[ZarvoTeam::kPitchersInRotation].RotationPosition, ZarvoTeam::kCloserPitcherRotationPosition);
    // Looking at one index would not reveal a second closer further down the staff, so the whole
    // staff is counted.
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
    // A negative index means that the player was not found.
    EXPECT_LT(roster->Query.FindActivePitcherIndex(fielder), 0);
    // The swap names one batting order, yet leaving the staff affects them all: each lineup must
    // now list him, as a batter or on its bench.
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
    // The players keep their batting slots and only the positions cross over, unlike SwapInLineup,
    // where a starter takes his position along.
    EXPECT_EQ(lineup[0].PlayerId, first.PlayerId);
    EXPECT_EQ(lineup[0].ZarvoPosition, fourth.ZarvoPosition);
    EXPECT_EQ(lineup[3].ZarvoPosition, first.ZarvoPosition);
}

// A reliever brought into the batting order leaves the staff; he goes back to the bullpen only once he bats in none
// of the four lineups.
TEST_F(LineupSwaps, AReliefPitcherWhoBatsNowhereAnyMoreReturnsToTheBullpen) {
    const auto roster = RosterOf(eTeam::HRB);
    const int reliever = StaffWith(*roster, ZarvoTeam::kReliefPitcherRotationPosition);
    ASSERT_TRUE(roster::IsPitcher(roster::Player(reliever)));
    // Searches the staff anew at each call, so one lambda serves before and after every swap.
    const auto isOnStaff = [&] { return roster->Query.FindActivePitcherIndex(reliever) >= 0; };

    ASSERT_TRUE(SwapInLineup(*roster, kOrder, reliever, (*roster)[kOrder][0].PlayerId).isDone);
    EXPECT_FALSE(isOnStaff());
    // The first swap took him off the staff, so this one brings him into a second batting order
    // from outside the bullpen.
    ASSERT_TRUE(SwapInLineup(*roster, kNoDH, reliever, (*roster)[kNoDH][0].PlayerId).isDone);
    EXPECT_EQ((*roster)[kNoDH][0].PlayerId, reliever);

    const int fielder = (*roster)[kOrder][ZarvoTeam::kRequiredFielders].PlayerId;
    // With a position player coming in, the reliever is the only pitcher this swap moves.
    ASSERT_FALSE(roster::IsPitcher(roster::Player(fielder)));
    ASSERT_TRUE(SwapInLineup(*roster, kOrder, reliever, fielder).isDone);
    EXPECT_FALSE(isOnStaff()) << "he still bats in the lineup without the designated hitter";
    EXPECT_GE(roster::IndexOfPlayer((*roster)[kOrder], reliever), ZarvoTeam::kRequiredFielders);
    EXPECT_EQ(support::RosterPlaceFaults(*roster), "");

    // This ends his last place in a batting order, so he must rejoin the staff as a reliever and
    // vanish from the benches too.
    ASSERT_TRUE(SwapInLineup(*roster, kNoDH, reliever, (*roster)[kNoDH][ZarvoTeam::kRequiredFielders].PlayerId).isDone);
    ASSERT_TRUE(isOnStaff());
    EXPECT_EQ(roster->Pitchers()[roster->Query.FindActivePitcherIndex(reliever)].RotationPosition,
              ZarvoTeam::kReliefPitcherRotationPosition);
    for (const auto& lineup : roster->Lineups()) {
        EXPECT_LT(roster::IndexOfPlayer(lineup, reliever), 0);
    }
    EXPECT_EQ(support::RosterPlaceFaults(*roster), "");
}

// The roster tutorial waits for a pitcher to be moved into the lineup: from the bullpen, or up from a bench where an
// earlier swap left him. A pitcher sent down, starters trading places and a fielder of the bullpen are no such move.
TEST_F(LineupSwaps, ASwapSaysWhetherItPutAPitcherIntoTheBattingOrder) {
    const auto roster = RosterOf(eTeam::HRB);
    const int reliever = StaffWith(*roster, ZarvoTeam::kReliefPitcherRotationPosition);
    ASSERT_TRUE(roster::IsPitcher(roster::Player(reliever)));
    const int fielder = FielderInBullpen(*roster);
    auto& lineup = (*roster)[kOrder];
    // Checks that the swap was done before handing back the flag, since a false pitcherCameIn from
    // a refused swap would prove nothing.
    const auto swap = [&](eDatabaseLineupOrder order, int first, int second) {
        const LineupSwapResult result = SwapInLineup(*roster, order, first, second);
        EXPECT_TRUE(result.isDone);
        return result.pitcherCameIn;
    };

    EXPECT_TRUE(swap(kOrder, reliever, lineup[0].PlayerId)) << "from the bullpen";
    // Batting in the other lineup too, he stays on this one's bench when he is sent down.
    EXPECT_TRUE(swap(kNoDH, (*roster)[kNoDH][0].PlayerId, reliever)) << "from the bullpen, picked second";
    EXPECT_FALSE(swap(kOrder, lineup[0].PlayerId, lineup[3].PlayerId)) << "starters trading places";
    // The reliever came in at index 0 and has just traded with index 3. The next swap counts on
    // finding him among the starters.
    ASSERT_EQ(lineup[3].PlayerId, reliever);
    EXPECT_FALSE(swap(kOrder, reliever, lineup[ZarvoTeam::kRequiredFielders].PlayerId)) << "sent down to the bench";
    ASSERT_GE(roster::IndexOfPlayer(lineup, reliever), ZarvoTeam::kRequiredFielders);
    // The pitcher is the second argument here, so the answer must not depend on which player was
    // picked first.
    EXPECT_TRUE(swap(kOrder, lineup[1].PlayerId, reliever)) << "up from the bench";
    EXPECT_FALSE(swap(kOrder, fielder, lineup[2].PlayerId)) << "a fielder of the bullpen";
    EXPECT_EQ(support::RosterPlaceFaults(*roster), "");
}

TEST_F(LineupSwaps, ThePitchersSlotMovesThroughTheBattingOrder) {
    const auto roster = RosterOf(eTeam::HRB);
    auto& lineup = (*roster)[kNoDH];
    const int slot = roster::IndexOfPlayer(lineup, ZarvoTeam::kPitcherBatterEntryId);
    ASSERT_GE(slot, 0);
    ASSERT_LT(slot, ZarvoTeam::kRequiredFielders);
    // Any other batting slot will do: with the pitcher's slot at index 8 this picks 0, and with it
    // at 0 this picks 1.
    const int other = slot == 0 ? 1 : 0;
    const ZarvoTeam::LineupEntry pitcher = lineup[slot];
    const ZarvoTeam::LineupEntry batter = lineup[other];
    ASSERT_TRUE(SwapInLineup(*roster, kNoDH, ZarvoTeam::kPitcherBatterEntryId, batter.PlayerId).isDone);
    EXPECT_EQ(lineup[other].PlayerId, ZarvoTeam::kPitcherBatterEntryId);
    // The pitcher's slot moves like a starter, taking its position along to the new batting place.
    EXPECT_EQ(lineup[other].ZarvoPosition, pitcher.ZarvoPosition);
    EXPECT_EQ(lineup[slot].PlayerId, batter.PlayerId);
    EXPECT_EQ(lineup[slot].ZarvoPosition, batter.ZarvoPosition);
}

// Saving makes the best-rated pitcher past the rotation the closer, in the place after it; whoever stood there becomes
// a reliever in the winner's place.
TEST_F(LineupSwaps, TheNewCloserIsTheBestRatedPitcherPastTheRotation) {
    const auto roster = RosterOf(eTeam::SOL);
    auto& staff = roster->Pitchers();
    constexpr int kPlace = ZarvoTeam::kPitchersInRotation;
    // At least two pitchers must stand past the rotation, or there would be no one to choose
    // between.
    ASSERT_GT(std::ssize(staff), kPlace + 1);
    // The mean of four values with its fraction cut off, so near equals tie: sums of 300 and 303
    // give 75 and 75.75, and both rate 75.
    const auto rating = [](int id) {
        const auto pitching = PlayerDataManager::Instance()->GetPlayerPitchingAttributes(id);
        return std::trunc((pitching->SpeedDiff() + pitching->Curve() + pitching->Sink() +
                           pitching->GetPitchAverageSpeed(PitchSpeedType::Fast)) *
                          0.25f);
    };
    const auto firstBest = [&] {
        int best = kPlace;
        for (int index = kPlace + 1; index < std::ssize(staff); ++index) {
            // The strict comparison leaves a tie with the pitcher who stands earlier.
            if (rating(staff[index].PlayerId) > rating(staff[best].PlayerId)) {
                best = index;
            }
        }
        return best;
    };
    // Clears any closer already marked, so the choice starts from relievers only.
    for (int index = kPlace; index < std::ssize(staff); ++index) {
        staff[index].RotationPosition = ZarvoTeam::kReliefPitcherRotationPosition;
    }
    // If the best already stood in the closer's place, nothing would have to move. Ratings of 80,
    // 70, 75 become 75, 70, 80, and the winner must then come from the last place.
    if (firstBest() == kPlace) {
        std::swap(staff[kPlace], staff.back());
    }
    const int winnerPlace = firstBest();
    ASSERT_NE(winnerPlace, kPlace) << "the pitchers past the rotation are all rated alike";
    // Both ids are saved first because staff refers to the live list that SetNewCloser rearranges.
    const int winner = staff[winnerPlace].PlayerId;
    const int displaced = staff[kPlace].PlayerId;

    SetNewCloser(*roster, kFullRosterSize);
    EXPECT_EQ(staff[kPlace].PlayerId, winner);
    EXPECT_EQ(staff[kPlace].RotationPosition, ZarvoTeam::kCloserPitcherRotationPosition);
    // The two pitchers exchange places directly; the displaced one lands exactly where the winner
    // stood.
    EXPECT_EQ(staff[winnerPlace].PlayerId, displaced);
    EXPECT_EQ(staff[winnerPlace].RotationPosition, ZarvoTeam::kReliefPitcherRotationPosition);
}

}  // namespace
}  // namespace game
