/*
 * Checks how a franchise tops up and trims its pool of free agents and fills the clubs' minor
 * league lists. The tests call Start, rewrite a list through the reference the franchise hands
 * out, run the matching fill call and look at what the list holds afterwards, three of them
 * against a copy taken before it. Newcomers are then looked up by id in the generated table, the
 * season's statistics and the career records, so an id that stands in a list without those entries
 * fails.
 */
#include <algorithm>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/data/franchise/player_progress.h"
#include "game/data/players/player_attributes.h"
#include "game/data/players/player_data.h"
#include "game/data/players/player_data_list.h"
#include "game/data/players/positions.h"
#include "game/data/roster/player_ranking_calculator.h"
#include "game/data/stats/player_stats.h"
#include "game/data/teams/team_extension.h"
#include "game/data/teams/zarvo_roster.h"
#include "game/data/teams/zarvo_team.h"
#include "game/season/franchise/franchise_year.h"
#include "game/season/franchise/player_generator.h"
#include "game/season/season.h"
#include "support/game/franchise_test.h"

namespace game {
namespace {

using eSaving = FranchiseYear::eSaving;

/// The franchise's pool of free agents and the clubs' minor league lists, topped up with generated players.
class FreeAgency : public FranchiseTest {
protected:
    // Must come first in a test, since the clubs and the pool read afterwards belong to the
    // franchise started here.
    void Start() {
        SignIn();
        Run(FranchiseYear::StartNew({.seasonType = eSeasonType::Short, .team = eTeam{2}}, eSaving::Never), "the start");
    }

    static eZarvoTeamPosition PositionOf(int id) { return Players().GetPlayerData(id)->NaturalPosition(); }
    // Generated ids run downwards from the starting one, so a smaller id means a later player.
    static bool IsGenerated(int id) { return id <= PlayerGenerator::kStartingGeneratedPlayerId; }
    static float RankOf(int id) {
        return PlayerRankingCalculator::Instance()->GetPlayerRanking(eRankingType::Overall,
                                                                     *Players().GetPlayerData(id));
    }

    /// `count` players of the league whose natural position is `position`, the pool's own first.
    static std::vector<int> PlayersAt(eZarvoTeamPosition position, int count) {
        std::vector<int> ids;
        // Copied by value, so that appending the league leaves the franchise's own pool as it is.
        std::vector<int> everyone = TheFranchise().FreeAgentPlayers();
        const std::vector<int> all = Players().GetAllPlayerIds();
        everyone.insert(everyone.end(), all.begin(), all.end());
        std::set<int> taken;
        for (const int id : everyone) {
            // A free agent met again in the league's list fails the insert, so nobody is given
            // twice. With too few men at the position fewer than `count` come back, which is why
            // the callers check sizes.
            if (std::ssize(ids) < count && PositionOf(id) == position && taken.insert(id).second) {
                ids.push_back(id);
            }
        }
        return ids;
    }

    /// What a newly entered player must have: his record in the franchise, statistics and a career from `year`.
    static void ExpectEntered(int id, int year) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(IsGenerated(id));
        EXPECT_TRUE(TheFranchise().PlayerListGenerated()->ContainsPlayerId(id));
        const auto stats = TheFranchise().CurrentSeason()->GetPlayerStatsByPlayerId(id);
        // A failed ASSERT returns from this helper alone: it guards the dereferences below, while
        // the calling test goes on to its next newcomer.
        ASSERT_TRUE(stats);
        const auto pitching = Players().GetPlayerPitchingAttributes(id);
        ASSERT_TRUE(pitching);
        // Fielders have pitching attributes too but are entered with no stamina; a pitcher starts
        // rested, with his full stamina as both the maximum and the saved value.
        const float stamina = ZarvoTeamPositionExt::IsPitcher(PositionOf(id)) ? pitching->Stamina() : 0.0f;
        EXPECT_FLOAT_EQ(stats->MaxStamina(), stamina);
        EXPECT_FLOAT_EQ(stats->SavedStamina(), stamina);
        const auto career = Players().GetPlayerProgress(id);
        ASSERT_TRUE(career);
        EXPECT_EQ(career->GeneratedYear(), year);
    }
};

TEST_F(FreeAgency, APoolAtItsLeastSizeIsStillFilledPositionByPositionWhereItIsShort) {
    Start();
    Franchise& franchise = TheFranchise();
    // 160 starters and five of each fielding position: 200 in all, and 20 short at each of the eight.
    std::vector<int> pool = PlayersAt(eZarvoTeamPosition::StartingPitcher, 160);
    // The first critical position is skipped because the starters already cover it; five men at
    // each of the other eight add 40 to the 160.
    for (const eZarvoTeamPosition position : std::span(Franchise::kCriticalPlayerPositions).subspan(1)) {
        const std::vector<int> five = PlayersAt(position, 5);
        ASSERT_EQ(five.size(), 5u) << engine::EnumName(position);
        pool.insert(pool.end(), five.begin(), five.end());
    }
    // Exactly at the minimum the pool is not short as a whole, so whatever is added answers a
    // shortage at a position: 5 are there, 20 join them, which makes 25.
    ASSERT_EQ(pool.size(), static_cast<std::size_t>(Franchise::kMinFreeAgentPlayerCount));
    franchise.FreeAgentPlayers() = pool;

    // Three years ahead of the franchise's first year, so that a career dated from that year
    // instead of from the argument is caught by ExpectEntered.
    const int year = Franchise::kCurrentYear + 3;
    franchise.FillFreeAgencyPlayerList(false, year);
    const std::vector<int>& filled = franchise.FreeAgentPlayers();
    ASSERT_EQ(filled.size(), pool.size() + 8 * 20);
    EXPECT_TRUE(std::equal(pool.begin(), pool.end(), filled.begin())) << "the pool's members keep their places";
    for (std::size_t index = 0; index < 8 * 20; ++index) {
        const int id = filled[pool.size() + index];
        // Newcomers stand in blocks of 20, in the order of the critical positions: index 0 to 19
        // gives entry 1, index 20 gives 1 + 20 / 20 = 2, and the last index, 159, gives entry 8.
        EXPECT_EQ(PositionOf(id), Franchise::kCriticalPlayerPositions.at(1 + index / 20)) << index;
        ExpectEntered(id, year);
    }
}

TEST_F(FreeAgency, APoolPastItsMostLetsGoItsWeakestGeneratedMenRetiredOnesFirstAndKeepsTheirRecords) {
    Start();
    Franchise& franchise = TheFranchise();
    // A reference, so the trimming further down shows through it; `before` is the copy that keeps
    // the old state.
    std::vector<int>& pool = franchise.FreeAgentPlayers();
    // Ten over the most, made up with the league's own players, so that nobody is generated.
    const std::vector<int> league = Players().GetAllPlayerIds();
    for (const int id : league) {
        if (pool.size() < Franchise::kMaxFreeAgentPlayerCount + 10u && id > 0 &&
            std::ranges::find(pool, id) == pool.end()) {
            pool.push_back(id);
        }
    }
    ASSERT_EQ(pool.size(), Franchise::kMaxFreeAgentPlayerCount + 10u);
    const std::vector<int> before = pool;

    std::vector<int> generated;
    std::ranges::copy_if(before, std::back_inserter(generated), IsGenerated);
    ASSERT_GT(generated.size(), 10u);
    // Ascending by overall rank, so the weakest stand at the front and the strongest man is last.
    std::ranges::stable_sort(generated, {}, RankOf);
    // The strongest of them has retired: he goes before the weakest of those who play on.
    const int retired = generated.back();
    Players().GetPlayerProgress(retired)->SetRetiredYear(Franchise::kCurrentYear);
    std::set<int> expectedGone{retired};
    // The retired man and the nine weakest make up the ten that are over the limit.
    expectedGone.insert(generated.begin(), generated.begin() + 9);

    franchise.FillFreeAgencyPlayerList(false, Franchise::kCurrentYear);
    ASSERT_EQ(pool.size(), static_cast<std::size_t>(Franchise::kMaxFreeAgentPlayerCount));
    std::set<int> gone;
    for (const int id : before) {
        if (std::ranges::find(pool, id) == pool.end()) {
            gone.insert(id);
        }
    }
    EXPECT_EQ(gone, expectedGone);
    // Leaving the pool takes a man out of the generated table, yet his career and season
    // statistics must still be found by id.
    for (const int id : gone) {
        EXPECT_FALSE(franchise.PlayerListGenerated()->ContainsPlayerId(id)) << id;
        EXPECT_TRUE(Players().GetPlayerProgress(id)) << "the career of " << id << " is kept";
        EXPECT_TRUE(franchise.CurrentSeason()->GetPlayerStatsByPlayerId(id)) << "the statistics of " << id;
    }
}

TEST_F(FreeAgency, AMinorLeagueListIsFilledUpToTwentyFiveAndAFullerOneIsLeftAlone) {
    Start();
    Franchise& franchise = TheFranchise();
    struct Case {
        eTeam club;
        std::size_t minorLeaguers;
        std::size_t expected;
    };
    // Short, just full, overfull and empty: 20 gets five newcomers, 25 gets none, 30 is not cut
    // back and 0 gets all 25.
    const Case cases[] = {{eTeam{4}, 20, 25}, {eTeam{5}, 25, 25}, {eTeam{6}, 30, 30}, {eTeam{7}, 0, 25}};
    for (const Case& test : cases) {
        SCOPED_TRACE(engine::EnumName(test.club));
        ZarvoTeam& club = *franchise.ActiveRoster->TeamList()->at(engine::ToInt(test.club));
        std::vector<int>& minors = club.MinorLeaguePlayers();
        const std::vector<int> league = Players().GetAllPlayerIds();
        // Brings the list to the wanted length from either side: the loop lengthens a short one
        // with league players, the resize cuts a long one. Who they are does not matter here.
        for (auto id = league.begin(); minors.size() < test.minorLeaguers && id != league.end(); ++id) {
            minors.push_back(*id);
        }
        minors.resize(test.minorLeaguers);
        // Copied because `minors` refers to the very list that the fill extends.
        const std::vector<int> kept = minors;

        franchise.FillMinorLeaguePlayerList(test.club);
        ASSERT_EQ(club.MinorLeaguePlayers().size(), test.expected);
        EXPECT_TRUE(std::equal(kept.begin(), kept.end(), club.MinorLeaguePlayers().begin()));
        for (std::size_t index = kept.size(); index < test.expected; ++index) {
            const int id = club.MinorLeaguePlayers()[index];
            EXPECT_EQ(Players().GetPlayerData(id)->PlayerType(), ePlayerDataType::GeneratedMinorLeaguer) << id;
            ExpectEntered(id, franchise.CurrentSeason()->CurrentYear());
        }
    }

    // The check below asks for at least 25 rather than exactly 25, because club 6 still has its
    // 30.
    franchise.FillMinorLeaguePlayerLists();
    for (const eTeam team : eTeamExtension::GetAllNormalTeams()) {
        EXPECT_GE(franchise.ActiveRoster->TeamList()->at(engine::ToInt(team))->MinorLeaguePlayers().size(), 25u)
            << engine::EnumName(team);
    }
}

TEST_F(FreeAgency, AClubEntryUnderTheWrongIdIsWarnedOfOnceAndFilledAllTheSame) {
    Start();
    Franchise& franchise = TheFranchise();
    // Declared before the sink, so that it outlives the callback that writes to it.
    std::vector<std::string> warnings;
    const engine::LogSink sink([&](const engine::LogEntry& entry) { warnings.emplace_back(entry.text); },
                               engine::LogLevel::Warning);
    for (const eTeam team : {eTeam{4}, eTeam{5}}) {
        ZarvoTeam& club = *franchise.ActiveRoster->TeamList()->at(engine::ToInt(team));
        // The club now calls itself 11 while it sits at index 4 or 5, which is the mismatch to be
        // reported. Emptying its list then shows that the fill still goes ahead.
        club.FixupTeamId(eTeam{11});
        club.MinorLeaguePlayers().clear();
        franchise.FillMinorLeaguePlayerList(team);
        EXPECT_EQ(club.MinorLeaguePlayers().size(), 25u);
    }
    // Just the start and the end of the text are compared, which leaves the part between them
    // open. Two clubs are mismatched but one warning is expected, so the suppression reaches
    // across clubs.
    const auto mismatches = std::ranges::count_if(warnings, [](const std::string& text) {
        return text.starts_with("zarvoTeam.Team is not set correctly. Should be ") &&
               text.ends_with(". Further errors suppressed.");
    });
    EXPECT_EQ(mismatches, 1);
}

}  // namespace
}  // namespace game
