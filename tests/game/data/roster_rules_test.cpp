#include "game/data/roster/complete_roster_data.h"
#include "game/data/roster/roster_lookup.h"
#include "support/game/database_test.h"
#include "utils/enums/enum_tools.h"

namespace game {
namespace {

using enum eZarvoTeamPosition;

class RosterRules : public DatabaseTest {
protected:
    RosterRules() { SignIn(); }

    static std::shared_ptr<CompleteRosterData> RosterOf(eTeam team, int size = kFullRosterSize) {
        return Database().GetZarvoTeam(team, eRosterType::Original)->GetCompleteRosterData(size);
    }
};

TEST_F(RosterRules, EveryShippedClubIsWithinItsLimits) {
    for (const eTeam team : utils::EnumTools::Values(eTeam::NormalTeamCount)) {
        const auto roster = RosterOf(team);
        EXPECT_TRUE(roster->Query.IsActiveRosterFull()) << roster->ToString();
        EXPECT_FALSE(roster->Query.IsReserveRosterOvercapacity()) << roster->ToString();
        EXPECT_TRUE(roster->Query.FindFieldersInBullpen().empty());
    }
}

TEST_F(RosterRules, FillingOutTheReservesCallsUpEachRookieOnce) {
    const auto roster = RosterOf(eTeam::HRB);
    roster->Reserves()->clear();
    EXPECT_TRUE(roster->Utils.FillOutReserveRoster());

    std::vector<int> reserves = roster->ReserveIds();
    std::ranges::sort(reserves);
    EXPECT_EQ(std::ranges::adjacent_find(reserves), reserves.end());
    EXPECT_EQ(roster->ReserveRelief().front()->Id(), roster->ReserveIds().front());
    EXPECT_FALSE(roster->Utils.FillOutReserveRoster());
}

TEST_F(RosterRules, AStarterWhoIsReplacedGoesToEveryBench) {
    const auto roster = RosterOf(eTeam::SOL);
    const int leadoff = (*roster)[eDatabaseLineupOrder::FIRST].front().PlayerId;
    ASSERT_TRUE(roster->Utils.ReplaceActiveBatter(leadoff, true));
    EXPECT_TRUE(roster->IsBatter(leadoff));

    ASSERT_TRUE(roster->Utils.ReplaceActiveBatter(leadoff, false));
    EXPECT_FALSE(roster->IsBatter(leadoff));
    EXPECT_TRUE(roster->Query.IsActiveRosterFull());
    for (const auto& lineup : roster->Lineups()) {
        EXPECT_EQ(lineup.back().LineupPosition, std::ssize(lineup));
        EXPECT_GE(roster::IndexOfPlayer(lineup, leadoff), ZarvoTeam::kRequiredFielders);
    }
}

TEST_F(RosterRules, AnEmptyBenchLacksACatcherAndFielders) {
    const auto roster = RosterOf(eTeam::HRB);
    (*roster)[eDatabaseLineupOrder::FIRST].resize(ZarvoTeam::kRequiredFielders);
    PlayerList excess;
    EXPECT_EQ(roster->Utils.IsBenchIdeal(eDatabaseLineupOrder::FIRST, false, excess),
              (std::vector{Catcher, SecondBase, SecondBase, OutFielder, OutFielder}));
    EXPECT_EQ(roster->Utils.IsBenchIdeal(eDatabaseLineupOrder::FIRST, true, excess),
              (std::vector{Catcher, OutFielder, SecondBase, OutFielder}));
}

TEST_F(RosterRules, APitcherInTheOrderChangesPlacesWithAReserveBatter) {
    const auto roster = RosterOf(eTeam::HRB);
    const PlayerPtr pitcher = roster->ReservePitchers().front();
    roster->Utils.RemoveFromReserves(*pitcher);
    roster->Utils.ReplacePlayerInLineups((*roster)[eDatabaseLineupOrder::FIRST].front().PlayerId, pitcher->Id());

    RosterAreaQ displaced(false);
    RosterChanges changes;
    roster->Utils.HandleUnconventionalActiveBatters(displaced, changes);
    EXPECT_FALSE(roster->Query.InBatterLineup(pitcher->Id()));
    EXPECT_EQ(displaced[eRosterArea::Reserve], PlayerList{pitcher});
}

TEST_F(RosterRules, AnIdealBenchTradesASparePlayerForACalledUpReserveWhoFillsAGap) {
    const auto roster = RosterOf(eTeam::HRB);
    const PlayerList reserveBatters = roster->ReserveBatters();
    const auto outfielder = std::ranges::find_if(reserveBatters, [](const PlayerPtr& player) {
        return ZarvoTeamPositionExt::IsOutFielder(player->NaturalPosition());
    });
    ASSERT_NE(outfielder, reserveBatters.end());
    roster->OriginalRosterArea().Set(**outfielder, eRosterArea::Minors);
    const std::vector<int> reservesBefore = roster->ReserveIds();

    RosterChanges changes;
    ASSERT_TRUE(roster->Utils.SetIdealBench(eDatabaseLineupOrder::FIRST, false, changes));
    const auto& lineup = (*roster)[eDatabaseLineupOrder::FIRST];
    EXPECT_GE(roster::IndexOfPlayer(lineup, (*outfielder)->Id()), ZarvoTeam::kRequiredFielders);
    EXPECT_FALSE(roster::Contains(roster->ReserveIds(), (*outfielder)->Id()));
    // The spare player takes the reserve place, and holds no other.
    EXPECT_EQ(roster->ReserveIds().size(), reservesBefore.size());
    for (const int reserve : roster->ReserveIds()) {
        EXPECT_FALSE(roster->Query.IsPresent(reserve) && roster->Query.InBatterLineup(reserve)) << reserve;
    }
    EXPECT_TRUE(roster->Query.IsActiveRosterFull());
}

TEST_F(RosterRules, AClassicRosterHasNoReserves) {
    const auto roster = RosterOf(eTeam::HRB, kClassicRosterSize);
    roster->AddPlayer(roster->Minors().front());
    EXPECT_EQ(roster->Query.ReserveCount(), kClassicRosterSize);
    EXPECT_FALSE(roster->Utils.FillOutReserveRoster());
}

}  // namespace
}  // namespace game
