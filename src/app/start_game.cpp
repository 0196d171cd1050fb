/*
 * Starts the game by loading its first scene by name.
 */
#include "app/start_game.h"

#include "engine/assets/scenes.h"

namespace game {
namespace {

constexpr const char* kFirstScene = "DeviceCheck";

}  // namespace

void StartGame() {
    engine::LoadSceneNow(kFirstScene);
}

}  // namespace game
