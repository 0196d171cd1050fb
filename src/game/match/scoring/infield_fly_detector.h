#pragma once

#include <memory>

#include "engine/assets/asset.h"
#include "engine/core/data/described.h"
#include "engine/scene/component.h"

namespace game {

class BallGameModel;

class InfieldFlyRuleConstants : public engine::Asset {
    ENGINE_DESCRIBED(InfieldFlyRuleConstants);

public:
    float TriggerHeight() const { return _triggerHeight; }
    /// From home plate. The fielders take the size of the infield from this too.
    float InfieldRadius() const { return _infieldRadius; }
    /// How near the landing point the fielder must be when the ball starts down.
    float MaxCatcherDistance() const { return _maxCatcherDistance; }

private:
    /// Metres: the least height of a fly's first arc for the rule to apply.
    float _triggerHeight = 20.0f;
    /// Metres from home plate: the farthest that the ball may first come down and count as over the infield.
    float _infieldRadius = 40.0f;
    /// Metres: the farthest that the best catcher may stand from where the ball first comes down, as it starts down,
    /// for the umpire to call it.
    float _maxCatcherDistance = 3.0f;
};

/// Decides whether a fly ball falls under the infield-fly rule, and when the umpire calls it. Declared with the match,
/// which the ball reads, and defined above the roles (match/roles/infield_fly_detector.cpp), since it asks the ball,
/// the runner on second and the best catcher.
class InfieldFlyDetector : public engine::Component {
    ENGINE_DESCRIBED(InfieldFlyDetector);

public:
    enum class eInfieldFlyCall { Now, Never, Maybe };

    bool InfieldFlyRuleApplies(const BallGameModel& model) const;
    eInfieldFlyCall CheckInfieldFlyCall(const BallGameModel& model, float currentTime) const;

private:
    std::shared_ptr<InfieldFlyRuleConstants> _infieldFlyRuleConstants;
};

}  // namespace game
