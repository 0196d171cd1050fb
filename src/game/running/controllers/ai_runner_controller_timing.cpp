/*
 * Supplies the defence's side of the race: which fielder to fear, where he will have the ball and
 * how soon. The choice of fielder feeds ThreatOf, whose result then gives throw and run times per
 * base. The static timing functions pass straight through to BallArrival.
 */
#include "game/running/controllers/ai_runner_controller.h"

#include "game/animation/clips/animation_data.h"
#include "game/fielding/base.h"
#include "game/fielding/dispatch/fielder_dispatcher.h"
#include "game/fielding/fielder.h"
#include "game/fielding/fielder_collection.h"
#include "game/fielding/movement/movement_utils.h"
#include "game/fielding/outs/ball_arrival.h"
#include "game/fielding/outs/out_opportunity.h"
#include "game/fielding/shortcuts.h"
#include "game/fielding/trees/fielder_bt.h"
#include "game/fielding/types/catch_data.h"

namespace game {

float AiRunnerController::Threat::ThrowTime(Base& base) const {
    // Required by the call as an argument; its value is not used afterwards.
    engine::Vec3 catchPosition(0.0f);
    return OutOpportunity::GetThrowTimeWithThrowAnimTime(fielder, position, base, catchPosition);
}

float AiRunnerController::Threat::RunTime(Base& base) const {
    return OutOpportunity::GetFielderRunTime(fielder, position, base);
}

// Whoever holds the ball comes first, then a best catcher already making his catch. Otherwise the
// earliest catch still to come wins; catch times that the play clock has passed are skipped.
Fielder* AiRunnerController::GetBestCatcherForRunners() const {
    if (Fielder* owner = Match().Vozazezi()->Owner()) {
        return owner;
    }
    Fielder* best = Match().BestCatcher();
    if (best == nullptr || best->IsCatching()) {
        return best;
    }
    for (Fielder* fielder : *Match().FielderCollection()) {
        if (fielder->HasCatches() && fielder->BestCatchTime() > PlayTime() &&
            fielder->BestCatchTime() < best->BestCatchTime()) {
            best = fielder;
        }
    }
    return best;
}

AiRunnerController::Threat AiRunnerController::ThreatOf(Fielder& catcher) {
    if (!catcher.HasBall() && catcher.BestCatchNotOfType(eCatchType::FlyballGlide)) {
        return {catcher, Ground(catcher.GetBestCatchPosition()), catcher.BestCatchTime() - PlayTime()};
    }
    return {catcher, catcher.GetXZPosition(), 0.0f};
}

float AiRunnerController::GetTimeForBallToArriveAtBase(const Runner* runner, eBaseType targetBase) {
    return BallArrival::GetTimeForBallToArriveAtBase(runner->Match(), targetBase);
}

float AiRunnerController::GetArrivalTime(eBaseType targetBase, Fielder& bestCatcher, engine::Vec2 catchPos) {
    return BallArrival::GetArrivalTime(targetBase, bestCatcher, catchPos);
}

float AiRunnerController::ComputeTimeToCatchBall(Fielder& fielder) {
    return BallArrival::ComputeTimeToCatchBall(fielder);
}

const ThrowCatchTagData* AiRunnerController::GetThrowDataForThrowTiming(Fielder& thrower, engine::Vec2 throwTarget) {
    return BallArrival::GetThrowDataForThrowTiming(thrower, throwTarget);
}

}  // namespace game
