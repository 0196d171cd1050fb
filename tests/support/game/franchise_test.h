#pragma once

#include "engine/core/lifetime/routine.h"
#include "game/season/franchise/franchise.h"
#include "support/game/database_test.h"

namespace support {

/// The database and a signed-in main user, and no screens: where seasons are simulated.
class FranchiseTest : public DatabaseTest {
protected:
    static game::Franchise& TheFranchise() { return *MainUser().FranchiseCoreData(); }

    /// Runs a routine of the seasons on their host to its end.
    void Run(engine::Routine routine, const std::string& goal, int frameLimit = kFramesForAFranchiseYear) {
        const engine::RoutineHandle handle = engine::StartRoutine(Database(), std::move(routine));
        RunUntil([&] { return !handle.IsRunning(); }, goal, frameLimit);
    }

    /// Lets the files that were asked for be written.
    void FinishSaving() { RunFrames(kFramesForFileWork); }

    // A day of the season and a game of the postseason take a frame each; a year has fewer than 300 of them.
    static constexpr int kFramesForAFranchiseYear = 2000;
};

}  // namespace support

using support::FranchiseTest;
