#pragma once

#include <memory>

#include "engine/core/lifetime/ref.h"
#include "engine/core/lifetime/routine.h"
#include "engine/core/lifetime/trackable.h"

namespace engine {
class Node;
}  // namespace engine

namespace game {

class DerbyData;
class DerbyGame;

/// Brings a derby in when a setup screen asks for one, and starts play each time the derby's context is entered or
/// the derby is replayed.
class DerbyGameStarter : public engine::Trackable {
public:
    explicit DerbyGameStarter(DerbyGame& derbyGame) : _derbyGame(derbyGame) {}

    static void OnDerbyContextTriggered(std::shared_ptr<DerbyData> settings);
    void OnGameStart();

private:
    static engine::Routine DerbyLoadIn(std::shared_ptr<DerbyData> settings, engine::Ref<engine::Node> host);

    DerbyGame& _derbyGame;
};

}  // namespace game
