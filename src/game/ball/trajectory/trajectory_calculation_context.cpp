/*
 * Gathers what solving a path reads from the running match into one bundle.
 */
#include "game/ball/trajectory/trajectory_calculation_context.h"

#include "game/ball/ball_constants.h"
#include "game/ball/types/ball_physics_context.h"
#include "game/ball/types/no_doubter_constants.h"
#include "game/fielding/types/fielder_constants.h"
#include "game/match/ball_game_model.h"
#include "game/match/simulation/simulation_manager.h"

namespace game {

// Needs the match model and the simulation manager to exist. The bundle refers to `ball` and both
// physics contexts and does not copy them, so they must outlive it.
TrajectoryTuning TrajectoryTuning::FromMatch(const BallConstants& ball) {
    const BallGameModel& model = *BallGameModel::Instance();
    return {.ball = ball,
            .batted = *model.BallPhysicsContext(),
            .thrown = *model.ThrownBallPhysicsContext(),
            .bareHandedCatchMaxBallVelocity = model.FielderConstants()->BareHandedCatchMaxBallVelocity(),
            .veryNearFoulPoleDistance = model.NoDoubterCameraConstants()->DistanceLimitFromFoulPoleForNoDoubterCamera(),
            .bobbleSeed = SimulationManager::Instance()->Seed()};
}

}  // namespace game
