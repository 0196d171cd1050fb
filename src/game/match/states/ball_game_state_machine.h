#pragma once

#include "engine/core/data/described.h"
#include "engine/core/lifetime/ref.h"
#include "engine/core/lifetime/subscriptions.h"
#include "framework/scene/kelm_events.h"
#include "game/match/types/match_enums.h"
#include "utils/fsm/state.h"
#include "utils/fsm/state_machine.h"

namespace game {

class BallGameModel;

enum class eBallGameEvent {
    Initialized,
    IntroCompleted,
    PlayCompleted,
    BetweenHalfInningCompleted,
    BetweenInningCompleted,
    ResetCompleted,
    RestoreInProgressGameCompleted
};

class BallGameEventList : public framework::Kelm_EventList<eBallGameEvent> {
    ENGINE_DESCRIBED(BallGameEventList);
};

/// Takes the match through its phases, one pass before each logic frame. A state reports that it is done by an event,
/// which the next pass sees. It stands on a child of the match's node, and serves that match.
class BallGameStateMachine : public utils::StateMachine {
    ENGINE_DESCRIBED(BallGameStateMachine);

public:
    /// One bit each. Instantiation and All are never taken, and no state's list holds Intro: a match only starts there.
    enum class eTransitions {
        Instantiation = 1,
        Intro = 2,
        Outro = 4,
        BetweenHalfInning = 8,
        Reset = 16,
        Destruction = 32,
        Play = 64,
        RestoreInProgressGame = 128,
        All = 65535
    };

    void SendEvent(eBallGameEvent event) { _eventReceiver->SendEvent(event); }
    BallGameModel& Match() const { return *_match; }
    /// The phase that the machine itself is in: that of its current state, and Uninitialized without one. The match's
    /// own State can say more, as when it is being taken down.
    eBallGameState State() const;
    framework::Kelm_EventReceiver& EventReceiver() const { return *_eventReceiver; }
    bool IsMultiplayer() const;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

protected:
    void CreateTransitions() override;
    bool CheckAndExecuteTransition(int transitionId) override;

private:
    void OnExecute(float deltaTime);
    void OnSetupCompleted();
    void OnGameForfeit();
    bool Happened(eBallGameEvent event) const { return _eventReceiver->CheckEvent(event); }
    bool IsResetDue() const;

    engine::Ref<framework::Kelm_EventReceiver> _eventReceiver;
    engine::Ref<BallGameModel> _match;
    /// The logic's and the match's handlers, from its start to its end.
    engine::Subscriptions _subscriptions;
};

/// A phase of the match. Entering it tells the match object.
class BallGameState : public utils::State {
public:
    virtual eBallGameState Type() const = 0;
    bool In() override;

protected:
    void SendEvent(eBallGameEvent event) const;
    /// The match of this state's machine.
    BallGameModel& Match() const;
    /// Null once the match is being taken down with its scene, which ends its phases after it.
    BallGameModel* MatchStillInPlay() const;
};

}  // namespace game
