#pragma once

#include <memory>

#include "engine/core/data/described.h"
#include "engine/core/lifetime/ref.h"
#include "engine/core/math.h"
#include "framework/scene/kelm_events.h"
#include "game/ball/vozazezi.h"
#include "game/match/scoring/infield_fly_detector.h"
#include "utils/fsm/state.h"
#include "utils/fsm/state_machine.h"

namespace game {

class BallController;
class Player;

class VozazeziEventList : public framework::Kelm_EventList<Vozazezi::eEvents> {
    ENGINE_DESCRIBED(VozazeziEventList);
};

/// Moves the ball. The ball steps it, once in each logic frame.
class VozazeziStateMachine : public utils::StateMachine {
    ENGINE_DESCRIBED(VozazeziStateMachine);

public:
    enum class eTransitions { ke_Dead, ke_Pitched, ke_Hit, ke_Thrown, ke_Caught, ke_PreCaught };

    void Execute(float deltaTime) override;
    void OnCreate() override;

protected:
    void CreateTransitions() override;
    bool CheckAndExecuteTransition(int transitionId) override;

private:
    engine::Ref<Vozazezi> _ball;
    engine::Ref<framework::Kelm_EventReceiver> _eventReceiver;
};

/// A state of the ball. It does its work in a step in which no transition fires.
class VozazeziState : public utils::State {
public:
    bool Execute() override;

protected:
    Vozazezi& Ball() const { return *GetComponent<Vozazezi>(); }
    /// The ball's match.
    BallGameModel& Match() const { return Ball().Match(); }
    virtual void Step() {}
};

class VozazeziStateInitial : public VozazeziState {
    ENGINE_DESCRIBED(VozazeziStateInitial);
};

/// The match is moving the ball into a fielder's hand.
class VozazeziStatePreCaught : public VozazeziState {
    ENGINE_DESCRIBED(VozazeziStatePreCaught);
};

class VozazeziStateCaught : public VozazeziState {
    ENGINE_DESCRIBED(VozazeziStateCaught);

public:
    bool In() override;
    void Out() override;

private:
    void Step() override;
};

/// Plays a solved path back.
class VozazeziStateFollowTrajectory : public VozazeziState {
    ENGINE_DESCRIBED(VozazeziStateFollowTrajectory);

public:
    bool In() override;

private:
    void Step() override;
    bool IsWaitingForCatch() const;
    void CheckInfieldFly();

    engine::Ref<InfieldFlyDetector> _infieldFlyDetector;
    InfieldFlyDetector::eInfieldFlyCall _infieldFlyCall = InfieldFlyDetector::eInfieldFlyCall::Never;
    float _previousTime = 0.0f;
};

/// Flies a pitch step by step, under the steering of a controller.
class VozazeziStatePitched : public VozazeziState {
    ENGINE_DESCRIBED(VozazeziStatePitched);

public:
    /// How long before the ball reaches the batter he learns whether it will hit him.
    static constexpr float kContactCheckDelay = 0.1f;

    bool In() override;
    void Out() override;

private:
    void Step() override;
    engine::Vec3 StepSideways(float deltaTime);
    engine::Vec3 StepForward(float deltaTime);
    void BounceOffGround();
    void WarnBatter(engine::Vec3 from, engine::Vec3 direction);

    engine::Ref<Player> _batter;
    std::shared_ptr<BallController> _ballController;
    float _lastLateralSpeed = 0.0f;
    float _lastDownwardSpeed = 0.0f;
    float _ballTimeDropCounter = 0.0f;
    bool _hitByPitchTested = false;
};

}  // namespace game
