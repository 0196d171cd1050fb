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
    /// The player leaves: everything goes, and the game goes back to the main menu.
    void OnExitDerby();
    /// The game flow has left for a context of its own: everything goes, as when the player leaves.
    void OnLeftForAnotherContext();
    static void ClearCurrentTeam(std::array<engine::Ref<engine::Node>, 3>& currentTeam);
    static void DestroyStuff(engine::Ref<engine::Node>& lScreen, DerbyInputManager* derbyInputManager);
    static void HandleMainProfileSignOut();

private:
    void TearDown(bool backToMainMenu);

    DerbyGame& _derbyGame;
};

}  // namespace game
