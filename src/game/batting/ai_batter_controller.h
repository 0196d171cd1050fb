#pragma once

#include <memory>

#include "engine/core/lifetime/subscriptions.h"
#include "game/running/controllers/batter_controller.h"

namespace game {

class BallGameModel;

class BatterStrategy;

/// The computer bats: it settles in the box, gives its manager a moment to send a pinch hitter, and then follows its
/// strategy's one decision for the pitch.
class AiBatterController : public BatterController {
public:
    AiBatterController(BallGameModel& match, Runner& batter);
    ~AiBatterController() override;

    void Execute(float deltaTime) override;
    void Reset() override;
    void Dispose() override;

    game::BatterStrategy* BatterStrategy() const { return _strategy.get(); }

private:
    /// The handlers that Dispose ends.
    engine::Subscriptions _subscriptions;
    void WaitForManager(float deltaTime);
    void UpdateBattingState();
    engine::Vec3 RecenteringDisplacement(float deltaTime) const;
    void ResetRecenterPoint();
    void OnPlayReset(bool /*newHalfInning*/, bool /*newBatter*/) { StandStill(); }
    void StandStill() { _displacement = engine::kZero; }

    std::unique_ptr<game::BatterStrategy> _strategy;
    bool _decisionDone = false;
    engine::Vec3 _recenterPoint;
    bool _decisionToSubstituteDone = false;
    float _currentDecisionTimeToSubstitute = 0.0f;
};

}  // namespace game
