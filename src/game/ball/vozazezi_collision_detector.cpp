/*
 * Bounces the ball off a scene object by giving it a new trajectory from the contact point.
 * Outside the derby it then marks the ball as fallen in play, has the match recalculate its
 * catches and calls a foul if the ball came straight off the bat.
 */
#include "game/ball/vozazezi_collision_detector.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/math.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "game/ball/ball_constants.h"
#include "game/ball/ball_sounds.h"
#include "game/ball/trajectory/vozazezi_trajectory.h"
#include "game/ball/types/ball_physics_context.h"
#include "game/ball/vozazezi.h"
#include "game/ball/vozazezi_bounce_detector.h"
#include "game/boot/records/global_data.h"
#include "game/match/ball_game_model.h"
#include "game/match/setup/game_setup.h"
#include "game/match/simulation/simulation_manager.h"
#include "utils/misc/constants.h"

namespace game {

ENGINE_TYPE(VozazeziCollisionDetector, engine::Component) {
    ENGINE_FIELD(restitutionH);
    ENGINE_FIELD(restitutionV);
    ENGINE_FIELD(surfaceType);
}

void VozazeziCollisionDetector::OnCollisionEnter(const engine::Collision& collision) {
    // Only a ball on the ball's physics layer bounces off the object.
    Vozazezi* ball = collision.collider->GetComponent<Vozazezi>();
    if (!ball || ball->GetNode().Layer() != utils::Layers::Vozazezi || !ball->Trajectory() || !ball->BounceDetector()) {
        return;
    }
    // The velocity comes from the current path, so it has to be read before CreateNewTrajectory
    // replaces that path.
    const engine::Vec3 velocity = ball->Velocity();
    BallSounds::PlayGroundBounce(engine::Length(velocity));

    BallGameModel& model = ball->Match();
    // The values for the surface type overwrite both fields, so those set on the component count
    // only while the match has no physics context.
    if (const BallPhysicsContext* physics = model.BallPhysicsContext().get()) {
        restitutionH = physics->GetHRestitutionBySurfaceType(surfaceType);
        restitutionV = physics->GetVRestitutionBySurfaceType(surfaceType);
    }
    // This too must be settled on the old path. With a first bounce due at 3.2, contact at 2.9 is
    // on the fly and contact at 3.5 is not.
    const bool wasOnTheFly =
        ball->IsHit() && SimulationManager::Instance()->CurrentPlayTime() <= ball->Trajectory()->FirstBounceTime();
    ball->CreateNewTrajectory(
        {.position = ball->GetPosition(),
         .velocity = ball->Constants()->Rebound(glm::reflect(velocity, collision.normal), restitutionH, restitutionV),
         .startTime = SimulationManager::Instance()->CurrentPlayTime()});
    // The derby sends no fielder after the ball and calls no foul: off a prop the ball only bounces.
    if (GameSetup::Current().GameMode() == eGameMode::Derby || !GlobalData::IsValid()) {
        return;
    }
    // The ball counts as fallen before the catches are recalculated, so a reader of FellInPlay
    // sees the new state there.
    ball->BounceDetector()->OnObjectBounce();
    model.RecalculateAllCatches();
    if (wasOnTheFly && !model.IsBallDead()) {
        model.DispatchFoulBall();
    }
}

}  // namespace game
