#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "engine/core/data/described.h"
#include "game/characters/figures/character.h"
#include "game/characters/figures/player_bt.h"

namespace game {

/// The tree of the catcher for as long as he crouches behind the plate.
class CatcherBT : public PlayerBT {
    ENGINE_DESCRIBED(CatcherBT);

public:
    enum class eVariableNameIndex { EnableCatcher };
    static constexpr std::array<std::string_view, 1> eVariableNamesCatcher = {"EnableCatcher"};

    eBTType BTType() const override { return eBTType::Catcher; }
    void Reset() override;
    void EnableCatcherBehavior() { Value(_enableCatcher) = true; }

private:
    Slot<bool> _enableCatcher{eVariableNamesCatcher[static_cast<std::size_t>(eVariableNameIndex::EnableCatcher)]};
};

}  // namespace game
