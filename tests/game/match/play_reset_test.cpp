#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/lifetime/event.h"
#include "engine/core/lifetime/ref.h"
#include "engine/scene/scene.h"
#include "framework/core/device.h"
#include "game/data/players/player_data.h"
#include "game/data/players/positions.h"
#include "game/fielding/fielder.h"
#include "game/match/ball_game_model.h"
#include "game/match/lineup/lineup_card.h"
#include "game/match/lineup/lineup_entries.h"
#include "game/match/roles/match_cheats.h"
#include "game/platform/trc_component.h"
#include "game/running/runner.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/popups/popup_ui_view.h"
#include "probe/harness/full_match.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

/// A match between pitches once its intro has played, with a note of what every later reset tells the game.
class PlayReset : public ScenarioTest, public engine::Trackable {
protected:
    PlayReset() : model(probe::EnterFullMatch(*this, {.innings = 9})) {
        model.OnPlayReset.Add(
            this, [this](bool newHalfInning, bool newBatter) { resets.emplace_back(newHalfInning, newBatter); });
        model.OnCameraTransitionReset.Add(this, [this](bool isBatCutoff) { cameraCuts.push_back(isBatCutoff); });
        RunUntil(
            [this] { return !resets.empty() && model.DidIntroCutscenePlay() && model.IsValidSubstitutionTiming(); },
            "a moment between pitches after the intro", 120 * probe::kFramesPerSecond);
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

// The side at bat gives up its designated hitter and sends a pinch hitter for its pitcher: when it takes the field
// the reset finds nobody on the mound, holds until that side has named a pitcher, and the change counts as forced.
TEST_F(PlayReset, AResetWithNobodyOnTheMoundHoldsUntilTheDefenceNamesAPitcher) {
    LineupCard& card = *model.GetOffenseLineup();
    const std::shared_ptr<PlayerData> starter = card.GetCurrentPitcherData();
    model.SwitchPlayerFieldPositions(model.GetOffenseSide(), eZarvoTeamPosition::LeftField,
                                     eZarvoTeamPosition::RightField, false);
    int pitchersPlace = -1;
    for (int place = 0; place < LineupCard::kBatterCount; ++place) {
        if (card.GetZarvoPosForBattingPos(place) == eZarvoTeamPosition::StartingPitcher) {
            pitchersPlace = place;
        }
    }
    ASSERT_GE(pitchersPlace, 0);
    model.ReplaceBattingLineupEntry(pitchersPlace, card.Bench().front());
    ASSERT_TRUE(card.LastPitcherRemoved());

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

    MatchCheats::EndHalfInning(model);
    RunUntilReset("the reset after the pitcher was named");

    EXPECT_EQ(order, (std::vector<std::string>{"asked for a pitcher", "pitcher named", "reset"}));
    EXPECT_EQ(computerAsked, 1) << "the pause layer hands the choice to the computer's side";
    EXPECT_EQ(pitcherChanges, (std::vector<std::pair<bool, bool>>{{true, false}}));
    ASSERT_NE(model.GetCurrentPitcherEntry(), nullptr);
    EXPECT_NE(model.GetCurrentPitcher(), starter);
}

// A platform alert open as the reset ends holds the news of it back until the alert closes; the news then still says
// that a new batter is up, as the next play needs him.
TEST_F(PlayReset, APlatformAlertHoldsTheResetBackUntilItClosesAndTheNewBatterIsStillAnnounced) {
    PopupModel& popups = App::M().Popup();
    PopupUIView& alert = *engine::CreateNode("Alert")->AddComponent<PopupUIView>();
    popups.SetViewSilent(&alert);
    popups.SetIsTrc(true);
    ASSERT_TRUE(TrcComponent::IsActive());

    MatchCheats::WalkBatter(model);
    RunUntil([this] { return !model.IsPauseButtonPressAllowed(); }, "the reset", 30 * probe::kFramesPerSecond);
    RunSeconds(10.0f);
    EXPECT_TRUE(resets.empty()) << "announced under the alert";

    engine::Destroy(&alert.GetNode());  // the popup as its controller closes it
    popups.Clear();
    TrcComponent::OnTrcClosed(framework::Device::LocalPadDevice1);
    ASSERT_EQ(resets.size(), 1U);
    EXPECT_EQ(resets.back(), std::pair(false, true));
    EXPECT_TRUE(model.IsPauseButtonPressAllowed());
}

}  // namespace
}  // namespace game
