#pragma once

#include <vector>

#include "engine/core/lifetime/event.h"
#include "game/running/controllers/base_runner_controller.h"

namespace game {

/// Queues a user's commands for one runner, and carries each out when the moment is right.
class UserRunnerController : public BaseRunnerController {
public:
    enum class eRunnerCommandType { None, Advance, Return, Steal };
    /// `None` leaves the command in the queue for the next frame.
    enum class eCommandReturn { None, Processed, Invalid };

    struct RunnerCommand {
        eRunnerCommandType Command = eRunnerCommandType::None;
        eBaseType Target = eBaseType::ke_None;

        bool operator==(const RunnerCommand&) const = default;
    };

    using BaseRunnerController::BaseRunnerController;

    /// A person's order to a runner, raised whether or not the runner can follow it.
    static engine::Event<eRunnerCommandType>& OnOrderGiven();

    void AddAdvanceBaseCommand();
    void AddReturnToBaseCommand();
    void AddStealCommand();
    void AddCommand(eRunnerCommandType type, eBaseType target);
    void ClearInputQueue() { _runnerCommands.clear(); }

    bool HasAdvanceBaseCommand() const override;
    void Update(float deltaTime) override;
    void OnStandingAtBase(Base& safeBase) override;
    void OnBallHit(eHitType hitType) override;
    void OnBallTouchedGround() override;
    void OnRunnerReachedHalfWayToTarget() override;

private:
    bool IsCommandValid(RunnerCommand command) const;
    bool IsAdvanceValid(eBaseType target) const;
    bool IsReturnValid(eBaseType target) const;
    void ClearCommandOnApproachingDangerousBase();
    void ProcessCommandQueue();
    eCommandReturn Carry(RunnerCommand command);

    eCommandReturn AdvanceToBase(eBaseType target);
    bool ShouldAdvanceToBase(eBaseType target) const;
    bool PrepareExtraBase(eBaseType target);
    eCommandReturn ReturnToBase(eBaseType target);
    bool ShouldReturnToBase(eBaseType target) const;
    bool DoesRunnerHaveAFreeAdvanceFromWalkPlay() const;
    eCommandReturn StealBase();

    std::vector<RunnerCommand> _runnerCommands;
};

}  // namespace game
