#pragma once

#include "engine/core/data/enum.h"
#include "game/season/franchise/franchise.h"

namespace game {

/// The ways in which a franchise can take in a downloaded roster.
struct ImportRostersTypeExt {
    static constexpr int kCount = 3;

    /// As the stored value is checked: anything below the number of ways passes.
    static constexpr bool IsValid(eImportRostersType type) { return engine::ToInt(type) < kCount; }
};

}  // namespace game
