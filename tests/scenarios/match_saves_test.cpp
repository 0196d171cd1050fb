#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/lifetime/event.h"
#include "engine/input/key.h"
#include "game/match/ball_game_model.h"
#include "game/match/lineup/lineup_entries.h"
#include "game/match/scoring/at_bat.h"
#include "game/match/scoring/records/game_in_progress.h"
#include "game/save/storage/operation.h"
#include "probe/harness/full_match.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

class MatchSaves : public ScenarioTest, public engine::Trackable {};

TEST_F(MatchSaves, EachPlayWritesTheMatchOnceAndTheModesRecordOnlyWhenWhatItHoldsChanges) {
    BallGameModel& model = probe::EnterFullMatch(*this, {.innings = 2, .seed = 7});
    WaitForSaveWriters();
    TakeSaveWriterFigures();
    int plays = 0;
    model.OnPlayReset.Add(this, [&plays](bool, bool) { ++plays; });
    int substitutions = 0;
    model.OnPitcherSubstitution.Add(this, [&substitutions](bool, bool) { ++substitutions; });
    model.OnBatterSubstitution.Add(this, [&substitutions](bool) { ++substitutions; });
    model.OnFielderSubstitution.Add(this, [&substitutions](eDefensePosition, bool) { ++substitutions; });
    model.OnRunnerSubstitution.Add(this, [&substitutions](eBaseType, int, int) { ++substitutions; });
    RunUntil([&model] { return model.IsGameOver(); }, "the end of the match", 3600 * probe::kFramesPerSecond);
    RunSeconds(5.0f);
    WaitForSaveWriters();

    const SaveWriterFigures figures = TakeSaveWriterFigures();
    const auto count = [](const std::map<std::string, int>& byFile, const std::string& file) {
        const auto found = byFile.find(file);
        return found != byFile.end() ? found->second : 0;
    };
    int handled = 0;
    for (const auto& [file, syncs] : figures.syncs) {
        handled += syncs + count(figures.superseded, file);
        if (file != "exhibitiongip") {
            EXPECT_LE(syncs, 2) << file;
        }
    }
    // A copy is flushed and moved into place unless a later one of its file is made before its turn.
    EXPECT_EQ(figures.copies, handled);
    // Each play ends in a save of the match, each change of players between pitches makes one, and the match's end
    // two more: the match as it ended, and then as over once its result is booked. A save that changes nothing is
    // compared with the file and not written, and one overtaken on a lagging disk is not flushed.
    const int matchSaves = count(figures.syncs, "exhibitiongip") + count(figures.superseded, "exhibitiongip") +
                           count(figures.unchanged, "exhibitiongip");
    ASSERT_GT(plays, 20);
    EXPECT_GE(matchSaves, plays);
    EXPECT_LE(matchSaves, plays + substitutions + 2);
}

// The reset's save waits for the play that follows it to begin, which keeps it out of the reset's own frame: it must
// still come before the next pitch, and hold the count, the outs and the inning that the reset left.
TEST_F(MatchSaves, EachResetsSaveComesBeforeTheNextPitchAndHoldsTheMatchAsTheResetLeftIt) {
    BallGameModel& model = probe::EnterFullMatch(*this, {.innings = 1, .seed = 44});
    struct Standing {
        int balls = 0;
        int strikes = 0;
        int outs = 0;
        int inning = 0;
    };
    std::optional<Standing> due;
    int resets = 0;
    int saved = 0;
    model.OnPlayReset.Add(this, [&](bool, bool) {
        ++resets;
        due = Standing{model.CurrentAtBat()->Balls(), model.CurrentAtBat()->Strikes(), model.Outs(), model.Inning()};
    });
    model.OnAutosaveTriggered.Add(this, [&](const GameInProgress& record, const std::function<void()>&, bool) {
        if (!due) {
            return;
        }
        ++saved;
        EXPECT_EQ(record.AtBatInfo.AtBatBalls, due->balls) << "reset " << resets;
        EXPECT_EQ(record.AtBatInfo.AtBatStrikes, due->strikes) << "reset " << resets;
        EXPECT_EQ(record.InningInfo.Outs, due->outs) << "reset " << resets;
        EXPECT_EQ(record.InningInfo.CurrentInning, due->inning) << "reset " << resets;
        due.reset();
    });
    model.OnPitchStarted.Add(this,
                             [&] { EXPECT_FALSE(due.has_value()) << "a pitch before the save of reset " << resets; });
    RunUntil([&model] { return model.IsGameOver(); }, "the end of the match", 1800 * probe::kFramesPerSecond);

    ASSERT_GT(resets, 10);
    EXPECT_EQ(saved, resets);
}

// A pitcher of the keyboard may begin his pitch in the very first frames of the play, before the reset's save would
// come: the save is then made as he begins it, before the pitch tires him, so that the match continued from it throws
// that pitch again with the arm that he had.
TEST_F(MatchSaves, APitchBegunAsThePlayOpensStillFollowsTheSaveOfTheMatchAsTheResetLeftIt) {
    BallGameModel& model = probe::EnterFullMatch(*this, {.innings = 1, .seed = 7, .userSide = TeamSide::Home});
    struct Standing {
        int balls = 0;
        int strikes = 0;
        float stamina = 0.0f;
    };
    std::optional<Standing> due;
    int resets = 0;
    int saved = 0;
    model.OnPlayReset.Add(this, [&](bool, bool) {
        ++resets;
        due = Standing{model.CurrentAtBat()->Balls(), model.CurrentAtBat()->Strikes(),
                       model.GetCurrentPitcherEntry()->GameData()->Stamina()};
    });
    model.OnAutosaveTriggered.Add(this, [&](const GameInProgress& record, const std::function<void()>&, bool) {
        if (!due) {
            return;
        }
        ++saved;
        EXPECT_EQ(record.AtBatInfo.AtBatBalls, due->balls) << "reset " << resets;
        EXPECT_EQ(record.AtBatInfo.AtBatStrikes, due->strikes) << "reset " << resets;
        const auto& pitchers = record.GetTeamInfo(model.GetDefenseSide()).UsedPitchers;
        ASSERT_FALSE(pitchers.empty());
        EXPECT_EQ(pitchers.back().SavedStamina, due->stamina) << "reset " << resets;
        due.reset();
    });
    model.OnPitchStarted.Add(this,
                             [&] { EXPECT_FALSE(due.has_value()) << "a pitch before the save of reset " << resets; });
    // The pitch key, tapped without a pause, starts each pitch as soon as the pitcher stands ready.
    constexpr int kMostPresses = 3000;
    for (int presses = 0; presses < kMostPresses && resets < 6 && model.InningSide() == eInningSide::Top; ++presses) {
        Press(engine::Key::Space);
    }
    RunSeconds(0.5f);

    ASSERT_GE(resets, 6);
    EXPECT_EQ(saved, resets);
}

}  // namespace
}  // namespace game
