#include <gtest/gtest.h>

#include <fmt/core.h>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/lifetime/trackable.h"
#include "engine/input/key.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/label.h"
#include "game/data/mode_settings.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_data.h"
#include "game/data/stats/player_stats.h"
#include "game/localization/ui_localization.h"
#include "game/match/ball_game_model.h"
#include "game/match/lineup/lineup_entries.h"
#include "game/season/franchise/franchise.h"
#include "game/season/records/schedule/game_schedule.h"
#include "game/season/season.h"
#include "game/ui/screens/hud/hud_player_views.h"
#include "probe/harness/season_run.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

/// What the batter's card of a franchise game says when a pitch starts, and what it should say.
struct CardSeen {
    std::string tag;
    std::string expectedTag;
    std::string average;
    std::string expectedAverage;
    std::string today;
    bool isFirstAtBat = true;
};

std::string AverageLine(const std::shared_ptr<PlayerStats>& stats) {
    return fmt::format("{}: {}", UILocalization::kBatterStatsAvg(), stats ? stats->GetAVGasString() : ".000");
}

/// The figures that the game ships with, which a franchise's first season calls last season's.
std::shared_ptr<PlayerStats> ShippedFigures(int playerId) {
    PlayerDataManager& players = *PlayerDataManager::Instance();
    const eDataSource source = players.DataSource();
    players.SetDataSource(eDataSource::Default);
    std::shared_ptr<PlayerStats> shipped = players.GetPlayerStats(playerId);
    players.SetDataSource(source);
    return shipped;
}

/// The user's franchise games played as matches from the season hub, with the computer at the controls, and the
/// batters' cards read at every pitch.
class FranchiseCardsLongTest : public ScenarioTest {
protected:
    FranchiseCardsLongTest() : ScenarioTest({.seed = 3}) {}

    std::vector<CardSeen> PlayAndReadCards() {
        std::vector<CardSeen> seen;
        // The model may outlive the match, and hear the next one.
        const engine::Trackable listening;
        probe::PlayUserMatch(*this, [&listening, &seen](BallGameModel& match) {
            match.OnPitchStarted.Add(&listening, [&seen, &match] {
                const HUDCurrentBatterView* card = engine::FindComponent<HUDCurrentBatterView>();
                const std::shared_ptr<BatterEntry> batter = match.GetCurrentBatterEntry();
                if (card == nullptr || !batter) {
                    return;
                }
                const std::shared_ptr<PlayerStats> season =
                    PlayerDataManager::Instance()->GetPlayerStats(batter->PlayerId());
                const bool hasPlayed = season && season->GetTotalStat(eStats::BatterGames) > 0;
                seen.push_back({card->transition->Text(),
                                hasPlayed ? UILocalization::kSeasonLabel() : UILocalization::kLastSeason(),
                                card->stat1->Text(),
                                AverageLine(hasPlayed ? season : ShippedFigures(batter->PlayerId())),
                                card->secondStats->Text(), batter->FirstAtBat});
            });
        });
        return seen;
    }

    /// From the final score through the box score back to the hub, as the user goes.
    void LeaveToTheHub() {
        for (int press = 0; press < kMostPresses && !probe::IsSeasonHubSettled(*this); ++press) {
            Press(engine::Key::Enter);
            RunSeconds(1.0f);
        }
        RunUntil([this] { return probe::IsSeasonHubSettled(*this); }, "the hub", 60 * probe::kFramesPerSecond);
    }

    static constexpr int kMostPresses = 120;
};

TEST_F(FranchiseCardsLongTest, ABatterIsShownLastSeasonsFiguresBeforeHisFirstGameAndThisSeasonsAfterIt) {
    Franchise& franchise = probe::StartFranchise(*this, {.team = eTeam::SOL, .injuries = eInjurySetting::Off});
    const engine::DateTime opener = franchise.CurrentSeason()->NextGame()->Date();
    ASSERT_EQ(franchise.SeasonsPlayed(), 1);

    const std::vector<CardSeen> opening = PlayAndReadCards();
    ASSERT_FALSE(opening.empty());
    for (const CardSeen& card : opening) {
        EXPECT_EQ(card.expectedTag, UILocalization::kLastSeason());
        EXPECT_EQ(card.tag, card.expectedTag);
        EXPECT_EQ(card.average, card.expectedAverage);
    }

    LeaveToTheHub();
    if (franchise.CurrentSeason()->NextGame()->Date() <= opener) {
        probe::RunRoutine(*this, franchise.CurrentSeason()->SimToNextGame(), "the user's next game", 400);
    }
    const std::vector<CardSeen> second = PlayAndReadCards();
    ASSERT_FALSE(second.empty());
    int laterAtBats = 0;
    int seasonCards = 0;
    for (const CardSeen& card : second) {
        EXPECT_EQ(card.tag, card.expectedTag);
        seasonCards += card.tag == UILocalization::kSeasonLabel() ? 1 : 0;
        // The figures are his season's with today's at-bats added, which are none at his first.
        if (card.isFirstAtBat) {
            EXPECT_EQ(card.average, card.expectedAverage);
            EXPECT_TRUE(card.today.empty()) << card.today;
        } else {
            ++laterAtBats;
            EXPECT_FALSE(card.today.empty());
        }
    }
    EXPECT_GT(laterAtBats, 0);
    // The user's men all played the first game.
    EXPECT_GT(seasonCards, 0);
}

}  // namespace
}  // namespace game
