#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/lifetime/event.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_data.h"
#include "game/data/players/positions.h"
#include "game/data/stats/player_stats.h"
#include "game/match/ball_game_model.h"
#include "game/match/lineup/lineup_card.h"
#include "game/match/scoring/at_bat.h"
#include "game/match/scoring/records/base_type.h"
#include "game/match/setup/game_setup.h"
#include "game/running/runner.h"
#include "probe/harness/full_match.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

/// A match at its first pitch, with a note of every substitution that the match announces.
class Substitutions : public ScenarioTest, public engine::Trackable {
protected:
    Substitutions() : model(probe::EnterFullMatch(*this, {.innings = 9})) {
        int resets = 0;
        model.OnPlayReset.Add(this, [&resets](bool, bool) { ++resets; });
        RunUntil([&] { return resets > 0; }, "a reset", 120 * probe::kFramesPerSecond);
        model.OnPlayReset.RemoveAll(this);
        model.OnBatterSubstitution.Add(this, [this](bool injured) { batterChanges.push_back(injured); });
        model.OnPitcherSubstitution.Add(
            this, [this](bool forced, bool injured) { pitcherChanges.emplace_back(forced, injured); });
        model.OnFielderSubstitution.Add(
            this, [this](eDefensePosition position, bool) { fielderChanges.push_back(position); });
        model.OnRunnerSubstitution.Add(this, [this](eBaseType base, int battingPos, int replacedId) {
            runnerChanges.push_back({base, battingPos, replacedId});
        });
    }

    struct RunnerChange {
        eBaseType base;
        int battingPos;
        int replacedId;
        bool operator==(const RunnerChange&) const = default;
    };

    static std::shared_ptr<PlayerData> FirstOfTheBullpen(const LineupCard& card) {
        return PlayerDataManager::Instance()->GetPlayerData(card.Bullpen().front().PlayerId);
    }

    static int GamesPlayed(TeamSide side, const PlayerData& player) {
        const auto record = GameSetup::Current().GetPlayerStatRecord(side, player.Id());
        return record ? record->GetStat(eStats::BatterGames, eStatUpdateMode::eNormal) : -1;
    }

    BallGameModel& model;
    std::vector<bool> batterChanges;
    std::vector<std::pair<bool, bool>> pitcherChanges;
    std::vector<eDefensePosition> fielderChanges;
    std::vector<RunnerChange> runnerChanges;
};

TEST_F(Substitutions, APinchHitterTakesThePlateAppearanceAndHasPlayed) {
    const std::shared_ptr<PlayerData> pinchHitter = model.GetOffenseLineup()->Bench().front();
    const TeamSide side = model.GetOffenseSide();
    ASSERT_EQ(GamesPlayed(side, *pinchHitter), 0);

    model.ReplaceBatter(pinchHitter);
    RunSeconds(1.0f);

    EXPECT_EQ(batterChanges, std::vector<bool>{false});
    EXPECT_EQ(model.CurrentAtBat()->Batter(), pinchHitter);
    EXPECT_TRUE(model.CurrentAtBat()->IsPinchHitter());
    EXPECT_EQ(model.GetCurrentBatter(), pinchHitter);
    EXPECT_EQ(GamesPlayed(side, *pinchHitter), 1);
    ASSERT_NE(model.CurrentBatter(), nullptr);
    EXPECT_EQ(model.CurrentBatter()->PlayerData()->Id(), pinchHitter->Id());
}

TEST_F(Substitutions, AParkWithoutAScoreboardOnlySaysSoWhenABatterIsReplaced) {
    engine::Node* scoreboard = engine::FindNode("StadiumScoreboard");
    ASSERT_NE(scoreboard, nullptr);
    scoreboard->SetActive(false);
    ExpectError("scoreboard is null");

    model.ReplaceBatter(model.GetOffenseLineup()->Bench().front());
    RunSeconds(1.0f);

    EXPECT_EQ(batterChanges.size(), 1U);
}

TEST_F(Substitutions, OnlyTheFieldingSidesPitchingChangeIsAnnouncedAndFacesTheBatter) {
    model.SetCurrentPitcherHasFacedOneBatter(true);
    const std::shared_ptr<PlayerData> reliever = FirstOfTheBullpen(*model.GetDefenseLineup());
    model.ReplacePitcher(reliever);
    EXPECT_EQ(pitcherChanges, (std::vector<std::pair<bool, bool>>{{false, false}}));
    EXPECT_EQ(model.CurrentAtBat()->Pitcher(), reliever);
    EXPECT_EQ(model.GetCurrentPitcher(), reliever);
    EXPECT_FALSE(model.CurrentPitcherHasFacedOneBatter());

    // The side at bat names its next pitcher without a word, and the plate appearance keeps the one who pitches.
    model.ReplacePitcherWhileOnOffense(FirstOfTheBullpen(*model.GetOffenseLineup()));
    EXPECT_EQ(pitcherChanges.size(), 1U);
    EXPECT_EQ(model.CurrentAtBat()->Pitcher(), reliever);
}

TEST_F(Substitutions, ASwitchOfPositionsIsAnnouncedForTheFieldingSideOnlyFirstPlayerFirst) {
    using enum eZarvoTeamPosition;
    model.SwitchPlayerFieldPositions(model.GetOffenseSide(), LeftField, RightField, true);
    EXPECT_TRUE(fielderChanges.empty());

    model.SwitchPlayerFieldPositions(model.GetDefenseSide(), LeftField, RightField, true);
    EXPECT_EQ(fielderChanges, (std::vector<eDefensePosition>{ZarvoTeamPositionExt::GetDefensivePosition(LeftField),
                                                             ZarvoTeamPositionExt::GetDefensivePosition(RightField)}));
}

TEST_F(Substitutions, APitchingChangeAfterThePitcherWasBattedForIsForced) {
    LineupCard& card = *model.GetDefenseLineup();
    // Giving up the designated hitter in a switch puts the pitcher into the batting order.
    model.SwitchPlayerFieldPositions(model.GetDefenseSide(), eZarvoTeamPosition::LeftField,
                                     eZarvoTeamPosition::RightField, false);
    ASSERT_FALSE(card.UseDesignatedHitter());
    int pitchersPlace = -1;
    for (int place = 0; place < LineupCard::kBatterCount; ++place) {
        if (card.GetZarvoPosForBattingPos(place) == eZarvoTeamPosition::StartingPitcher) {
            pitchersPlace = place;
        }
    }
    ASSERT_GE(pitchersPlace, 0);
    card.ReplaceBatterFromBench(pitchersPlace, card.Bench().front());
    ASSERT_TRUE(card.LastPitcherRemoved());
    ASSERT_EQ(model.GetCurrentPitcher(), nullptr);

    const std::shared_ptr<PlayerData> reliever = FirstOfTheBullpen(card);
    model.ReplacePitcher(reliever);

    EXPECT_EQ(pitcherChanges, (std::vector<std::pair<bool, bool>>{{true, false}}));
    EXPECT_EQ(model.GetCurrentPitcher(), reliever);
    EXPECT_EQ(model.CurrentAtBat()->Pitcher(), reliever);
}

// A newcomer from the bench leaves it; a pitcher who comes in elsewhere takes the place and leaves the staff alone.
TEST_F(Substitutions, FieldersRunnersAndBattersFromTheBenchTakeThePlaceAndHaveOnlyTheirOwnAnnouncement) {
    LineupCard& fielding = *model.GetDefenseLineup();
    LineupCard& batting = *model.GetOffenseLineup();
    const TeamSide fieldingSide = model.GetDefenseSide();
    const TeamSide battingSide = model.GetOffenseSide();
    const auto playerAt = [](const LineupCard& card, int place) {
        return card.GetCurrentBatterEntry(place)->PlayerData();
    };
    const auto fieldPositionAt = [](const LineupCard& card, int place) {
        return ZarvoTeamPositionExt::GetDefensivePosition(card.GetZarvoPosForBattingPos(place));
    };

    const std::shared_ptr<PlayerData> fielder = fielding.Bench().front();
    model.ReplaceFielder(1, fielder);
    EXPECT_EQ(playerAt(fielding, 1), fielder);
    EXPECT_EQ(fielderChanges, std::vector<eDefensePosition>{fieldPositionAt(fielding, 1)});
    EXPECT_EQ(GamesPlayed(fieldingSide, *fielder), 1);
    EXPECT_TRUE(std::ranges::none_of(fielding.Bench(), [&](const auto& player) { return player == fielder; }));

    const std::size_t benchBefore = fielding.Bench().size();
    const std::size_t bullpenBefore = fielding.Bullpen().size();
    const std::shared_ptr<PlayerData> pitcherInTheField = FirstOfTheBullpen(fielding);
    model.ReplaceFielderWithPitcher(2, pitcherInTheField);
    EXPECT_EQ(playerAt(fielding, 2), pitcherInTheField);
    EXPECT_EQ(fielding.Bench().size(), benchBefore);
    EXPECT_EQ(fielding.Bullpen().size(), bullpenBefore);
    EXPECT_EQ(fielderChanges.size(), 2U);

    const std::shared_ptr<PlayerData> replacedRunner = playerAt(batting, 3);
    const std::shared_ptr<PlayerData> pinchRunner = batting.Bench().front();
    model.ReplaceRunner(eBaseType::ke_SecondBase, 3, pinchRunner);
    EXPECT_EQ(playerAt(batting, 3), pinchRunner);
    EXPECT_EQ(runnerChanges, (std::vector<RunnerChange>{{eBaseType::ke_SecondBase, 3, replacedRunner->Id()}}));
    EXPECT_EQ(GamesPlayed(battingSide, *pinchRunner), 1);

    // A change of the batting order between plays is no news on the field.
    const std::shared_ptr<PlayerData> batter = batting.Bench().front();
    model.ReplaceBattingLineupEntry(4, batter);
    EXPECT_EQ(playerAt(batting, 4), batter);
    EXPECT_EQ(GamesPlayed(battingSide, *batter), 1);
    EXPECT_EQ(fielderChanges.size(), 2U);
    EXPECT_EQ(runnerChanges.size(), 1U);
    EXPECT_TRUE(batterChanges.empty());
    EXPECT_TRUE(pitcherChanges.empty());
}

}  // namespace
}  // namespace game
