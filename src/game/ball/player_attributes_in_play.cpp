// The members of the rating records that ask the running match: its hit and pitch tuning, and the debug override of
// the hit probabilities.

#include "game/ball/hit/hit_quality_calculator.h"
#include "game/ball/pitch/pitch_calculator.h"
#include "game/ball/pitch/pitch_constants.h"
#include "game/data/players/player_attributes.h"
#include "game/match/ball_game_model.h"
#include "game/match/tuning/attribute_editor_context.h"

namespace game {

const HitConstants& BattingAttributes::HitConstants() const {
    return *HitQualityCalculator::Instance()->HitConstants();
}

// The pointer refers to the static below or to the shared pitch constants, so the caller must not
// delete it. Fast pitches never wobble, medium ones only for a knuckleball pitcher, and slow ones
// always get a wobble record of one kind or the other.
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
        // A value outside the three speeds gives null, which the PitchData constructor takes as no
        // wobble.
        default:
            return nullptr;
    }
}

// The override replaces the pitcher's own table as a whole. With no match running, his own
// probabilities are used. Both tables are indexed by the number of the hit type, so their order
// must follow eHitType.
float PitchingAttributes::GetHitTypeProbability(eHitType hitType) const {
    const auto match = BallGameModel::Instance();
    if (match && match->AttributeContext()->PitchOverrideHitProbabilities()) {
        return match->AttributeContext()->PitchHitProbabilities().at(engine::ToInt(hitType));
    }
    return _hitTypeProbabilities.at(engine::ToInt(hitType));
}

}  // namespace game
