/*
 * Gives access to the GameHooks object that engine::Global holds.
 */
#include "framework/core/game_hooks.h"

#include "engine/core/global.h"

namespace framework {

GameHooks& GameHooks::Get() {
    return engine::Global<GameHooks>();
}

bool IsGameFlowPaused() {
    return GameHooks::Get().isGameFlowPaused();
}

}  // namespace framework
