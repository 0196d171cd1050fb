#pragma once

#include <memory>
#include <string>

#include "engine/core/lifetime/ref.h"
#include "engine/core/lifetime/subscriptions.h"
#include "engine/core/lifetime/trackable.h"

namespace game {

class BallGameModel;
class PlayerData;

/// The computer manager's pinch hitting, for the match that owns it.
class AIBatterSubstitionController : public engine::Trackable {
public:
    explicit AIBatterSubstitionController(BallGameModel& match);

    void Dispose();
    void OnAiBatterReadyToListen();
    /// Whether the next question skips the rules.
    bool ForceSubstitution() const { return _forceSubstitution; }
    void SetForceSubstitution(bool force) { _forceSubstitution = force; }

    bool ShouldSubstituteBatter() const;
    std::shared_ptr<PlayerData> ComputeBatterWhichWillSubstitute(bool forced) const;
    /// A hitter's worth by power and contact. Coming off the bench adds to his power.
    static int BatterAggregate(const PlayerData& player, bool asPinchHitter);

private:
    /// The handlers that Dispose ends.
    engine::Subscriptions _subscriptions;
    BallGameModel& Match() const { return *_match; }
    bool ShouldHitForPitcher(int lead) const;
    bool ShouldHitForFielder(int lead) const;
    bool Explain(bool answer, const std::string& reason) const;

    engine::Ref<BallGameModel> _match;
    bool _forceSubstitution = false;
};

}  // namespace game
