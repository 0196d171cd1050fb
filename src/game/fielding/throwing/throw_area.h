#pragma once

#include "engine/core/data/enum.h"
#include "engine/core/math.h"
#include "game/ball/types/ball_enums.h"
#include "game/fielding/types/fielder_constants.h"

namespace game {

/// Where on its receiver a throw arrives: four rows of three.
ENGINE_ENUM(eThrowArea, None = -1, HeadRight, HeadCenter, HeadLeft, ChestRight, ChestCenter, ChestLeft, ThighRight,
            ThighCenter, ThighLeft, GroundRight, GroundCenter, GroundLeft, Count);

/// Which table scatters a throw.
ENGINE_ENUM(eThrowVariability, None = -1, DistanceFactor, AccuracyFactor, CloseOutFactor, Count);

struct ThrowAreaExtension {
    static eCatchSide GetThrowTargetSide(eThrowArea area);
    static const ThrowAreaChances& GetChances(const FielderConstants& tuning, eThrowVariability variability);
    /// The area's chance in one table; 0 for no area.
    static float GetDistanceChance(const FielderConstants& tuning, eThrowArea area);
    static float GetAccuracyChance(const FielderConstants& tuning, eThrowArea area);
    static float GetCloseOutChance(const FielderConstants& tuning, eThrowArea area);
    /// The area that a roll from 0 to 1 falls in.
    static eThrowArea GetThrowArea(float rollValue, const ThrowAreaChances& chances);
    static eThrowArea GetAccurateThrowArea(const ThrowAreaChances& chances);
    /// Where a throw at `targetPosition` arrives when it goes to this area.
    static engine::Vec3 UpdateTargetPosition(const FielderConstants& tuning, eThrowArea area,
                                             engine::Vec2 targetPosition, engine::Vec2 currentPosition);
};

}  // namespace game
