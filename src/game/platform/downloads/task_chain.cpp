/*
 * Steps the sequence with each frame's delta; any status other than Running ends the routine.
 */
#include "game/platform/downloads/task_chain.h"

#include "engine/core/time/clocks.h"

namespace game {

engine::Routine TaskChain::RunToEnd() {
    while (Execute(engine::Time::Delta()) == Status::Running) {
        co_await engine::NextFrame();
    }
}

}  // namespace game
