#pragma once

#include <span>

#include "engine/core/data/enum.h"

namespace game {

ENGINE_ENUM(eAiPitchType, None = -1, FourSeamFastBall, TwoSeamFastBall, Cutter, Changeup, Slider, Curveball, Sinker,
            SlowKnuckleball, MediumKnuckleball, Splitter, Count);

ENGINE_ENUM(PitchSpeedType, None = -1, Slow, Medium, Fast, Count);

ENGINE_ENUM(eCurveType, None, ThrowingSide, GloveSideLight, GloveSideHeavy);

/// How fast each kind of pitch is and which way it bends.
class AiPitchTypeExt {
public:
    static PitchSpeedType GetSpeedType(eAiPitchType type);
    static eCurveType GetCurveType(eAiPitchType type);

    /// The order within a group matters to the computer pitcher's weighted draw.
    static std::span<const eAiPitchType> GetPitchTypes(PitchSpeedType speed);
    static std::span<const eAiPitchType> GetPitchTypes(eCurveType curve);
};

}  // namespace game
