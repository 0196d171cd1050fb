/*
 * Measures a season simulated from the hub, both as a whole and frame by frame. Each pass sets up
 * a new harness and franchise with the timer paused, starts the hub's routine, and runs frames
 * until the routine ends or the frame limit is reached. The results go out as counters next to the
 * benchmark's own time.
 */
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/core/text/text_format.h"
#include "game/boot/records/game_flow_ids.h"
#include "game/save/game_progress.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/season/franchise/franchise.h"
#include "game/season/records/schedule/game_schedule.h"
#include "game/season/season.h"
#include "game/ui/screens/season_hub/season_hub_component.h"
#include "probe/harness/harness.h"
#include "probe/harness/menu_walk.h"
#include "probe/harness/season_run.h"

namespace {

using namespace game;
using Clock = std::chrono::steady_clock;

// Ends the loop after 36,000 frames even if the routine never finishes.
constexpr int kFrameLimit = 60 * 60 * 10;
/// The longest that the hub may leave a frame unanswered.
constexpr double kSlowFrameMs = 50.0;

/// The player's wait when he simulates from the hub to the end of a full regular season: the whole of it, the
/// longest frame (the hub must answer all along), and how often the progress display moved.
void SimulateRegularSeasonFromTheHub(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        probe::Harness harness;
        Franchise& franchise = probe::StartFranchise(harness, {.team = eTeam::SOL});
        probe::JumpToScreen(harness, eGameFlowContext::eSeasonHubContext);
        harness.RunSeconds(1.0f);
        // The target day is that of the last entry in the user's schedule, which must therefore
        // not be empty.
        const int lastDay = franchise.CurrentSeason()->UserSchedule().back()->Date().DayOfYear();
        state.ResumeTiming();

        const Clock::time_point start = Clock::now();
        // This only starts the routine; the frames run below carry it forward.
        SeasonHubComponent::StartSeasonRoutine(SeasonHubComponent::SimulateToSeasonDay(lastDay));
        double longestFrameMs = 0.0;
        int longestFrame = 0;
        int secondPart = 0;
        int frames = 0;
        int progressMoves = 0;
        float shownProgress = 0.0f;
        while (SeasonHubComponent::IsSeasonRoutineRunning() && frames < kFrameLimit) {
            const Clock::time_point frameStart = Clock::now();
            harness.RunFrame();
            const double frameMs = std::chrono::duration<double, std::milli>(Clock::now() - frameStart).count();
            if (frameMs > longestFrameMs) {
                longestFrameMs = frameMs;
                longestFrame = frames;
            }
            // Counts the frames over 50 ms. Frame 0 is left out here, though it can still be
            // reported as the longest.
            secondPart += frames > 0 && frameMs > kSlowFrameMs ? 1 : 0;
            const float progress = SeasonHubComponent::SimulationProgress();
            // Only a new highest value counts as a move: readings of 0.1, 0.1 and 0.3 give two.
            progressMoves += progress > shownProgress ? 1 : 0;
            shownProgress = std::max(shownProgress, progress);
            ++frames;
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();

        state.PauseTiming();
        state.counters["wait_s"] = seconds;
        state.counters["longest_frame_ms"] = longestFrameMs;
        state.counters["frames"] = frames;
        state.counters["longest_frame_at"] = longestFrame;
        state.counters["frames_over_50ms"] = secondPart;
        state.counters["progress_moves"] = progressMoves;
        // Tells a finished season from a loop that the frame limit cut short.
        state.counters["all_played"] = franchise.CurrentSeason()->AllGamesPlayed() ? 1 : 0;
        harness.Finish();
        // The timer must run again before the pass ends, since the next pass, or the library after
        // the last, stops it.
        state.ResumeTiming();
    }
}
BENCHMARK(SimulateRegularSeasonFromTheHub)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
