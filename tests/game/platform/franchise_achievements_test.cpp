#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/scene/scene.h"
#include "game/data/injuries/player_injury.h"
#include "game/data/teams/team_extension.h"
#include "game/data/teams/zarvo_team.h"
#include "game/match/ball_game_model.h"
#include "game/match/scoring/game_statistic.h"
#include "game/match/setup/game_setup.h"
#include "game/platform/achievements/achievement_stats_tracker.h"
#include "game/platform/achievements/gameplay_achievements.h"
#include "game/season/franchise/franchise_year.h"
#include "game/season/season.h"
#include "support/game/franchise_test.h"

namespace game {
namespace {

constexpr eTeam kUserClub = eTeam::KNG;

/// Keeps what the achievements would unlock.
class RecordingSender : public IAchievementSender {
public:
    void PushAchievement(AchievementTitle title, const User* /*user*/) override { pushed.push_back(title); }

    std::vector<AchievementTitle> pushed;
};

/// A franchise on its first day, and a match to have ended in it.
class FranchiseAchievements : public FranchiseTest {
protected:
    FranchiseAchievements() {
        SignIn();
        Run(FranchiseYear::StartNew({.seasonType = eSeasonType::Short, .team = kUserClub},
                                    FranchiseYear::eSaving::Never),
            "the first day");
        GameSetup::Current().SetGameMode(eGameMode::Franchise);
        engine::CreateNode("Match")->AddComponent<BallGameModel>()->SetEnabled(false);
        AchievementStatsTracker::SetAchievemenderSender(_sender);
    }
    ~FranchiseAchievements() override {
        AchievementStatsTracker::SetAchievemenderSender(std::make_shared<AchievementSenderNoOp>());
    }

    static Season& TheSeason() { return *TheFranchise().CurrentSeason(); }

    static std::shared_ptr<PlayerInjury> HealedInjuryOf(int playerId) {
        return std::make_shared<PlayerInjury>(playerId, eInjury::HamstringStrain, eBodySide::Left,
                                              eInjurySeverity::Moderate, 0.0f, engine::DateTime(2019, 6, 3));
    }

    long Earned(AchievementTitle title) const { return std::ranges::count(_sender->pushed, title); }

    /// The end of a match of the franchise that nobody quit.
    void EndMatch(GameStatistic& stats) {
        stats.gameMode = eGameMode::Franchise;
        _sender->pushed.clear();
        GameplayAchievements::Instance().OnGameEnded(&stats);
    }

    std::shared_ptr<RecordingSender> _sender = std::make_shared<RecordingSender>();
};

// A healed player of the user's club is back in action unless he sits among its reserves; a healed player of another
// club is not the user's. That holds on the day of the all-star game too, when the user plays with his league's stars.
TEST_F(FranchiseAchievements, EachHealedPlayerOfTheUsersClubOutsideItsReservesIsBackInActionAlsoAtTheAllStarGame) {
    Season& season = TheSeason();
    const std::shared_ptr<ZarvoTeam> club = Database().GetZarvoTeam(kUserClub, season.RosterType());
    ASSERT_NE(club, nullptr);
    std::vector<int> regulars;
    for (const int id : Players().GetPlayerIdsByTeam(kUserClub)) {
        if (club->ContainsPlayer(id) && std::ranges::count(std::as_const(*club).ReservePlayers(), id) == 0) {
            regulars.push_back(id);
        }
    }
    ASSERT_GE(regulars.size(), 3u);
    // One of them is sent to the reserves for the test.
    const int reserve = regulars.back();
    club->ReservePlayers().push_back(reserve);
    const eTeam otherClub = eTeamExtension::GetAllNormalTeams().front() == kUserClub
                                ? eTeamExtension::GetAllNormalTeams().back()
                                : eTeamExtension::GetAllNormalTeams().front();
    const std::vector<int> others = Players().GetPlayerIdsByTeam(otherClub);
    ASSERT_FALSE(others.empty());

    const ScheduledGames& games = season.UserSchedule();
    const auto allStarGame = std::ranges::find_if(games, [](const auto& game) { return game->IsAllStarGame(); });
    ASSERT_NE(allStarGame, games.end()) << "a season with an all-star game";

    for (const bool isAllStarGame : {false, true}) {
        SCOPED_TRACE(isAllStarGame ? "at the all-star game" : "on the first day");
        season.GetWinLossRecord(kUserClub).SetWins(isAllStarGame ? static_cast<int>(allStarGame - games.begin()) : 0);
        ASSERT_EQ(season.NextIsAllStarGame(), isAllStarGame);
        season.GetNewlyHealedList() = {HealedInjuryOf(regulars[0]), HealedInjuryOf(regulars[1]),
                                       HealedInjuryOf(reserve), HealedInjuryOf(others.front())};
        GameStatistic stats;
        EndMatch(stats);
        EXPECT_EQ(Earned(AchievementTitle::BackInAction), 2);
    }
}

// A win in the franchise over a club of the other league crosses the fence; a win inside the league, a loss to the
// other league or a match quit from the pause menu does not.
TEST_F(FranchiseAchievements, OnlyAWinOverAClubOfTheOtherLeagueIsTheOtherSideOfTheFence) {
    const auto clubOf = [](bool isOfTheOtherLeague) {
        for (const eTeam club : eTeamExtension::GetAllNormalTeams()) {
            const bool differs = eTeamExtension::GetLeague(club) != eTeamExtension::GetLeague(kUserClub);
            if (club != kUserClub && differs == isOfTheOtherLeague) {
                return club;
            }
        }
        return eTeam::None;
    };
    struct Row {
        const char* name;
        bool isOfTheOtherLeague;
        TeamSide winner;
        eGameOverType ending;
        bool crossesTheFence;
    };
    const Row rows[] = {
        {"a win over the other league", true, TeamSide::Home, eGameOverType::NormalEnding, true},
        {"a win inside the league", false, TeamSide::Home, eGameOverType::NormalEnding, false},
        {"a loss to the other league", true, TeamSide::Away, eGameOverType::NormalEnding, false},
        {"a win over the other league that was quit", true, TeamSide::Home, eGameOverType::QuitGame, false},
    };
    BallGameModel& match = *BallGameModel::Instance();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        GameStatistic stats;
        stats.mainUserTeam = kUserClub;
        stats.HomeTeam = kUserClub;
        stats.AwayTeam = clubOf(row.isOfTheOtherLeague);
        ASSERT_NE(stats.AwayTeam, eTeam::None);
        stats.SetWinningTeamSide(row.winner, framework::Device::Ai);
        match.SetGameOverType(row.ending);
        EndMatch(stats);
        EXPECT_EQ(Earned(AchievementTitle::OtherSideOfTheFence), row.crossesTheFence ? 1 : 0);
    }
}

// Each series that the user's club has won earns its own title; a won wild-card series earns none. A retiring player
// of the user's club ends a job well done, one of another club does not.
TEST_F(FranchiseAchievements, SeriesWonAndPlayersRetiredFromTheUsersClubEarnTheirTitles) {
    const std::pair<ePostseasonLevel, std::vector<AchievementTitle>> series[] = {
        {ePostseasonLevel::WildCardSeries, {}},
        {ePostseasonLevel::DivisionSeries, {AchievementTitle::DivisionChamps}},
        {ePostseasonLevel::ChampionshipSeries, {AchievementTitle::PennantPower}},
        {ePostseasonLevel::VexaSeries, {AchievementTitle::BringItHome}},
    };
    for (const auto& [level, titles] : series) {
        _sender->pushed.clear();
        AchievementStatsTracker::PostSeasonGameWon(level);
        EXPECT_EQ(_sender->pushed, titles) << engine::EnumName(level);
    }
    _sender->pushed.clear();
    AchievementStatsTracker::OnFranchisePlayerRetire(false);
    AchievementStatsTracker::OnFranchisePlayerRetire(true);
    EXPECT_EQ(_sender->pushed, std::vector{AchievementTitle::JobWellDone});
}

}  // namespace
}  // namespace game
