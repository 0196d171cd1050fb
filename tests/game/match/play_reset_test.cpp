#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/lifetime/event.h"
#include "engine/core/lifetime/ref.h"
#include "game/data/players/player_data.h"
#include "game/data/players/positions.h"
#include "game/fielding/fielder.h"
#include "game/match/ball_game_model.h"
#include "game/match/lineup/lineup_card.h"
#include "game/match/lineup/lineup_entries.h"
#include "game/match/roles/match_cheats.h"
#include "game/running/runner.h"
#include "probe/harness/full_match.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

/// A match between pitches after its first reset, with a note of what every later reset tells the game.
class PlayReset : public ScenarioTest, public engine::Trackable {
protected:
    PlayReset() : model(probe::EnterFullMatch(*this, {.innings = 9})) {
        model.OnPlayReset.Add(
            this, [this](bool newHalfInning, bool newBatter) { resets.emplace_back(newHalfInning, newBatter); });
        model.OnCameraTransitionReset.Add(this, [this](bool isBatCutoff) { cameraCuts.push_back(isBatCutoff); });
        RunUntil([this] { return !resets.empty() && model.IsValidSubstitutionTiming(); }, "a moment between pitches",
                 120 * probe::kFramesPerSecond);
        resets.clear();
        cameraCuts.clear();
    }

    void RunUntilReset(const char* what) {
        const std::size_t before = resets.size();
        RunUntil([&] { return resets.size() > before; }, what, 60 * probe::kFramesPerSecond);
    }

    BallGameModel& model;
    std::vector<std::pair<bool, bool>> resets;
    std::vector<bool> cameraCuts;
};

// The batter stays for a play that leaves his count open; a walk sends him to first, cuts the camera away from him
// and brings the next man up; the third out clears the bases and puts a new defence on the field.
TEST_F(PlayReset, EachResetKeepsOrChangesTheBatterAndTheDefenceAsThePlayLeftThem) {
    const engine::Ref<Runner> firstBatter = model.CurrentBatter();
    const engine::Ref<Fielder> firstCatcher = model.GetFielder(eDefensePosition::ke_Catcher);
    ASSERT_TRUE(firstBatter && firstCatcher);

    MatchCheats::EndPlay(model);
    RunUntilReset("the reset after a play with the count open");
    EXPECT_EQ(resets.back(), std::pair(false, false));
    EXPECT_EQ(cameraCuts.back(), false);
    EXPECT_EQ(model.CurrentBatter(), firstBatter) << "no new runner for the same batter";
    RunUntil([this] { return model.IsValidSubstitutionTiming(); }, "the next moment between pitches",
             30 * probe::kFramesPerSecond);

    MatchCheats::WalkBatter(model);
    RunUntilReset("the reset after a walk");
    EXPECT_EQ(resets.back(), std::pair(false, true));
    EXPECT_EQ(cameraCuts.back(), true);
    RunUntil([this] { return model.IsValidSubstitutionTiming(); }, "the next moment between pitches",
             30 * probe::kFramesPerSecond);
    ASSERT_NE(model.CurrentBatter(), nullptr);
    EXPECT_NE(model.CurrentBatter(), firstBatter);
    EXPECT_EQ(model.RunnersOnBase(), 1);
    EXPECT_EQ(model.GetFielder(eDefensePosition::ke_Catcher), firstCatcher);

    MatchCheats::EndHalfInning(model);
    RunUntilReset("the reset after the third out");
    EXPECT_EQ(resets.back(), std::pair(true, true));
    EXPECT_FALSE(model.IsCreating());
    EXPECT_FALSE(model.WasBallPitched());
    EXPECT_EQ(firstCatcher, nullptr) << "the old defence is destroyed";
    EXPECT_NE(model.GetFielder(eDefensePosition::ke_Catcher), nullptr);
    RunUntil([this] { return model.IsValidSubstitutionTiming(); }, "the first moment between pitches of the half",
             30 * probe::kFramesPerSecond);
    EXPECT_NE(model.CurrentBatter(), nullptr);
    EXPECT_EQ(model.RunnersOnBase(), 0);
    EXPECT_EQ(cameraCuts.size(), resets.size()) << "one camera transition a reset";
}

// With the pitcher's place taken by a pinch hitter, the next reset has nobody on the mound: it holds until the
// defence has named a pitcher, and that change counts as forced.
TEST_F(PlayReset, AResetWithNobodyOnTheMoundHoldsUntilTheDefenceNamesAPitcher) {
    LineupCard& card = *model.GetDefenseLineup();
    const std::shared_ptr<PlayerData> starter = model.GetCurrentPitcher();
    model.SwitchPlayerFieldPositions(model.GetDefenseSide(), eZarvoTeamPosition::LeftField,
                                     eZarvoTeamPosition::RightField, false);
    int pitchersPlace = -1;
    for (int place = 0; place < LineupCard::kBatterCount; ++place) {
        if (card.GetZarvoPosForBattingPos(place) == eZarvoTeamPosition::StartingPitcher) {
            pitchersPlace = place;
        }
    }
    ASSERT_GE(pitchersPlace, 0);
    card.ReplaceBatterFromBench(pitchersPlace, card.Bench().front());
    ASSERT_EQ(model.GetCurrentPitcherEntry(), nullptr);

    std::vector<std::string> order;
    model.OnNeedToForcePitcherSelect.Add(this, [&order] { order.push_back("asked for a pitcher"); });
    int computerAsked = 0;
    model.OnForceAIPitcherSelect.Add(this, [&computerAsked] { ++computerAsked; });
    std::vector<std::pair<bool, bool>> pitcherChanges;
    model.OnPitcherSubstitution.Add(this, [&](bool forced, bool injured) {
        order.push_back("pitcher named");
        pitcherChanges.emplace_back(forced, injured);
    });
    model.OnPlayReset.Add(this, [&order](bool, bool) { order.push_back("reset"); });

    MatchCheats::EndPlay(model);
    RunUntilReset("the reset after the pitcher was named");

    EXPECT_EQ(order, (std::vector<std::string>{"asked for a pitcher", "pitcher named", "reset"}));
    EXPECT_EQ(computerAsked, 1) << "the pause layer hands the choice to the computer's side";
    EXPECT_EQ(pitcherChanges, (std::vector<std::pair<bool, bool>>{{true, false}}));
    ASSERT_NE(model.GetCurrentPitcherEntry(), nullptr);
    EXPECT_NE(model.GetCurrentPitcher(), starter);
}

}  // namespace
}  // namespace game
