// Tells the figures' footprint spawners which objects are base runners', so that only runners kick up the ground.

#include "engine/scene/node.h"
#include "game/characters/parts/footprint_spawn_manager.h"
#include "game/running/runner.h"

namespace game {
namespace {

class RunnersOfTheRunning final : public FootprintSpawnManager::Runners {
public:
    bool IsRunner(const engine::Node& node) const override { return node.GetComponent<Runner>() != nullptr; }
};

constinit const RunnersOfTheRunning g_runnersOfTheRunning;
[[maybe_unused]] const bool kRunnersOfTheRunningInstalled =
    (FootprintSpawnManager::Install(&g_runnersOfTheRunning), true);

}  // namespace
}  // namespace game
