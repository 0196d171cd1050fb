/*
 * Registers the fields of three types with the engine's data registry, so that batting input
 * probabilities can be described as data.
 */
#include "game/ball/hit/batting_input_context.h"

#include "engine/assets/asset.h"
#include "engine/core/data/registry.h"

namespace game {

ENGINE_TYPE(HitTypeBonusProbabilityPair) {
    type.Field("_hitType", &HitTypeBonusProbabilityPair::_hitType);
    type.Field("_hitTypeProbability", &HitTypeBonusProbabilityPair::_hitTypeProbability);
}

ENGINE_TYPE(BattingInputProbability) {
    type.Field("_hitQuality", &BattingInputProbability::_hitQuality);
    type.Field("_hitTypeBonusProbabilityPairs", &BattingInputProbability::_hitTypeBonusProbabilityPairs);
}

// Only this type is registered with engine::Asset as its base; the two above are plain described
// types.
ENGINE_TYPE(BattingInputContext, engine::Asset) {
    type.Field("_battingInputProbabilities", &BattingInputContext::_battingInputProbabilities);
}

}  // namespace game
