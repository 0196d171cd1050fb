// The members of the rating records that ask the running game, kept apart so that the baker can link the rest.

#include <algorithm>
#include <stdexcept>

#include "game/ball/hit/hit_quality_calculator.h"
#include "game/ball/pitch/pitch_calculator.h"
#include "game/ball/pitch/pitch_constants.h"
#include "game/data/franchise/player_progress.h"
#include "game/data/players/player_attributes.h"
#include "game/match/ball_game_model.h"
#include "game/match/tuning/attribute_editor_context.h"

namespace game {

float BaseAttributes::GetAttribute(eAttributes attribute) const {
    const auto pair = std::ranges::find(_attributesList, attribute, &AttributePair::Attribute);
    if (pair == _attributesList.end()) {
        throw std::invalid_argument(
            fmt::format("Requested invalid attribute: {} from container: {}", attribute, TypeName()));
    }
    float modifier = 1.0f;
    const bool isScaled = _progress && _progress->GetAttributeModifier(attribute, modifier, true);
    return isScaled ? pair->Value() * modifier : pair->Value();
}

const HitConstants& BattingAttributes::HitConstants() const {
    return *HitQualityCalculator::Instance()->HitConstants();
}

float PitchingAttributes::GetPitchAverageSpeed(PitchSpeedType speedType) const {
    if (speedType == PitchSpeedType::Slow) {
        return PitchSlow();
    }
    return speedType == PitchSpeedType::Fast ? PitchFast() : PitchMedium();
}

const PitchWobble* PitchingAttributes::GetPitchWobble(PitchSpeedType speedType) const {
    static const PitchWobble kNoWobble = PitchWobble::NoWobble();
    const PitchConstants& constants = *PitchCalculator::Instance()->PitchConstants();
    switch (speedType) {
        case PitchSpeedType::Fast:
            return &kNoWobble;
        case PitchSpeedType::Medium:
            return _isKnuckleballPitcher ? &constants.MediumKnuckleballWobble() : &kNoWobble;
        case PitchSpeedType::Slow:
            return _isKnuckleballPitcher ? &constants.SlowKnuckleballWobble() : &constants.SlowPitchWobble();
        default:
            return nullptr;
    }
}

float PitchingAttributes::GetHitTypeProbability(eHitType hitType) const {
    const auto match = BallGameModel::Instance();
    if (match && match->AttributeContext()->PitchOverrideHitProbabilities()) {
        return match->AttributeContext()->PitchHitProbabilities().at(engine::ToInt(hitType));
    }
    return _hitTypeProbabilities.at(engine::ToInt(hitType));
}

}  // namespace game
