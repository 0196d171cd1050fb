/*
 * Plays a nine-inning match, ends half innings through the cheats and sends in a pinch hitter at
 * chosen frames of the wipe that follows. A first, undisturbed wipe is timed in frames, and that
 * length places the later substitutions just before the play is due. A listener on the play's
 * start records who is at the plate, and its counter, cleared for each wipe, tells the waiting
 * loops when play has begun.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/core/lifetime/event.h"
#include "game/data/players/player_data.h"
#include "game/match/ball_game_model.h"
#include "game/match/lineup/lineup_card.h"
#include "game/match/play_position.h"
#include "game/match/presentation.h"
#include "game/match/roles/match_cheats.h"
#include "game/match/types/match_enums.h"
#include "game/running/runner.h"
#include "probe/harness/full_match.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

class HalfInningStart : public ScenarioTest, public engine::Trackable {
protected:
    /// The bottom or top half that follows has been set up and its wipe is opening: substitutions are allowed.
    static bool IsWipeOpening(const BallGameModel& model) {
        return model.State() == eBallGameState::Play && model.SetupNewHalfInning() && model.IsValidSubstitutionTiming();
    }
};

/// Late in the wipe the new batter is still being made when it is open: the play must wait for him.
TEST_F(HalfInningStart, APinchHitterSentInWhileTheWipeOpensIsAtThePlateWhenThePlayStarts) {
    BallGameModel& model = probe::EnterFullMatch(*this, {.innings = 9});
    int playsStarted = 0;
    int batterAtStart = -1;
    ePlayPosition positionAtStart = ePlayPosition::Unknown;
    // The batter is read inside the event, since one who arrived a few frames late would look
    // correct by the time the waiting loop returns. An id of -1 marks an empty plate.
    model.OnPlayStarted.Add(this, [&] {
        ++playsStarted;
        const Runner* batter = model.CurrentBatter();
        batterAtStart = batter != nullptr ? batter->PlayerData()->Id() : -1;
        positionAtStart = batter != nullptr ? batter->GetPlayPosition() : ePlayPosition::Unknown;
    });
    const auto nextHalfInning = [&] {
        RunUntil([&] { return playsStarted > 0; }, "a play", 120 * probe::kFramesPerSecond);
        MatchCheats::EndHalfInning(model);
        RunUntil([&] { return IsWipeOpening(model); }, "the wipe that opens a half inning",
                 120 * probe::kFramesPerSecond);
        // Cleared only once the wipe is opening, so that any later count belongs to the new half
        // inning.
        playsStarted = 0;
    };

    // How long the wipe takes to open, with nobody sent in.
    nextHalfInning();
    int wipeFrames = 0;
    while (playsStarted == 0) {
        RunFrames(1);
        ++wipeFrames;
        ASSERT_LT(wipeFrames, 30 * probe::kFramesPerSecond) << "the wipe never opened";
    }

    for (const int framesBeforeOpen : {1, 2, 3, 5, 8, 13}) {
        nextHalfInning();
        // With a wipe of 40 frames and a lead of 13, the substitution comes after 27; a lead
        // longer than the wipe gives 0.
        RunFrames(std::max(0, wipeFrames - framesBeforeOpen));
        const auto& bench = model.GetOffenseLineup()->Bench();
        if (playsStarted > 0 || bench.empty()) {
            continue;
        }
        // Holds its own share of the player, whatever the substitution does to the bench.
        const std::shared_ptr<PlayerData> pinchHitter = bench.front();
        model.ReplaceBatter(pinchHitter);
        RunUntil([&] { return playsStarted > 0; }, "the first play of the half inning", 60 * probe::kFramesPerSecond);
        EXPECT_EQ(batterAtStart, pinchHitter->Id()) << framesBeforeOpen << " frames before the wipe was open";
        EXPECT_EQ(positionAtStart, ePlayPosition::Batter) << framesBeforeOpen << " frames before the wipe was open";
        RunSeconds(1.0f);
        ASSERT_NE(model.CurrentBatter(), nullptr);
        EXPECT_EQ(model.CurrentBatter()->PlayerData()->Id(), pinchHitter->Id());
        EXPECT_TRUE(model.CurrentBatter()->IsBatter());
    }
}

}  // namespace
}  // namespace game
