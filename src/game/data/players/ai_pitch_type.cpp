/*
 * Sorts pitch types into fixed groups by speed and by curve, and answers in both directions.
 * `GetSpeedType` searches the speed groups themselves, so the two cannot disagree; `GetCurveType`
 * has a switch of its own, which must be kept in step with the curve arrays by hand. The spans
 * point at constant arrays and stay valid for as long as the program runs.
 */
#include "game/data/players/ai_pitch_type.h"

#include <array>

namespace game {
namespace {

constexpr std::array kSlowPitches{eAiPitchType::SlowKnuckleball};
constexpr std::array kMediumPitches{eAiPitchType::Changeup, eAiPitchType::Slider, eAiPitchType::Splitter,
                                    eAiPitchType::MediumKnuckleball, eAiPitchType::Curveball};
constexpr std::array kFastPitches{eAiPitchType::FourSeamFastBall, eAiPitchType::TwoSeamFastBall, eAiPitchType::Cutter,
                                  eAiPitchType::Sinker};
constexpr std::array kStraightPitches{eAiPitchType::FourSeamFastBall, eAiPitchType::Changeup,
                                      eAiPitchType::SlowKnuckleball,  eAiPitchType::MediumKnuckleball,
                                      eAiPitchType::Sinker,           eAiPitchType::Splitter};
constexpr std::array kCurvingPitches{eAiPitchType::Curveball, eAiPitchType::Cutter, eAiPitchType::Slider,
                                     eAiPitchType::TwoSeamFastBall};
// Given for a value outside the groups, so that a draw from the result still has one pitch to
// find.
constexpr std::array kFallbackPitches{eAiPitchType::Sinker};

}  // namespace

// For a slider the slow group has no match and the second entry of the medium group does, which
// gives `Medium`. A type in no group, such as `None` or `Count`, gives `None`.
PitchSpeedType AiPitchTypeExt::GetSpeedType(eAiPitchType type) {
    for (const PitchSpeedType speed : {PitchSpeedType::Slow, PitchSpeedType::Medium, PitchSpeedType::Fast}) {
        for (const eAiPitchType member : GetPitchTypes(speed)) {
            if (member == type) {
                return speed;
            }
        }
    }
    return PitchSpeedType::None;
}

eCurveType AiPitchTypeExt::GetCurveType(eAiPitchType type) {
    switch (type) {
        case eAiPitchType::TwoSeamFastBall:
            return eCurveType::ThrowingSide;
        case eAiPitchType::Cutter:
        case eAiPitchType::Curveball:
            return eCurveType::GloveSideLight;
        case eAiPitchType::Slider:
            return eCurveType::GloveSideHeavy;
        default:
            return eCurveType::None;
    }
}

std::span<const eAiPitchType> AiPitchTypeExt::GetPitchTypes(PitchSpeedType speed) {
    switch (speed) {
        case PitchSpeedType::Slow:
            return kSlowPitches;
        case PitchSpeedType::Medium:
            return kMediumPitches;
        case PitchSpeedType::Fast:
            return kFastPitches;
        default:
            return kFallbackPitches;
    }
}

std::span<const eAiPitchType> AiPitchTypeExt::GetPitchTypes(eCurveType curve) {
    switch (curve) {
        case eCurveType::None:
            return kStraightPitches;
        // The three bends share one group, so the way back is wider: a slider is `GloveSideHeavy`,
        // yet asking for that curve also gives the curveball, the cutter and the two-seam
        // fastball.
        case eCurveType::ThrowingSide:
        case eCurveType::GloveSideLight:
        case eCurveType::GloveSideHeavy:
            return kCurvingPitches;
        default:
            return kFallbackPitches;
    }
}

}  // namespace game
