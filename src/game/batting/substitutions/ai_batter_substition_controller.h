#pragma once

#include <memory>
#include <string>

#include "engine/core/lifetime/subscriptions.h"
#include "engine/core/lifetime/trackable.h"

namespace game {

class PlayerData;

/// The computer manager's pinch hitting.
class AIBatterSubstitionController : public engine::Trackable {
public:
    AIBatterSubstitionController();

    void Dispose();
    void OnAiBatterReadyToListen();
    /// Whether the next question skips the rules.
    bool ForceSubstitution() const { return _forceSubstitution; }
    void SetForceSubstitution(bool force) { _forceSubstitution = force; }

    static bool ShouldSubstituteBatter();
    static std::shared_ptr<PlayerData> ComputeBatterWhichWillSubstitute(bool forced);
    /// A hitter's worth by power and contact. Coming off the bench adds to his power.
    static int BatterAggregate(const PlayerData& player, bool asPinchHitter);

private:
    /// The handlers that Dispose ends.
    engine::Subscriptions _subscriptions;
    static bool ShouldHitForPitcher(int lead);
    static bool ShouldHitForFielder(int lead);
    static bool Explain(bool answer, const std::string& reason);

    bool _forceSubstitution = false;
};

}  // namespace game
