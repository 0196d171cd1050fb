/*
 * Runs the behaviour-tree tasks that correct a fielder's duty while the play moves on.
 * UpdateCutoffAction places a cut-off man between his base and the catch point, and shifts him off
 * the base path once the ball is held. CanFielderDoRundown and FielderRundownAction both work from
 * the fielder's runDownCoverInfo: one cancels a chase that has lost its reason, the other sends
 * the chaser after the runner. Their fixed results say nothing about the chase, so what counts is
 * what they do to the fielder.
 */
#include "game/fielding/dispatch/duty_tasks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <utility>

#include "engine/behaviour/behaviour_task.h"
#include "engine/core/data/registry.h"
#include "engine/core/math.h"
#include "framework/core/log.h"
#include "framework/core/vector_ext.h"
#include "game/animation/helpers/def_anim_helper.h"
#include "game/fielding/baserunner.h"
#include "game/fielding/dispatch/cutoff_data.h"
#include "game/fielding/dispatch/fielder_action.h"
#include "game/fielding/dispatch/playbook.h"
#include "game/fielding/fielder.h"
#include "game/fielding/runner_shortcuts.h"
#include "game/fielding/shortcuts.h"
#include "game/fielding/trees/control_tasks.h"
#include "game/fielding/trees/fielder_bt.h"
#include "game/match/scoring/records/base_type.h"

namespace game {

namespace {
constexpr float kOnBasePathDistance = 1.0f;
constexpr float kDistanceFromBaseline = 2.5f;
// A cosine: directions less than about 11.5 degrees apart count as parallel.
constexpr float kAlmostParallel = 0.98f;
}  // namespace

ENGINE_TYPE(UpdateCutoffAction, engine::ActionTask) {}

ENGINE_TYPE(FielderRundownAction, engine::ActionTask) {}

ENGINE_TYPE(CanFielderDoRundown, engine::ConditionalTask) {}

engine::TaskStatus UpdateCutoffAction::OnUpdate() {
    Fielder& fielder = *_fielder;
    fielder.SetAnimatorBool(DefAnimHelper::IsCutoffHash, true);
    const std::shared_ptr<CutoffData> cutoff = fielder.FielderBT()->GetCutoffData();
    const Fielder* ballFielder = cutoff ? Match().GetFielder(cutoff->PlayLocation).Get() : nullptr;
    // The spot is worked out only if the man playing the ball has a catch to make or made, and the
    // cut-off man is under AI control with neither ball nor catch of his own.
    if (ballFielder == nullptr || !ballFielder->HasCatches() || fielder.HasBall() || fielder.HasCatches() ||
        !fielder.IsAIControlled()) {
        return engine::TaskStatus::Failure;
    }

    const float share = cutoff->ShareFromBase();
    const engine::Vec2 catchPoint = Ground(ballFielder->GetBestCatchPosition());
    // A base at (0, 0), a catch point at (40, 80) and a share of 0.25 put him at (10, 20).
    engine::Vec2 spot = engine::Lerp(BaseAt(Match(), cutoff->BaseToCutoff).GetXZPosition(), catchPoint, share);
    if (ballFielder->HasBall()) {
        spot = StepOffBasePath(spot, catchPoint);
    }
    // He is close enough, so failure leaves his movement untouched. The tolerance is compared with
    // a squared distance.
    if (engine::SqrLength(spot - fielder.GetXZPosition()) < kTolerance) {
        return engine::TaskStatus::Failure;
    }
    fielder.Goto();
    fielder.FielderBT()->SetMovementToPosition(OnGround(spot));
    return engine::TaskStatus::Success;
}

// The cross product with a unit vector is the distance from the path's line, and a spot at 1 or
// more from it stays put. Take a path from (0, 0) to (0, 10). The spot (0.5, 5) is 0.5 away and
// its direction from the start has a cosine of about 0.995, so it moves 2.5 sideways. The spot
// (0.5, 1) has only about 0.89, so it moves 2.5 directly away from the catch point.
engine::Vec2 UpdateCutoffAction::StepOffBasePath(engine::Vec2 spot, engine::Vec2 catchPoint) const {
    const auto [from, to] = GetTwoClosestBasesToCutoffPos(spot);
    const engine::Vec2 along = engine::Normalized(to - from);
    if (std::abs(framework::Vector2Ext::Cross(along, spot - from)) >= kOnBasePathDistance) {
        return spot;
    }
    const bool isOnTheLine = std::abs(engine::Dot(along, engine::Normalized(spot - from))) > kAlmostParallel;
    return spot + (isOnTheLine ? framework::Vector2Ext::Right(along) : engine::Normalized(spot - catchPoint)) *
                      kDistanceFromBaseline;
}

std::pair<engine::Vec2, engine::Vec2> UpdateCutoffAction::GetTwoClosestBasesToCutoffPos(engine::Vec2 cutoffPos) const {
    using enum eBaseType;
    const auto at = [&](eBaseType base) { return BaseAt(Match(), base).GetXZPosition(); };
    const auto away = [&](eBaseType base) { return engine::SqrLength(at(base) - cutoffPos); };
    // If no distance compares below infinity, as with a NaN position, this stays ke_None and the
    // default case below answers with two zero points.
    eBaseType nearest = ke_None;
    float nearestAway = engine::kInfinity;
    for (const eBaseType base : kAllBases) {
        if (const float distance = away(base); distance < nearestAway) {
            nearest = base;
            nearestAway = distance;
        }
    }
    // The nearer of its two neighbours on the diamond makes the other end; a tie goes to the second named.
    const auto path = [&](eBaseType nearerHome, eBaseType nearerSecond) {
        return std::pair(at(nearerHome), at(nearerSecond));
    };
    switch (nearest) {
        case ke_FirstBase:
            return away(ke_SecondBase) < away(ke_HomePlate) ? path(ke_FirstBase, ke_SecondBase)
                                                            : path(ke_HomePlate, ke_FirstBase);
        case ke_SecondBase:
            return away(ke_ThirdBase) < away(ke_FirstBase) ? path(ke_ThirdBase, ke_SecondBase)
                                                           : path(ke_FirstBase, ke_SecondBase);
        case ke_ThirdBase:
            return away(ke_HomePlate) < away(ke_SecondBase) ? path(ke_HomePlate, ke_ThirdBase)
                                                            : path(ke_ThirdBase, ke_SecondBase);
        case ke_HomePlate:
            return away(ke_ThirdBase) < away(ke_FirstBase) ? path(ke_HomePlate, ke_ThirdBase)
                                                           : path(ke_HomePlate, ke_FirstBase);
        default:
            framework::Log::Error("Cutoff encountered an invalid base type");
            return {engine::Vec2(0.0f), engine::Vec2(0.0f)};
    }
}

engine::TaskStatus FielderRundownAction::OnUpdate() {
    // Only the man with the ball goes after the runner: those who cover the bases and the spots behind
    // them hold their places, or a throw would find nobody at the end it was made to. A man whom a
    // person steers goes where the person sends him.
    const FielderAction* action = _fielder->CurrentAction();
    // IsChasingInRundown has to be asked first, because runDownCoverInfo is then read without a
    // null check.
    if (_fielder->IsChasingInRundown() && _fielder->IsAIControlled() && _fielder->runDownCoverInfo->RunDownTarget &&
        action != nullptr && action->ActionType() == eActionType::FielderAction) {
        _fielder->FielderBT()->SetMovementToObject(_fielder->runDownCoverInfo->RunDownTarget->GetNode());
    }
    return engine::TaskStatus::Success;
}

// Calls off the chase when the runner is gone, is out of the run-down or stands safe on a base. A
// pending run-down throw holds this back. The result is failure whether or not a chase was
// cancelled.
engine::TaskStatus CanFielderDoRundown::OnUpdate() {
    if (_fielder->IsChasingInRundown() && _fielder->ThrowType() != eThrowType::RunDownAttempt) {
        const Baserunner* runner = _fielder->runDownCoverInfo->RunDownTarget;
        if (runner == nullptr || !runner->IsInRunDown() || runner->IsSafeAtCurrentBase()) {
            _fielder->CancelRundown();
        }
    }
    return engine::TaskStatus::Failure;
}

}  // namespace game
