/*
 * Checks the rules by which a franchise moves players: when a trade is accepted, who replaces a
 * departing man, what a side of a trade is worth, and who can be signed or released. The first
 * tests use plain numbers and made-up players and need no database. Those on FranchiseRosterRules
 * work on shipped rosters, over which PoolsOver builds the free-agent pools. Rosters have to be in
 * their final shape before the pools are built, since Build takes the players held by clubs from
 * them; afterwards Sign and Release change both sides together.
 */
#include "game/season/franchise/trade_rule.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "game/data/players/player_data.h"
#include "game/data/players/position_history_data.h"
#include "game/data/roster/complete_roster_data.h"
#include "game/data/roster/player_ranking_calculator.h"
#include "game/data/roster/roster_lookup.h"
#include "game/data/stats/player_stats.h"
#include "game/season/franchise/free_agent_pools.h"
#include "game/season/franchise/trade_ranking_calculator.h"
#include "support/game/database_test.h"
#include "support/game/roster_places.h"

namespace game {
namespace {

using enum eZarvoTeamPosition;

// Sets only the id, position and type; the other values keep their defaults, so a test that needs
// a position history builds its player itself.
std::shared_ptr<PlayerData> Player(int id, eZarvoTeamPosition position,
                                   ePlayerDataType type = ePlayerDataType::Standard) {
    return std::make_shared<PlayerData>(PlayerData::Values{.id = id, .naturalPosition = position, .playerType = type});
}

TEST(TradeTest, TheUsersRankingOverTheOthersMustExceedTheSettingsThreshold) {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    struct Case {
        eTradesSetting setting;
        float user;
        float other;
        bool passes;
    };
    // The threshold itself is not enough: 0.8 over 1.0 fails under Limited and 0.81 passes. With a
    // zero on the other side the quotient is infinite for 1 over 0, which passes, while 0 over 0
    // is not a number and -1 over 0 is minus infinity, and both fail. Unrestricted passes whatever
    // the figures, and Off and Count refuse even 5 to 1.
    for (const Case& test : {
             Case{eTradesSetting::Unrestricted, 0.0f, 5.0f, true},
             Case{eTradesSetting::Unrestricted, 0.0f, 0.0f, true},
             Case{eTradesSetting::Limited, 0.8f, 1.0f, false},
             Case{eTradesSetting::Limited, 0.81f, 1.0f, true},
             Case{eTradesSetting::Limited, 0.0f, 0.0f, false},
             Case{eTradesSetting::Limited, 1.0f, 0.0f, true},
             Case{eTradesSetting::Limited, -1.0f, 0.0f, false},
             Case{eTradesSetting::Limited, 0.0f, 1.0f, false},
             Case{eTradesSetting::Strict, 1.0f, 1.0f, false},
             Case{eTradesSetting::Strict, 0.9f, 1.0f, false},
             Case{eTradesSetting::Strict, 1.1f, 1.0f, true},
             Case{eTradesSetting::Strict, kInfinity, 1.0f, true},
             Case{eTradesSetting::Off, 5.0f, 1.0f, false},
             Case{eTradesSetting::Count, 5.0f, 1.0f, false},
         }) {
        // The last two arguments are the thresholds for Limited and for Strict, in that order.
        EXPECT_EQ(PassesTradeTest(test.setting, test.user, test.other, 0.8f, 1.0f), test.passes)
            << engine::EnumName(test.setting) << " " << test.user << " for " << test.other;
    }
}

TEST(TradeCapacity, AClubMayEndATradeWithFiftyFivePlayersButNoMore) {
    // The arguments are the present count, the players given and the players received: 55 - 1 + 1
    // is 55 and fits, while 55 - 0 + 1 and 53 - 0 + 3 both come to 56.
    EXPECT_TRUE(FitsTradeCapacity(55, 1, 1));
    EXPECT_TRUE(FitsTradeCapacity(54, 0, 1));
    EXPECT_FALSE(FitsTradeCapacity(55, 0, 1));
    EXPECT_FALSE(FitsTradeCapacity(53, 0, 3));
}

TEST(TradeSubstitute, TheBestHealthyPlayerOfTheExactPositionWhomNobodyHasTakenYet) {
    const auto departing = Player(1, Shortstop);
    const std::vector candidates{Player(2, Catcher), Player(3, Shortstop), Player(4, Shortstop), Player(5, Shortstop),
                                 Player(6, Shortstop)};
    const std::map<int, float> rankings{{2, 99.0f}, {3, 90.0f}, {4, 50.0f}, {5, 70.0f}, {6, 70.0f}};
    // The first function tells who is injured, the second how good a player is. Player 3 has the
    // best ranking of the shortstops, so the search must skip him for his injury.
    const SubstituteSearch search{[](int id) { return id == 3; },
                                  [&rankings](const PlayerData& player) { return rankings.at(player.Id()); }};
    // Zero stands for nobody, as no candidate has that id.
    const auto pick = [&](std::vector<int> excluded) {
        const auto found = FindBestSubstitute(candidates, *departing, Shortstop, excluded, ePositionMatchQuality::Exact,
                                              false, search);
        return found != nullptr ? found->Id() : 0;
    };
    // The catcher ranks best and the third is injured; of the two equals the first wins.
    EXPECT_EQ(pick({}), 5);
    EXPECT_EQ(pick({5}), 6);
    // With both 70s taken the 50 is next, still ahead of the catcher's 99, because an exact match
    // on the position comes first.
    EXPECT_EQ(pick({5, 6}), 4);
    // Only the catcher and the injured man remain, and neither will do.
    EXPECT_EQ(pick({4, 5, 6}), 0);
    EXPECT_EQ(FindBestSubstitute({}, *departing, Shortstop, {}, ePositionMatchQuality::Exact, false, search), nullptr);
}

TEST(TradeSubstitute, AnyMemberOfTheStaffNeedsAStartingPitcherInHisPlace) {
    const auto reliever = Player(1, ReliefPitcher);
    const std::vector candidates{Player(2, ReliefPitcher), Player(3, StartingPitcher)};
    // Nobody is injured and all rank alike, so only the position can decide. The reliever stands
    // first in the list and would win a tie if he were eligible.
    const SubstituteSearch search{[](int) { return false; }, [](const PlayerData&) { return 1.0f; }};
    const auto found =
        FindBestSubstitute(candidates, *reliever, StartingPitcher, {}, ePositionMatchQuality::Exact, false, search);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->Id(), 3);
}

TEST(FreeAgentPosition, PitchersForAnyPitcherAndSecondPositionsOnlyWhereTheyField) {
    // Value-initialised, so the catcher's entry set below is the only one that differs from the
    // default.
    PositionHistoryData::Histories catcherToo{};
    // The history begins with the catcher.
    catcherToo.at(0) = eDefensePositionHistory::Secondary;
    auto utility = std::make_shared<PlayerData>(PlayerData::Values{
        .id = 1, .naturalPosition = FirstBase, .positionHistory = std::make_shared<PositionHistoryData>(catcherToo)});
    struct Case {
        std::shared_ptr<PlayerData> player;
        eZarvoTeamPosition chosen;
        bool fits;
    };
    // Starters and relievers stand in for each other. The utility man fits at first base by nature
    // and at catcher by his secondary history, but not at shortstop, where he has neither. A left
    // fielder does not count as a general OutFielder.
    for (const Case& test :
         {Case{Player(2, ReliefPitcher), StartingPitcher, true}, Case{Player(2, StartingPitcher), ReliefPitcher, true},
          Case{Player(2, Catcher), StartingPitcher, false}, Case{utility, FirstBase, true},
          Case{utility, Catcher, true}, Case{utility, Shortstop, false},
          Case{Player(3, DesignatedHitter), DesignatedHitter, true}, Case{Player(3, LeftField), OutFielder, false},
          Case{Player(3, OutFielder), OutFielder, true}}) {
        EXPECT_EQ(FreeAgentPools::FitsPosition(*test.player, test.chosen), test.fits)
            << engine::EnumName(test.player->NaturalPosition()) << " under " << engine::EnumName(test.chosen);
    }
}

class FranchiseRosterRules : public DatabaseTest {
protected:
    // Signing in here makes the database and its players available before the test body runs.
    FranchiseRosterRules() { SignIn(); }

    static std::shared_ptr<CompleteRosterData> RosterOf(eTeam team) {
        return Database().GetZarvoTeam(team, eRosterType::Original)->GetCompleteRosterData(kFullRosterSize);
    }

    // The pools are built from bare pointers to the rosters, so the caller keeps ownership and
    // must keep the clubs alive during the call.
    static FreeAgentPools PoolsOver(const std::vector<std::shared_ptr<CompleteRosterData>>& clubs) {
        std::vector<const CompleteRosterData*> views;
        for (const auto& club : clubs) {
            views.push_back(club.get());
        }
        // Build sees every player of the database, the clubs to leave out, and a lookup from id to
        // player. Anyone whose club is not passed in may therefore turn up in a pool.
        return FreeAgentPools::Build(Players().GetAllPlayerIds(), views, [](int id) { return roster::Player(id); });
    }
};

TEST_F(FranchiseRosterRules, TheShippedThresholdsMakeLimitedAndStrictTradesChoose) {
    const TradeRankingCalculator& calculator = *TradeRankingCalculator::Instance();
    ASSERT_NE(calculator.RankingConstants(), nullptr);
    EXPECT_FLOAT_EQ(calculator.RelaxedTradeThreshhold(), 0.8f);
    EXPECT_FLOAT_EQ(calculator.StrictTradeThreshhold(), 1.0f);
    // The same 0.9 to 1 passes the 0.8 of Limited and fails the 1.0 of Strict, so the two settings
    // really differ with the shipped numbers.
    EXPECT_TRUE(calculator.AcceptsTrade(eTradesSetting::Limited, 0.9f, 1.0f));
    EXPECT_FALSE(calculator.AcceptsTrade(eTradesSetting::Strict, 0.9f, 1.0f));
    EXPECT_FALSE(calculator.AcceptsTrade(eTradesSetting::Limited, 0.5f, 1.0f));
}

TEST(TradeRanking, APlayersWorthIsNothingNearFortyAndGrowsWithHisRating) {
    const TradeRankingConstants curve;
    EXPECT_LT(curve.ValueOf(39.0f), 0.0f);
    EXPECT_GT(curve.ValueOf(41.0f), 0.0f);
    // The curve flattens as it rises: the ten points from 40 to 50 bring about 0.49, the next
    // fifty only about 1.10 more.
    EXPECT_NEAR(curve.ValueOf(50.0f), 0.49f, 0.01f);
    EXPECT_NEAR(curve.ValueOf(100.0f), 1.59f, 0.01f);
}

TEST_F(FranchiseRosterRules, ASidesRankingWeighsItsBestFirstAndLeavesOutWhoeverHasNoFiguresOfTheSeason) {
    const TradeRankingCalculator& calculator = *TradeRankingCalculator::Instance();
    const TradeRankingConstants& curve = *calculator.RankingConstants();
    const PlayerRankingCalculator& rankings = *PlayerRankingCalculator::Instance();

    // Three players of distinct ratings, the best first.
    std::vector<std::shared_ptr<PlayerData>> players;
    for (const int id : Players().GetAllPlayerIds()) {
        const auto player = Players().GetPlayerData(id);
        const float rating = rankings.GetPlayerRanking(eRankingType::Overall, *player);
        // Ratings at least one point apart leave no doubt about the order that the weighting
        // relies on.
        const bool distinct = std::ranges::none_of(players, [&](const auto& other) {
            return std::abs(rankings.GetPlayerRanking(eRankingType::Overall, *other) - rating) < 1.0f;
        });
        // Well above 40, where a player's worth crosses zero, so each of the three adds a positive
        // amount to his side.
        if (distinct && rating > 45.0f) {
            players.push_back(player);
        }
        if (players.size() == 3) {
            break;
        }
    }
    ASSERT_EQ(players.size(), 3u);
    // Sorted from the best down, so index 0 is the best player in all the cases below.
    std::ranges::sort(players, std::greater(),
                      [&](const auto& player) { return rankings.GetPlayerRanking(eRankingType::Overall, *player); });
    const auto worth = [&](int index) {
        return curve.ValueOf(rankings.GetPlayerRanking(eRankingType::Overall, *players[index]));
    };
    // Figures are a bare record under the player's id; having one is what counts here, not what it
    // says.
    const auto figures = [](const std::shared_ptr<PlayerData>& player) {
        auto record = std::make_shared<PlayerStats>();
        record->InitRecord(player->Id(), 0.0f);
        return record;
    };
    const float falloff = curve.FalloffWeight();

    struct Case {
        const char* what;
        // Both lists hold indexes into players: side names who is traded, withFigures who has a
        // record for the season.
        std::vector<int> side;
        std::vector<int> withFigures;
        float ranking;
    };
    // With a falloff f the best counts in full, the second times f and the third times f squared,
    // in whatever order they are given. If the best has no figures he takes up no place, so the
    // second counts in full: worth(1) + f * worth(2). A player named twice counts once.
    const Case cases[] = {
        {"the best first", {0, 1, 2}, {0, 1, 2}, worth(0) + falloff * worth(1) + falloff * falloff * worth(2)},
        {"given the worst first", {2, 1, 0}, {1, 2, 0}, worth(0) + falloff * worth(1) + falloff * falloff * worth(2)},
        {"the best without figures", {0, 1, 2}, {2, 1}, worth(1) + falloff * worth(2)},
        {"the best named twice", {0, 1, 0}, {0, 1}, worth(0) + falloff * worth(1)},
        {"nobody with figures", {0, 1}, {}, 0.0f},
        {"nobody", {}, {0, 1, 2}, 0.0f},
    };
    for (const Case& test : cases) {
        std::vector<std::shared_ptr<PlayerData>> side;
        for (const int index : test.side) {
            side.push_back(players[index]);
        }
        // The list begins with a null entry, so each case also shows that a missing record is
        // passed over.
        std::vector<std::shared_ptr<PlayerStats>> stats = {nullptr};
        for (const int index : test.withFigures) {
            stats.push_back(figures(players[index]));
        }
        EXPECT_NEAR(calculator.GetTradeRanking(side, stats), test.ranking, 1e-4f) << test.what;
    }
}

TEST_F(FranchiseRosterRules, NobodyWhomAClubHoldsIsInAPoolNotEvenWhenHeIsInjured) {
    std::vector<std::shared_ptr<CompleteRosterData>> clubs;
    // All the clubs are needed: the players of a club left out would count as free.
    for (int team = 0; team < kClubCount; ++team) {
        clubs.push_back(RosterOf(static_cast<eTeam>(team)));
    }
    // An injured starter stands on his club's disabled list only.
    const int injured = clubs.front()->Batters(eDatabaseLineupOrder::AL_RightHanded, false).front().PlayerId;
    // Taken off the whole roster first and then put on one list, so the pools can learn of him
    // from the disabled list alone.
    clubs.front()->RemovePlayer(injured);
    clubs.front()->DL_10Day().push_back(injured);
    // Built only now, after the injured man has been moved.
    const FreeAgentPools pools = PoolsOver(clubs);
    EXPECT_FALSE(pools.Contains(injured));
    for (const auto& club : clubs) {
        for (const auto& [id, places] : support::PlacesOf(*club)) {
            EXPECT_FALSE(pools.Contains(id)) << id << " of " << engine::EnumName(club->Team());
        }
    }
    // The database has players of no club in each pool, at every position of the field.
    for (const eFreeAgentsType type :
         {eFreeAgentsType::FreeAgents, eFreeAgentsType::AlumniLegends, eFreeAgentsType::AlumniModern}) {
        // An empty list for a type and position would leave a manager nothing to choose from
        // there.
        for (const eZarvoTeamPosition position : {StartingPitcher, Catcher, FirstBase, SecondBase, ThirdBase, Shortstop,
                                                  LeftField, CenterField, RightField}) {
            EXPECT_FALSE(pools.Filtered(type, position).empty())
                << engine::EnumName(type) << " " << engine::EnumName(position);
        }
    }
}

TEST_F(FranchiseRosterRules, ASignedPlayerLeavesHisPoolAndAReleasedOneReturnsToTheEndOfHis) {
    std::vector<std::shared_ptr<CompleteRosterData>> clubs{RosterOf(eTeam::HRB), RosterOf(eTeam::SOL)};
    FreeAgentPools pools = PoolsOver(clubs);
    // A copy of the shared pointer, which keeps the player usable once signing has taken him out
    // of the pool.
    const auto legend = pools.Of(eFreeAgentsType::AlumniLegends).front();
    CompleteRosterData& club = *clubs.front();
    const std::size_t reservesBefore = club.ReserveIds().size();

    ASSERT_TRUE(pools.Sign(club, legend->Id()));
    EXPECT_EQ(club.ReserveIds().size(), reservesBefore + 1);
    EXPECT_FALSE(pools.Contains(legend->Id()));
    // Nobody else can sign him now.
    EXPECT_FALSE(pools.Sign(*clubs.back(), legend->Id()));

    ASSERT_TRUE(pools.Release(club, legend));
    // The same object has to come back, and at the end of the pool, although he was taken from its
    // front.
    EXPECT_EQ(pools.Of(eFreeAgentsType::AlumniLegends).back(), legend);
    EXPECT_FALSE(roster::Contains(club.ReserveIds(), legend->Id()));
    // He is no longer on the reserves, so a second release is refused and cannot put him in the
    // pool twice.
    EXPECT_FALSE(pools.Release(club, legend));

    // The last reserve stays.
    while (club.ReserveIds().size() > 1) {
        // Releases from the back until a single reserve is left; each of these must succeed, so
        // the refusal that follows is due to his being the last.
        ASSERT_TRUE(pools.Release(club, roster::Player(club.ReserveIds().back())));
    }
    EXPECT_FALSE(pools.Release(club, roster::Player(club.ReserveIds().front())));
    EXPECT_EQ(club.ReserveIds().size(), 1u);
}

TEST_F(FranchiseRosterRules, AClubOfFiftyFivePlayersSignsNobody) {
    std::vector<std::shared_ptr<CompleteRosterData>> clubs{RosterOf(eTeam::HRB)};
    FreeAgentPools pools = PoolsOver(clubs);
    CompleteRosterData& club = *clubs.front();
    // A reference to the pool itself, so front() names a new player after each signing has removed
    // the one before.
    const FreeAgentPools::Pool& free = pools.Of(eFreeAgentsType::FreeAgents);
    while (club.Query.ReserveCount() < FreeAgentPools::kMostPlayersPerClub) {
        ASSERT_FALSE(free.empty());
        ASSERT_TRUE(pools.Sign(club, free.front()->Id()));
    }
    // With someone still free to sign, the refusal can only come from the full club.
    ASSERT_FALSE(free.empty());
    EXPECT_FALSE(pools.Sign(club, free.front()->Id()));
    EXPECT_EQ(club.Query.ReserveCount(), FreeAgentPools::kMostPlayersPerClub);
}

TEST_F(FranchiseRosterRules, AMinorLeaguerWhoLeavesTakesNoReserveOntoTheActiveRoster) {
    const auto roster = RosterOf(eTeam::HRB);
    ASSERT_FALSE(roster->Minors().empty());
    const int departing = roster->Minors().front();
    const int activeBefore = roster->Query.ActiveCount();
    const std::size_t reservesBefore = roster->ReserveIds().size();
    // A man from the minors leaves no gap in the active roster, so both the active count and the
    // number of reserves have to stay as they were.
    FixupRemovedPlayer(*roster, *roster::Player(departing));
    EXPECT_FALSE(roster::Contains(roster->Minors(), departing));
    EXPECT_EQ(roster->Query.ActiveCount(), activeBefore);
    EXPECT_EQ(roster->ReserveIds().size(), reservesBefore);
}

TEST_F(FranchiseRosterRules, ADepartingPlayerLeavesEveryListAndAReserveTakesHisPlace) {
    for (const bool pitcher : {false, true}) {
        // Fetched again for each pass, so the pitcher's departure is tried on a roster of its own
        // and not on the batter's result.
        const auto roster = RosterOf(eTeam::HRB);
        const int departing = pitcher ? roster->Pitchers().front().PlayerId
                                      : roster->Batters(eDatabaseLineupOrder::AL_RightHanded, false).front().PlayerId;
        const int activeBefore = roster->Query.ActiveCount();
        FixupRemovedPlayer(*roster, *roster::Player(departing));
        EXPECT_FALSE(support::PlacesOf(*roster).contains(departing)) << pitcher;
        // The count stays level only if a reserve has moved up, since one active man has just
        // left.
        EXPECT_EQ(roster->Query.ActiveCount(), activeBefore) << pitcher;
        // Beyond the count, the roster's places must still fit together once the replacement has
        // been slotted in.
        EXPECT_EQ(support::RosterPlaceFaults(*roster), "") << pitcher;
    }
}

}  // namespace
}  // namespace game
