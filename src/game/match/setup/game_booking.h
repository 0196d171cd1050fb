#pragma once

#include <memory>

#include "engine/core/lifetime/routine.h"
#include "game/match/records/game_mode.h"

namespace game {

class BallGameModel;
class GameScore;
class GameStatistic;

/// What a played match means for the user's seasons, saves and rankings.
struct GameBooking {
    /// Writes the finished game into the progress of its mode.
    static void UpdateGameProgress(const BallGameModel& model);
    static bool WillEliminateUser(const GameScore& score);
    static void PostToLeaderboards(BallGameModel& model, const std::shared_ptr<GameStatistic>& game);

private:
    static engine::Routine PostEachSide(eGameMode mode);
};

}  // namespace game
