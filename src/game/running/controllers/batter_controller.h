#pragma once

#include "engine/core/lifetime/event.h"
#include "engine/core/lifetime/ref.h"
#include "engine/core/lifetime/subscriptions.h"
#include "game/batting/types/batting_state.h"
#include "game/match/controller.h"
#include "game/match/types/match_enums.h"

namespace game {

class BallGameModel;

class Runner;

/// Turns the will of the side at bat into the batter's swings, bunts and steps inside the box.
class BatterController : public Controller {
public:
    BatterController(BallGameModel& match, Runner& batter);

    /// Raised for every request, also one that is not applied.
    engine::Event<BattingState> OnSetState;

    virtual void Execute(float deltaTime);
    void Reset() override;
    void Dispose() override;

    /// A swing or a bunt is refused once the ball is in play or has been caught.
    void SetState(BattingState state);
    /// Whether he can still take his offer back.
    bool IsAbortable() const;
    /// Whether his swing is over.
    bool IsReadyForTransition() const;
    engine::Vec3 GetBattingBoxCenter() const;

    const engine::Ref<Runner>& Batter() const { return _batter; }
    float StateStartTime() const { return _stateStartTime; }
    engine::Vec2 BattingInput() const { return _battingInput; }
    /// His step in this frame.
    engine::Vec3 Displacement() const { return _displacement; }
    bool IsFoulBall() const { return _isFoulBall; }
    bool BatterReadyToSubstitute() const { return _batterReadyToSubstitute; }
    void SetBatterReadyToSubstitute(bool ready) { _batterReadyToSubstitute = ready; }

protected:
    engine::Ref<Runner> _batter;
    engine::Vec2 _battingInput{0.0f};
    engine::Vec3 _displacement{0.0f};

private:
    /// The handlers that Dispose ends.
    engine::Subscriptions _subscriptions;
    void OnBallDead(eDeadBallType deadBallType) { _isFoulBall = deadBallType == eDeadBallType::Foul; }
    void UpdateInjury(float deltaTime);

    float _stateStartTime = 0.0f;
    bool _isFoulBall = false;
    bool _batterReadyToSubstitute = true;
    bool _queuedToSubstituteInjury = false;
    bool _decisionToSubstituteDoneInjury = false;
    float _currentDecisionTimeToSubstituteInjury = 0.0f;
};

/// On the device that only observes, the stream moves the batter.
class NetworkBatterController : public BatterController {
public:
    using BatterController::BatterController;
};

}  // namespace game
