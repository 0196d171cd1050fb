// The members of the rating records that read the running match's tuning, through what the ball installs.

#include <stdexcept>

#include "engine/core/data/enum.h"
#include "game/data/players/player_attributes.h"
#include "game/data/players/ratings_tuning.h"

namespace game {
namespace {

// Installed from a static initialiser in another file, so it must be set before any of them runs.
constinit const RatingsTuning* g_ratingsTuning = nullptr;

const RatingsTuning& TuningOfTheMatch() {
    if (g_ratingsTuning == nullptr) {
        throw std::logic_error("The ratings read the match's tuning, and none is installed");
    }
    return *g_ratingsTuning;
}

}  // namespace

void RatingsTuning::Install(const RatingsTuning* tuning) {
    g_ratingsTuning = tuning;
}

const RatingsTuning* RatingsTuning::Installed() {
    return g_ratingsTuning;
}

const HitConstants& BattingAttributes::HitConstants() const {
    return TuningOfTheMatch().HitConstants();
}

const PitchWobble* PitchingAttributes::GetPitchWobble(PitchSpeedType speedType) const {
    const RatingsTuning& tuning = TuningOfTheMatch();
    switch (speedType) {
        case PitchSpeedType::Fast:
            return &tuning.NoWobble();
        case PitchSpeedType::Medium:
            return _isKnuckleballPitcher ? &tuning.MediumKnuckleballWobble() : &tuning.NoWobble();
        case PitchSpeedType::Slow:
            return _isKnuckleballPitcher ? &tuning.SlowKnuckleballWobble() : &tuning.SlowPitchWobble();
        default:
            return nullptr;
    }
}

float PitchingAttributes::GetHitTypeProbability(eHitType hitType) const {
    if (const std::vector<float>* overridden = TuningOfTheMatch().OverriddenHitTypeProbabilities()) {
        return overridden->at(engine::ToInt(hitType));
    }
    return _hitTypeProbabilities.at(engine::ToInt(hitType));
}

}  // namespace game
