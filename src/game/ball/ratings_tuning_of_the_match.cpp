// The running match's tuning as the ratings read it: the hit and pitch tuning that the ball's calculators hold, and
// the attribute editor's chances of each kind of hit.

#include <vector>

#include "game/ball/hit/hit_quality_calculator.h"
#include "game/ball/pitch/pitch_calculator.h"
#include "game/ball/pitch/pitch_constants.h"
#include "game/data/players/ratings_tuning.h"
#include "game/match/ball_game_model.h"
#include "game/match/tuning/attribute_editor_context.h"

namespace game {
namespace {

// Answers the ratings' tuning questions by asking the calculators and the running match on each
// call. It keeps no copy, so a change of tuning shows at the next call.
class RatingsTuningOfTheMatch final : public RatingsTuning {
public:
    const game::HitConstants& HitConstants() const override {
        return *HitQualityCalculator::Instance()->HitConstants();
    }

    const PitchWobble& NoWobble() const override {
        // Built on the first call and kept until the program ends, so the returned reference stays
        // valid.
        static const PitchWobble kNoWobble = PitchWobble::NoWobble();
        return kNoWobble;
    }

    const PitchWobble& SlowPitchWobble() const override { return Pitches().SlowPitchWobble(); }
    const PitchWobble& SlowKnuckleballWobble() const override { return Pitches().SlowKnuckleballWobble(); }
    const PitchWobble& MediumKnuckleballWobble() const override { return Pitches().MediumKnuckleballWobble(); }

    // Null means that there is no match or that its override is off, and the caller falls back on
    // its own probabilities. Otherwise the pointer leads into the match's attribute context and
    // should not be kept beyond it.
    const std::vector<float>* OverriddenHitTypeProbabilities() const override {
        const auto match = BallGameModel::Instance();
        if (match && match->AttributeContext()->PitchOverrideHitProbabilities()) {
            return &match->AttributeContext()->PitchHitProbabilities();
        }
        return nullptr;
    }

private:
    static const PitchConstants& Pitches() { return *PitchCalculator::Instance()->PitchConstants(); }
};

// With constinit the object is ready before any dynamic initialiser runs, so the installation
// below never hands out an unbuilt object.
constinit const RatingsTuningOfTheMatch g_ratingsTuningOfTheMatch;
// The constant exists for its initialiser, which installs the tuning during static initialisation;
// the comma expression then yields true as its value.
[[maybe_unused]] const bool kRatingsTuningOfTheMatchInstalled =
    (RatingsTuning::Install(&g_ratingsTuningOfTheMatch), true);

}  // namespace
}  // namespace game
