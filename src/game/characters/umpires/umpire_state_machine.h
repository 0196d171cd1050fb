#pragma once

#include "game/characters/umpires/umpire.h"
#include "utils/fsm/state.h"
#include "utils/fsm/state_machine.h"

namespace game {

/// What an umpire is doing: standing, about to make a call, or getting out of a fielder's way.
class UmpireStateMachine : public utils::StateMachine {
public:
    enum class eTransitions { MakeCall = 1, Avoid = 2, Idle = 4 };

    void Execute(float deltaTime) override;
    void OnCreate() override;

protected:
    void CreateTransitions() override;
    bool CheckAndExecuteTransition(int transitionId) override;

private:
    ENGINE_DESCRIBED(UmpireStateMachine);

    bool CheckIdle() const;

    engine::Ref<Umpire> _umpire;
};

class UmpireState : public utils::State {
public:
    void OnCreate() override { _umpire = GetComponent<Umpire>(); }
    bool Execute() override { return SM()->ExecuteTransitions(); }

protected:
    engine::Ref<Umpire> _umpire;

private:
    ENGINE_DESCRIBED(UmpireState);
};

class UmpireStateIdle : public UmpireState {
public:
    bool In() override;

private:
    ENGINE_DESCRIBED(UmpireStateIdle);
};

/// Signals after a moment's thought, whatever he is doing by then.
class UmpireStateMakeCall : public UmpireState {
public:
    bool In() override;

private:
    ENGINE_DESCRIBED(UmpireStateMakeCall);

    engine::Routine DelayCall(float delay);

    eUmpireCall _currentCall = eUmpireCall::None;
};

class UmpireStateAvoid : public UmpireState {
public:
    bool In() override;
    bool Execute() override;

    /// The nearest point that is far enough from the fielder and within the circle; where he stands, if there is none.
    static engine::Vec2 GetEscapeTarget(engine::Vec2 umpirePosition, engine::Vec2 fielderPosition,
                                        engine::Vec2 movementCircleCenter, float movementCircleRadius,
                                        float escapeStopDistance);

private:
    ENGINE_DESCRIBED(UmpireStateAvoid);
};

}  // namespace game
