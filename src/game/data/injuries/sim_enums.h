#pragma once

#include "utils/enums/enum_list.h"

namespace game {

/// How a simulated plate appearance ends. The numbers index the weight tables.
ENGINE_ENUM(HitResultType, Invalid = -1, Single, Double, Triple, HomeRun, FoulOut, FlyOut, LineOut, DoublePlay,
            TriplePlay, Walk, StrikeOut, Out, Count);
ENGINE_ENUM(HitQualityTypes, Poor, Okay, Good, Count);
ENGINE_ENUM(HitCheckWinner, Pitcher, Batter, Count);
ENGINE_ENUM(HitCheckCategories, HitInfoNoRunners, HitInfoWithRunners, Count);

using IntListByHitResult = utils::EnumList<int, HitResultType>;

namespace SimEngineEnumExt {
constexpr bool IsValid(HitResultType result) {
    return result > HitResultType::Invalid && result < HitResultType::Count;
}
}  // namespace SimEngineEnumExt

}  // namespace game
