#pragma once

#include "game/match/records/game_mode.h"

namespace game::GameModeExt {

/// The modes played against a person on another machine.
constexpr bool IsOnline(eGameMode mode) {
    return mode == eGameMode::Ranked || mode == eGameMode::Friendly;
}

}  // namespace game::GameModeExt
