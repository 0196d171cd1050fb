#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "game/data/teams/team_extension.h"
#include "game/platform/achievements/achievement_stats_tracker.h"
#include "game/platform/achievements/gameplay_achievements.h"
#include "game/save/user.h"
#include "game/season/franchise/franchise.h"
#include "support/game/franchise_test.h"

namespace game {
namespace {

/// Keeps what the achievements would unlock.
class RecordingSender : public IAchievementSender {
public:
    void PushAchievement(AchievementTitle title, const User* /*user*/) override { pushed.push_back(title); }

    std::vector<AchievementTitle> pushed;
};

using DefeatedTeams = FranchiseTest;

/// The end of a game of the franchise that the main user's club won, as the achievements tell it.
void Beat(eTeam club) {
    GameplayAchievements::Instance().OnFranchiseGameWon.Raise(club);
}

TEST_F(DefeatedTeams, TheMainUsersFranchiseBooksEachBeatenClubOnceAndEarnsTheRundownWithTheLastRivalOfItsDivision) {
    SignIn();
    const auto sender = std::make_shared<RecordingSender>();
    AchievementStatsTracker::SetAchievemenderSender(sender);
    const auto rundowns = [&] { return std::ranges::count(sender->pushed, AchievementTitle::RivalRundown); };
    constexpr eTeam kUser = eTeam::SOL;
    Franchise& franchise = TheFranchise();
    franchise.SetUserTeam(kUser);
    franchise.DefeatedTeams.clear();
    // Another franchise, loaded beside the main user's, that played nothing.
    Franchise other;
    other.SetUserTeam(kUser);

    std::vector<eTeam> rivals =
        LeagueExt::GetDivisionTeams(eTeamExtension::GetLeague(kUser), eTeamExtension::GetDivision(kUser));
    std::erase(rivals, kUser);
    ASSERT_GE(rivals.size(), 2u);
    const std::vector<eTeam> league = LeagueExt::GetLeagueTeams(eTeamExtension::GetLeague(kUser));
    const auto stranger = std::ranges::find_if(
        league, [&](eTeam club) { return club != kUser && std::ranges::count(rivals, club) == 0; });
    ASSERT_NE(stranger, league.end());

    Beat(*stranger);
    Beat(rivals[0]);
    Beat(rivals[0]);
    EXPECT_EQ(franchise.DefeatedTeams, (std::vector{*stranger, rivals[0]}));
    EXPECT_TRUE(other.DefeatedTeams.empty());

    for (std::size_t index = 1; index + 1 < rivals.size(); ++index) {
        Beat(rivals[index]);
    }
    EXPECT_EQ(rundowns(), 0) << "one rival is left";
    Beat(rivals.back());
    EXPECT_EQ(rundowns(), 1);
    EXPECT_EQ(franchise.DefeatedTeams.size(), rivals.size() + 1);
    // Every later win finds the whole division beaten again.
    Beat(*stranger);
    EXPECT_EQ(rundowns(), 2);
    EXPECT_TRUE(other.DefeatedTeams.empty());
}

}  // namespace
}  // namespace game
