#pragma once

#include <vector>

namespace game {

class HitConstants;
class PitchWobble;

/// What the ratings read of the tuning of the match being played, which stands above them: the hit tuning that its
/// batters swing by, the pitch tuning's wobbles, and the chances of each kind of hit that the match's attribute editor
/// may put in place of every pitcher's own. The ball installs it once as the program starts
/// (ball/ratings_tuning_of_the_match.cpp); while none is installed every rating that reads the tuning throws.
class RatingsTuning {
public:
    virtual ~RatingsTuning() = default;

    static void Install(const RatingsTuning* tuning);
    /// Null while none is installed.
    static const RatingsTuning* Installed();

    virtual const game::HitConstants& HitConstants() const = 0;
    /// What a pitch without a wobble takes.
    virtual const PitchWobble& NoWobble() const = 0;
    virtual const PitchWobble& SlowPitchWobble() const = 0;
    virtual const PitchWobble& SlowKnuckleballWobble() const = 0;
    virtual const PitchWobble& MediumKnuckleballWobble() const = 0;
    /// Indexed by `eHitType`; null unless a match is running whose attribute editor overrides every pitcher's chances.
    virtual const std::vector<float>* OverriddenHitTypeProbabilities() const = 0;
};

}  // namespace game
