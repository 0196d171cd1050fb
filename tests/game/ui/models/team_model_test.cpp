#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "game/data/players/player_data.h"
#include "game/data/roster/complete_roster_data.h"
#include "game/ui/models/team_model.h"
#include "support/game/database_test.h"

namespace game {
namespace {

constexpr eTeam kClub = static_cast<eTeam>(3);
constexpr eTeam kOtherClub = static_cast<eTeam>(11);
constexpr float kTolerance = 1e-3f;

using PlayerRating = float (*)(const PlayerData&);

/// Rates clubs of hand-picked players: their first lineup, bench, reserves and staff are set here, and each player is
/// looked up by id.
class TeamRatings : public DatabaseTest {
protected:
    static std::shared_ptr<ZarvoTeam> ShippedClub(eTeam team) {
        return Database().GetZarvoTeam(team, eRosterType::Original)->Clone();
    }

    static float Rated(int playerId, PlayerRating rating) { return rating(*Players().GetPlayerData(playerId)); }

    static float Mean(const std::vector<int>& ids, PlayerRating rating) {
        float sum = 0.0f;
        for (const int id : ids) {
            sum += Rated(id, rating);
        }
        return sum / static_cast<float>(ids.size());
    }

    /// The batters of the first lineup, without the pitcher's slot, of a complete roster.
    static std::vector<int> Batters(const CompleteRosterData& roster) {
        std::vector<int> ids;
        for (const auto& entry : roster.Batters(eDatabaseLineupOrder::FIRST, false)) {
            ids.push_back(entry.PlayerId);
        }
        return ids;
    }

    static std::vector<int> Pitchers(const CompleteRosterData::Staff& staff) {
        std::vector<int> ids;
        for (const auto& pitcher : staff) {
            ids.push_back(pitcher.PlayerId);
        }
        return ids;
    }

    /// A batter and a pitcher of another club, by their natural positions.
    static std::pair<int, int> OutsideBatterAndPitcher() {
        const auto roster = ShippedClub(kOtherClub)->GetCompleteRosterData(kFullRosterSize);
        const int batter = Batters(*roster).front();
        const int pitcher = roster->Pitchers().front().PlayerId;
        EXPECT_FALSE(ZarvoTeamPositionExt::IsPitcher(Players().GetPlayerData(batter)->NaturalPosition()));
        EXPECT_TRUE(ZarvoTeamPositionExt::IsPitcher(Players().GetPlayerData(pitcher)->NaturalPosition()));
        return {batter, pitcher};
    }
};

// A club with nobody behind its lineup is rated by its lineup alone; a bench and reserve batters weigh a fifth, and a
// reserve pitcher is no reserve batter.
TEST_F(TeamRatings, APositionPlayerRatingIsTheLineupsMeanUntilItsBenchAndReserveBattersWeighAFifth) {
    const auto club = ShippedClub(kClub);
    const auto roster = club->GetCompleteRosterData(kFullRosterSize);
    auto& first = (*roster)[eDatabaseLineupOrder::FIRST];
    ASSERT_GT(first.size(), static_cast<std::size_t>(ZarvoTeam::kRequiredFielders));
    first.resize(ZarvoTeam::kRequiredFielders);
    roster->Reserves() = CompleteRosterData::Ids{};
    club->UpdateRosterData(kFullRosterSize, *roster);
    const std::vector<int> batters = Batters(*roster);
    ASSERT_EQ(batters.size(), 8u);

    const struct {
        eTeamStat stat;
        PlayerRating rating;
    } kStats[] = {{eTeamStat::Contact, &TeamModelData::Contact},
                  {eTeamStat::Power, &TeamModelData::Power},
                  {eTeamStat::Speed, &TeamModelData::Speed},
                  {eTeamStat::Fielding, &TeamModelData::Fielding}};
    for (const auto& [stat, rating] : kStats) {
        EXPECT_NEAR(TeamModelData::Aggregate(*club, stat), Mean(batters, rating), kTolerance) << engine::EnumName(stat);
    }

    const auto [outsider, reservePitcher] = OutsideBatterAndPitcher();
    const int benchPlayer = Batters(*ShippedClub(kOtherClub)->GetCompleteRosterData(kFullRosterSize)).back();
    first.emplace_back(benchPlayer, ZarvoTeam::kRequiredFielders + 1, eZarvoTeamPosition::BenchPlayer);
    roster->Reserves() = CompleteRosterData::Ids{outsider, reservePitcher};
    club->UpdateRosterData(kFullRosterSize, *roster);
    for (const auto& [stat, rating] : kStats) {
        const float depth = Mean({benchPlayer, outsider}, rating);
        EXPECT_NEAR(TeamModelData::Aggregate(*club, stat), 0.8f * Mean(batters, rating) + 0.2f * depth, kTolerance)
            << engine::EnumName(stat);
    }

    EXPECT_THROW(TeamModelData::Aggregate(*club, eTeamStat::Rotation), std::invalid_argument);
    EXPECT_THROW(TeamModelData::Aggregate(*club, eTeamStat::Bullpen), std::invalid_argument);
}

// The rotation weighs its starters' pitching over their stamina; the bullpen, closer included, is its relievers' mean
// until reserve pitchers weigh a fifth; a staff without starters has no rotation.
TEST_F(TeamRatings, TheRotationIsItsStartersAndTheBullpenItsRelieversUntilReservePitchersWeighAFifth) {
    const auto club = ShippedClub(kClub);
    const auto roster = club->GetCompleteRosterData(kFullRosterSize);
    roster->Reserves() = CompleteRosterData::Ids{};
    club->UpdateRosterData(kFullRosterSize, *roster);
    const std::vector<int> starters = Pitchers(roster->Starters(true));
    const std::vector<int> relievers = Pitchers(roster->Relief(false));
    ASSERT_EQ(starters.size(), static_cast<std::size_t>(ZarvoTeam::kPitchersInRotation));
    ASSERT_EQ(starters.size() + relievers.size(), roster->Pitchers().size());

    const float relief = Mean(relievers, &TeamModelData::Aggregate);
    EXPECT_NEAR(TeamModelData::Rotation(*club),
                0.8f * Mean(starters, &TeamModelData::Aggregate) + 0.2f * Mean(starters, &TeamModelData::Stamina),
                kTolerance);
    EXPECT_NEAR(TeamModelData::Bullpen(*club), relief, kTolerance);

    const auto [outsider, reservePitcher] = OutsideBatterAndPitcher();
    roster->Reserves() = CompleteRosterData::Ids{outsider, reservePitcher};
    for (auto& pitcher : roster->Pitchers()) {
        pitcher.RotationPosition = ZarvoTeam::kReliefPitcherRotationPosition;
    }
    club->UpdateRosterData(kFullRosterSize, *roster);
    const std::vector<int> everyone = Pitchers(roster->Pitchers());
    EXPECT_NEAR(
        TeamModelData::Bullpen(*club),
        0.8f * Mean(everyone, &TeamModelData::Aggregate) + 0.2f * Rated(reservePitcher, &TeamModelData::Aggregate),
        kTolerance);
    EXPECT_EQ(TeamModelData::Rotation(*club), 0.0f);
}

// The statistics panel may open while the facade reads a franchise that has not been started: the ratings are the
// database's, and the facade reads the franchise again afterwards.
TEST_F(TeamRatings, WithoutAStartedFranchiseTheRatingsAreTheDatabasesAndTheFranchiseSourceIsKept) {
    SignIn();
    Players().SetDataSource(eDataSource::Default);
    const TeamModelData::Ratings database = TeamModelData::GetTeamStats(kClub);
    ASSERT_EQ(database.size(), 6u);

    Players().SetDataSource(eDataSource::Franchise);
    const TeamModelData::Ratings rated = TeamModelData::GetTeamStats(kClub);
    EXPECT_EQ(Players().DataSource(), eDataSource::Franchise);
    EXPECT_EQ(rated, database);
    Players().SetDataSource(eDataSource::Default);
}

}  // namespace
}  // namespace game
