#pragma once

#include <chrono>
#include <thread>

#include "engine/core/lifetime/trackable.h"
#include "game/boot/boot_manager.h"
#include "game/boot/flow/game_flow_context_mgr.h"
#include "probe/harness/harness.h"

namespace support {

/// The start's check of the content server is given its seconds on the wall clock, and a test's frames run far faster
/// than the game's: while that check runs, each frame of `harness` lasts as long as one of the game's own loop, so that
/// a loaded machine's slow answer is not given up on sooner than a player's would be.
inline void PaceTheStartsServerCheck(probe::Harness& harness, engine::Trackable& owner) {
    harness.OnFrameRun.Add(&owner, [](double) {
        const game::GameFlowContextMgr* flow = game::BootManager::GameFlow();
        if (flow != nullptr && flow->Current() == game::eGameFlowContext::eRosterCheckContext) {
            std::this_thread::sleep_for(std::chrono::microseconds(16'667));
        }
    });
}

}  // namespace support
