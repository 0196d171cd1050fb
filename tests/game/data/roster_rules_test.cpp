/*
 * Exercises the rules that fill, trim and repair a club's roster. Most tests take a roster copy
 * from the database, bend its lineups, staff, reserves, minors or disabled lists by hand, then ask
 * Query for answers or let Utils make the change, and compare the lists before and after. The area
 * recorded for a player ties the calls together: it says where a moved man came from and so who is
 * sent back first. Ratings, records, the calendar and the text table are shared state that some
 * tests set themselves. Tests that need injuries run in a franchise, because those are kept by its
 * season.
 */
#include <array>
#include <functional>
#include <optional>
#include <ranges>
#include <tuple>
#include <vector>

#include <fmt/format.h>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/time/date_time.h"
#include "engine/ui/text/text_table.h"
#include "game/data/injuries/player_injury.h"
#include "game/data/players/player_attributes.h"
#include "game/data/players/player_data.h"
#include "game/data/players/position_history_data.h"
#include "game/data/players/zarvo_player_attributes_list.h"
#include "game/data/players/zarvo_player_list.h"
#include "game/data/roster/complete_roster_data.h"
#include "game/data/roster/player_ranking_calculator.h"
#include "game/data/roster/roster_lookup.h"
#include "game/data/roster/roster_utils.h"
#include "game/data/stats/player_stats.h"
#include "game/data/stats/player_stats_list.h"
#include "game/data/teams/zarvo_roster.h"
#include "game/data/teams/zarvo_team_list.h"
#include "game/match/setup/game_setup.h"
#include "game/season/franchise/franchise_year.h"
#include "game/season/season.h"
#include "support/game/database_test.h"
#include "support/game/franchise_test.h"
#include "support/game/roster_places.h"
#include "utils/enums/enum_tools.h"

namespace game {
namespace {

using enum eZarvoTeamPosition;

// Fixture for the rules that need clubs but no season. GoogleTest builds a new one for each test,
// so the sign-in in the constructor comes before every test body.
class RosterRules : public DatabaseTest {
protected:
    RosterRules() { SignIn(); }

    // Hands out a roster that carries nothing over from an earlier call. The tests depend on this:
    // several loops empty the lists of one roster and then ask for the same club again, expecting
    // it whole.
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
    // Clearing the list is not the same as having none. The optional still holds a vector, now
    // empty, so the roster counts as one with reserves that can be filled.
    roster->Reserves()->clear();
    EXPECT_TRUE(roster->Utils.FillOutReserveRoster());

    std::vector<int> reserves = roster->ReserveIds();
    std::ranges::sort(reserves);
    // Once sorted, an id that was called up twice would stand beside its double, so finding no
    // equal neighbours proves that each is there once. The sort works on a copy and leaves the
    // order of the roster alone.
    EXPECT_EQ(std::ranges::adjacent_find(reserves), reserves.end());
    EXPECT_EQ(roster->ReserveRelief().front()->Id(), roster->ReserveIds().front());
    // The first call filled every place it could, so a second one has nothing to do and says so.
    EXPECT_FALSE(roster->Utils.FillOutReserveRoster());
}

/// Pitchers are called up while the reserves hold no more pitchers than batters, a reliever first and then starters
/// and relievers in turn.
TEST_F(RosterRules, FillingOutTheReservesCallsUpAPitcherWhileTheyAreNoMoreThanTheBattersRelieversAndStartersInTurn) {
    const auto roster = RosterOf(eTeam::HRB);
    roster->Reserves()->clear();
    ASSERT_TRUE(roster->Utils.FillOutReserveRoster());

    std::vector<eZarvoTeamPosition> called;
    for (const int id : roster->ReserveIds() | std::views::take(6)) {
        const eZarvoTeamPosition position = roster::Player(id)->NaturalPosition();
        // Batters of every position are folded into one value, so the expected list only tells
        // pitchers from batters and, among pitchers, relievers from starters.
        called.push_back(ZarvoTeamPositionExt::IsPitcher(position) ? position : BenchPlayer);
    }
    // The counts explain the sequence. At 0 pitchers and 0 batters a pitcher is due, the reliever;
    // at 1 to 0 a batter; at 1 to 1 a pitcher again, this time a starter; at 2 to 1 a batter; at 2
    // to 2 a reliever, and so on.
    EXPECT_EQ(called,
              (std::vector{ReliefPitcher, BenchPlayer, StartingPitcher, BenchPlayer, ReliefPitcher, BenchPlayer}));
}

/// A bench player who stood in for an injured starter is replaced on the bench from the reserves, or else from the
/// farm club; with nobody to call on, the bench stays short.
TEST_F(RosterRules, ABenchThatLostItsStandInIsReplenishedFromTheReservesOrTheMinors) {
    // Both rounds lose the same kind of man. They differ in where the replacement can come from:
    // with the reserves emptied, only the minors are left to draw on.
    for (const bool withReserves : {true, false}) {
        SCOPED_TRACE(withReserves ? "from the reserves" : "from the minors");
        const auto roster = RosterOf(eTeam::HRB);
        if (!withReserves) {
            roster->Reserves()->clear();
        }
        // The player is looked up before he leaves the bench, because the bench listing no longer
        // names him afterwards.
        const PlayerPtr lost = roster::Player(roster->Bench(true).front().PlayerId);
        roster->Utils.RemoveFromBench(*lost);
        const std::vector<int> reservesBefore = roster->ReserveIds();

        PlayerList lostReserves;
        RosterChanges changes;
        ASSERT_TRUE(roster->Utils.ReplenishBench({lost}, lostReserves, changes));
        const auto onEveryBench = [&roster](int id) {
            return std::ranges::all_of(roster->Lineups(), [id](const auto& lineup) {
                // The batting order fills the first kRequiredFielders indexes of a lineup, so an
                // index from there on means the bench. A man who is missing has a negative index
                // and fails the same test.
                return roster::IndexOfPlayer(lineup, id) >= ZarvoTeam::kRequiredFielders;
            });
        };
        if (withReserves) {
            ASSERT_EQ(lostReserves.size(), 1u);
            // Moving a reserve up must take him out of the reserves. He was there before the call,
            // is gone after it, and sits on the bench of every lineup.
            EXPECT_TRUE(roster::Contains(reservesBefore, lostReserves.front()->Id()));
            EXPECT_FALSE(roster::Contains(roster->ReserveIds(), lostReserves.front()->Id()));
            EXPECT_TRUE(onEveryBench(lostReserves.front()->Id()));
            // Where he came from is recorded with the move, so that a later step can tell that he
            // does not belong on the bench and send him back.
            EXPECT_EQ(roster->OriginalRosterArea().Get(*lostReserves.front()), eRosterArea::Reserve);
        } else {
            EXPECT_TRUE(lostReserves.empty());
            // With no reserve to report, the man called up is found by looking for the minor
            // leaguer who now sits on every bench. He stays on the minors list all the while.
            const auto rookie = std::ranges::find_if(roster->Minors(), onEveryBench);
            ASSERT_NE(rookie, roster->Minors().end());
            EXPECT_EQ(roster->OriginalRosterArea().Get(*roster::Player(*rookie)), eRosterArea::Minors);
        }
        EXPECT_EQ(support::RosterPlaceFaults(*roster), "");

        roster->Minors().clear();
        roster->Reserves()->clear();
        // With both sources empty there is nobody to bring in, and the answer is false.
        EXPECT_FALSE(roster->Utils.ReplenishBench({lost}, lostReserves, changes));
    }
}

TEST_F(RosterRules, TheReservePitchersCountedAreTheOnesListedWhateverElseTheReservesHold) {
    const auto roster = RosterOf(eTeam::HRB);
    const int listed = std::ssize(roster->ReservePitchers());
    ASSERT_GT(listed, 0);
    ASSERT_GT(std::ssize(roster->ReserveBatters()), 0);
    // The count and the listing are separate queries, so they are compared here and again after
    // the list is altered.
    EXPECT_EQ(roster->Query.GetReservePitcherCount(), listed);

    // An id that no record answers to is nobody, and a pitcher sent away is one fewer.
    constexpr int kNobody = 987654;
    roster->Reserves()->push_back(kNobody);
    // The unknown id stands last in the list and must not be counted as a pitcher. Removing one
    // real pitcher therefore lowers both results by exactly one, although the list is as long as
    // it was.
    roster::RemoveFirst(*roster->Reserves(), roster->ReservePitchers().front()->Id());
    EXPECT_EQ(std::ssize(roster->ReservePitchers()), listed - 1);
    EXPECT_EQ(roster->Query.GetReservePitcherCount(), listed - 1);
}

TEST_F(RosterRules, AFortyManRosterOverItsLimitSendsTheLastCalledUpBackDownAndLosesNobody) {
    const auto roster = RosterOf(eTeam::HRB);
    // The sizes of both groups are noted before anyone is called up. The repair is given them
    // later and compares them with the present sizes to see which kind grew more.
    const int battersBefore = std::ssize(roster->ReserveBatters());
    const int pitchersBefore = std::ssize(roster->ReservePitchers());
    const PlayerPtr pitcher = roster::FirstOf(roster->Query.FindRookieCandidatePitchers(true));
    const PlayerList batters = roster->Query.FindRookieCandidateBatters();
    ASSERT_NE(pitcher, nullptr);
    ASSERT_GE(batters.size(), 2u);
    // The starting point matters for the sums below: one place is free, so three men called up
    // leave the roster two over its limit.
    ASSERT_EQ(roster->Query.ReserveCount(), CompleteRosterQueries::kProtectedLimit - 1);
    // Called up as the fill-out does: two batters, and a pitcher between them.
    for (const PlayerPtr& rookie : {batters[0], pitcher, batters[1]}) {
        // The area is recorded before the man is added, which marks him as called up from the
        // minors. Reserves without such a record are at home.
        roster->OriginalRosterArea().Set(*rookie, eRosterArea::Minors);
        roster->Utils.AddToNonActiveArea(*rookie, eRosterArea::Reserve);
    }

    // The batters have grown by two and the pitchers by one. Sending both batters down brings the
    // roster from two over to exactly the limit.
    EXPECT_TRUE(roster->Utils.FixupReserveOverCapacity(battersBefore, pitchersBefore));
    EXPECT_EQ(roster->Query.ReserveCount(), CompleteRosterQueries::kProtectedLimit);
    // The batters grew more, so both go back down, and the pitcher called up between them stays.
    EXPECT_TRUE(roster::Contains(roster->ReserveIds(), pitcher->Id()));
    for (const PlayerPtr& rookie : {batters[0], batters[1]}) {
        EXPECT_FALSE(roster::Contains(roster->ReserveIds(), rookie->Id()));
        EXPECT_TRUE(roster->Query.InMinors(rookie->Id()));
        // Going back down also wipes the record, since he is again where he belongs. Otherwise a
        // later call-up would meet an old entry, and the first area recorded stays.
        EXPECT_EQ(roster->OriginalRosterArea().Get(*rookie), eRosterArea::None);
    }
    // A roster at its limit is left alone, so calling the repair again is harmless and answers
    // false.
    EXPECT_FALSE(roster->Utils.FixupReserveOverCapacity(battersBefore, pitchersBefore));

    // Reserves who are not on the minors list have nowhere to go down to, and stay.
    roster->Minors().clear();
    // One man is added to a roster at its limit, which puts it one over.
    roster->AddPlayer(batters[1]->Id());
    const int over = roster->Query.ReserveCount();
    ASSERT_GT(over, CompleteRosterQueries::kProtectedLimit);
    // Nothing may be dropped without a place to go: the call answers false and the count stays one
    // over the limit.
    EXPECT_FALSE(roster->Utils.FixupReserveOverCapacity(battersBefore, pitchersBefore));
    EXPECT_EQ(roster->Query.ReserveCount(), over);
}

TEST_F(RosterRules, AMinorLeaguerStandingInOnAFortyManRosterOverItsLimitHandsHisPlacesToAReserve) {
    const auto roster = RosterOf(eTeam::HRB);
    // A reference to the live lineup, so the checks at the end see what the repair did to it.
    const auto& order = (*roster)[eDatabaseLineupOrder::FIRST];
    // A copy, because the entry at the front is about to be given to another player while the
    // checks still need the old id and position.
    const ZarvoTeam::LineupEntry starter = order.front();
    const PlayerList rookies = roster->Query.FindRookieCandidateBatters();
    // The man must hold no place yet; one already on the roster would make the counts below come
    // out differently.
    const auto standIn =
        std::ranges::find_if(rookies, [&](const PlayerPtr& rookie) { return !roster->Query.IsPresent(rookie->Id()); });
    ASSERT_NE(standIn, rookies.end());
    // He took the starter's places; the starter is back in the reserves, and a man of no minors list joined them.
    roster->Utils.ReplacePlayerInLineups(starter.PlayerId, (*standIn)->Id());
    roster->AddPlayer(starter.PlayerId);
    roster->AddPlayer(RosterOf(eTeam::SOL)->ReserveIds().front());
    ASSERT_GT(roster->Query.ReserveCount(), CompleteRosterQueries::kProtectedLimit);

    // The present sizes are passed as the earlier ones, so neither batters nor pitchers appear to
    // have grown and the choice cannot rest on that.
    EXPECT_TRUE(roster->Utils.FixupReserveOverCapacity(std::ssize(roster->ReserveBatters()),
                                                       std::ssize(roster->ReservePitchers())));
    EXPECT_EQ(roster->Query.ReserveCount(), CompleteRosterQueries::kProtectedLimit);
    EXPECT_TRUE(roster->Query.IsActiveRosterFull());
    EXPECT_FALSE(roster->Query.IsPresent((*standIn)->Id()));
    EXPECT_TRUE(roster->Query.InMinors((*standIn)->Id()));
    // Somebody else now holds the place, but the place itself still has the position it had: only
    // the player in it changes.
    EXPECT_NE(order.front().PlayerId, (*standIn)->Id());
    EXPECT_EQ(order.front().ZarvoPosition, starter.ZarvoPosition);
}

TEST_F(RosterRules, AStarterWhoIsReplacedGoesToEveryBench) {
    const auto roster = RosterOf(eTeam::SOL);
    const int leadoff = (*roster)[eDatabaseLineupOrder::FIRST].front().PlayerId;
    // With true the call only answers whether a replacement is possible and moves nobody, as the
    // next check shows. With false it makes the change.
    ASSERT_TRUE(roster->Utils.ReplaceActiveBatter(leadoff, true));
    EXPECT_TRUE(roster->IsBatter(leadoff));

    ASSERT_TRUE(roster->Utils.ReplaceActiveBatter(leadoff, false));
    EXPECT_FALSE(roster->IsBatter(leadoff));
    EXPECT_TRUE(roster->Query.IsActiveRosterFull());
    for (const auto& lineup : roster->Lineups()) {
        // Slot numbers start at 1, so the last entry's number equals the length of the lineup. A
        // gap or a double left by the move would break this.
        EXPECT_EQ(lineup.back().LineupPosition, std::ssize(lineup));
        // An index in the bench part of each lineup shows that he went to all the benches, and not
        // only to those of lineups in which he batted.
        EXPECT_GE(roster::IndexOfPlayer(lineup, leadoff), ZarvoTeam::kRequiredFielders);
    }
}

/// A batter is replaced in every lineup he bats in or in none: one lineup without a bench to take his place keeps
/// him in all of them, even where a substitute was found first.
TEST_F(RosterRules, AStarterWhomOneLineupCannotReplaceKeepsEveryPlace) {
    const auto roster = RosterOf(eTeam::SOL);
    // The lineup without a bench is the last one, so a substitute has already been found for the
    // first when the search fails. This is the case in which a change made too early would remain.
    constexpr auto kLast = eDatabaseLineupOrder::AL_LeftHanded;
    int starter = -1;
    for (const auto& entry : roster->Batters(eDatabaseLineupOrder::FIRST, false)) {
        if (roster->IsBatter(kLast, entry.PlayerId)) {
            starter = entry.PlayerId;
            break;
        }
    }
    ASSERT_GE(starter, 0) << "a starter of the first lineup who also starts in the last";
    (*roster)[kLast].resize(ZarvoTeam::kRequiredFielders);
    // A copy of every lineup, taken after the bench is cut off, so that the cut itself is not seen
    // as a change.
    const auto before = roster->Lineups();

    // The question and the real attempt have to agree: both answer false, and the real one must
    // not leave some lineups changed.
    EXPECT_FALSE(roster->Utils.ReplaceActiveBatter(starter, true));
    EXPECT_FALSE(roster->Utils.ReplaceActiveBatter(starter, false));
    for (std::size_t order = 0; order < before.size(); ++order) {
        // The sizes are asserted first because the inner loop uses the same index in both lists.
        ASSERT_EQ(roster->Lineups()[order].size(), before[order].size()) << order;
        for (std::size_t index = 0; index < before[order].size(); ++index) {
            EXPECT_EQ(roster->Lineups()[order][index].PlayerId, before[order][index].PlayerId) << order << "/" << index;
        }
    }
}

TEST_F(RosterRules, AnEmptyBenchLacksACatcherAndFielders) {
    const auto roster = RosterOf(eTeam::HRB);
    (*roster)[eDatabaseLineupOrder::FIRST].resize(ZarvoTeam::kRequiredFielders);
    PlayerList excess;
    // The answer lists one position for each man missing, in a fixed order that the comparison
    // includes. An empty bench lacks one catcher, two infielders, reported as SecondBase, and two
    // outfielders.
    EXPECT_EQ(roster->Utils.IsBenchIdeal(eDatabaseLineupOrder::FIRST, false, excess),
              (std::vector{Catcher, SecondBase, SecondBase, OutFielder, OutFielder}));
    // With a pure hitter one infielder fewer is wanted, so four positions come back instead of
    // five, and an outfielder is named ahead of the infielder.
    EXPECT_EQ(roster->Utils.IsBenchIdeal(eDatabaseLineupOrder::FIRST, true, excess),
              (std::vector{Catcher, OutFielder, SecondBase, OutFielder}));
}

TEST_F(RosterRules, ABenchLacksWhatItsCatchersAndFieldersLeaveShortAndOffersOnlyItsSpareMenWhoNeverBat) {
    // One bench with the positions it should lack and the men it may give up.
    struct Case {
        std::vector<eZarvoTeamPosition> bench;
        bool usingPureDH;
        std::vector<eZarvoTeamPosition> missing;
        /// Indexes into the bench of the spare men offered to swap out.
        std::vector<std::size_t> excess;
    };
    // In the first row a first baseman and a shortstop meet the need for two infielders, but one
    // left fielder leaves an outfielder short; a pure hitter removes that gap in the second. The
    // third row offers the third catcher, index 2, and not the second. The fourth offers the
    // shortstop at index 3, and the last the pitcher at index 1, who fills none of the wanted
    // positions.
    const std::vector<Case> cases{
        {{Catcher, Catcher, FirstBase, Shortstop, LeftField}, false, {OutFielder}, {}},
        {{Catcher, Catcher, FirstBase, Shortstop, LeftField}, true, {}, {}},
        {{Catcher, Catcher, Catcher, FirstBase, SecondBase, LeftField, CenterField}, false, {}, {2}},
        {{FirstBase, SecondBase, ThirdBase, Shortstop, LeftField, RightField}, false, {Catcher}, {3}},
        {{Catcher, StartingPitcher, FirstBase, SecondBase, LeftField, CenterField}, false, {}, {1}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::PrintToString(test.bench) + (test.usingPureDH ? " with a pure hitter" : ""));
        const auto roster = RosterOf(eTeam::HRB);
        auto& lineup = (*roster)[eDatabaseLineupOrder::FIRST];
        // The shipped bench is cut off, so that the case's own men are the whole bench.
        lineup.resize(ZarvoTeam::kRequiredFielders);
        // Minor leaguers bat in no lineup; a catcher by nature would count as one wherever he stands.
        std::vector<int> spareMen;
        for (const int id : roster->Minors()) {
            if (roster::Player(id)->NaturalPosition() != Catcher) {
                spareMen.push_back(id);
            }
        }
        // Each bench place needs a man of its own, so the club must have enough suitable minor
        // leaguers before the indexes below are used.
        ASSERT_GE(spareMen.size(), test.bench.size());
        for (std::size_t index = 0; index < test.bench.size(); ++index) {
            lineup.emplace_back(spareMen[index], static_cast<int>(lineup.size()), test.bench[index]);
        }
        PlayerList excess;
        EXPECT_EQ(roster->Utils.IsBenchIdeal(eDatabaseLineupOrder::FIRST, test.usingPureDH, excess), test.missing);
        // The table names bench places; they are turned into ids here because the roster answers
        // with players. The comparison covers the order of the offers too.
        std::vector<int> expected;
        for (const std::size_t index : test.excess) {
            expected.push_back(spareMen[index]);
        }
        std::vector<int> offered;
        for (const PlayerPtr& player : excess) {
            offered.push_back(player->Id());
        }
        EXPECT_EQ(offered, expected);
    }
}

TEST_F(RosterRules, ASpareCatcherWhoAlsoBatsInTheOrderIsNeverOfferedToSwapOut) {
    const auto roster = RosterOf(eTeam::HRB);
    auto& lineup = (*roster)[eDatabaseLineupOrder::FIRST];
    lineup.resize(ZarvoTeam::kRequiredFielders);
    const int starter = lineup.front().PlayerId;
    // Three catchers sit on the bench, and by the table above the third would be offered. Here the
    // third is a man who also bats in the order, and taking him away would open a hole there, so
    // nobody is offered.
    for (const int id : {roster->Minors()[0], roster->Minors()[1], starter}) {
        lineup.emplace_back(id, static_cast<int>(lineup.size()), Catcher);
    }
    PlayerList excess;
    roster->Utils.IsBenchIdeal(eDatabaseLineupOrder::FIRST, false, excess);
    EXPECT_TRUE(excess.empty());
}

TEST_F(RosterRules, APitcherInTheOrderChangesPlacesWithAReserveBatter) {
    const auto roster = RosterOf(eTeam::HRB);
    const PlayerPtr pitcher = roster->ReservePitchers().front();
    // Handing a man someone's places does not take him off the reserves, so he is removed first.
    // Otherwise he would be in the reserves and in the order at once.
    roster->Utils.RemoveFromReserves(*pitcher);
    roster->Utils.ReplacePlayerInLineups((*roster)[eDatabaseLineupOrder::FIRST].front().PlayerId, pitcher->Id());

    // Men who lose their places are put in this queue under the area they go back to. It is built
    // with false, so it would serve the highest area first.
    RosterAreaQ displaced(false);
    RosterChanges changes;
    roster->Utils.HandleUnconventionalActiveBatters(displaced, changes);
    EXPECT_FALSE(roster->Query.InBatterLineup(pitcher->Id()));
    // He was put into the order straight from the reserves, and he waits under that area for
    // another place.
    EXPECT_EQ(displaced[eRosterArea::Reserve], PlayerList{pitcher});
}

/// A pitcher in a batting order or a fielder on the staff gives his places to a reserve of the right kind and waits
/// for a home of his own; with the reserves of that kind used up, the rest keep their places.
TEST_F(RosterRules, MisplacedPlayersChangePlacesWithReservesOfTheirKindWhileThereAreAny) {
    for (const bool onStaff : {false, true}) {
        // Two replacements are enough for both misplaced men; with one, the second man has to stay
        // where he is.
        for (const std::size_t replacements : {std::size_t{2}, std::size_t{1}}) {
            SCOPED_TRACE(std::string(onStaff ? "fielders on the staff" : "pitchers in the order") + " with " +
                         std::to_string(replacements) + " of the other kind in the reserves");
            const auto roster = RosterOf(eTeam::HRB);
            // Two of the wrong kind from the reserves take the places of two active players of the right kind.
            const PlayerList wrongKind = onStaff ? roster->ReserveBatters() : roster->ReservePitchers();
            const PlayerList rightKind = onStaff ? roster->ReservePitchers() : roster->ReserveBatters();
            ASSERT_GE(wrongKind.size(), 2u);
            ASSERT_GE(rightKind.size(), replacements);
            // Only the staff rounds leave this unused; in the others the first two men of the
            // order are the ones who give up their places.
            const auto& order = (*roster)[eDatabaseLineupOrder::FIRST];
            // The ids are copied before anything moves. For the staff one rotation slot and one
            // bullpen place are used, so both kinds of place are covered.
            const std::array<int, 2> heldPlaces =
                onStaff ? std::array{roster->Starters(true).front().PlayerId, roster->Relief(true).front().PlayerId}
                        : std::array{order[0].PlayerId, order[1].PlayerId};
            const PlayerList misplaced{wrongKind[0], wrongKind[1]};
            for (std::size_t index = 0; index < misplaced.size(); ++index) {
                // Each misplaced man leaves the reserves and then takes over the places, so that
                // he stands in one area only, as a real mistake in the lineups would leave him.
                roster->Utils.RemoveFromReserves(*misplaced[index]);
                roster->Utils.ReplacePlayerInLineups(heldPlaces[index], misplaced[index]->Id());
            }
            // Reserves of the right kind beyond the wanted number are removed, which fixes how
            // many replacements the call can find.
            for (std::size_t index = replacements; index < rightKind.size(); ++index) {
                roster->Utils.RemoveFromReserves(*rightKind[index]);
            }

            RosterAreaQ displaced(false);
            RosterChanges changes;
            const bool replacedAll = onStaff ? roster->Utils.ReplaceBadPitchers(displaced, misplaced, changes)
                                             : roster->Utils.ReplaceBadBatters(displaced, misplaced, changes);
            // The call succeeds only if every misplaced man was replaced: 2 of 2 gives true, 1 of
            // 2 gives false.
            EXPECT_EQ(replacedAll, replacements == misplaced.size());
            for (std::size_t index = 0; index < misplaced.size(); ++index) {
                const bool replaced = index < replacements;
                // With one replacement, index 0 is taken over by the first reserve of the right
                // kind, while at index 1 the misplaced man himself is still the holder.
                const int takenBy = replaced ? rightKind[index]->Id() : misplaced[index]->Id();
                EXPECT_EQ(roster->Query.IsPresent(misplaced[index]->Id()), !replaced) << index;
                EXPECT_EQ(onStaff ? roster->Query.FindActivePitcherIndex(takenBy) >= 0
                                  : roster->Query.InBatterLineup(takenBy),
                          true)
                    << index;
                // Whoever holds the place now must not be listed in the reserves as well.
                EXPECT_EQ(roster->Query.FindReserveIndex(takenBy), -1) << index;
            }
            // Only the men who really lost their places are queued, in the order in which they
            // were given.
            const PlayerList queued(misplaced.begin(), misplaced.begin() + static_cast<std::ptrdiff_t>(replacements));
            EXPECT_EQ(displaced[eRosterArea::Reserve], queued);
        }
    }
}

/// A bench that lacks positions but has no spare man who never bats is left alone, and so is a staff without a
/// reliever; both are only reported.
TEST_F(RosterRules, ABenchThatCannotBeMadeIdealAndAStaffWithoutRelieversAreReportedAndLeftAsTheyAre) {
    std::vector<std::string> warnings;
    // The sink collects warnings only, since these rules report the problem in the log and do not
    // change the roster.
    const engine::LogSink sink([&](const engine::LogEntry& entry) { warnings.emplace_back(entry.text); },
                               engine::LogLevel::Warning);
    const auto roster = RosterOf(eTeam::HRB);
    // Looks for a part of a message, so the text around it may differ.
    const auto warned = [&](std::string_view text) {
        return std::ranges::any_of(warnings,
                                   [&](const std::string& warning) { return warning.find(text) != std::string::npos; });
    };

    auto& order = (*roster)[eDatabaseLineupOrder::FIRST];
    order.resize(ZarvoTeam::kRequiredFielders);
    // The layout is taken after the bench is cut off and compared as text, so a move anywhere on
    // the roster would show.
    const std::string before = support::RosterLayout(*roster);
    RosterChanges changes;
    // An empty bench lacks several positions but has no man to trade for one, so the call gives
    // up, warns and answers false.
    EXPECT_FALSE(roster->Utils.SetIdealBench(eDatabaseLineupOrder::FIRST, false, changes));
    EXPECT_EQ(support::RosterLayout(*roster), before);
    EXPECT_TRUE(warned("HRB - Bench for NL_RightHanded is not Ideal and no excess pure bench players available"));

    roster->Utils.VerifyRosterPostHandleInjuries();
    // With the full staff there is no such warning yet, which shows that the later one comes from
    // the relievers being gone.
    EXPECT_FALSE(warned("No relief pitchers found."));
    // The closer stays: he is no reliever of the bullpen's slot.
    std::erase_if(roster->Pitchers(), [](const ZarvoTeam::PitcherInfo& pitcher) {
        return pitcher.RotationPosition == ZarvoTeam::kReliefPitcherRotationPosition;
    });
    // Starters must remain, so that what is tested is a staff without relievers and not an empty
    // one.
    ASSERT_FALSE(roster->Starters(false).empty());
    const std::string withoutRelievers = support::RosterLayout(*roster);
    roster->Utils.VerifyRosterPostHandleInjuries();
    EXPECT_TRUE(warned("HRB - No relief pitchers found."));
    EXPECT_EQ(support::RosterLayout(*roster), withoutRelievers);
}

TEST_F(RosterRules, AnIdealBenchTradesASparePlayerForACalledUpReserveWhoFillsAGap) {
    const auto roster = RosterOf(eTeam::HRB);
    // The list is kept in a variable because the iterator found in it is used to the end of the
    // test.
    const PlayerList reserveBatters = roster->ReserveBatters();
    const auto outfielder = std::ranges::find_if(reserveBatters, [](const PlayerPtr& player) {
        return ZarvoTeamPositionExt::IsOutFielder(player->NaturalPosition());
    });
    ASSERT_NE(outfielder, reserveBatters.end());
    // The record marks him as a man called up from the minors. It is set by hand here, as a real
    // call-up would do it.
    roster->OriginalRosterArea().Set(**outfielder, eRosterArea::Minors);
    const std::vector<int> reservesBefore = roster->ReserveIds();

    RosterChanges changes;
    // The call moves players, unlike the query for missing positions: the outfielder goes to the
    // bench and a spare man takes the place he leaves.
    ASSERT_TRUE(roster->Utils.SetIdealBench(eDatabaseLineupOrder::FIRST, false, changes));
    const auto& lineup = (*roster)[eDatabaseLineupOrder::FIRST];
    // The index has to lie beyond the batting order; the trade gives him a seat on the bench and
    // no place among the starters.
    EXPECT_GE(roster::IndexOfPlayer(lineup, (*outfielder)->Id()), ZarvoTeam::kRequiredFielders);
    EXPECT_FALSE(roster::Contains(roster->ReserveIds(), (*outfielder)->Id()));
    // The spare player takes the reserve place, and holds no other.
    EXPECT_EQ(roster->ReserveIds().size(), reservesBefore.size());
    // The trade touches two lists, so every reserve is checked for a leftover entry in a lineup.
    for (const int reserve : roster->ReserveIds()) {
        EXPECT_FALSE(roster->Query.IsPresent(reserve) && roster->Query.InBatterLineup(reserve)) << reserve;
    }
    EXPECT_TRUE(roster->Query.IsActiveRosterFull());
}

/// The listing of a roster names its club and its lists with their sizes, says of each new injury whether the user
/// has seen it, and reports a player held in two places that exclude each other, changing nothing.
TEST_F(RosterRules, TheRosterListingCountsEveryListAndReportsAPlayerHeldTwice) {
    std::vector<std::string> lines;
    // No level is given, so the sink collects the plain lines of the listing along with any
    // warnings.
    const engine::LogSink sink([&](const engine::LogEntry& entry) { lines.emplace_back(entry.text); });
    const auto roster = RosterOf(eTeam::HRB);
    const int reserve = roster->ReserveIds().front();
    const int rookie = roster->Minors().front();
    // The reserve goes on the 60-day list and the rookie on both the 10-day and the 60-day list.
    // That gives the sizes checked below, 1 and 2, and one conflict of each kind.
    roster->DL_60Day().push_back(reserve);
    roster->DL_10Day().push_back(rookie);
    roster->DL_60Day().push_back(rookie);
    const auto returning = std::make_shared<PlayerInjury>(
        rookie, eInjury::AnkleSprain, eBodySide::Left, eInjurySeverity::Moderate, 10.0f, engine::DateTime(2019, 4, 1));
    returning->SetShownToUser(true);
    // Taken after the conflicts are set up, so the final comparison shows that the listing repairs
    // nothing.
    const std::string before = support::RosterLayout(*roster);

    // The errors are announced before the call that logs them, one for each of the two conflicts.
    ExpectError("60 Day DL contains player who is also in reserves: ");
    ExpectError("60 Day DL contains player who is also in a normal DL: ");
    // Of the two new injuries one has been shown and one has not; the single returning player has
    // been shown as well.
    roster->Utils.Dump("after the day", {{reserve, true}, {rookie, false}}, {returning});
    // Compares whole lines, so the spacing of the columns is part of what is checked.
    const auto has = [&](std::string_view text) { return std::ranges::find(lines, text) != lines.end(); };
    EXPECT_TRUE(has("CompleteRoster team: HRB after the day"));
    EXPECT_TRUE(has("- DL 7 day  0"));
    EXPECT_TRUE(has("- DL 10 day 1"));
    EXPECT_TRUE(has("- DL 60 day 2"));
    EXPECT_TRUE(has(" 60 day DL       : 2"));
    EXPECT_TRUE(has("- Newly Injured 2"));
    EXPECT_TRUE(has(" Newly Injured   : 2 Shown: 1 "));
    EXPECT_TRUE(has(" Newly Returning : 1 Shown: 1 "));
    // The two lines are the one new injury already shown and the returning player. A line for an
    // injury not shown begins with other words and is counted by the next check.
    EXPECT_EQ(std::ranges::count_if(lines, [](const std::string& line) { return line.starts_with("    SHOWN     "); }),
              2);
    EXPECT_EQ(std::ranges::count_if(lines, [](const std::string& line) { return line.starts_with("    NOT SHOWN"); }),
              1);
    EXPECT_EQ(support::RosterLayout(*roster), before);
}

TEST_F(RosterRules, AClassicRosterHasNoReserves) {
    const auto roster = RosterOf(eTeam::HRB, kClassicRosterSize);
    roster->AddPlayer(roster->Minors().front());
    // The added man finds no reserve list to join, so the count is still the size of the active
    // roster alone.
    EXPECT_EQ(roster->Query.ReserveCount(), kClassicRosterSize);
    EXPECT_FALSE(roster->Utils.FillOutReserveRoster());
}

/// Everything a copy of a roster holds, in a form that compares.
struct RosterLists {
    eTeam team = eTeam::None;
    std::vector<std::vector<std::tuple<int, int, eZarvoTeamPosition>>> lineups;
    std::vector<std::tuple<int, int, eInjurySeverity>> pitchers;
    // Kept optional so that a roster without reserves does not compare equal to one whose reserves
    // are empty.
    std::optional<std::vector<int>> reserves;
    std::vector<std::vector<int>> others;  // The minors, then the three disabled lists.
    RosterAreas::Entries areas;

    // Compares member by member in the order of declaration, which is why entries are stored as
    // tuples and plain lists.
    bool operator==(const RosterLists&) const = default;
};

// Copies out only ids, slots, positions, severities and areas. Two rosters compare equal when they
// hold the same players in the same places, whichever objects they are made of.
RosterLists ListsOf(const CompleteRosterData& roster) {
    RosterLists lists{
        .team = roster.Team(), .reserves = roster.Reserves(), .areas = roster.OriginalRosterArea().Areas()};
    for (const auto& lineup : roster.Lineups()) {
        auto& entries = lists.lineups.emplace_back();
        for (const auto& entry : lineup) {
            entries.emplace_back(entry.PlayerId, entry.LineupPosition, entry.ZarvoPosition);
        }
    }
    for (const auto& pitcher : roster.Pitchers()) {
        lists.pitchers.emplace_back(pitcher.PlayerId, pitcher.RotationPosition, pitcher.InjurySeverity());
    }
    // The order is fixed here, so two results can be compared list by list.
    lists.others = {roster.Minors(), roster.DL_7Day(), roster.DL_10Day(), roster.DL_60Day()};
    return lists;
}

TEST_F(RosterRules, ACopyFilledAgainFromAnotherClubHoldsThatClubsRosterAndNothingOfTheLast) {
    const auto room = RosterOf(eTeam::HRB);
    // Everything the roster rules may change in a copy, changed.
    const int rookie = room->Minors().front();
    // One change for each kind of list that a refill must replace: a disabled list, a pitcher's
    // severity, the staff, a lineup and the recorded areas.
    room->DL_60Day().push_back(rookie);
    room->Pitchers().front().SetInjurySeverity(eInjurySeverity::Severe);
    room->Pitchers().emplace_back(rookie, ZarvoTeam::kReliefPitcherRotationPosition);
    room->Lineups()[0].emplace_back(rookie, ZarvoTeam::kRequiredFielders + 9, Catcher);
    room->OriginalRosterArea().Set(*roster::Player(rookie), eRosterArea::Bench);

    // The classic size comes first, so the reserves that the copy has must disappear; then the
    // full size has to bring them back.
    for (const int size : {kClassicRosterSize, kFullRosterSize}) {
        const auto& club = *Database().GetZarvoTeam(eTeam::CPA, eRosterType::Original);
        club.FillCompleteRosterData(*room, size);
        EXPECT_EQ(ListsOf(*room), ListsOf(*RosterOf(eTeam::CPA, size))) << size;
        // The helper that changes the roster must follow it to the new club and not go on naming
        // the old one.
        EXPECT_EQ(room->Utils.Team(), eTeam::CPA);
    }
    EXPECT_FALSE(RosterOf(eTeam::CPA, kClassicRosterSize)->Reserves().has_value());

    // Written back, the lists are the club's, the pitchers healthy, and read again they are what was written.
    const auto club = Database().GetZarvoTeam(eTeam::CPA, eRosterType::Original)->Clone();
    room->Pitchers().front().SetInjurySeverity(eInjurySeverity::Severe);
    room->Pitchers().pop_back();
    // Shortened on purpose, together with the dropped pitcher and the man added to a list, so that
    // what is written back differs from what the club held.
    room->Reserves()->resize(2);
    room->DL_10Day().push_back(room->Minors().back());
    club->UpdateRosterData(kFullRosterSize, *room);
    // The severity was not written to the club. The copy in hand is set to healthy so that it
    // matches what a new read returns.
    room->Pitchers().front().SetInjurySeverity(eInjurySeverity::None);
    EXPECT_EQ(ListsOf(*club->GetCompleteRosterData(kFullRosterSize)), ListsOf(*room));
}

/// Makes one player the designated hitter of both lineups that have one.
void MakeDesignatedHitter(CompleteRosterData& roster, int playerId) {
    // Only the two AL lineups have the position; the NL ones have no place to change.
    for (const eDatabaseLineupOrder order :
         {eDatabaseLineupOrder::AL_RightHanded, eDatabaseLineupOrder::AL_LeftHanded}) {
        for (auto& entry : roster[order]) {
            // The slot number keeps the change to the batting order, because a bench man may be
            // listed at the same position. Only the id is replaced, and an entry the player
            // already has in the lineup stays.
            if (entry.ZarvoPosition == DesignatedHitter && entry.LineupPosition <= ZarvoTeam::kRequiredFielders) {
                entry.PlayerId = playerId;
            }
        }
    }
}

TEST_F(RosterRules, AHitterWhoAlsoFieldsIsMixedAndOneWhoNeverFieldsIsPure) {
    const auto roster = RosterOf(eTeam::HRB);
    const CompleteRosterQueries& query = roster->Query;

    // One player plays first base in both lineups without a designated hitter, and hits in the others.
    const PlayerPtr fielder =
        roster::Player(roster->Batters(eDatabaseLineupOrder::NL_RightHanded, false).front().PlayerId);
    for (const eDatabaseLineupOrder order :
         {eDatabaseLineupOrder::NL_RightHanded, eDatabaseLineupOrder::NL_LeftHanded}) {
        auto& lineup = (*roster)[order];
        // The man at first base and the fielder's own entry are found separately, since the
        // fielder may already bat elsewhere in this lineup.
        const auto first = std::ranges::find(lineup, FirstBase, &ZarvoTeam::LineupEntry::ZarvoPosition);
        const auto own = std::ranges::find(lineup, fielder->Id(), &ZarvoTeam::LineupEntry::PlayerId);
        ASSERT_NE(first, lineup.end());
        if (own != lineup.end()) {
            // The first baseman takes the fielder's old place before the fielder takes his, so
            // neither is lost and neither appears twice. If both iterators point to the same entry
            // the two steps leave it as it was.
            own->PlayerId = first->PlayerId;
        }
        first->PlayerId = fielder->Id();
    }
    MakeDesignatedHitter(*roster, fielder->Id());
    EXPECT_EQ(query.GetFieldingDHPosition(*fielder), FirstBase);
    // He is a hitter in two lineups and a fielder in the two others, and that makes him mixed. His
    // fielding position is the one reported for him.
    EXPECT_EQ(query.GetDHType(*fielder), eDH::Mixed);
    EXPECT_FALSE(query.IsPureDH(*fielder));
    EXPECT_EQ(query.GetBatterRosterInfo(fielder)->Position, FirstBase);

    // A bench player who starts nowhere else.
    const auto benchEntry = roster->Bench(true).front();
    const PlayerPtr hitter = roster::Player(benchEntry.PlayerId);
    // Both hitter places go from the fielder to the bench man, so the fielder must lose the role
    // at the same time, as a check below shows.
    MakeDesignatedHitter(*roster, hitter->Id());
    EXPECT_EQ(query.GetDHType(*hitter), eDH::Pure);
    EXPECT_EQ(query.GetPureDH(), hitter);
    const auto info = query.GetBatterRosterInfo(hitter);
    EXPECT_EQ(info->DHType, eDH::Pure);
    // A pure hitter is described by the position he is listed at on the bench, not by the hitter's
    // place that he fills.
    EXPECT_EQ(info->Position, benchEntry.ZarvoPosition);
    EXPECT_EQ(query.GetDHType(*fielder), eDH::No);

    // Two hitters share the lineups: nobody is the common one.
    for (auto& entry : (*roster)[eDatabaseLineupOrder::AL_LeftHanded]) {
        if (entry.ZarvoPosition == DesignatedHitter) {
            entry.PlayerId = fielder->Id();
        }
    }
    EXPECT_EQ(query.GetPureDH(), nullptr);
}

TEST_F(RosterRules, EachPlayerCountsOnceAndOnlyTheActiveAndProtectedPlacesCount) {
    const auto roster = RosterOf(eTeam::HRB);
    const CompleteRosterQueries& query = roster->Query;
    ASSERT_TRUE(query.IsActiveRosterFull());
    // The later steps count from here: one protected place is still free.
    ASSERT_EQ(query.ReserveCount(), CompleteRosterQueries::kProtectedLimit - 1);

    // A bench player of one lineup who also sits on another's bench is still one player.
    const auto benchEntry = roster->Bench(true).front();
    auto& other = (*roster)[eDatabaseLineupOrder::AL_LeftHanded];
    // The extra entry adds a line to a lineup but no person to the roster, so the active count
    // must stay at its limit.
    other.emplace_back(benchEntry.PlayerId, std::ssize(other) + 1, benchEntry.ZarvoPosition);
    EXPECT_EQ(query.ActiveCount(), CompleteRosterQueries::kActiveLimit);
    const int firstOnBench = roster->BenchOf(eDatabaseLineupOrder::NL_RightHanded).front().PlayerId;
    // The index counts from the start of the whole lineup, batting order included. The first man
    // on the bench is therefore found at kRequiredFielders and not at 0.
    EXPECT_EQ(query.FindBenchIdx(eDatabaseLineupOrder::NL_RightHanded, *roster::Player(firstOnBench)),
              ZarvoTeam::kRequiredFielders);

    // The minors and the disabled lists never count; of two lists the shorter one names his.
    const int rookie = roster->Minors().front();
    roster->DL_60Day().push_back(rookie);
    roster->DL_10Day().push_back(rookie);
    // He is on the 10-day and the 60-day list, and the search reports the shorter.
    EXPECT_EQ(query.GetDL(rookie), eDLType::DL_10_Day);
    EXPECT_EQ(query.ReserveCount(), CompleteRosterQueries::kProtectedLimit - 1);
    EXPECT_FALSE(query.IsPresent(rookie));

    // Now he takes the free protected place, which fills the roster exactly to its limit without
    // going over it.
    roster->AddPlayer(rookie);
    EXPECT_TRUE(query.IsReserveRosterFull());
    EXPECT_FALSE(query.IsReserveRosterOvercapacity());
    roster->Pitchers().emplace_back(rookie, ZarvoTeam::kReliefPitcherRotationPosition);
    // Full means exactly at the limit, so a roster with one man too many is over capacity and no
    // longer full.
    EXPECT_FALSE(query.IsActiveRosterFull());
    EXPECT_TRUE(query.IsActiveRosterOvercapacity());
    EXPECT_TRUE(query.IsReserveRosterOvercapacity());

    // The closer's slot is a starter's position; a reliever's is not.
    const auto closer = std::ranges::find(roster->Pitchers(), ZarvoTeam::kCloserPitcherRotationPosition,
                                          &ZarvoTeam::PitcherInfo::RotationPosition);
    ASSERT_NE(closer, roster->Pitchers().end());
    const auto asCloser = query.GetPitcherRosterInfo(roster::Player(closer->PlayerId));
    ASSERT_TRUE(asCloser.has_value());
    // His slot in the rotation is still reported as the closer's, so a caller can tell him from
    // the others who come back as StartingPitcher.
    EXPECT_EQ(asCloser->Position, StartingPitcher);
    EXPECT_EQ(asCloser->Rotation, ZarvoTeam::kCloserPitcherRotationPosition);
    // No area is on record for him, so he counts as belonging where he stands, and the staff ranks
    // as Starter.
    EXPECT_EQ(asCloser->AreaOriginal, eRosterArea::Starter);
    const auto asReliever = query.GetPitcherRosterInfo(roster::Player(rookie));
    ASSERT_TRUE(asReliever.has_value());
    EXPECT_EQ(asReliever->Position, ReliefPitcher);
    EXPECT_EQ(asReliever->Rotation, ZarvoTeam::kReliefPitcherRotationPosition);
    // A bench man is not on the staff, and the answer is empty instead of a record with made-up
    // values.
    EXPECT_FALSE(query.GetPitcherRosterInfo(roster::Player(benchEntry.PlayerId)).has_value());

    // Gone from the roster, he is on no list and his area is forgotten.
    roster->OriginalRosterArea().Set(*roster::Player(rookie), eRosterArea::Minors);
    roster->RemovePlayer(rookie);
    EXPECT_FALSE(query.IsPresent(rookie));
    EXPECT_FALSE(query.InMinors(rookie));
    EXPECT_FALSE(query.OnDL(rookie));
    EXPECT_EQ(roster->OriginalRosterArea().Get(*roster::Player(rookie)), eRosterArea::None);
    // Removing the surplus reliever brings the active roster back to exactly its limit.
    EXPECT_TRUE(query.IsActiveRosterFull());
}

TEST_F(RosterRules, APureHitterOnNoBenchIsRecordedAtHisNaturalPosition) {
    const auto roster = RosterOf(eTeam::HRB);
    const PlayerPtr rookie = roster::Player(roster->Minors().front());
    MakeDesignatedHitter(*roster, rookie->Id());
    // Standing in both hitter places and fielding nowhere is enough to be pure; a seat on the
    // bench is not needed.
    ASSERT_TRUE(roster->Query.IsPureDH(*rookie));
    const auto info = roster->Query.GetBatterRosterInfo(rookie);
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->DHType, eDH::Pure);
    // With no bench entry to take a position from, the natural one is used instead.
    EXPECT_EQ(info->Position, rookie->NaturalPosition());
    EXPECT_EQ(info->AreaOriginal, eRosterArea::Starter);
}

TEST_F(RosterRules, AnOverfullRosterSendsARelieverOrABenchPlayerToTheReserves) {
    for (const bool staffGrew : {true, false}) {
        SCOPED_TRACE(staffGrew ? "a pitcher was called up" : "a batter was called up");
        const auto roster = RosterOf(eTeam::HRB);
        // The number of pitchers before the call-up tells the repair which side grew, and so
        // whether a reliever or a bench man has to go.
        const int staffBefore = roster->Query.GetActivePitcherCount();
        const auto rookies =
            staffGrew ? roster->Query.FindRookieCandidatePitchers(true) : roster->Query.FindRookieCandidateBatters();
        ASSERT_FALSE(rookies.empty());
        if (staffGrew) {
            roster->Utils.AddToBullpen(*rookies.front());
        } else {
            roster->Utils.AddToBench(*rookies.front());
        }
        ASSERT_TRUE(roster->Query.IsActiveRosterOvercapacity());
        // The first man of the candidate list is noted before the repair, because he is gone from
        // that list once he has been moved.
        const PlayerPtr expected =
            roster::FirstOf(staffGrew ? roster->Query.FindReliefToDeactivate() : roster->Query.FindBenchToDeactivate());

        RosterChanges changes;
        EXPECT_TRUE(roster->Utils.FixupActiveOverCapacity(staffBefore, changes));
        EXPECT_TRUE(roster->Query.IsActiveRosterFull());
        // Found in the reserves and, by the next two checks, nowhere on the active roster: he was
        // moved and not copied.
        EXPECT_GE(roster->Query.FindReserveIndex(expected->Id()), 0);
        EXPECT_FALSE(roster->Query.InBatterLineup(expected->Id()));
        EXPECT_LT(roster->Query.FindActivePitcherIndex(expected->Id()), 0);
        // The area he left is recorded, so he can be recognised later as a man who belongs higher
        // up. Relievers belong to the staff, whose area is Starter.
        EXPECT_EQ(roster->OriginalRosterArea().Get(*expected), staffGrew ? eRosterArea::Starter : eRosterArea::Bench);
        EXPECT_FALSE(roster->Utils.FixupActiveOverCapacity(staffBefore, changes));
    }
}

/// Who may be sent back to make room: a player moved up from a lower area than the one asked about, as the area
/// recorded for him says; one with no area recorded belongs where he stands.
TEST_F(RosterRules, APlayerMovedUpIsFoundBelowTheAreaThatHeHoldsAndAPlayerAtHomeIsNot) {
    const auto roster = RosterOf(eTeam::HRB);
    const auto batters = roster->Batters(eDatabaseLineupOrder::FIRST, false);
    const auto starterEntry = std::ranges::find_if(
        batters, [](const ZarvoTeam::LineupEntry& entry) { return entry.ZarvoPosition != DesignatedHitter; });
    ASSERT_NE(starterEntry, batters.end());
    const PlayerPtr starter = roster::Player(starterEntry->PlayerId);
    const eZarvoTeamPosition position = starterEntry->ZarvoPosition;
    const CompleteRosterQueries& query = roster->Query;

    struct Case {
        // The goal is the area to compare with; orEqual says whether a man who belongs to that
        // very area counts too.
        eRosterArea goal;
        bool orEqual;
        bool found;
    };
    const auto check = [&](std::initializer_list<Case> cases) {
        for (const auto [goal, orEqual, found] : cases) {
            // Asks for the man who plays the position now and whose recorded area lies below the
            // goal.
            const auto holder = query.FindActiveFielderByPositionWithLowerArea(position, goal, orEqual);
            ASSERT_EQ(holder.has_value(), found) << engine::EnumName(goal) << (orEqual ? " or equal" : "");
            if (found) {
                EXPECT_EQ(holder->Player, starter);
                EXPECT_EQ(holder->Position, position);
                // AreaOther is where he stands now, which stays Starter whatever area is recorded
                // for him.
                EXPECT_EQ(holder->AreaOther, eRosterArea::Starter);
                // A fielder has no slot in the rotation, and the reliever's value stands in that
                // field.
                EXPECT_EQ(holder->Rotation, ZarvoTeam::kReliefPitcherRotationPosition);
            }
        }
    };
    // At home his area is Starter: not below Starter, but equal to it, so only the second question
    // finds him.
    check({{eRosterArea::Starter, false, false}, {eRosterArea::Starter, true, true}});
    roster->OriginalRosterArea().Set(*starter, eRosterArea::Bench);
    // With Bench on record he lies below Starter, and he equals Bench without being below it.
    check({{eRosterArea::Starter, false, true}, {eRosterArea::Bench, false, false}, {eRosterArea::Bench, true, true}});
    EXPECT_EQ(query.FindActiveFielderByPositionWithLowerArea(position, eRosterArea::Starter, false)->AreaOriginal,
              eRosterArea::Bench);

    // The closer counts among the starting pitchers, as one, and never among the relievers.
    const auto closer = std::ranges::find(roster->Pitchers(), ZarvoTeam::kCloserPitcherRotationPosition,
                                          &ZarvoTeam::PitcherInfo::RotationPosition);
    ASSERT_NE(closer, roster->Pitchers().end());
    const PlayerPtr closerPlayer = roster::Player(closer->PlayerId);
    // Nobody on the staff has been moved up yet, so all of them stand at Starter and none lies
    // below Bench.
    EXPECT_FALSE(query.FindActivePitcherWithLowerArea(true, eRosterArea::Bench, false));
    roster->OriginalRosterArea().Set(*closerPlayer, eRosterArea::Reserve);
    // True asks among the starting pitchers, where the closer is found; the same question with
    // false goes to the relievers and finds nobody.
    const auto asStarter = query.FindActivePitcherWithLowerArea(true, eRosterArea::Bench, false);
    ASSERT_TRUE(asStarter);
    EXPECT_EQ(asStarter->Player, closerPlayer);
    EXPECT_EQ(asStarter->Position, StartingPitcher);
    EXPECT_EQ(asStarter->Rotation, ZarvoTeam::kCloserPitcherRotationPosition);
    EXPECT_EQ(asStarter->AreaOriginal, eRosterArea::Reserve);
    EXPECT_FALSE(query.FindActivePitcherWithLowerArea(false, eRosterArea::Bench, false));
    EXPECT_EQ(query
                  .FindActivePitcherWithLowerAreaByRotation(ZarvoTeam::kCloserPitcherRotationPosition,
                                                            eRosterArea::Reserve, true)
                  ->Player,
              closerPlayer);
    // He is recorded as Reserve, which equals the goal. Without orEqual he is not below it and is
    // not found.
    EXPECT_FALSE(query.FindActivePitcherWithLowerAreaByRotation(ZarvoTeam::kCloserPitcherRotationPosition,
                                                                eRosterArea::Reserve, false));

    // A fielder moved into the bullpen from the bench is the one reliever to send away, whoever else is there.
    const PlayerPtr benchPlayer = roster::Player(roster->Bench(true).front().PlayerId);
    ASSERT_FALSE(roster::IsPitcher(benchPlayer));
    // More than one candidate at first, so the single answer at the end can only come from the
    // move.
    ASSERT_GT(std::ssize(query.FindReliefToDeactivate()), 1);
    // He leaves every bench before he joins the bullpen, so that he is not in both at once.
    roster->Utils.RemoveFromBench(*benchPlayer);
    roster->Utils.AddToBullpen(*benchPlayer);
    roster->OriginalRosterArea().Set(*benchPlayer, eRosterArea::Bench);
    // Only the man who belongs to a lower area is offered, although several relievers could go.
    EXPECT_EQ(query.FindReliefToDeactivate(), PlayerList{benchPlayer});
}

TEST_F(RosterRules, AnInjuredStarterGoesOnTheListAndHisBenchSubstituteTakesHisSlot) {
    constexpr auto kOrder = eDatabaseLineupOrder::NL_RightHanded;
    const auto roster = RosterOf(eTeam::HRB);
    // Both entries are copies, since the move rewrites the lineup they were taken from.
    const auto starter = roster->Batters(kOrder, false).front();
    const auto benchSub = roster->Bench(true).front();
    const int benchPlace = roster->Query.FindBenchIdx(kOrder, *roster::Player(benchSub.PlayerId));
    ASSERT_GE(benchPlace, ZarvoTeam::kRequiredFielders);
    // The length shows whether the substitute was moved or doubled.
    const std::size_t lengthBefore = (*roster)[kOrder].size();

    EXPECT_TRUE(roster->Utils.ShiftPlayerToDL(*roster::Player(starter.PlayerId), eDLType::DL_10_Day,
                                              *roster::Player(benchSub.PlayerId)));
    const auto& lineup = (*roster)[kOrder];
    // The injured man leaves, and the substitute's seat on the bench closes when he moves into the
    // order. A lineup of 13 entries would be left with 12.
    EXPECT_EQ(lineup.size(), lengthBefore - 1);
    EXPECT_EQ(lineup.front().PlayerId, benchSub.PlayerId);
    EXPECT_EQ(lineup.front().ZarvoPosition, starter.ZarvoPosition);
    for (std::size_t index = 0; index < lineup.size(); ++index) {
        // The entries after the closed seat have to be renumbered, so that the slots run from 1
        // without a gap.
        EXPECT_EQ(lineup[index].LineupPosition, static_cast<int>(index) + 1);
    }
    EXPECT_FALSE(roster->Query.InBatterLineup(starter.PlayerId));
    EXPECT_EQ(roster->Query.GetDL(starter.PlayerId), eDLType::DL_10_Day);

    // A day-to-day injury keeps him on no list; the answer names the list he left.
    EXPECT_EQ(roster->Utils.AddToDL(*roster::Player(starter.PlayerId), eDLType::DayToDay), eDLType::DL_10_Day);
    EXPECT_EQ(roster->Query.GetDL(starter.PlayerId), eDLType::None);
    EXPECT_EQ(roster->Utils.RemoveFromDL(starter.PlayerId), eDLType::None);

    // Somebody who holds no place: he only reaches the list, and the move says it found nobody.
    const PlayerPtr rookie = roster::Player(roster->Minors().front());
    // The list is changed all the same; false only says that there was no place for a substitute
    // to take over.
    EXPECT_FALSE(roster->Utils.ShiftPlayerToDL(*rookie, eDLType::DL_60_Day, *roster::Player(starter.PlayerId)));
    EXPECT_EQ(roster->Query.GetDL(rookie->Id()), eDLType::DL_60_Day);
}

TEST_F(RosterRules, ARotationPitcherHandsHisSlotToTheBestReliever) {
    const auto roster = RosterOf(eTeam::HRB);
    const auto reliever = roster->Relief(true).front();
    // He already pitches in relief and has no slot to hand on, so the call succeeds and changes
    // nothing.
    EXPECT_TRUE(roster->Utils.ReplaceActivePitcher(reliever.PlayerId, false));
    EXPECT_EQ(roster->Relief(true).front().PlayerId, reliever.PlayerId);

    const auto ace = roster->Starters(true).front();
    // The candidate is asked for before the change, to compare him with the one who really gets
    // the slot.
    const PlayerPtr best = roster->Query.FindReliefSubForPitcher(*roster::Player(ace.PlayerId));
    ASSERT_NE(best, nullptr);
    for (const auto& other : roster->Relief(true)) {
        // No other reliever is ranked higher; a tie is allowed.
        EXPECT_GE(PlayerRankingCalculator::Instance()->GetPlayerRanking(eRankingType::Pitching, *best),
                  PlayerRankingCalculator::Instance()->GetPlayerRanking(eRankingType::Pitching,
                                                                        *roster::Player(other.PlayerId)));
    }
    ASSERT_TRUE(roster->Utils.ReplaceActivePitcher(ace.PlayerId, false));
    const auto& staff = roster->Pitchers();
    // The two men trade places: the reliever gets the slot number of the ace, and the ace goes to
    // the bullpen.
    EXPECT_EQ(staff[roster->Query.FindActivePitcherIndex(best->Id())].RotationPosition, ace.RotationPosition);
    EXPECT_EQ(staff[roster->Query.FindActivePitcherIndex(ace.PlayerId)].RotationPosition,
              ZarvoTeam::kReliefPitcherRotationPosition);

    // With nobody left in the bullpen, a starter keeps his slot.
    roster->Pitchers() = roster->Starters(false);
    const auto second = roster->Starters(true).back();
    // Both the question and the real attempt are refused, and the slot keeps its man.
    EXPECT_FALSE(roster->Utils.ReplaceActivePitcher(second.PlayerId, true));
    EXPECT_FALSE(roster->Utils.ReplaceActivePitcher(second.PlayerId, false));
    EXPECT_EQ(roster->Starters(true).back().PlayerId, second.PlayerId);
}

TEST_F(RosterRules, ABullpenEntryOfAPlayerTheLeagueNoLongerHoldsIsPassedOver) {
    constexpr int kGoneId = 987654;
    const auto roster = RosterOf(eTeam::HRB);
    // The test needs an id without a player, which the league must confirm before the id is used.
    ASSERT_EQ(roster::Player(kGoneId), nullptr);
    const PlayerPtr ace = roster::Player(roster->Starters(true).front().PlayerId);
    const PlayerPtr best = roster->Query.FindReliefSubForPitcher(*ace);
    ASSERT_NE(best, nullptr);
    auto& staff = roster->Pitchers();
    // Put at the very front, so the search meets this entry before any real reliever and has to go
    // on past it.
    staff.insert(staff.begin(), ZarvoTeam::PitcherInfo(kGoneId, ZarvoTeam::kReliefPitcherRotationPosition));

    EXPECT_EQ(roster->Query.FindReliefSubForPitcher(*ace), best);

    // A bullpen of nobody the league holds offers nobody.
    staff = roster->Starters(false);
    // The unknown id is now the whole bullpen. The result has to be nobody, not a crash and not
    // one of the starters.
    staff.emplace_back(kGoneId, ZarvoTeam::kReliefPitcherRotationPosition);
    EXPECT_EQ(roster->Query.FindReliefSubForPitcher(*ace), nullptr);
}

// A reserve or a minor leaguer fills in at a position that he has only played before when his history is asked about,
// and never as an exact match.
TEST_F(RosterRules, APositionPlayedBeforeCountsOnlyWhenHistoryIsAskedAndNeverAsAnExactMatch) {
    const auto roster = RosterOf(eTeam::HRB);
    const int reserve = roster->ReserveIds().front();
    const int rookie = roster->Minors().front();
    ASSERT_FALSE(roster->Query.IsPresent(rookie));
    PositionHistoryData::Histories playedLeftField{};
    // Every position is marked as never played before left field is set, so left field is the only
    // one that can match by history.
    playedLeftField.fill(eDefensePositionHistory::None);
    // The histories run from the catcher, whose number is 1.
    playedLeftField[engine::ToInt(eDefensePosition::ke_LeftField) - 1] = eDefensePositionHistory::Secondary;
    for (const int id : {reserve, rookie}) {
        // The values are copied from the real player and then changed, and the list is given a new
        // record under the same id.
        PlayerData::Values values = roster::Player(id)->StoredValues();
        // First base as natural position keeps him from matching left field in any way but through
        // his history.
        values.naturalPosition = FirstBase;
        values.positionHistory = std::make_shared<PositionHistoryData>(playedLeftField);
        Database().GetPlayerList(eRosterType::Original)->AddPlayer(std::make_shared<PlayerData>(values));
    }
    const auto starter = roster->Batters(eDatabaseLineupOrder::NL_RightHanded, false).front();
    PlayerAreas info = roster->Query.GetBatterRosterInfo(roster::Player(starter.PlayerId)).value();
    // The injured man's own position is overwritten, so the search is for a left fielder whoever
    // the starter is.
    info.Position = LeftField;
    constexpr auto kGood = ePositionMatchQuality::Good;
    // Turns nobody into -1, so that results can be compared by id even when no player is found.
    const auto idOf = [](const PlayerPtr& player) { return player ? player->Id() : -1; };

    // Someone else may well be offered here; what matters is that it is not the man who fits by
    // history alone.
    EXPECT_NE(idOf(roster->Query.FindReserveSubForInjuryBatter(info, kGood, false)), reserve);
    EXPECT_EQ(idOf(roster->Query.FindReserveSubForInjuryBatter(info, kGood, true)), reserve);
    EXPECT_EQ(idOf(roster->Query.FindRookieSubForInjuryBatter(info, kGood, true)), rookie);
    // Nobody's history makes him an exact match.
    EXPECT_NE(idOf(roster->Query.FindReserveSubForInjuryBatter(info, ePositionMatchQuality::Exact, true)), reserve);
    EXPECT_NE(idOf(roster->Query.FindRookieSubForInjuryBatter(info, ePositionMatchQuality::Exact, true)), rookie);
}

TEST_F(RosterRules, ABenchPlayerWhoStartsBesideTheInjuredIsNeverHisSubstitute) {
    const auto roster = RosterOf(eTeam::HRB);
    constexpr auto kOther = eDatabaseLineupOrder::AL_RightHanded;
    const auto batters = roster->Batters(eDatabaseLineupOrder::NL_RightHanded, false);
    // The injured man has to start in both lineups, so a man who starts in the second one would be
    // needed in two places there. A fielder is chosen because the hitter's place exists in only
    // some lineups.
    const auto injured = std::ranges::find_if(batters, [&](const auto& entry) {
        return entry.ZarvoPosition != DesignatedHitter && roster->IsBatter(kOther, entry.PlayerId);
    });
    ASSERT_NE(injured, batters.end());
    const auto info = roster->Query.GetBatterRosterInfo(roster::Player(injured->PlayerId)).value();
    // Before the change the first choice is a bench man who starts nowhere beside him. The test
    // then takes exactly this man out of the running.
    const PlayerPtr first = roster->Query.FindBenchSubForInjuryBatter(info, ePositionMatchQuality::Any);
    ASSERT_NE(first, nullptr);

    // He now starts in the other lineup too, in somebody else's place.
    for (auto& entry : (*roster)[kOther]) {
        // The place must be in the batting order, must not be the injured man's own and must not
        // be the hitter's. One such place is enough, so the loop stops there.
        if (entry.LineupPosition <= ZarvoTeam::kRequiredFielders && entry.PlayerId != injured->PlayerId &&
            entry.ZarvoPosition != DesignatedHitter) {
            entry.PlayerId = first->Id();
            break;
        }
    }
    const PlayerPtr next = roster->Query.FindBenchSubForInjuryBatter(info, ePositionMatchQuality::Any);
    EXPECT_NE(next, first);
    // Finding nobody is allowed. If somebody is found, he and the injured man must not start in
    // the same lineup.
    EXPECT_FALSE(next && roster->Query.AreInjuredAndSubBothBatting(*info.Player, *next));
}

TEST_F(RosterRules, TheBenchSubstituteIsAFielderBeforeAnyDesignatedHitterAndTheHitterOnlyWhenNobodyElseFits) {
    const auto roster = RosterOf(eTeam::HRB);
    constexpr auto kNoHitter = eDatabaseLineupOrder::NL_RightHanded;
    const PlayerPtr hitter = roster->Query.GetDH(eDatabaseLineupOrder::AL_RightHanded);
    ASSERT_NE(hitter, nullptr);
    // The hitter must not start in the lineup that is searched, or he could not stand in for
    // anybody there.
    ASSERT_FALSE(roster->IsBatter(kNoHitter, hitter->Id()));
    const auto batters = roster->Batters(kNoHitter, false);
    const auto injured = std::ranges::find_if(batters, [&](const auto& entry) {
        return entry.ZarvoPosition != DesignatedHitter && entry.PlayerId != hitter->Id();
    });
    ASSERT_NE(injured, batters.end());
    const auto benchOf = [&roster](eDatabaseLineupOrder order) {
        auto& lineup = (*roster)[order];
        // A view of the live lineup from the end of the batting order on, so the iterators it
        // gives can be used to erase from that lineup.
        return std::ranges::subrange(lineup.begin() + ZarvoTeam::kRequiredFielders, lineup.end());
    };
    // He starts only without the hitter, so that the hitter, who starts in the other lineups, may stand in for him;
    // a bench man takes his place there.
    for (const eDatabaseLineupOrder order : kLineupOrders) {
        auto& lineup = (*roster)[order];
        const int place = roster::IndexOfPlayer(lineup, injured->PlayerId);
        // The two NL lineups have no hitter, so the injured man may go on starting there. A
        // negative place means that he does not appear in this lineup at all.
        if (order == kNoHitter || order == eDatabaseLineupOrder::NL_LeftHanded || place < 0) {
            continue;
        }
        const auto spare = std::ranges::find_if(benchOf(order), [&](const auto& entry) {
            // Neither the hitter nor anybody who starts elsewhere may fill the place, as that
            // would change who can stand in for whom.
            return entry.PlayerId != hitter->Id() && !roster->IsBatter(entry.PlayerId);
        });
        ASSERT_NE(spare, benchOf(order).end()) << engine::EnumName(order);
        // The id is read before the entry is erased, because erasing makes the iterator unusable.
        lineup[place].PlayerId = spare->PlayerId;
        lineup.erase(spare);
    }
    // The two share no batting order any more, so only the preference for fielders can keep the
    // hitter from being chosen.
    ASSERT_FALSE(roster->Query.AreInjuredAndSubBothBatting(*roster::Player(injured->PlayerId), *hitter));
    // The hitter heads the first bench that the walk visits.
    auto& first = (*roster)[kNoHitter];
    std::erase_if(first, [&](const auto& entry) {
        // The address tells the bench from the batting order: entries from index kRequiredFielders
        // on are bench men. Each entry is tested while it still stands in its old place, so the
        // comparison holds while others are moved.
        return &entry >= &first[ZarvoTeam::kRequiredFielders] && entry.PlayerId == hitter->Id();
    });
    // His old seat was removed first, so he sits on this bench once, ahead of all the others.
    first.insert(first.begin() + ZarvoTeam::kRequiredFielders,
                 ZarvoTeam::LineupEntry(hitter->Id(), ZarvoTeam::kRequiredFielders + 1, BenchPlayer));
    const auto info = roster->Query.GetBatterRosterInfo(roster::Player(injured->PlayerId)).value();

    const PlayerPtr fielder = roster->Query.FindBenchSubForInjuryBatter(info, ePositionMatchQuality::Any);
    ASSERT_NE(fielder, nullptr);
    EXPECT_NE(fielder->Id(), hitter->Id());
    // The hitter stood first in line and was still passed over for a man who is not a designated
    // hitter.
    EXPECT_EQ(roster->Query.GetDHType(*fielder), eDH::No);

    // With every other bench man gone, the hitter it is.
    for (const eDatabaseLineupOrder order : kLineupOrders) {
        auto& lineup = (*roster)[order];
        // Clears every bench of everybody but the hitter, and leaves the batting orders as they
        // are.
        std::erase_if(lineup, [&](const auto& entry) {
            return &entry >= &lineup[ZarvoTeam::kRequiredFielders] && entry.PlayerId != hitter->Id();
        });
    }
    const PlayerPtr last = roster->Query.FindBenchSubForInjuryBatter(info, ePositionMatchQuality::Any);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->Id(), hitter->Id());
}

TEST_F(RosterRules, OfRelieversRankedAlikeTheFirstListedTakesAPitchersPlaceAndWithoutReservesNoReserveIsOffered) {
    const auto roster = RosterOf(eTeam::HRB);
    auto& staff = roster->Pitchers();
    std::vector<int> bullpen;
    for (const auto& pitcher : roster->Relief(true)) {
        bullpen.push_back(pitcher.PlayerId);
    }
    ASSERT_GE(bullpen.size(), 2u);
    // Two of them rated alike and above everybody else.
    const int first = bullpen[bullpen.size() - 2];
    const int second = bullpen.back();
    for (const int id : {first, second}) {
        // Both get the same ratings under their own ids, so they rank alike and only their order
        // in the staff can decide between them.
        Database().ZarvoPlayerAttributesList()->AddPitchingAttributes(
            std::make_shared<PitchingAttributes>(id, false, false, 99.0f, 99.0f, 99.0f, 99.0f, 0.0f, 0.0f, 99.0f,
                                                 std::vector<float>{}, std::vector<float>{}, 0.0f));
    }
    const auto rank = [](int id) {
        return PlayerRankingCalculator::Instance()->GetPlayerRanking(eRankingType::Pitching, *roster::Player(id));
    };
    ASSERT_EQ(rank(first), rank(second));
    const PlayerPtr ace = roster::Player(roster->Starters(true).front().PlayerId);
    EXPECT_EQ(roster->Query.FindReliefSubForPitcher(*ace)->Id(), first);
    const auto placeOf = [&staff](int id) { return std::ranges::find(staff, id, &ZarvoTeam::PitcherInfo::PlayerId); };
    // The whole entries change places, so the two men trade their order in the list while their
    // ids and ratings stay.
    std::iter_swap(placeOf(first), placeOf(second));
    // The answer follows the order of the list. If it followed the ids, the swap would have made
    // no difference.
    EXPECT_EQ(roster->Query.FindReliefSubForPitcher(*ace)->Id(), second);

    // The closer is never the answer, even alone in the bullpen.
    std::erase_if(staff, [](const ZarvoTeam::PitcherInfo& pitcher) {
        return pitcher.RotationPosition == ZarvoTeam::kReliefPitcherRotationPosition;
    });
    // The closer has to be left on the staff, otherwise the empty answer below would say nothing
    // about him.
    ASSERT_TRUE(std::ranges::any_of(staff, [](const ZarvoTeam::PitcherInfo& pitcher) {
        return pitcher.RotationPosition == ZarvoTeam::kCloserPitcherRotationPosition;
    }));
    EXPECT_EQ(roster->Query.FindReliefSubForPitcher(*ace), nullptr);

    const auto classic = RosterOf(eTeam::HRB, kClassicRosterSize);
    const auto starter = classic->Batters(eDatabaseLineupOrder::NL_RightHanded, false).front();
    const auto info = classic->Query.GetBatterRosterInfo(roster::Player(starter.PlayerId)).value();
    // Every match is accepted and history counts, so it is the lack of a reserve list alone that
    // leaves both searches without an answer.
    EXPECT_EQ(classic->Query.FindReserveSubForInjuryBatter(info, ePositionMatchQuality::Any, true), nullptr);
    EXPECT_EQ(classic->Query.FindReserveReplacementForBench(*info.Player, ePositionMatchQuality::Any, true), nullptr);
}

TEST_F(RosterRules, APitcherIsRankedOverallByHisPitchingAndAFielderNeverByIt) {
    const auto roster = RosterOf(eTeam::HRB);
    const PlayerRankingCalculator& rankings = *PlayerRankingCalculator::Instance();
    const PlayerPtr pitcher = roster::Player(roster->Starters(true).front().PlayerId);
    const PlayerPtr fielder = roster::Player(roster->Batters(eDatabaseLineupOrder::FIRST, false).front().PlayerId);

    EXPECT_GT(rankings.GetPlayerRanking(eRankingType::Pitching, *pitcher), 0.0f);
    // Compared exactly and not within a tolerance, because for a pitcher the overall ranking is
    // the pitching ranking itself.
    EXPECT_EQ(rankings.GetPlayerRanking(eRankingType::Overall, *pitcher),
              rankings.GetPlayerRanking(eRankingType::Pitching, *pitcher));
    EXPECT_EQ(rankings.GetPlayerRanking(eRankingType::Pitching, *fielder), 0.0f);
    EXPECT_GT(rankings.GetPlayerRanking(eRankingType::Overall, *fielder), 0.0f);
    // The enumerator that closes the list of kinds is no kind, and asking for it gives zero.
    EXPECT_EQ(rankings.GetPlayerRanking(eRankingType::Count, *fielder), 0.0f);
}

TEST_F(RosterRules, ARankingWeighsRatingsAndRecordsAsTheTuningSays) {
    // Players whom the league does not know, with round ratings and records of their own.
    constexpr int kPitcher = 990001;
    constexpr int kFielder = 990002;
    constexpr int kGloveOnly = 990003;
    // Builds a player with just an id and a position. The league holds no ratings or records for
    // him until the test adds them.
    const auto playerOf = [](int id, eZarvoTeamPosition position) {
        PlayerData::Values values;
        values.id = id;
        values.naturalPosition = position;
        return PlayerData(std::move(values));
    };
    const PlayerData pitcher = playerOf(kPitcher, StartingPitcher);
    const PlayerData fielder = playerOf(kFielder, Shortstop);
    const PlayerData gloveOnly = playerOf(kGloveOnly, Shortstop);
    ZarvoPlayerAttributesList& ratings = *Database().ZarvoPlayerAttributesList();
    const auto rank = [](eRankingType type, const PlayerData& player) {
        return PlayerRankingCalculator::Instance()->GetPlayerRanking(type, player);
    };
    // Adds a new record under the player's id with only the counts given, so each case starts
    // without the numbers of the one before.
    const auto record = [&](int id, std::initializer_list<std::pair<eStats, int>> counts) {
        auto stats = std::make_shared<PlayerStats>();
        stats->InitRecord(id, 100.0f);
        for (const auto& [stat, count] : counts) {
            stats->SetPlayerStat(stat, eStatUpdateMode::eNormal, count);
        }
        Database().PlayerStatsList()->AddPlayer(stats);
    };
    constexpr float kTolerance = 1e-4f;

    // Stamina 60, fastball 80 and the better of sink 50 and curve 70 average 70; change of speed 40 adds 4; the
    // strike-zone term is 40 times (1 - control / 10) to the tenth, where no control at all counts as a half.
    struct ControlCase {
        float control;
        float ranking;
    };
    // The base is (60 + 80 + 70) / 3 + 4 = 74. At control 0 the added term is 40 / 1024, about
    // 0.04, and a negative control is treated alike. At control 2 it is 40 times 0.8 to the tenth,
    // about 4.29, which gives 62.64 after the factor 0.8. From 10 on the term is zero, so 12 ranks
    // like 10.
    for (const auto [control, ranking] :
         {ControlCase{0.0f, (74.0f + 40.0f / 1024.0f) * 0.8f}, ControlCase{-3.0f, (74.0f + 40.0f / 1024.0f) * 0.8f},
          ControlCase{2.0f, (74.0f + 40.0f * 0.1073742f) * 0.8f}, ControlCase{10.0f, 74.0f * 0.8f},
          ControlCase{12.0f, 74.0f * 0.8f}}) {
        ratings.AddPitchingAttributes(
            std::make_shared<PitchingAttributes>(kPitcher, false, false, 60.0f, 50.0f, 70.0f, 40.0f, 0.0f, 0.0f, 80.0f,
                                                 std::vector<float>{}, std::vector<float>{}, control));
        EXPECT_NEAR(rank(eRankingType::Pitching, pitcher), ranking, kTolerance) << control;
        // For a pitcher the overall kind gives the same number, down to the last digit.
        EXPECT_EQ(rank(eRankingType::Overall, pitcher), rank(eRankingType::Pitching, pitcher)) << control;
    }

    // An earned run average below 3.5 earns 3.333 a run, once he has pitched ten innings.
    struct RecordCase {
        int outs;
        int earnedRuns;
        float bonus;
    };
    // 29 outs are short of ten innings and earn nothing; 30 outs are exactly ten, with an average
    // of 0 and so the whole 3.5. In 54 outs, or 18 innings, 4 runs make 2.0 and earn 1.5; 7 runs
    // make exactly 3.5 and earn nothing; 20 runs make 10.0, and a poor average is not punished.
    for (const auto [outs, earnedRuns, bonus] :
         {RecordCase{29, 0, 0.0f}, RecordCase{30, 0, 3.5f * 3.333f}, RecordCase{54, 4, 1.5f * 3.333f},
          RecordCase{54, 7, 0.0f}, RecordCase{54, 20, 0.0f}}) {
        record(kPitcher, {{eStats::OutsRecorded, outs}, {eStats::EarnedRuns, earnedRuns}});
        // The ratings are those of the last control case above, whose strike-zone term is zero.
        // That is why the base is a plain 74.
        EXPECT_NEAR(rank(eRankingType::Pitching, pitcher), (74.0f + bonus) * 0.8f, kTolerance)
            << outs << "/" << earnedRuns;
    }
    EXPECT_EQ(rank(eRankingType::Pitching, fielder), 0.0f);

    // Fielding 75 all round is 60. Power 90 and contact 75 bat 79.92, and every point of stealing past 65 adds one
    // 4.375th; on-base plus slugging counts fourteen times.
    ratings.AddFieldingAttributes(std::make_shared<FieldingAttributes>(kFielder, 50.0f, 75.0f, 75.0f, 75.0f, 0.0f));
    // The second fielder gets the same glove but no batting ratings, which the last checks of this
    // test need.
    ratings.AddFieldingAttributes(std::make_shared<FieldingAttributes>(kGloveOnly, 50.0f, 75.0f, 75.0f, 75.0f, 0.0f));
    const auto batting = [&](float stealing) {
        // Every call writes the batting ratings again with another value for stealing and leaves
        // the rest alone.
        ratings.AddBattingAttributes(std::make_shared<BattingAttributes>(
            kFielder, 90.0f, 90.0f, 90.0f, 75.0f, stealing, 0.0f, 0.0f, 0.0f, 50.0f, std::vector<float>{}));
    };
    EXPECT_NEAR(rank(eRankingType::Fielding, fielder), 60.0f, kTolerance);
    batting(65.0f);
    EXPECT_NEAR(rank(eRankingType::Batting, fielder), 79.92f, kTolerance);
    // A fifth of the fielding is added to the batting and the sum is scaled: (79.92 + 12) * 0.9 =
    // 82.728.
    EXPECT_NEAR(rank(eRankingType::Overall, fielder), (79.92f + 60.0f * 0.2f) * 0.9f, kTolerance);
    batting(82.5f);
    // 82.5 is 17.5 above the threshold of 65, and 17.5 / 4.375 = 4 points more. At exactly 65
    // nothing was added.
    EXPECT_NEAR(rank(eRankingType::Batting, fielder), 83.92f, kTolerance);
    record(kFielder, {{eStats::AtBats, 4}, {eStats::Hits, 1}, {eStats::HomeRuns, 1}});
    // One home run in four at bats is 0.25 on base and 4 / 4 = 1.0 slugging. Fourteen times 1.25
    // adds 17.5, for 101.42 in all, so a ranking may go above 100.
    EXPECT_NEAR(rank(eRankingType::Batting, fielder), 83.92f + (0.25f + 1.0f) * 14.0f, kTolerance);

    // Without ratings to bat with he is ranked by his glove alone, and nobody is ranked by a kind that does not exist.
    EXPECT_EQ(rank(eRankingType::Batting, gloveOnly), 0.0f);
    // Here the whole fielding value counts and not just a fifth of it: 60 * 0.9 = 54.
    EXPECT_NEAR(rank(eRankingType::Overall, gloveOnly), 60.0f * 0.9f, kTolerance);
    EXPECT_EQ(rank(eRankingType::Count, fielder), 0.0f);
}

// A calculator that was given no weights ranks nobody, whatever it is asked.
using UntunedRanking = EngineTest;

TEST_F(UntunedRanking, IsZeroForEveryKind) {
    // Instance() finds the calculator through this component. It is created without any tuning,
    // which the next line confirms.
    engine::CreateNode("Managers")->AddComponent<PlayerRankingCalculator>();
    ASSERT_EQ(PlayerRankingCalculator::Instance()->RankingConstants(), nullptr);
    PlayerData::Values values;
    values.id = 990004;
    values.naturalPosition = StartingPitcher;
    const PlayerData pitcher(std::move(values));
    // The loop covers each kind, so no branch may read the weights before it has checked that
    // there are any.
    for (const eRankingType type : engine::EnumValues<eRankingType>()) {
        EXPECT_EQ(PlayerRankingCalculator::Instance()->GetPlayerRanking(type, pitcher), 0.0f) << engine::EnumName(type);
    }
}

TEST_F(RosterRules, ANewRosterNameTakesTheFirstFreeNumber) {
    const std::string base = RosterUtils::CreateUniqueName({});
    ASSERT_TRUE(base.starts_with(RosterUtils::CustomRosterPrefix));
    std::string shouted = base;
    // The parameter is an unsigned char because toupper is undefined for negative values, which a
    // plain char can have.
    std::ranges::transform(shouted, shouted.begin(), [](unsigned char c) { return std::toupper(c); });
    // The same name in capitals does not count as taken: names are compared with regard to case.
    EXPECT_EQ(RosterUtils::CreateUniqueName({shouted}), base);

    RosterUtils::Names taken{base, base + "1"};
    // The plain name and number 1 are taken, so 2 is the first that is free.
    EXPECT_EQ(RosterUtils::CreateUniqueName(taken), base + "2");
    for (int suffix = 2; suffix <= 18; ++suffix) {
        taken.push_back(base + std::to_string(suffix));
    }
    // With the plain name and the numbers 1 to 18 all taken the search gives up and returns a
    // fixed text, so the result is not unique in every case.
    EXPECT_EQ(RosterUtils::CreateUniqueName(taken), "???");
}

TEST_F(RosterRules, ANewRosterIsNamedByTodaysDateInTheLanguagesPattern) {
    // A fixed start for the calendar makes today known. Day and month are single digits, so padded
    // and unpadded patterns give different texts.
    engine::Global<engine::Calendar>().start = engine::DateTime(2019, 7, 4, 19, 5);
    struct Case {
        const char* language;
        const char* pattern;
        const char* date;
    };
    // The English pattern leaves 7 and 4 without zeros, while the German one puts the day first
    // and pads both to 04 and 07.
    for (const auto [language, pattern, date] :
         {Case{"English", "M/d/yyyy", "7/4/2019"}, Case{"German", "dd.MM.yyyy", "04.07.2019"}}) {
        engine::TextTable::Get().Load(language, fmt::format("RosterDateFormat = {}\n", pattern));
        const std::string base = fmt::format("Custom Roster {}", date);
        EXPECT_EQ(RosterUtils::GetCurrentDateString(), date) << language;
        EXPECT_EQ(RosterUtils::CreateUniqueName({}), base) << language;
        // The number is put straight after the date with no space between them.
        EXPECT_EQ(RosterUtils::CreateUniqueName({base}), base + "1") << language;
    }
    // The calendar is global, so the fixed start is taken back before other tests read the date.
    engine::Global<engine::Calendar>().start.reset();
}

// The shipped and the downloaded sets are the live lists themselves; the original set and a new custom one are copies
// made afresh, so that editing one leaves the shipped clubs as they were.
TEST_F(RosterRules, RosterSetsShareTheLiveListsOrCopyTheShippedClubs) {
    const auto& shipped = Database().ZarvoTeamList()->ZarvoTeams();
    const auto& updated = Database().ZarvoTeamListUpdated()->ZarvoTeams();
    // Pairs a kind of roster with the live list it should share. The list is held by reference, so
    // no copy can blur the comparison.
    struct LiveCase {
        eRosterType type;
        const std::shared_ptr<ZarvoTeamArray>& teams;
    };
    for (const auto& [type, teams] : {LiveCase{eRosterType::Original, shipped}, LiveCase{eRosterType::Custom, shipped},
                                      LiveCase{eRosterType::Current, updated}}) {
        const auto roster = RosterUtils::GetRosterFromCurrentList("Spring", type);
        EXPECT_EQ(roster->Name(), "Spring") << engine::EnumName(type);
        // Two shared pointers are equal when they point to the same object. This checks that the
        // list is shared, not that its contents are alike.
        EXPECT_EQ(roster->TeamList(), teams) << engine::EnumName(type);
    }
    const auto downloaded = RosterUtils::GetCurrentRoster();
    EXPECT_EQ(downloaded->Name(), engine::Localize("DownloadedRosterName"));
    EXPECT_EQ(downloaded->TeamList(), updated);

    const auto original = RosterUtils::GetDefaultRoster();
    EXPECT_EQ(original->Name(), engine::Localize("OriginalRosterName"));
    const auto named = RosterUtils::CreateRoster("Spring", {"Spring"});
    EXPECT_EQ(named->Name(), "Spring");
    const auto club = engine::ToInt(eTeam::HRB);
    for (const auto& copy : {original, named}) {
        ASSERT_EQ(copy->TeamList()->size(), shipped->size());
        // The club is the same but the object is not, so changes to the copy do not reach the
        // shipped club.
        EXPECT_NE(copy->TeamList()->at(club), shipped->at(club));
        EXPECT_EQ(copy->TeamList()->at(club)->Team(), eTeam::HRB);
    }
    // Two copies do not share clubs with each other either.
    EXPECT_NE(original->TeamList()->at(club), named->TeamList()->at(club));

    const RosterUtils::Names taken{RosterUtils::CreateUniqueName({})};
    EXPECT_EQ(RosterUtils::CreateRoster(taken)->Name(), taken.front() + "1");
    const auto copy = RosterUtils::CopyRoster(*named, taken);
    EXPECT_EQ(copy->Name(), taken.front() + "1");
    // Copying a roster gives it a new name but keeps the same team list, so a change to a club
    // made through one shows in the other.
    EXPECT_EQ(copy->TeamList(), named->TeamList());
}

/// Slot numbers that run 1, 2, 3... down the whole lineup, batting order and bench alike.
void ExpectSlotsInOrder(const CompleteRosterData& roster) {
    for (const auto& lineup : roster.Lineups()) {
        for (std::size_t index = 0; index < lineup.size(); ++index) {
            EXPECT_EQ(lineup[index].LineupPosition, static_cast<int>(index) + 1);
        }
    }
}

// A man put on the bench joins the end of each lineup that lacks him, at his natural position; one who bats in a
// lineup keeps his place there, which no bench move takes from him, and leaving the benches closes their gaps.
TEST_F(RosterRules, TheBenchTakesAManWhereverHeIsMissingAndGivesHimUpOnlyFromTheBench) {
    constexpr auto kBatsIn = eDatabaseLineupOrder::NL_LeftHanded;
    const auto roster = RosterOf(eTeam::HRB);
    const PlayerPtr newcomer = roster->ReserveBatters().front();
    ASSERT_FALSE(roster->Query.InBatterLineup(newcomer->Id()));
    // Taken out of the reserves by hand, because he is about to be given a place in a lineup.
    ASSERT_TRUE(roster::RemoveFirst(*roster->Reserves(), newcomer->Id()));
    (*roster)[kBatsIn].front().PlayerId = newcomer->Id();
    // The lengths are kept in the order of the lineups and looked up below by the number of the
    // enumerator, so both have to run alike.
    std::vector<std::size_t> lengths;
    for (const auto& lineup : roster->Lineups()) {
        lengths.push_back(lineup.size());
    }

    roster->Utils.AddToBench(*newcomer);
    for (const eDatabaseLineupOrder order : kLineupOrders) {
        const auto& lineup = (*roster)[order];
        const std::size_t before = lengths[static_cast<std::size_t>(order)];
        // In this lineup he already bats, and a second entry on its bench would list him twice.
        if (order == kBatsIn) {
            EXPECT_EQ(lineup.size(), before);
            EXPECT_EQ(lineup.front().PlayerId, newcomer->Id());
            continue;
        }
        ASSERT_EQ(lineup.size(), before + 1) << engine::EnumName(order);
        EXPECT_EQ(lineup.back().PlayerId, newcomer->Id());
        EXPECT_EQ(lineup.back().ZarvoPosition, newcomer->NaturalPosition());
    }
    ExpectSlotsInOrder(*roster);
    roster->Utils.AddToBench(*newcomer);
    // The second call finds him in every lineup and adds nothing.
    EXPECT_EQ((*roster)[eDatabaseLineupOrder::NL_RightHanded].size(), lengths.front() + 1) << "never twice";

    // The form that takes a lineup looks at its bench only. It answers false and leaves his place
    // in the order.
    EXPECT_FALSE(roster->Utils.RemoveFromBench(kBatsIn, *newcomer)) << "he bats there";
    EXPECT_EQ((*roster)[kBatsIn].front().PlayerId, newcomer->Id());

    // Out of the middle of a bench: the men after him move up one slot.
    const auto& first = (*roster)[eDatabaseLineupOrder::NL_RightHanded];
    // The man to be removed needs at least one other behind him, or there would be no gap to
    // close.
    ASSERT_GE(first.size(), std::size_t{ZarvoTeam::kRequiredFielders + 2});
    const PlayerPtr middle = roster::Player(first[ZarvoTeam::kRequiredFielders].PlayerId);
    EXPECT_TRUE(roster->Utils.RemoveFromBench(eDatabaseLineupOrder::NL_RightHanded, *middle));
    EXPECT_LT(roster::IndexOfPlayer(first, middle->Id()), 0);
    ExpectSlotsInOrder(*roster);

    // Without a lineup named, the call goes through all the benches and answers true if any of
    // them held him.
    EXPECT_TRUE(roster->Utils.RemoveFromBench(*newcomer));
    for (const eDatabaseLineupOrder order : kLineupOrders) {
        EXPECT_EQ(roster::IndexOfPlayer((*roster)[order], newcomer->Id()) >= 0, order == kBatsIn)
            << engine::EnumName(order);
    }
    ExpectSlotsInOrder(*roster);
    EXPECT_FALSE(roster->Utils.RemoveFromBench(*newcomer)) << "no bench holds him any more";
}

// Handing a starter's places to a reserve leaves the reserve his own entry as well, and the starter with nothing.
TEST_F(RosterRules, AManHandedAnothersPlacesKeepsHisOwnAndTheOtherIsLeftWithNone) {
    const auto roster = RosterOf(eTeam::HRB);
    const int starter = (*roster)[eDatabaseLineupOrder::NL_RightHanded].front().PlayerId;
    const int reserve = roster->ReserveBatters().front()->Id();
    // The places are noted before the change, as they can no longer be found by the starter's id
    // afterwards.
    std::vector<std::pair<eDatabaseLineupOrder, int>> places;
    for (const eDatabaseLineupOrder order : kLineupOrders) {
        for (int index = 0; index < std::ssize((*roster)[order]); ++index) {
            if ((*roster)[order][index].PlayerId == starter) {
                places.emplace_back(order, index);
            }
        }
    }

    EXPECT_TRUE(roster->Utils.ReplacePlayerInLineups(starter, reserve));
    // The call only writes ids into places. Taking the man off the reserves is left to the caller.
    EXPECT_GE(roster->Query.FindReserveIndex(reserve), 0);
    for (const auto& [order, index] : places) {
        EXPECT_EQ((*roster)[order][index].PlayerId, reserve) << engine::EnumName(order) << "/" << index;
    }
    // The starter is not moved to a bench or to the reserves, so a caller who wants to keep him
    // has to add him somewhere.
    EXPECT_FALSE(roster->Query.InBatterLineup(starter));
    EXPECT_LT(roster->Query.FindReserveIndex(starter), 0);
    EXPECT_LT(roster->Query.FindActivePitcherIndex(starter), 0);
    EXPECT_FALSE(roster->Utils.ReplacePlayerInLineups(starter, reserve)) << "nothing of his is left to hand on";
}

// A man is parked in the reserves or the minors only once; the bench and the starters are no such place, and a
// classic roster has no reserves to park him in.
TEST_F(RosterRules, AManIsParkedOnceInAnAreaOffTheActiveRoster) {
    const auto roster = RosterOf(eTeam::HRB);
    const PlayerPtr reserve = roster->ReserveBatters().front();
    const RosterLists before = ListsOf(*roster);
    // For these areas the call does nothing and logs no error; only a place off the active roster
    // is accepted.
    for (const eRosterArea area : {eRosterArea::Bench, eRosterArea::Starter, eRosterArea::None}) {
        roster->Utils.AddToNonActiveArea(*reserve, area);
        EXPECT_EQ(ListsOf(*roster), before) << engine::EnumName(area);
    }

    // A second entry is refused with an error, which has to be announced before the call that logs
    // it.
    ExpectError("AddToNonActiveArea Expecting to not be present already in area Reserve");
    roster->Utils.AddToNonActiveArea(*reserve, eRosterArea::Reserve);
    EXPECT_EQ(ListsOf(*roster), before);

    ASSERT_TRUE(roster->Utils.RemoveFromReserves(*reserve));
    // The first removal already took his only entry, so a second one answers false.
    EXPECT_FALSE(roster->Utils.RemoveFromReserves(*reserve));
    roster->Utils.AddToNonActiveArea(*reserve, eRosterArea::Reserve);
    // Put back, he goes to the end of the list and not to his old place, so leaving and returning
    // changes the order.
    EXPECT_EQ(roster->ReserveIds().back(), reserve->Id());

    // Sent down, a minor leaguer called up is no longer recorded as one; an id without a record is passed over.
    const PlayerPtr rookie = roster::Player(roster->Minors().front());
    roster->OriginalRosterArea().Set(*rookie, eRosterArea::Minors);
    constexpr int kNobody = 987654;
    // The unknown id comes first, to show that it does not keep the rest of the list from being
    // handled.
    roster->Utils.SendToMinors(std::array{kNobody, rookie->Id()});
    eRosterArea recorded = eRosterArea::None;
    // TryGet tells a missing record from one that holds None, which Get could not.
    EXPECT_FALSE(roster->OriginalRosterArea().TryGet(*rookie, recorded));

    const auto classic = RosterOf(eTeam::HRB, kClassicRosterSize);
    const RosterLists classicBefore = ListsOf(*classic);
    ExpectError("AddToNonActiveArea Reserves specified but using Classic rosters");
    classic->Utils.AddToNonActiveArea(*reserve, eRosterArea::Reserve);
    EXPECT_EQ(ListsOf(*classic), classicBefore);
}

TEST_F(RosterRules, PlayersBelowTheGoalAreaAreOfferedFromTheHighestAreaFirstAndAStarterAtHomeNever) {
    constexpr auto kOrder = eDatabaseLineupOrder::NL_RightHanded;
    const auto roster = RosterOf(eTeam::HRB);
    const CompleteRosterQueries& query = roster->Query;
    const auto batters = roster->Batters(kOrder, false);
    const auto starterEntry = std::ranges::find_if(
        batters, [](const ZarvoTeam::LineupEntry& entry) { return entry.ZarvoPosition != DesignatedHitter; });
    ASSERT_NE(starterEntry, batters.end());
    const PlayerPtr starter = roster::Player(starterEntry->PlayerId);
    const eZarvoTeamPosition position = starterEntry->ZarvoPosition;

    // A bench player listed at the starter's position wherever he sits.
    const PlayerPtr benchPlayer = roster::Player(roster->Bench(true).front().PlayerId);
    // He may sit on several benches, and the entry in each of them is changed so that no bench
    // shows another position for him.
    for (auto& lineup : roster->Lineups()) {
        for (auto& entry : lineup | std::views::drop(ZarvoTeam::kRequiredFielders)) {
            if (entry.PlayerId == benchPlayer->Id()) {
                entry.ZarvoPosition = position;
            }
        }
    }
    // Reduces each result to the id, the area on record and the area where he stands, which are
    // the parts compared below.
    const auto ids = [](const CompleteRosterQueries::Infos& found) {
        std::vector<std::tuple<int, eRosterArea, eRosterArea>> places;
        for (const PlayerAreas& place : found) {
            places.emplace_back(place.Player->Id(), place.AreaOriginal, place.AreaOther);
        }
        return places;
    };
    using Places = std::vector<std::tuple<int, eRosterArea, eRosterArea>>;

    // Only exact matches are asked for, so the results differ by area and not by how well a man
    // fits.
    const auto candidates = [&](eRosterArea goal, eZarvoTeamPosition wanted) {
        return query.FindLowerAreaCandidatesByPosition(goal, wanted, ePositionMatchQuality::Exact);
    };

    // For a starter's place: the bench and the reserves are below it where they stand, a starter at home is not.
    const auto forStarter = candidates(eRosterArea::Starter, position);
    ASSERT_FALSE(forStarter.empty());
    // With nothing on record both areas are Bench: he belongs where he stands. The bench comes
    // before the reserves because the highest area is offered first.
    EXPECT_EQ(ids({forStarter.front()}), (Places{{benchPlayer->Id(), eRosterArea::Bench, eRosterArea::Bench}}));
    EXPECT_EQ(forStarter.front().Position, benchPlayer->NaturalPosition()) << "a bench player goes by his own position";
    for (const PlayerAreas& place : forStarter) {
        EXPECT_NE(place.Player, starter);
    }

    // Once moved up from the bench, the starter is offered first, at the position he plays.
    roster->OriginalRosterArea().Set(*starter, eRosterArea::Bench);
    const auto moved = candidates(eRosterArea::Starter, position);
    // The others are unchanged, and the starter is the one addition.
    ASSERT_EQ(moved.size(), forStarter.size() + 1);
    // He is recorded as Bench but stands at Starter, the highest place, which is why he now comes
    // before the bench man.
    EXPECT_EQ(ids({moved.front()}), (Places{{starter->Id(), eRosterArea::Bench, eRosterArea::Starter}}));
    EXPECT_EQ(moved.front().Position, position);

    // For a reserve's place only those below the reserves count, however low they came from.
    roster->OriginalRosterArea().Set(*benchPlayer, eRosterArea::Minors);
    const PlayerPtr reserve = roster->ReserveBatters().front();
    // The bench man now comes from the minors, but he stands on the bench, above the goal, and is
    // left out. The reserves themselves are at home and equal to the goal, not below it.
    EXPECT_EQ(ids(candidates(eRosterArea::Reserve, reserve->NaturalPosition())), Places{});
    roster->OriginalRosterArea().Set(*reserve, eRosterArea::Minors);
    // Once Minors is on record for him, the reserve lies below the goal although he stands in the
    // reserves.
    EXPECT_EQ(ids(candidates(eRosterArea::Reserve, reserve->NaturalPosition())),
              (Places{{reserve->Id(), eRosterArea::Minors, eRosterArea::Reserve}}));
}

// Everyone whose area is on record waits in the queue of that area, in the order recorded.
TEST_F(RosterRules, ARecordOfAreasFillsTheQueueAreaByAreaInTheOrderRecorded) {
    const auto roster = RosterOf(eTeam::HRB);
    const PlayerPtr starter = roster::Player(roster->Batters(eDatabaseLineupOrder::FIRST, false).front().PlayerId);
    const PlayerPtr reserve = roster::Player(roster->ReserveIds().front());
    const PlayerPtr benchPlayer = roster::Player(roster->Bench(true).front().PlayerId);
    RosterAreas areas;
    areas.Set(*starter, eRosterArea::Bench);
    areas.Set(*reserve, eRosterArea::Minors);
    areas.Set(*benchPlayer, eRosterArea::Bench);

    RosterAreaQ queue(false);
    queue.AddRange(areas);
    // The reserve was recorded between these two, yet each area has its own queue, so they follow
    // each other in the order of recording.
    EXPECT_EQ(queue[eRosterArea::Bench], (PlayerList{starter, benchPlayer}));
    EXPECT_EQ(queue[eRosterArea::Minors], PlayerList{reserve});
    EXPECT_EQ(queue.Count(), 3);
}

// A pitcher brought onto the bench from the reserves is the one bench player to send away; at home on the bench he
// is one of them all.
TEST_F(RosterRules, APitcherMovedOntoTheBenchFromBelowIsTheOnlyBenchPlayerToDeactivate) {
    const auto roster = RosterOf(eTeam::HRB);
    const CompleteRosterQueries& query = roster->Query;
    const PlayerPtr pitcher = roster::FirstOf(roster->ReservePitchers());
    ASSERT_NE(pitcher, nullptr);
    ASSERT_TRUE(roster->Utils.RemoveFromReserves(*pitcher));
    roster->Utils.AddToBench(*pitcher);

    // Without a record the pitcher counts as at home on the bench, so he is one candidate among
    // the others.
    const PlayerList atHome = query.FindBenchToDeactivate();
    EXPECT_GT(atHome.size(), 1u);
    EXPECT_TRUE(roster::Contains(atHome, pitcher));

    roster->OriginalRosterArea().Set(*pitcher, eRosterArea::Reserve);
    // The record alone changes the answer: he did not move, but he now belongs to a lower area and
    // is the only one offered.
    EXPECT_EQ(query.FindBenchToDeactivate(), PlayerList{pitcher});
}

// Batters are called up to play a place in the order: a catcher is never one of them, nor a pitcher.
TEST_F(RosterRules, ARookieBatterIsCalledUpForAPlaceInTheOrderButNeverACatcherOrAPitcher) {
    const auto roster = RosterOf(eTeam::HRB);
    const PlayerList candidates = roster->Query.FindRookieCandidateBatters();
    bool sawCatcher = false;
    for (const int playerId : roster->Minors()) {
        const PlayerPtr rookie = roster::Player(playerId);
        const eZarvoTeamPosition position = rookie->NaturalPosition();
        sawCatcher = sawCatcher || position == Catcher;
        const bool fieldsInTheOrder = position == FirstBase || position == SecondBase || position == ThirdBase ||
                                      position == Shortstop || position == LeftField || position == CenterField ||
                                      position == RightField || position == DesignatedHitter;
        // The check runs both ways: a rookie with one of these positions must be offered, and
        // anybody else must not.
        EXPECT_EQ(roster::Contains(candidates, rookie), fieldsInTheOrder) << engine::EnumName(position);
    }
    // If the minors held no catcher, the loop could pass without saying anything about catchers.
    EXPECT_TRUE(sawCatcher) << "the club's minor leaguers should hold a catcher";
}

// A starter whose bench holds one healthy man, of whatever position, gives that man his place.
TEST_F(RosterRules, AStarterGivesHisPlaceToTheOnlyManOnTheBenchWhateverHisPosition) {
    constexpr auto kOrder = eDatabaseLineupOrder::NL_RightHanded;
    const auto roster = RosterOf(eTeam::HRB);
    // A copy, because the entry in the lineup is given to another man below.
    const ZarvoTeam::LineupEntry starter = (*roster)[kOrder].front();
    const int reliever = roster->Relief(true).front().PlayerId;
    // The one man on the bench must not fit the position, or the test would not show that position
    // is ignored when there is no choice.
    ASSERT_NE(roster::Player(reliever)->NaturalPosition(), starter.ZarvoPosition);
    (*roster)[kOrder].resize(ZarvoTeam::kRequiredFielders);
    (*roster)[kOrder].emplace_back(reliever, ZarvoTeam::kRequiredFielders + 1,
                                   roster::Player(reliever)->NaturalPosition());

    ASSERT_TRUE(roster->Utils.ReplaceActiveBatter(starter.PlayerId, false));
    const auto& lineup = (*roster)[kOrder];
    // The two change places, so the lineup keeps its length of the batting order and one bench
    // man.
    ASSERT_EQ(lineup.size(), std::size_t{ZarvoTeam::kRequiredFielders + 1});
    EXPECT_EQ(lineup.front().PlayerId, reliever);
    EXPECT_EQ(lineup.front().ZarvoPosition, starter.ZarvoPosition) << "the place keeps its position";
    EXPECT_EQ(lineup.back().PlayerId, starter.PlayerId) << "the starter goes to the bench";
    EXPECT_FALSE(roster->IsBatter(starter.PlayerId));
    ExpectSlotsInOrder(*roster);
}

// A bench player who goes on a list leaves every bench, and his substitute joins every bench that lacks him. The answer
// says whether the player was found: on the roster, or already on a list that keeps his place among the forty.
TEST_F(RosterRules, ABenchPlayerWhoGoesOnAListIsFollowedOnEveryBenchByHisSubstitute) {
    const auto roster = RosterOf(eTeam::HRB);
    const PlayerPtr benchPlayer = roster::Player(roster->Bench(true).front().PlayerId);
    const PlayerPtr sub = roster->ReserveBatters().front();
    // He leaves the reserves first, because the move only puts him on the benches and would leave
    // him listed twice.
    ASSERT_TRUE(roster::RemoveFirst(*roster->Reserves(), sub->Id()));

    EXPECT_TRUE(roster->Utils.ShiftPlayerToDL(*benchPlayer, eDLType::DL_7_Day, *sub));
    for (const eDatabaseLineupOrder order : kLineupOrders) {
        EXPECT_LT(roster::IndexOfPlayer((*roster)[order], benchPlayer->Id()), 0) << engine::EnumName(order);
        // FindBenchIdx counts from the start of the lineup, so a seat on the bench has an index of
        // at least kRequiredFielders.
        EXPECT_GE(roster->Query.FindBenchIdx(order, *sub), ZarvoTeam::kRequiredFielders) << engine::EnumName(order);
    }
    ExpectSlotsInOrder(*roster);
    EXPECT_EQ(roster->Query.GetDL(benchPlayer->Id()), eDLType::DL_7_Day);

    const PlayerPtr nobody = roster::Player(roster->Minors().front());
    // He holds no place on the active roster any more, but the 7-day list keeps one for him, so he
    // counts as found. The 60-day list does not, and the same call from there answers false.
    EXPECT_TRUE(roster->Utils.ShiftPlayerToDL(*benchPlayer, eDLType::DL_60_Day, *nobody)) << "he was on the 7-day list";
    EXPECT_EQ(roster->Query.GetDL(benchPlayer->Id()), eDLType::DL_60_Day);
    EXPECT_FALSE(roster->Utils.ShiftPlayerToDL(*benchPlayer, eDLType::DL_60_Day, *nobody))
        << "the 60-day list keeps no place";

    // Listed twice over by mistake, he leaves every list; the answer names the longest.
    roster->DL_7Day().push_back(benchPlayer->Id());
    roster->DL_10Day().push_back(benchPlayer->Id());
    // He is on all three lists. The call removes him from each, puts him on the 7-day list alone
    // and names the longest he was on.
    EXPECT_EQ(roster->Utils.AddToDL(*benchPlayer, eDLType::DL_7_Day), eDLType::DL_60_Day);
    EXPECT_EQ(roster->DL_7Day(), std::vector<int>{benchPlayer->Id()});
    EXPECT_TRUE(roster->DL_10Day().empty());
    EXPECT_TRUE(roster->DL_60Day().empty());
    EXPECT_EQ(roster->Utils.RemoveFromDL(benchPlayer->Id()), eDLType::DL_7_Day);
    EXPECT_EQ(roster->Query.GetDL(benchPlayer->Id()), eDLType::None);
}

// Only a reliever leaves the staff; a pitcher who is also a reserve, or a reliever, needs nobody in his place.
TEST_F(RosterRules, OnlyARelieverLeavesTheStaffAndNobodyIsNeededForAPitcherWithoutASlot) {
    const auto roster = RosterOf(eTeam::HRB);
    const int ace = roster->Starters(true).front().PlayerId;
    const PlayerPtr reliever = roster::Player(roster->Relief(true).front().PlayerId);
    const PlayerPtr batter = roster::Player((*roster)[eDatabaseLineupOrder::NL_RightHanded].front().PlayerId);
    const RosterLists before = ListsOf(*roster);
    // The first two calls are refused for different reasons: one man is not on the staff at all,
    // the other is on it but with a slot of his own.
    EXPECT_FALSE(roster->Utils.RemoveFromRelief(*batter)) << "not on the staff";
    EXPECT_FALSE(roster->Utils.RemoveFromRelief(*roster::Player(ace))) << "he holds a rotation slot";
    EXPECT_FALSE(roster->Utils.ReplaceActivePitcher(batter->Id(), false)) << "not on the staff";
    EXPECT_EQ(ListsOf(*roster), before);

    roster->Reserves()->push_back(ace);
    const RosterLists listed = ListsOf(*roster);
    // He is listed among the reserves as well, so there is nothing to look for: the call succeeds
    // and leaves both entries as they are.
    EXPECT_TRUE(roster->Utils.ReplaceActivePitcher(ace, false));
    EXPECT_EQ(ListsOf(*roster), listed) << "a reserve already";
    ASSERT_TRUE(roster::RemoveFirst(*roster->Reserves(), ace));

    // Moves him in one step from the staff to the end of the reserves, so he is never on both
    // lists or on neither afterwards.
    roster->Utils.ShiftReliefToReserves(*reliever);
    EXPECT_LT(roster->Query.FindActivePitcherIndex(reliever->Id()), 0);
    EXPECT_EQ(roster->ReserveIds().back(), reliever->Id());

    const PlayerPtr benchPlayer = roster::Player(roster->Bench(true).front().PlayerId);
    roster->Utils.ShiftBenchToReserves(*benchPlayer);
    EXPECT_FALSE(roster->Query.InBatterLineup(benchPlayer->Id()));
    EXPECT_EQ(roster->ReserveIds().back(), benchPlayer->Id());
    ExpectSlotsInOrder(*roster);
}

/// A club of a franchise, where players can be hurt.
class RosterRulesInAFranchise : public FranchiseTest {
protected:
    RosterRulesInAFranchise() {
        SignIn();
        // A season has to exist before anybody can be hurt. The year is started without saving, so
        // the test writes no franchise file.
        Run(FranchiseYear::StartNew({.seasonType = eSeasonType::Short, .team = eTeam::HRB},
                                    FranchiseYear::eSaving::Never),
            "the first day");
        // Set after the franchise has started, so the rules asked by the tests run in franchise
        // mode.
        GameSetup::Current().SetGameMode(eGameMode::Franchise);
    }

    static Season& TheSeason() { return *TheFranchise().CurrentSeason(); }

    // Gives the player an injury in the current season, dated on the day of the next game. Queries
    // that ask who is hurt see it at once, but no roster list is changed.
    static void Hurt(int playerId) {
        TheSeason().PlayerInjuries()->SetInjury(
            std::make_shared<PlayerInjury>(playerId, eInjury::HamstringStrain, eBodySide::Left,
                                           eInjurySeverity::Moderate, 10.0f, TheSeason().NextGame()->Date()));
    }
};

// A hurt bench player is passed over, even one who plays the very position; with nobody healthy the starter stays.
TEST_F(RosterRulesInAFranchise, AStarterIsReplacedOnlyByAHealthyBenchPlayer) {
    constexpr auto kOrder = eDatabaseLineupOrder::NL_RightHanded;
    // The club is read from the set of rosters that the season plays with, not from the original
    // set as in the other fixture.
    const auto roster =
        Database().GetZarvoTeam(eTeam::HRB, TheSeason().RosterType())->GetCompleteRosterData(kFullRosterSize);
    const ZarvoTeam::LineupEntry starter = (*roster)[kOrder].front();
    // A reserve whose position matches exactly is the most obvious replacement, which makes it
    // telling when he is passed over.
    const PlayerList ofHisPosition = roster->ReserveByPosition(starter.ZarvoPosition, ePositionMatchQuality::Exact);
    ASSERT_FALSE(ofHisPosition.empty());
    const PlayerPtr sameKind = ofHisPosition.front();
    const int reliever = roster->Relief(true).front().PlayerId;
    auto& lineup = (*roster)[kOrder];
    lineup.resize(ZarvoTeam::kRequiredFielders);
    lineup.emplace_back(sameKind->Id(), ZarvoTeam::kRequiredFielders + 1, sameKind->NaturalPosition());
    // The bench holds two men: one who fits and one who does not. Both are hurt at first.
    lineup.emplace_back(reliever, ZarvoTeam::kRequiredFielders + 2, roster::Player(reliever)->NaturalPosition());
    Hurt(sameKind->Id());
    Hurt(reliever);
    const RosterLists before = ListsOf(*roster);

    EXPECT_FALSE(roster->Utils.ReplaceActiveBatter(starter.PlayerId, true));
    EXPECT_FALSE(roster->Utils.ReplaceActiveBatter(starter.PlayerId, false));
    // A refused replacement must leave every list as it was.
    EXPECT_EQ(ListsOf(*roster), before);

    // Only the reliever gets well, so he takes the place although the hurt man beside him is the
    // one who plays the position.
    Players().ClearPlayerInjury(reliever);
    ASSERT_TRUE(roster->Utils.ReplaceActiveBatter(starter.PlayerId, false));
    EXPECT_EQ((*roster)[kOrder].front().PlayerId, reliever);
    EXPECT_EQ((*roster)[kOrder].front().ZarvoPosition, starter.ZarvoPosition);
    EXPECT_FALSE(roster->IsBatter(starter.PlayerId));

    // The 10-day list marks the injury as served there.
    ASSERT_FALSE(Players().GetPlayerInjury(sameKind->Id())->On10DayList());
    // Going on the list changes the injury as well as the roster, so the injury knows later that
    // it was served there.
    roster->Utils.AddToDL(*sameKind, eDLType::DL_10_Day);
    EXPECT_TRUE(Players().GetPlayerInjury(sameKind->Id())->On10DayList());
}

// Each hurt man is listed once, where he stands: a batter of every lineup once with his roles, a pitcher by his slot,
// a reserve among the reserves.
TEST_F(RosterRulesInAFranchise, EachInjuredPlayerIsListedOnceInTheListOfHisPlace) {
    const auto roster =
        Database().GetZarvoTeam(eTeam::HRB, TheSeason().RosterType())->GetCompleteRosterData(kFullRosterSize);
    const CompleteRosterQueries& query = roster->Query;
    const auto batters = roster->Batters(eDatabaseLineupOrder::NL_RightHanded, false);
    // A man who starts in all the lineups would be listed several times if the query went by
    // entries and not by players.
    const auto everywhere = std::ranges::find_if(batters, [&](const ZarvoTeam::LineupEntry& entry) {
        return std::ranges::all_of(kLineupOrders,
                                   [&](eDatabaseLineupOrder order) { return roster->IsBatter(order, entry.PlayerId); });
    });
    ASSERT_NE(everywhere, batters.end());
    const PlayerPtr batter = roster::Player(everywhere->PlayerId);
    const ZarvoTeam::PitcherInfo& pitcherEntry = roster->Pitchers().back();
    const PlayerPtr pitcher = roster::Player(pitcherEntry.PlayerId);
    const int reserve = roster->ReserveIds().front();
    // Nobody is hurt at first, so every name found later comes from the three injuries made here.
    EXPECT_TRUE(query.GetInjuredActiveBatters().empty());
    EXPECT_TRUE(query.GetInjuredActivePitchers().empty());
    EXPECT_TRUE(query.GetInjuredReservePlayers().empty());
    Hurt(batter->Id());
    Hurt(pitcher->Id());
    Hurt(reserve);

    const auto injuredBatters = query.GetInjuredActiveBatters();
    ASSERT_EQ(injuredBatters.size(), 1u);
    // The texts are compared in place of the records, which covers position, areas and the
    // hitter's role in one check.
    EXPECT_EQ(injuredBatters.front().ToString(), query.GetBatterRosterInfo(batter)->ToString());

    const auto injuredPitchers = query.GetInjuredActivePitchers();
    ASSERT_EQ(injuredPitchers.size(), 1u);
    EXPECT_EQ(injuredPitchers.front().Player, pitcher);
    EXPECT_EQ(injuredPitchers.front().Rotation, pitcherEntry.RotationPosition);
    EXPECT_EQ(injuredPitchers.front().Position,
              ZarvoTeamPositionExt::GetPitcherPosition(pitcherEntry.RotationPosition));

    ASSERT_EQ(query.GetInjuredReservePlayers().size(), 1u);
    EXPECT_EQ(query.GetInjuredReservePlayers().front()->Id(), reserve);
}

// Down the reserves and the minors each finder offers the first healthy man who fits, and a minor leaguer who has been
// called up already holds a place, so he is not offered again.
TEST_F(RosterRulesInAFranchise, TheReservesAndTheMinorsOfferTheirFirstHealthyManAndNeverOneCalledUpAlready) {
    constexpr auto kAny = ePositionMatchQuality::Any;
    const auto roster =
        Database().GetZarvoTeam(eTeam::HRB, TheSeason().RosterType())->GetCompleteRosterData(kFullRosterSize);
    const CompleteRosterQueries& query = roster->Query;
    const auto starter = roster->Batters(eDatabaseLineupOrder::NL_RightHanded, false).front();
    const PlayerAreas info = query.GetBatterRosterInfo(roster::Player(starter.PlayerId)).value();
    const PlayerData& batter = *info.Player;
    // Copies of the original order. The lists themselves are changed further down, while the
    // expected names go by the start.
    const std::vector<int> reserves = roster->ReserveIds();
    const std::vector<int> minors = roster->Minors();
    ASSERT_GE(reserves.size(), 2u);
    ASSERT_GE(minors.size(), 3u);
    // The first three minor leaguers are the expected answers below, so none of them may hold a
    // place yet.
    for (const int rookie : minors | std::views::take(3)) {
        ASSERT_FALSE(query.IsPresent(rookie)) << rookie;
    }
    struct Finder {
        const char* name;
        bool fromReserves;
        std::function<PlayerPtr()> find;
    };
    // The functions hold references to the roster and its queries, so each call searches the lists
    // as they are at that moment.
    const std::array<Finder, 7> finders{{
        {"reserve for a batter", true, [&] { return query.FindReserveSubForInjuryBatter(info, kAny, true); }},
        {"reserve for a pitcher", true, [&] { return query.FindReserveSubForInjuryPitcher(info, kAny, true); }},
        {"reserve for the bench", true, [&] { return query.FindReserveReplacementForBench(batter, kAny, true); }},
        {"rookie for a batter", false, [&] { return query.FindRookieSubForInjuryBatter(info, kAny, true); }},
        {"rookie for a pitcher", false, [&] { return query.FindRookieSubForInjuryPitcher(info, kAny, true); }},
        {"rookie for a reserve", false, [&] { return query.FindRookieSubForInjuryReserve(batter, kAny); }},
        {"rookie replacing a batter", false, [&] { return query.FindRookieReplacementForBatter(batter, kAny, true); }},
    }};
    const auto expectOffers = [&](int reserve, int rookie) {
        for (const Finder& finder : finders) {
            const PlayerPtr offered = finder.find();
            ASSERT_NE(offered, nullptr) << finder.name;
            EXPECT_EQ(offered->Id(), finder.fromReserves ? reserve : rookie) << finder.name;
        }
    };

    expectOffers(reserves[0], minors[0]);
    Hurt(reserves[0]);
    Hurt(minors[0]);
    // Hurting the first man of each list moves all seven searches on to the second.
    expectOffers(reserves[1], minors[1]);
    // The second minor leaguer now also holds a reserve place, so the minors offer the third. He
    // stands last among the reserves, and the reserves still offer their own second man.
    roster->Reserves()->push_back(minors[1]);
    expectOffers(reserves[1], minors[2]);

    // The bench offers a healthy man who starts in no lineup.
    const auto spares = roster->Bench(true);
    ASSERT_GE(spares.size(), 2u);
    const PlayerPtr spare = query.FindBenchReplacementForBatter(starter.ZarvoPosition, kAny);
    ASSERT_NE(spare, nullptr);
    EXPECT_EQ(spare->Id(), spares[0].PlayerId);
    Hurt(spares[0].PlayerId);
    // The same search passes over the hurt man and goes on to the next on the bench.
    EXPECT_EQ(query.FindBenchReplacementForBatter(starter.ZarvoPosition, kAny)->Id(), spares[1].PlayerId);
}

// Any injury counts, even one that puts nobody on a list; a hurt reserve is injured but not on the active roster.
TEST_F(RosterRulesInAFranchise, AnInjuryCountsWhereverThePlayerStandsThoughOnlyTheListsSayWhichOne) {
    const auto roster =
        Database().GetZarvoTeam(eTeam::HRB, TheSeason().RosterType())->GetCompleteRosterData(kFullRosterSize);
    const CompleteRosterQueries& query = roster->Query;
    ASSERT_FALSE(roster->HasInjuries());

    const int reserve = roster->ReserveIds().front();
    Hurt(reserve);
    // He is hurt but only a reserve, so the active roster has no injured man while the roster as a
    // whole does.
    EXPECT_FALSE(query.HasActiveInjured());
    EXPECT_TRUE(query.HasInjured());
    EXPECT_TRUE(roster->HasInjuries());
    // Cleared before the next case, so that each answer comes from one injured man only.
    Players().ClearPlayerInjury(reserve);

    const int benchPlayer = roster->Bench(true).front().PlayerId;
    Hurt(benchPlayer);
    EXPECT_TRUE(query.HasActiveInjured());
    // The lists are not filled by an injury; a man can be hurt and stand on none of them.
    EXPECT_EQ(query.GetDL(benchPlayer), eDLType::None);
    Players().ClearPlayerInjury(benchPlayer);
    EXPECT_FALSE(roster->HasInjuries());

    // A healthy man on a list still makes the roster one with injuries.
    roster->DL_7Day().push_back(roster->Minors().front());
    // HasInjuries also looks at the disabled lists, while HasInjured asks for men who are really
    // hurt, so the two answers differ here.
    EXPECT_TRUE(roster->HasInjuries());
    EXPECT_FALSE(query.HasInjured());
}

}  // namespace
}  // namespace game
