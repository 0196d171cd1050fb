/*
 * Checks how all-star rosters are repaired when a member leaves his league and renewed for a new
 * season. Each test starts a short franchise, notes who is on a team and where he stands, works
 * out the expected successor by its own search, then lets the season change the rosters. The
 * successor passes if his rotation slots and lineup places equal those of the man he replaced.
 * Expectations have to be taken before the season acts, because trades and roster changes alter
 * what the later lookups return.
 */
#include <algorithm>
#include <set>

#include "game/data/franchise/zarvo_player_trades.h"
#include "game/data/players/player_data.h"
#include "game/data/roster/complete_roster_data.h"
#include "game/data/roster/player_ranking_calculator.h"
#include "game/data/teams/team_extension.h"
#include "game/data/teams/zarvo_roster.h"
#include "game/data/teams/zarvo_team.h"
#include "game/season/franchise/franchise_year.h"
#include "support/game/franchise_test.h"

namespace game {
namespace {

using eSaving = FranchiseYear::eSaving;
constexpr eTeam kAllStars = eTeam::AL_AllStar;

/// Where a player stands on an all-star roster: his rotation slots and his places in the four lineups.
struct Places {
    std::vector<int> rotationSlots;
    std::vector<std::pair<int, int>> lineupSlots;  // Lineup and index within it.

    bool operator==(const Places&) const = default;
};

class AllStarTeams : public FranchiseTest {
protected:
    // Has to run first in a test: the helpers below dereference the current season, which the
    // franchise start provides. Signing in comes before that start.
    void Start() {
        SignIn();
        Run(FranchiseYear::StartNew({.seasonType = eSeasonType::Short, .team = eTeam{2}}, eSaving::Never), "the start");
    }

    static Season& TheSeason() { return *TheFranchise().CurrentSeason(); }

    static std::shared_ptr<CompleteRosterData> Roster(eTeam team) {
        return Database().GetZarvoTeam(team, TheSeason().RosterType())->GetCompleteRosterData(TheSeason().RosterSize());
    }

    // Joins reserves, pitchers and lineups into one set, so a man who bats in all four lineups
    // counts once. The pitcher's batting entry is taken out because the callers look up each
    // remaining id as a player.
    static std::set<int> Members(eTeam team) {
        const auto roster = Roster(team);
        std::set<int> ids(roster->ReserveIds().begin(), roster->ReserveIds().end());
        for (const auto& pitcher : roster->Pitchers()) {
            ids.insert(pitcher.PlayerId);
        }
        for (const auto& lineup : roster->Lineups()) {
            for (const auto& entry : lineup) {
                ids.insert(entry.PlayerId);
            }
        }
        ids.erase(ZarvoTeam::kPitcherBatterEntryId);
        return ids;
    }

    // Collects places in roster order, and equality compares them in that order. A man at index 3
    // of lineups 0 and 2 gives {0, 3} and {2, 3}. A man found only among the reserves gives two
    // empty lists, the same as one who is not on the team.
    static Places PlacesOf(const CompleteRosterData& roster, int id) {
        Places places;
        for (const auto& pitcher : roster.Pitchers()) {
            if (pitcher.PlayerId == id) {
                places.rotationSlots.push_back(pitcher.RotationPosition);
            }
        }
        for (int lineup = 0; lineup < std::ssize(roster.Lineups()); ++lineup) {
            for (int index = 0; index < std::ssize(roster.Lineups()[lineup]); ++index) {
                if (roster.Lineups()[lineup][index].PlayerId == id) {
                    places.lineupSlots.emplace_back(lineup, index);
                }
            }
        }
        return places;
    }

    static float Rating(int id) {
        return PlayerRankingCalculator::Instance()->GetPlayerRanking(eRankingType::Overall,
                                                                     *Players().GetPlayerData(id));
    }

    /// The best-rated player of a club of the league, of the given position, who is not on the team.
    static int BestFreeMan(eTeam team, eZarvoTeamPosition position, const std::set<int>& members) {
        // Stays -1 when nobody qualifies, which callers must check before using it as an id. On
        // equal ratings the man listed first is kept, since a later one must be strictly better.
        int best = -1;
        for (const auto& player : TheSeason().GeneratedRankedListOfPlayers()) {
            const eTeam club = player->Team();
            if (eTeamExtension::IsValidNormal(club) &&
                eTeamExtension::GetLeague(club) == eTeamExtension::GetLeague(team) &&
                player->NaturalPosition() == position && !members.contains(player->Id()) &&
                (best == -1 || Rating(player->Id()) > Rating(best))) {
                best = player->Id();
            }
        }
        return best;
    }

    static eTeam AClubOf(eLeague league) { return LeagueExt::GetLeagueTeams(league).front(); }
};

TEST_F(AllStarTeams, AMemberWhoLeavesTheLeagueGivesEveryPlaceToTheBestFreeManOfHisPosition) {
    Start();
    struct Case {
        const char* what;
        bool isPitcher;
        eTeam movesTo;
        eTeam team;
    };
    // The last leaves the second team while the first keeps all of its members.
    const Case cases[] = {{"a batter traded to the other league", false, AClubOf(eLeague::National), kAllStars},
                          {"a pitcher let go", true, eTeam::None, kAllStars},
                          {"a pitcher of the other league's team let go", true, eTeam::None, eTeam::NL_AllStar}};
    // The cases share one franchise, so earlier moves still hold in later ones. That is why roster
    // and members are read anew in each pass.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const auto before = Roster(test.team);
        const std::set<int> members = Members(test.team);
        // The member who stands in the most places of his kind.
        int leaving = -1;
        for (const int id : members) {
            const Places places = PlacesOf(*before, id);
            // A rotation slot makes him a pitcher here, whatever his natural position.
            const bool isPitcher = !places.rotationSlots.empty();
            if (isPitcher == test.isPitcher &&
                (leaving == -1 || places.lineupSlots.size() > PlacesOf(*before, leaving).lineupSlots.size())) {
                leaving = id;
            }
        }
        ASSERT_NE(leaving, -1);
        const Places places = PlacesOf(*before, leaving);
        // The search runs before the move, while the leaving man is still in the members, so he
        // cannot come out as his own successor.
        const int successor = BestFreeMan(test.team, Players().GetPlayerData(leaving)->NaturalPosition(), members);
        ASSERT_NE(successor, -1);

        // The move must be recorded before the teams are sanitized, or there would be no departure
        // to repair.
        TheFranchise().PlayerTrades()->AddTradeInfo(leaving, test.movesTo);
        TheSeason().SanitizeAllStarTeams();

        const auto after = Roster(test.team);
        EXPECT_FALSE(Members(test.team).contains(leaving));
        EXPECT_EQ(PlacesOf(*after, successor), places);
        // The franchise's own copy of the rosters, which is saved, holds the same.
        const auto saved = TheFranchise().ActiveRoster->TeamList()->at(engine::ToInt(test.team));
        EXPECT_EQ(PlacesOf(*saved->GetCompleteRosterData(TheSeason().RosterSize()), successor), places);
    }
}

TEST_F(AllStarTeams, ANewSeasonGivesTheFiveWeakestPlacesToTheBestFreeMenOfTheirPositions) {
    Start();
    // Settles any repairs first, so that the changes seen later come from the yearly update alone.
    TheSeason().SanitizeAllStarTeams();
    const auto roster = Roster(kAllStars);
    const std::set<int> before = Members(kAllStars);
    std::vector<int> members(before.begin(), before.end());
    // Weakest first. Members of equal rating keep the ascending id order of the set.
    std::ranges::stable_sort(members, {}, &AllStarTeams::Rating);

    TheSeason().UpdateAllStarTeams();
    const std::set<int> after = Members(kAllStars);
    // Starts with all the old members, including the five who may leave, so none of them is
    // expected back as a successor.
    std::set<int> taken(members.begin(), members.end());
    for (int weakest = 0; weakest < 5; ++weakest) {
        const int leaving = members[weakest];
        SCOPED_TRACE(leaving);
        const int successor = BestFreeMan(kAllStars, Players().GetPlayerData(leaving)->NaturalPosition(), taken);
        // Without a free man of his position the weak member keeps his place, and the loop goes on
        // to the next without looking for a sixth.
        if (successor == -1) {
            EXPECT_TRUE(after.contains(leaving)) << "nobody of his position was free";
            continue;
        }
        EXPECT_FALSE(after.contains(leaving));
        // The old places come from the roster fetched before the update, the new ones from a fresh
        // fetch.
        EXPECT_EQ(PlacesOf(*Roster(kAllStars), successor), PlacesOf(*roster, leaving));
        // If the weakest and the third weakest are both catchers, the weakest gives way to the
        // best free catcher and the other to the second best.
        taken.insert(successor);
    }
    // The sixth weakest and everyone above him stay.
    for (int stays = 5; stays < std::ssize(members); ++stays) {
        EXPECT_TRUE(after.contains(members[stays])) << members[stays];
    }
}

}  // namespace
}  // namespace game
