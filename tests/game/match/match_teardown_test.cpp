#include <gtest/gtest.h>

#include "engine/core/lifetime/event.h"
#include "engine/core/lifetime/ref.h"
#include "game/boot/boot_manager.h"
#include "game/characters/appearance/vozazezi_bat_drop.h"
#include "game/data/players/positions.h"
#include "game/fielding/base.h"
#include "game/fielding/fielder.h"
#include "game/match/ball_game_model.h"
#include "game/match/scoring/records/team_side.h"
#include "game/match/setup/game_setup.h"
#include "game/match/types/match_enums.h"
#include "probe/harness/full_match.h"
#include "probe/harness/menu_walk.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

class MatchTeardown : public ScenarioTest, public engine::Trackable {};

/// What the match holds as it reports itself taken apart.
struct LeftBehind {
    bool reported = false;
    eBallGameState state = eBallGameState::Uninitialized;
    bool destroying = true;
    bool anyCollection = true;
    bool anyDispatcher = true;
    bool anySimulationObject = true;
    bool anyLineupCard = true;
    bool anyCountOrScore = true;
    bool anyFigureOrFieldObject = true;
    int inning = -1;
    int outs = -1;
};

/// A match left while a play reset is making its figures lets that reset finish before it goes to pieces, and then
/// leaves nothing of the match behind it: no figures, bases or dropped bat, no dispatchers or collections, the counts
/// back at the start and the set-up without its lineup cards.
TEST_F(MatchTeardown, LeftDuringAResetWaitsForItThenTakesTheWholeMatchApart) {
    BallGameModel& model = probe::EnterFullMatch(*this, {.innings = 9});
    int resets = 0;
    model.OnPlayReset.Add(this, [&resets](bool, bool) { ++resets; });
    RunUntil([&] { return resets > 0 && model.State() == eBallGameState::Play; }, "the first play",
             120 * probe::kFramesPerSecond);

    int animationResets = 0;
    model.OnAnimationReset.Add(this, [&animationResets] { ++animationResets; });
    engine::Ref<Fielder> catcher;
    engine::Ref<Base> homePlate;
    engine::Ref<VozazeziBatDrop> droppedBat;
    LeftBehind left;
    model.OnUnsetupCompleted.Add(this, [&] {
        left = {.reported = true,
                .state = model.State(),
                .destroying = model.IsDestroying(),
                .anyCollection = model.RunnerCollection() || model.FielderCollection() || model.UmpireCollection(),
                .anyDispatcher = model.RunnerDispatcher() || model.FielderDispatcher() || model.UmpireDispatcher(),
                .anySimulationObject = !model.SimulationObjects().empty(),
                .anyLineupCard = GameSetup::Current().GetLineupCard(TeamSide::Home) != nullptr ||
                                 GameSetup::Current().GetLineupCard(TeamSide::Away) != nullptr,
                .anyCountOrScore = model.Score() || model.CurrentAtBat(),
                .anyFigureOrFieldObject = catcher || homePlate || droppedBat,
                .inning = model.Inning(),
                .outs = model.Outs()};
    });

    model.SetGameInProgressForceEndPlay(true);
    RunUntil([&] { return model.State() == eBallGameState::Reset; }, "the reset after the play",
             60 * probe::kFramesPerSecond);
    catcher = model.GetFielder(eDefensePosition::ke_Catcher);
    homePlate = model.Bases().front();
    droppedBat = model.DroppedBat();
    ASSERT_TRUE(catcher && homePlate && droppedBat);
    BootManager::GameFlow()->RequestContextTransition(eGameFlowContext::eTileMainMenuContext, {},
                                                      framework::Device::LocalPadDevice1);
    // The teardown may set its state in the very frame it begins, so the state is taken each frame before it.
    eBallGameState stateBeforeTeardown = model.State();
    int animationResetsBeforeTeardown = animationResets;
    bool teardownBegun = false;
    OnFrameRun.Add(this, [&](double) {
        // Once taken apart the match may go with its scene, so it is asked no more.
        teardownBegun = teardownBegun || model.InUnsetup();
        if (!teardownBegun) {
            stateBeforeTeardown = model.State();
            animationResetsBeforeTeardown = animationResets;
        }
    });
    RunUntil([&] { return teardownBegun; }, "the teardown", 60 * probe::kFramesPerSecond);
    ASSERT_EQ(stateBeforeTeardown, eBallGameState::Reset) << "the teardown began after the reset, which tests nothing";
    RunUntil([&] { return model.State() == eBallGameState::Destruction; }, "the destruction",
             60 * probe::kFramesPerSecond);
    EXPECT_GT(animationResets, animationResetsBeforeTeardown) << "taken apart before the reset had made its figures";

    RunUntil([&] { return left.reported; }, "the match taken apart", 60 * probe::kFramesPerSecond);
    EXPECT_EQ(left.state, eBallGameState::Destruction);
    EXPECT_FALSE(left.destroying);
    EXPECT_FALSE(left.anyCollection);
    EXPECT_FALSE(left.anyDispatcher);
    EXPECT_FALSE(left.anySimulationObject);
    EXPECT_FALSE(left.anyLineupCard);
    EXPECT_FALSE(left.anyCountOrScore);
    EXPECT_FALSE(left.anyFigureOrFieldObject) << "reported before the figure factory had destroyed them";
    EXPECT_EQ(left.inning, 0);
    EXPECT_EQ(left.outs, 0);
    OnFrameRun.Clear();
    probe::WaitForScreen(*this, eGameFlowContext::eTileMainMenuContext);
}

}  // namespace
}  // namespace game
