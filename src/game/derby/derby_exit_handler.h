#pragma once

#include <array>

#include "engine/core/lifetime/ref.h"
#include "engine/core/lifetime/routine.h"

namespace engine {
class Node;
}  // namespace engine

namespace game {

class DerbyGame;
class DerbyInputManager;

/// Resets the field between derbies and tears everything down when the player leaves.
class DerbyExitHandler {
public:
    explicit DerbyExitHandler(DerbyGame& derbyGame) : _derbyGame(derbyGame) {}

    static void Reset(DerbyGame& derbyGame);
    void OnExitDerby();
    static void ClearCurrentTeam(std::array<engine::Ref<engine::Node>, 3>& currentTeam);
    static void DestroyStuff(engine::Ref<engine::Node>& lScreen, DerbyInputManager* derbyInputManager);
    static void HandleMainProfileSignOut();

private:
    DerbyGame& _derbyGame;
};

}  // namespace game
