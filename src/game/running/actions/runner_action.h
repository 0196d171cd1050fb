#pragma once

#include "engine/behaviour/behaviour_task.h"
#include "engine/core/lifetime/subscriptions.h"
#include "game/running/actions/action_base.h"

namespace game {

class BallGameModel;
class Runner;
class RunnerController;

/// An action of a runner. It does the same whether a user or the computer is in charge of him.
class RunnerAction : public ActionBase {
public:
    RunnerAction(game::Runner& runner, eDefensePosition playLocation, Callback onFinishedCallback = {});

    game::Runner& Runner() const { return *_runner; }
    game::RunnerController* RunnerController() const;
    void Stop() override;

protected:
    /// The match of the runner whom it steers.
    BallGameModel& Match() const;
    void ExecuteUser_Impl(float deltaTime) override { ExecuteAI_Impl(deltaTime); }
    /// Lets the runner complete his run when the target is reached.
    void ReportArrivalToRunner();
    /// Tells the match if he has passed the point at which his chaser throws, and returns whether he has.
    bool AnnounceRundownThrowPoint() const;

private:
    engine::Ref<game::Runner> _runner;
    /// The runner's handler of this action's arrival, until the action stops.
    engine::Subscriptions _arrivalReport;
};

/// The base of a behaviour-tree task that works on the runner of its node.
class AbstractRunnerAction : public engine::ActionTask {
public:
    void OnAwake() override;

protected:
    engine::Ref<Runner> _myRunner;
};

}  // namespace game
