/*
 * Behaviour tree tasks that take a fielder through a catch: clearing old options, rejoining the
 * play after a stun, posing for a force out, receiving the pitch as catcher and getting up
 * afterwards. The tasks hold little state of their own and work mainly through the fielder, the
 * match and animator parameters. Their return status steers the tree, so Failure often means "not
 * yet" rather than an error. The get-up task blocks movement when it starts and releases it when
 * it ends, so its start and end must stay paired.
 */
#include "game/fielding/catching/catch_tasks.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "engine/behaviour/behaviour_task.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/math.h"
#include "engine/core/time/clocks.h"
#include "framework/core/log.h"
#include "game/animation/animator/animator_bridge.h"
#include "game/animation/clips/throw_catch_tag_data.h"
#include "game/animation/helpers/common_anim_helper.h"
#include "game/animation/helpers/def_anim_helper.h"
#include "game/fielding/ai_manager.h"
#include "game/fielding/baserunner.h"
#include "game/fielding/catching/catch_solver.h"
#include "game/fielding/dispatch/fielder_roles.h"
#include "game/fielding/fielder.h"
#include "game/fielding/fielder_collection.h"
#include "game/fielding/runner_shortcuts.h"
#include "game/fielding/shortcuts.h"
#include "game/fielding/trees/fielder_bt.h"
#include "game/match/ball_game_model.h"
#include "game/match/scoring/records/base_type.h"
#include "game/match/types/match_enums.h"

namespace game {

namespace {
// A squared distance: 0.5 corresponds to about 0.71 units from the base.
constexpr float kOnBaseSqrDistance = 0.5f;
// Units per second, scaled by the frame's delta time before use.
constexpr float kCatchSideAdjustmentSpeed = 1.0f;
constexpr float kCatcherHandDistance = 0.2f;
constexpr std::string_view kCatcherGetUpClip = "Catcher_GetUp_NoBall";

/// The batter has his base, and nobody is stealing more than that gives him.
bool IsEverybodyWalking(const BallGameModel& match) {
    const bool isFreePass = match.IsBatterWalking() || match.DeadBallType() == eDeadBallType::HitByPitch;
    return isFreePass && !match.NotAllStealsAreWalks;
}
}  // namespace

ENGINE_TYPE(ResetCatchAction, engine::ActionTask) {}

ENGINE_TYPE(PopulateCatchesForStunnedFielder, engine::ActionTask) {}

ENGINE_TYPE(CanForceCatchBall, engine::ConditionalTask) {
    // When set, a fielder on second or third poses for the force out even if more than one out
    // remains.
    ENGINE_FIELD(allowAlways);
}

ENGINE_TYPE(CatcherCatchPitchAction, engine::ActionTask) {}

ENGINE_TYPE(CatchGetUpAnimAction, engine::ActionTask) {}

void ResetCatchAction::OnStart() {
    _fielder->ResetCatches();
}

// Brings a fielder back into the play after a stun. Each path returns Success, so the tree goes on
// whether or not anything was recalculated.
engine::TaskStatus PopulateCatchesForStunnedFielder::OnUpdate() {
    if (!_fielder->WasStunned()) {
        return engine::TaskStatus::Success;
    }
    // The flag is cleared before the early exits below, so one stun leads to one attempt, even
    // when there is no ball path or the fielder is not a candidate.
    _fielder->SetWasStunned(false);
    if (BallPath(Match()) == nullptr) {
        return engine::TaskStatus::Success;
    }
    const std::vector<Fielder*> candidates =
        AIManager::Instance()->GetFielderFromWedges(*BallPath(Match()), false, false);
    // A fielder outside the wedges for this ball path can't affect the choice, so the current best
    // catcher stands.
    if (std::ranges::find(candidates, _fielder.Get()) == candidates.end()) {
        return engine::TaskStatus::Success;
    }

    _fielder->RecalculateCatches();
    // The search covers the whole team, because this fielder's new catches may beat the current
    // best catcher or still lose to another fielder.
    Fielder* best = CatchSolver::FindBestCatcherFromTime(Match().FielderCollection()->ToList());
    if (best == nullptr) {
        return engine::TaskStatus::Success;
    }
    Match().SetBestCatcher(best);
    // The catcher and his position are stored separately and have to be updated together, or
    // readers of one would disagree with readers of the other.
    Match().SetBestCatcherPosition(best->DefensivePosition());
    if (best == _fielder.Get()) {
        _fielder->FielderRole()->SetAsBestCatcher();
    } else {
        _fielder->FielderRole()->MoveFielderToBestCatchPosition();
    }
    Match().DispatchReassignPlaybookActions(_fielder);
    return engine::TaskStatus::Success;
}

// Keeps the force out pose up to date and returns Success on every path, so it never holds up the
// tree.
engine::TaskStatus CanForceCatchBall::OnUpdate() {
    const eBaseType base = BaseAtRest();
    // While a loose ball is on its way to the base this fielder rests on, the animator keeps its
    // earlier values instead of being reset in the middle of the catch.
    if (base != eBaseType::ke_None && !Ball(Match()).Owner() && Ball(Match()).ThrowLocation() == LocationOf(base)) {
        return engine::TaskStatus::Success;
    }
    const bool isForceOut = base != eBaseType::ke_None && IsMakingForceOut(base);
    AnimatorBridge& animator = *_fielder->AnimatorBridge();
    animator.SetBool(DefAnimHelper::IsForceOpHash, isForceOut);
    const float angle = isForceOut ? engine::SignedAngle(Ground(Ball(Match()).GetPosition() - _fielder->GetPosition()),
                                                         Ground(_fielder->GetTransform_Forward()))
                                   : 0.0f;
    // Cuts the angle to two decimals, toward zero: 37.128 becomes 37.12 and -37.128 becomes
    // -37.12. Without a force out the angle is 0.
    animator.SetFloat(DefAnimHelper::ForceIdleAngleHash, std::trunc(angle * 100.0f) / 100.0f);
    return engine::TaskStatus::Success;
}

// Returns the base the fielder has come to rest at, or ke_None while he is still running. A base
// he is touching takes priority over the one assigned to him.
eBaseType CanForceCatchBall::BaseAtRest() const {
    const eBaseType base = _fielder->CurrentTouchingBase() != eBaseType::ke_None ? _fielder->CurrentTouchingBase()
                                                                                 : _fielder->AssignedBase;
    if (base == eBaseType::ke_None) {
        return base;
    }
    const AnimatorBridge& animator = *_fielder->AnimatorBridge();
    // Stopping or turning for the catch is not enough by itself; the running speed parameter must
    // also have reached 0.
    const bool isSettling = animator.GetBool(DefAnimHelper::StoppingHash) ||
                            animator.GetCurrentAnimatorStateInfo(0).tagHash == DefAnimHelper::ForceCatchTurningTagHash;
    return isSettling && animator.GetInt(CommonAnimHelper::iRunningSpeedHash) == 0 ? base : eBaseType::ke_None;
}

bool CanForceCatchBall::IsMakingForceOut(eBaseType base) const {
    // With more than one out left, a fielder on second or third may still want to throw on, so the
    // pose is withheld. With 2 outs remaining it is refused there, with 1 it is allowed; other
    // bases are not affected.
    const bool mayRelay = (base == eBaseType::ke_SecondBase || base == eBaseType::ke_ThirdBase) &&
                          Match().OutsRemainingInHalfInning() > 1 && !allowAlways;
    if (mayRelay || !_fielder->HasBall() ||
        engine::SqrLength(_fielder->GetXZPosition() - Match().GetBasePosition(base)) >= kOnBaseSqrDistance) {
        return false;
    }
    // Holding the ball on the base counts only if some active runner is forced to that same base.
    return std::ranges::any_of(ActiveRunners(Match()),
                               [&](const Baserunner* runner) { return runner->ForcedBaseType() == base; });
}

// Polled while the pitch is under way. The order of the checks matters: a pick-off succeeds even
// though no pitch was thrown, and a catcher who already holds the ball never reaches the catch
// test again.
engine::TaskStatus CatcherCatchPitchAction::OnUpdate() {
    BallGameModel& match = Match();
    Fielder& catcher = *_fielder;
    if (match.PickOff()) {
        return engine::TaskStatus::Success;
    }
    if (!match.WasBallPitched()) {
        return engine::TaskStatus::Failure;
    }
    if (catcher.HasBall()) {
        catcher.SetAnimatorBool(DefAnimHelper::bHasBallHash, true);
        return SuccessIf(match.StealAttemptOngoing());
    }
    // Stored before the hit check, so the get-up time is also in place when the task leaves
    // because the batter made contact.
    catcher.SetLastBehaviorTreeAnimationEndTime(GetUpAnimationTime());
    if (match.WasBallHit()) {
        return engine::TaskStatus::Success;
    }

    const engine::Vec3 catcherToBall = Flat(Ball(Match()).GetPosition() - catcher.GetPosition());
    // A ball behind the catcher also counts as arrived, since a fast pitch can pass the 0.2 radius
    // between two updates. If it is 0.5 in front on one tick and 0.3 behind on the next, the
    // distance test misses it but the negative dot product catches it.
    const bool hasArrived = engine::Dot(catcherToBall, catcher.GetTransform_Forward()) < 0.0f ||
                            engine::Length(catcherToBall) <= kCatcherHandDistance;
    // A pitch that hit the batter is never reported as caught here; the hand goes on following the
    // ball instead.
    if (hasArrived && match.DeadBallType() != eDeadBallType::HitByPitch) {
        match.DispatchPitchCaught(&catcher);
        match.DispatchBallCaught(&catcher, false);
        match.DispatchCatchEnded(&catcher);
    } else {
        UpdateCatchSideBlendRatio(catcherToBall);
    }
    // Also returned on the tick of the catch itself. The answer that depends on a steal comes from
    // the HasBall branch on a later update.
    return engine::TaskStatus::Failure;
}

// Moves the glove toward the ball's sideways offset at a limited rate so it doesn't snap. From 0
// toward 0.5 with a delta of 0.02 s, the ratio becomes 0.02.
void CatcherCatchPitchAction::UpdateCatchSideBlendRatio(engine::Vec3 catcherToBall) {
    const float offset = engine::Dot(catcherToBall, _fielder->GetTransform_Right());
    _currentCatchSideBlendRatio =
        engine::MoveTowards(_currentCatchSideBlendRatio, offset, engine::Time::Delta() * kCatchSideAdjustmentSpeed);
    _fielder->SetCatchSide(_currentCatchSideBlendRatio);
}

// Looks the clip up once and keeps the result. A missing clip is stored as 0, so the warning is
// logged once per task instance rather than on every update.
float CatcherCatchPitchAction::GetUpAnimationTime() {
    if (!_getUpAnimationTime) {
        const ThrowCatchTagData* clip = _fielder->ClipTable().GetAnimationData(kCatcherGetUpClip);
        if (clip == nullptr) {
            framework::Log::Warning("Could not find the catch get up animation time, catches could be off");
        }
        _getUpAnimationTime = clip != nullptr ? clip->ExitTime : 0.0f;
    }
    return *_getUpAnimationTime;
}

void CatchGetUpAnimAction::OnStart() {
    if (_fielder->HasBall()) {
        Ball(Match()).AttachToOwner(true);
        _fielder->SetAnimatorBool(DefAnimHelper::bHasBallHash, true);
    }
    // The catcher stands up if there is a play to make: a hit, a pick-off or a steal. A steal
    // alone doesn't count when the runners are merely walking to their bases.
    if (Match().WasBallHit() || Match().PickOff() || (Match().StealAttemptOngoing() && !IsEverybodyWalking(Match()))) {
        _fielder->PlayAnim(DefAnimHelper::AnimType::CatcherGetUp);
    }
    _fielder->FielderBT()->SetIsThrowTransitionReady(true);
    // Holds the catcher in place until OnEnd, whether or not the animation was played.
    _fielder->FielderBT()->SetIsReadyToMove(false);
}

// Doesn't succeed while everybody is walking, as there is no throw for the catcher to go on to.
engine::TaskStatus CatchGetUpAnimAction::OnUpdate() {
    return SuccessIf(!IsEverybodyWalking(Match()));
}

void CatchGetUpAnimAction::OnEnd() {
    // Undoes the block from OnStart; without it the catcher would stay marked as not ready to
    // move.
    _fielder->FielderBT()->SetIsReadyToMove(true);
}

}  // namespace game
