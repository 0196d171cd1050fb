#include "game/ball/vozazezi_collision_detector.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/math.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "game/ball/ball_constants.h"
#include "game/ball/ball_sounds.h"
#include "game/ball/trajectory/vozazezi_trajectory.h"
#include "game/ball/types/ball_physics_context.h"
#include "game/ball/vozazezi.h"
#include "game/ball/vozazezi_bounce_detector.h"
#include "game/match/ball_game_model.h"
#include "game/match/simulation/simulation_manager.h"

namespace game {

ENGINE_TYPE(VozazeziCollisionDetector, engine::Component) {
    ENGINE_FIELD(restitutionH);
    ENGINE_FIELD(restitutionV);
    ENGINE_FIELD(surfaceType);
}

void VozazeziCollisionDetector::OnCollisionEnter(const engine::Collision& collision) {
    Vozazezi* ball = collision.collider->GetComponent<Vozazezi>();
    if (!ball || !ball->Trajectory() || !ball->BounceDetector()) {
        return;
    }
    const engine::Vec3 velocity = ball->Velocity();
    BallSounds::PlayGroundBounce(engine::Length(velocity));

    BallGameModel& model = ball->Match();
    restitutionH = model.BallPhysicsContext()->GetHRestitutionBySurfaceType(surfaceType);
    restitutionV = model.BallPhysicsContext()->GetVRestitutionBySurfaceType(surfaceType);
    const bool wasOnTheFly =
        ball->IsHit() && SimulationManager::Instance()->CurrentPlayTime() <= ball->Trajectory()->FirstBounceTime();
    ball->CreateNewTrajectory(
        {.position = ball->GetPosition(),
         .velocity = ball->Constants()->Rebound(glm::reflect(velocity, collision.normal), restitutionH, restitutionV),
         .startTime = SimulationManager::Instance()->CurrentPlayTime()});
    ball->BounceDetector()->OnObjectBounce();
    model.RecalculateAllCatches();
    if (wasOnTheFly && !model.IsBallDead()) {
        model.DispatchFoulBall();
    }
}

}  // namespace game
