#pragma once

#include <algorithm>

#include "engine/core/data/enum.h"
#include "game/animation/clips/animation_constants.h"
#include "game/data/players/positions.h"
#include "game/match/scoring/records/base_type.h"
#include "game/match/types/match_enums.h"

namespace game {

class Runner;

ENGINE_ENUM(eApproachUrgency, None = -1, Low, Medium, High, Count);

/// Arithmetic on the order of the bases.
struct BaseTypeExtenstion {
    static constexpr bool IsBase(eBaseType base) {
        return base >= eBaseType::ke_FirstBase && base <= eBaseType::ke_HomePlate;
    }
    static constexpr eBaseType PreviousBase(eBaseType base) {
        return base == eBaseType::ke_FirstBase ? eBaseType::ke_HomePlate : PreviousBaseLimitToFirstBase(base);
    }
    static constexpr eBaseType PreviousBaseLimitToFirstBase(eBaseType base) {
        return base <= eBaseType::ke_FirstBase ? base : static_cast<eBaseType>(static_cast<int>(base) - 1);
    }
    static constexpr eBaseType NextBaseLimitToHomePlate(eBaseType base) {
        const bool stays = base == eBaseType::ke_None || base == eBaseType::ke_HomePlate;
        return stays ? base : static_cast<eBaseType>(static_cast<int>(base) + 1);
    }
    /// Home plate as the start is the batter's box; as the result it is a run.
    static constexpr eBaseType AddBases(eBaseType base, unsigned count) {
        const int start = base == eBaseType::ke_HomePlate && count > 0 ? -1 : static_cast<int>(base);
        const int steps = static_cast<int>(std::min(count, static_cast<unsigned>(kBaseCount)));
        return std::min(static_cast<eBaseType>(start + steps), eBaseType::ke_HomePlate);
    }
    static constexpr eThrowLocation GetThrowLocation(eBaseType base) { return static_cast<eThrowLocation>(base); }
    /// None for a location that is not a base.
    static constexpr eBaseType GetBaseType(eThrowLocation location) {
        const auto base = static_cast<eBaseType>(location);
        return IsBase(base) ? base : eBaseType::ke_None;
    }
    static eDefensePosition GetDefensivePosition(eBaseType base);
};

/// What a dead ball gives the side at bat.
struct DeadBallTypeExtension {
    static unsigned FreeBaseCount(eDeadBallType deadBallType);
    static bool AwardFirstBaseToBatter(eDeadBallType deadBallType, const Runner* batter);
};

/// How a runner comes into a base.
struct eApproachExt {
    static eApproachUrgency ToUrgency(eApproachType approachType);
    static ePickoffApproachType ToPickoffApproachType(eApproachUrgency urgency);
    static eApproachType ToApproachType(eApproachUrgency urgency, eBaseType baseType, bool returnToBase, bool isSlide);
};

}  // namespace game
