/*
 * Times the solving of one batted ball's path, with the tuning assets loaded once before the loop.
 */
#include <benchmark/benchmark.h>

#include "common/sandbox.h"
#include "engine/assets/assets.h"
#include "game/ball/ball_constants.h"
#include "game/ball/trajectory/trajectory_calculation_context.h"
#include "game/ball/trajectory/vozazezi_trajectory.h"
#include "game/ball/types/ball_physics_context.h"

namespace {

using namespace game;

/// A line drive on open ground, from the bat until it stops rolling.
void SolveBattedPath(benchmark::State& state) {
    const probe::Sandbox sandbox;
    const auto ball = engine::LoadAsset<BallConstants>("ball/tuning/ball.json");
    const auto batted = engine::LoadAsset<BallPhysicsContext>("ball/tuning/batted_ball.json");
    const TrajectoryTuning tuning{*ball, *batted, *batted, 3.0f, 2.0f, 1};
    // The speed is the root of 30² + 9² + 28², about 42, climbing at about 12 degrees.
    const TrajectoryLaunch launch{.position = {0.4f, 0.9f, 0.4f}, .velocity = {30.0f, 9.0f, 28.0f}, .wasHit = true};
    for (auto _ : state) {
        // The trajectory is made anew in each pass, so no pass can reuse what an earlier object
        // worked out.
        benchmark::DoNotOptimize(VozazeziTrajectory(launch, tuning, nullptr).EndTime());
    }
}
BENCHMARK(SolveBattedPath)->Unit(benchmark::kMicrosecond);

}  // namespace
