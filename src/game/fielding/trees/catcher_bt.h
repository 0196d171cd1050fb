#pragma once

#include "engine/core/data/described.h"
#include "game/characters/figures/character.h"
#include "game/characters/figures/player_bt.h"

namespace game {

/// The tree of the catcher for as long as he crouches behind the plate.
class CatcherBT : public PlayerBT {
    ENGINE_DESCRIBED(CatcherBT);

public:
    eBTType BTType() const override { return eBTType::Catcher; }
    void Reset() override;
    void EnableCatcherBehavior() { Value(_enableCatcher) = true; }

private:
    Slot<bool> _enableCatcher{"EnableCatcher"};
};

}  // namespace game
