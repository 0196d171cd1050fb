#pragma once

#include "game/running/actions/runner_action.h"

namespace game {

/// Runs straight to a base.
class RunToBase : public RunnerAction {
public:
    RunToBase(game::Runner& runner, float runSpeed, engine::Vec2 target, eDefensePosition playLocation,
              Callback onFinishedCallback);

    eActionType ActionType() const override { return eActionType::RunToBase; }
    void Stop() override;

private:
    void ExecuteAI_Impl(float deltaTime) override;

    bool _hasFiredRundownThrowPoint = false;
};

/// Goes to any point: back to a base after a foul, or off the field.
class RunToTarget : public RunnerAction {
public:
    RunToTarget(game::Runner& runner, float runSpeed, engine::Vec2 target, Callback onFinishedCallback);

    eActionType ActionType() const override { return eActionType::RunToTarget; }
};

/// Breaks for the next base, after a delay that follows the runner's stealing rating.
class StealBase : public RunnerAction {
public:
    StealBase(game::Runner& runner, float runSpeed, Callback onFinishedCallback);

    eActionType ActionType() const override { return eActionType::StealBase; }
    /// His stealing rating, or the tuning's override of it.
    static float StealingAttributeOf(const game::Runner& runner);

private:
    void ExecuteAI_Impl(float deltaTime) override;

    float _timeRemainingToStart = 0.0f;
    bool _hasTriggeredRun = false;
};

/// Goes part of the way on a fly ball, timed to arrive shortly before the catch, and waits there.
class GoToHalfwayTarget : public RunnerAction {
public:
    explicit GoToHalfwayTarget(game::Runner& runner);

    eActionType ActionType() const override { return eActionType::GoToHalfwayTarget; }

private:
    void ExecuteAI_Impl(float deltaTime) override;
    float ChooseSpeed() const;
    void Arrive();

    bool _isTargetReached = false;
};

}  // namespace game
