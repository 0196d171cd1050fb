/*
 * Judges a batted ball against the infield fly rule from its predicted trajectory. One check
 * weighs the whole situation: kind of hit, outs, runners, height and landing point. The other
 * follows the flight and answers wait, call or no call. Both take their limits from the same
 * constants asset and leave the model unchanged.
 */
#include "game/match/scoring/infield_fly_detector.h"

#include "engine/assets/asset.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "game/ball/trajectory/vozazezi_trajectory.h"
#include "game/ball/types/ball_enums.h"
#include "game/ball/vozazezi.h"
#include "game/data/players/hit_type.h"
#include "game/fielding/fielder.h"
#include "game/match/ball_game_model.h"
#include "game/match/scoring/records/base_type.h"
#include "game/running/runner.h"
#include "game/running/runner_dispatcher.h"

namespace game {

ENGINE_TYPE(InfieldFlyRuleConstants, engine::Asset) {
    ENGINE_FIELD(_triggerHeight);
    ENGINE_FIELD(_infieldRadius);
    ENGINE_FIELD(_maxCatcherDistance);
}

ENGINE_TYPE(InfieldFlyDetector, engine::Component) {
    ENGINE_FIELD(_infieldFlyRuleConstants);
}

bool InfieldFlyDetector::InfieldFlyRuleApplies(const BallGameModel& model) const {
    const Vozazezi& ball = *model.Vozazezi();
    const bool isFly = model.HitType() == eHitType::PopUp || model.HitType() == eHitType::FlyBall;
    if (!isFly || ball.FoulTrigger() != eFoulTrigger::None || !model.IsFlyOutPossible() ||
        model.OutsRemainingInHalfInning() < 2) {
        return false;
    }
    // A forced runner on second implies one on first as well, so first base needs no lookup of its
    // own.
    const auto onSecond = model.RunnerDispatcher()->GetRunnerAtLocation(eBaseType::ke_SecondBase);
    if (!onSecond || !onSecond->IsForcedOut()) {
        return false;
    }
    const VozazeziTrajectory& path = *ball.Trajectory();
    return path.GetBounceHeight(path.StartTime()) >= _infieldFlyRuleConstants->TriggerHeight() &&
           engine::Length(path.GetPosition(path.FirstBounceTime())) <= _infieldFlyRuleConstants->InfieldRadius();
}

// Answers Maybe until the ball is falling, and only then compares the best catcher's distance to
// the landing point. With a limit of 10, a catcher exactly 10 away still gives Now. Hit type and
// runners are not looked at here; InfieldFlyRuleApplies covers those.
InfieldFlyDetector::eInfieldFlyCall InfieldFlyDetector::CheckInfieldFlyCall(const BallGameModel& model,
                                                                            float currentTime) const {
    const auto& path = model.Vozazezi()->Trajectory();
    if (model.OutsRemainingInHalfInning() < 2 || !path || !model.BestCatcher()) {
        return eInfieldFlyCall::Never;
    }
    if (path->GetVelocityAtTime(currentTime).y >= 0.0f) {
        return eInfieldFlyCall::Maybe;
    }
    const float distance =
        engine::Distance(model.BestCatcher()->GetPosition(), path->GetPosition(path->FirstBounceTime()));
    return distance <= _infieldFlyRuleConstants->MaxCatcherDistance() ? eInfieldFlyCall::Now : eInfieldFlyCall::Never;
}

}  // namespace game
