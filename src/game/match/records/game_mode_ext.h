#pragma once

#include "game/match/records/game_mode.h"

namespace game::GameModeExt {

/// The modes played against a person on another machine.
constexpr bool IsOnline(eGameMode mode) {
    return mode == eGameMode::Ranked || mode == eGameMode::Friendly;
}

/// The modes whose matches belong to a franchise or a stand-alone postseason.
constexpr bool IsSeason(eGameMode mode) {
    return mode == eGameMode::Franchise || mode == eGameMode::Postseason;
}

}  // namespace game::GameModeExt
