/*
 * Starts a short franchise season for each test, runs trades between the user's club and one
 * other, and checks where the players, their injuries and any substitutes end up. A test prepares
 * the clubs, describes what each side gives, executes the trade and reads the clubs again through
 * the fixture's helpers. Those helpers fetch the season, club and trade record anew on each call
 * and keep nothing between calls. The reserve lists come back by reference, so a test can cut a
 * club's reserves before a trade, but must copy a list that it wants to compare with afterwards.
 */
#include <algorithm>
#include <memory>
#include <vector>

#include "game/data/franchise/zarvo_player_trades.h"
#include "game/data/injuries/player_injury.h"
#include "game/data/players/player_data.h"
#include "game/data/roster/complete_roster_data.h"
#include "game/data/roster/roster_lookup.h"
#include "game/data/teams/zarvo_team.h"
#include "game/save/options.h"
#include "game/save/user.h"
#include "game/season/franchise/franchise_year.h"
#include "game/season/franchise/free_agent_pools.h"
#include "game/season/franchise/trade_rule.h"
#include "game/season/season.h"
#include "support/game/franchise_test.h"
#include "support/game/roster_places.h"

namespace game {
namespace {

class ClubTrades : public FranchiseTest {
protected:
    ClubTrades() {
        SignIn();
        Run(FranchiseYear::StartNew({.seasonType = eSeasonType::Short, .team = kUserClub}), "the first day");
    }

    static Season& TheSeason() { return *TheFranchise().CurrentSeason(); }
    // The club is taken from the set of rosters that the season itself was started with, not from
    // the set the user's option names at the moment.
    static std::shared_ptr<ZarvoTeam> Club(eTeam team) {
        return Database().GetZarvoTeam(team, TheSeason().RosterType());
    }
    // This refers to the club's own list, not to a copy: an edit through it changes the club, and
    // a trade shows through a reference taken earlier.
    static std::vector<int>& Reserves(eTeam team) { return Club(team)->ReservePlayers(); }
    static std::shared_ptr<CompleteRosterData> RosterOf(eTeam team) {
        return Club(team)->GetCompleteRosterData(TheSeason().RosterSize());
    }
    // Each side lists the players its club gives away, so the players in the second argument are
    // the ones who join the user's club.
    static bool Trade(const TradeSide& user, const TradeSide& other) {
        return FranchiseTrade(TheFranchise(), TheSeason()).Execute(kUserClub, user, kOtherClub, other);
    }
    // A player without a trade record gives None, which lets a test check that nobody was recorded
    // as well as which club has him now.
    static eTeam TradedTo(int playerId) {
        const PlayerTradeInfo* info = TheFranchise().PlayerTrades()->FindTradeInfo(playerId);
        return info != nullptr ? info->Team() : eTeam::None;
    }
    // The injury is dated on the day of the season's next game, so this needs a season that still
    // has a game to play.
    static std::shared_ptr<PlayerInjury> Hurt(int playerId) {
        return std::make_shared<PlayerInjury>(playerId, eInjury::HamstringStrain, eBodySide::Left,
                                              eInjurySeverity::Moderate, 10.0f, TheSeason().NextGame()->Date());
    }
    static bool InPool(int playerId) { return roster::Contains(TheFranchise().FreeAgentPlayers(), playerId); }

    // This must be the club that the constructor starts the franchise with, because the tests
    // expect only that club's injured newcomers to be noted.
    static constexpr eTeam kUserClub = eTeam::KNG;
    static constexpr eTeam kOtherClub = eTeam::SOL;
};

TEST_F(ClubTrades, NewcomersJoinTheFrontOfTheReservesAndOnlyTheUsersClubNotesTheInjuredAmongThem) {
    // The other club gives two reserves and the user's gives one. With at least three on each list
    // somebody is left in reserve on both sides, so no free agent comes in to blur the lists
    // compared below.
    ASSERT_GT(Reserves(kOtherClub).size(), 2u);
    ASSERT_GT(Reserves(kUserClub).size(), 2u);
    const int first = Reserves(kOtherClub)[0];
    const int second = Reserves(kOtherClub)[1];
    const int leaving = Reserves(kUserClub).back();
    TradeSide user = TradeSide::Of(std::vector{leaving});
    TradeSide other = TradeSide::Of(std::vector{first, second});
    // The injuries stand in the same order as the players of the side. The front slot belongs to
    // the first player listed, and the slot of the second newcomer is left as it was.
    user.injuries.front() = Hurt(leaving);
    other.injuries.front() = Hurt(first);
    // The season's notices of the man who leaves go with him.
    TheSeason().GetNewlyInjuredList()[leaving] = true;
    TheSeason().GetNewlyHealedList().push_back(Hurt(leaving));

    // Reserves of clubs with others in reserve leave without anyone taking their places.
    ASSERT_TRUE(Trade(user, other));
    const std::vector<int>& userReserves = Reserves(kUserClub);
    ASSERT_GE(userReserves.size(), 2u);
    EXPECT_EQ(userReserves[0], second) << "each newcomer goes in front of the one before him";
    EXPECT_EQ(userReserves[1], first);
    EXPECT_FALSE(roster::Contains(userReserves, leaving));
    EXPECT_EQ(Reserves(kOtherClub).front(), leaving);
    EXPECT_FALSE(roster::Contains(Reserves(kOtherClub), first));
    EXPECT_EQ(TradedTo(first), kUserClub);
    EXPECT_EQ(TradedTo(second), kUserClub);
    EXPECT_EQ(TradedTo(leaving), kOtherClub);

    const auto& injured = TheSeason().GetNewlyInjuredList();
    EXPECT_TRUE(injured.contains(first)) << "hurt and now the user's";
    EXPECT_FALSE(injured.contains(second));
    EXPECT_FALSE(injured.contains(leaving)) << "hurt, but now another club's";
    // Entries of the healed list may be null, so each one is tested before its id is read.
    EXPECT_TRUE(std::ranges::none_of(TheSeason().GetNewlyHealedList(),
                                     [leaving](const auto& healed) { return healed && healed->Id() == leaving; }));

    // Traded back, he is on the books with his latest club only.
    ASSERT_TRUE(Trade(TradeSide::Of(std::vector{first}), TradeSide::Of({})));
    EXPECT_EQ(TradedTo(first), kOtherClub);
    EXPECT_EQ(Reserves(kOtherClub).front(), first);
}

TEST_F(ClubTrades, AStarterWithoutAReserveOfHisPositionLeavesAFreeAgentOfItInHisPlace) {
    // The roster is fetched before the trade, since the position in which the player is used can
    // be read only while he still has his place.
    const std::shared_ptr<CompleteRosterData> before = RosterOf(kUserClub);
    const int departing = before->Batters(eDatabaseLineupOrder::AL_RightHanded, false).front().PlayerId;
    const std::shared_ptr<PlayerData> player = roster::Player(departing);
    const eZarvoTeamPosition inUse = GetPlayerTeamPosition(*player, *before);
    // Nobody in reserve can play his position, so that the pool must give the substitute.
    std::erase_if(Reserves(kUserClub), [inUse](int id) {
        return roster::HistoryMatch(*roster::Player(id), inUse, ePositionMatchQuality::Exact);
    });
    // Somebody must be left to come up to the active roster, and the club must not run out of
    // reserves, which is a case of its own.
    ASSERT_GE(Reserves(kUserClub).size(), 2u);
    // The count comes from a roster fetched after the reserves were cut and not from the earlier
    // one, so that the trade is the only change between the two counts.
    const int activeBefore = RosterOf(kUserClub)->Query.ActiveCount();

    ASSERT_TRUE(Trade(TradeSide::Of(std::vector{departing}), TradeSide::Of({})));
    // The free agent joined the club that lost the player, on the books as its own.
    const std::shared_ptr<CompleteRosterData> after = RosterOf(kUserClub);
    std::vector<int> joined;
    for (const auto& [id, places] : support::PlacesOf(*after)) {
        // The trade gave the user's club nobody in return, so the one man on its roster recorded
        // as traded to it must be the substitute.
        if (TradedTo(id) == kUserClub) {
            joined.push_back(id);
        }
    }
    ASSERT_EQ(joined.size(), 1u);
    const std::shared_ptr<PlayerData> chosen = roster::Player(joined.front());
    ASSERT_NE(chosen, nullptr);
    // The substitute is matched to the position in which the departed player was used, which need
    // not be that player's natural one.
    EXPECT_EQ(chosen->NaturalPosition(), inUse);
    EXPECT_FALSE(InPool(chosen->Id())) << "he has left the pool";
    EXPECT_EQ(Reserves(kOtherClub).front(), departing);

    EXPECT_FALSE(support::PlacesOf(*after).contains(departing));
    EXPECT_EQ(after->Query.ActiveCount(), activeBefore) << "a reserve came up in his place";
    EXPECT_EQ(support::RosterPlaceFaults(*after), "");
}

TEST_F(ClubTrades, AClubThatWouldHoldMoreThanFiftyFivePlayersRefusesAndNothingChanges) {
    const int userCount = RosterOf(kUserClub)->Query.ReserveCount();
    const std::vector<int> otherPlayers = Club(kOtherClub)->PlayersOnRoster(TheSeason().RosterSize());
    // This is the smallest offer that breaks the limit. With a limit of 55 and a count of 40 it is
    // 55 - 40 + 1 = 16 players, which would make 56.
    const int tooMany = FreeAgentPools::kMostPlayersPerClub - userCount + 1;
    ASSERT_GT(tooMany, 0);
    // The offer is cut from the front of the other club's players, so a larger number would run
    // past the end of the list.
    ASSERT_LE(tooMany, std::ssize(otherPlayers));
    const std::vector<int> offered(otherPlayers.begin(), otherPlayers.begin() + tooMany);
    // These are copies on purpose: a reference would be compared with itself below and would match
    // whatever the trade had done.
    const std::vector<int> userReserves = Reserves(kUserClub);
    const std::vector<int> otherReserves = Reserves(kOtherClub);
    const std::vector<int> userRoster = Club(kUserClub)->PlayersOnRoster(TheSeason().RosterSize());

    EXPECT_FALSE(Trade(TradeSide::Of({}), TradeSide::Of(offered)));
    EXPECT_EQ(Reserves(kUserClub), userReserves);
    EXPECT_EQ(Reserves(kOtherClub), otherReserves);
    EXPECT_EQ(Club(kUserClub)->PlayersOnRoster(TheSeason().RosterSize()), userRoster);
    EXPECT_EQ(Club(kOtherClub)->PlayersOnRoster(TheSeason().RosterSize()), otherPlayers);
    // A refusal must come before any player is recorded as traded, not just before the lists are
    // changed.
    for (const int id : offered) {
        EXPECT_EQ(TradedTo(id), eTeam::None) << id;
    }
}

// The roster option chooses the clubs of new games; a franchise keeps its own, and its trades change only those.
TEST_F(ClubTrades, ATradeChangesTheFranchisesOwnClubsWhicheverRosterTheOptionNames) {
    const eRosterType own = TheSeason().RosterType();
    const eRosterType other = own == eRosterType::Original ? eRosterType::Current : eRosterType::Original;
    MainUser().Options()->SetRosterType(other);
    const std::vector<int> otherSetReserves = Database().GetZarvoTeam(kUserClub, other)->ReservePlayers();
    const int traded = Reserves(kOtherClub).front();

    ASSERT_TRUE(Trade(TradeSide::Of({}), TradeSide::Of(std::vector{traded})));
    EXPECT_EQ(Database().GetZarvoTeam(kUserClub, own)->ReservePlayers().front(), traded);
    EXPECT_EQ(Database().GetZarvoTeam(kUserClub, other)->ReservePlayers(), otherSetReserves);
}

TEST_F(ClubTrades, OnlyAClubsLastReserveNeedsAFreeAgentInHisPlace) {
    // Cutting through this reference shortens the club's real list to two men, so that the first
    // trade leaves one in reserve and the second would leave none.
    std::vector<int>& reserves = Reserves(kOtherClub);
    ASSERT_GE(reserves.size(), 2u);
    reserves.resize(2);
    const int first = reserves[0];
    const int last = reserves[1];

    ASSERT_TRUE(Trade(TradeSide::Of({}), TradeSide::Of(std::vector{first})));
    EXPECT_EQ(Reserves(kOtherClub), std::vector{last}) << "another reserve was left, so nobody came";

    ASSERT_TRUE(Trade(TradeSide::Of({}), TradeSide::Of(std::vector{last})));
    ASSERT_EQ(Reserves(kOtherClub).size(), 1u);
    const int substitute = Reserves(kOtherClub).front();
    EXPECT_NE(substitute, last);
    EXPECT_EQ(TradedTo(substitute), kOtherClub);
    EXPECT_FALSE(InPool(substitute));
    // For a reserve the substitute is matched by natural position, whereas a starter's substitute
    // is matched by the position in use.
    EXPECT_EQ(roster::Player(substitute)->NaturalPosition(), roster::Player(last)->NaturalPosition());
}

}  // namespace
}  // namespace game
