#pragma once

#include "game/running/controllers/base_runner_controller.h"
#include "game/running/runner.h"

namespace game {

struct ThrowCatchTagData;

/// The computer's base running: it races the runner against the ball, with a margin that follows the difficulty. It
/// also makes a user's runner's first decision, and then hands him over.
class AiRunnerController : public BaseRunnerController {
public:
    AiRunnerController(BallGameModel& match, Runner& runner);

    void Reset() override;
    void Update(float deltaTime) override;
    void OnApproachBase() override;
    bool ShouldSteal() const override;
    void OnBallCaught(Fielder& ballCatcher, bool isFlyBall) override;
    void OnBallHit(eHitType hitType) override;
    void OnBallTouchedGround() override;
    void OnPickOff() override;
    void OnRunnerReachedHalfWayToTarget() override;
    void OnBallThrown(eThrowLocation throwLocation, eThrowType throwType) override;
    void OnInfieldFly() override;

    /// `runnerLeadOnBall` is the seconds by which he would beat the ball.
    bool ShouldRun(float runnerLeadOnBall, bool useAdvancePlayTimings) const;

    // ai_runner_controller_timing.cpp
    /// Seconds from now until the defence can have the ball at the base.
    static float GetTimeForBallToArriveAtBase(const Runner* runner, eBaseType targetBase);
    static float GetArrivalTime(eBaseType targetBase, Fielder& bestCatcher, engine::Vec2 catchPos);
    /// A moment of the play clock.
    static float ComputeTimeToCatchBall(Fielder& fielder);
    static const ThrowCatchTagData* GetThrowDataForThrowTiming(Fielder& thrower, engine::Vec2 throwTarget);

private:
    using Decision = Runner::RunnerDecision;

    /// Who will have the ball, where, and in how many seconds.
    struct Threat {
        Fielder& fielder;
        engine::Vec2 position;
        float catchTime;

        float ThrowTime(Base& base) const;
        float RunTime(Base& base) const;
    };

    Fielder* GetBestCatcherForRunners() const;
    static Threat ThreatOf(Fielder& catcher);

    void UpdateRandomShouldRunValue();
    void StealCheck();
    void HalfwayChecks();
    bool WaitingForLineDrive() const;
    void ProcessRunnerDecision();
    Decision MakeRunnerDecision();
    std::optional<Decision> DecideByRule();
    Decision DecideOnFlyBall(const Threat& threat);
    Decision DecideOnLooseBall(const Threat& threat);
    Decision DecideHowFar(const Threat& threat) const;
    Decision AvoidOccupiedBases(Decision decision);
    Decision SetRunnerReturn();
    void DelayedRunnerTurnAround();
    void ReturnToCurrentBase();
    bool IsUserControllable() const;

    float closeShouldRunValue = 0.0f;
    float advanceShouldRunValue = 0.0f;
};

}  // namespace game
