#pragma once

#include <memory>

#include "engine/core/lifetime/routine.h"

namespace game {

struct LeaderboardData;
class PlayerStats;

/// The home-run derby's hook for checking the leaderboard uploads during development, and a maker of the kind of
/// statistics that the game pushes to them.
class LeaderboardUnitTest {
public:
    /// Waits a frame in a debug run and ends; it uploads and compares nothing.
    static engine::Routine TestLeaderboards();
    /// Counters of played games drawn from 1 to 99, with one win, one loss and at most 26 strike-outs.
    static std::shared_ptr<PlayerStats> GetRandomPlayerstats();
    static void TestInitialVsPushed(const LeaderboardData* initialData, const PlayerStats& player,
                                    const LeaderboardData* postPushData);
};

}  // namespace game
