#pragma once

#include <memory>

#include "engine/behaviour/behaviour_task.h"
#include "engine/core/data/described.h"
#include "game/characters/figures/abstract_tasks.h"
#include "game/fielding/outs/out_opportunity.h"
#include "game/match/scoring/records/base_type.h"

namespace game {

class Baserunner;
class Fielder;

/// Decides where the out is. It succeeds when it has requested a throw, and fails otherwise, also when it has sent the
/// fielder to a base or after a runner himself. Set to watch the lead runner, it stands in the run-down: the man who
/// chases with the ball leaves the trapped runner for a lead runner who has broken too far.
class FindOutOpportunities : public AbstractFielderAction {
    ENGINE_DESCRIBED(FindOutOpportunities);

public:
    engine::TaskStatus OnUpdate() override;

    /// One for each runner who could be put out.
    static OutOpportunities CreateOutOpportunities(Fielder& fielder);
    static bool IsHeadingForBase(const Baserunner& runner);
    /// Whether to leave a run-down's victim for the lead runner.
    engine::TaskStatus TagRundownThrowDecision();

    /// Only the run-down's throw at the lead runner is weighed.
    bool _leadRunnerOfRunDown = false;

private:
    using Choice = std::shared_ptr<OutOpportunity>;

    Choice ChooseWithTwoOuts() const;
    Choice ChooseWithOutsToSpare() const;
    Choice ChooseSingleOut() const;
    Choice DoublePlayOpportunity(const OutOpportunities& forcedOuts) const;
    bool ProtectHomePlate() const;
    engine::TaskStatus ExecuteOutOpportunity(const Choice& outOpportunity);
    engine::TaskStatus ThrowBallAheadOfRunners();
    eThrowLocation LocationAheadOf(const Baserunner& leadRunner) const;
    void BringBallIn();

    /// From the lead runner back.
    OutOpportunities ListOutOpportunities;
};

}  // namespace game
