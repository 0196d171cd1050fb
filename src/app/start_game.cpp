#include "app/start_game.h"

#include "engine/assets/scenes.h"

namespace game {
namespace {

constexpr const char* kFirstScene = "DeviceCheck";

}  // namespace

void StartGame() {
    // TODO(boot): ship this scene, then load it without asking.
    if (engine::CanLoadScene(kFirstScene)) {
        engine::LoadSceneNow(kFirstScene);
    }
}

}  // namespace game
