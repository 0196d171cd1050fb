/*
 * Follows an animation that brings a runner to a base. Updates align the animation with the bag on
 * a return from the lead-off, look for a limb within reach, and end the approach by the
 * animation's status. The base class's steering and stop zone play no part in these updates.
 */
#include "game/running/actions/approach_base.h"

#include "engine/animation/animator.h"
#include "framework/core/debug_ext.h"
#include "game/animation/animator/animator_bridge.h"
#include "game/boot/records/global_data.h"
#include "game/fielding/base.h"
#include "game/fielding/shortcuts.h"
#include "game/running/runner.h"
#include "game/running/types/running_constants.h"

namespace game {

ApproachBase::ApproachBase(game::Runner& runner, Base& approachingBase, bool pickOff)
    : RunnerAction(runner, runner.Match().PlayLocation()), _approachingBase(&approachingBase) {
    // CheckActionFinished reads this status, so it is reset before the first update.
    runner.StateApproachBaseStatus().Reset();
    if (!pickOff) {
        runner.FaceDirection_XZ(approachingBase.RunnerPosition() - runner.GetPosition());
    }
    SetActionTarget(Ground(approachingBase.RunnerPosition()));
}

void ApproachBase::ExecuteAI_Impl(float /*deltaTime*/) {
    // Tried again on each update until the animator is in the lead-off state.
    if (!_moveTargetSet) {
        MatchPickOffTarget();
    }
    if (!_baseTouched) {
        CheckBaseTouch();
    }
    CheckActionFinished();
}

void ApproachBase::MatchPickOffTarget() {
    const AnimatorBridge& animator = *Runner().AnimatorBridge();
    if (animator.GetCurrentAnimatorStateInfo(0).tagHash != OffAnimHelper::LeadoffRootMotionTagHash) {
        return;
    }
    // Set before the lookup, so a base without data is not looked up again.
    _moveTargetSet = true;
    const auto urgency = static_cast<eApproachUrgency>(animator.GetInt(OffAnimHelper::BaseUrgencyHash));
    const ePickoffApproachType way = eApproachExt::ToPickoffApproachType(urgency);
    if (const auto* data =
            Runner().AnimationConstants().GetPickoffApproachDataForBase(Runner().CurrentBaseType(), way)) {
        // A dive brings the right hand to the target position, any other approach the left foot.
        animator.Animator()->MatchTarget(
            {.position = data->TargetPosition,
             .part = way == ePickoffApproachType::Dive ? engine::BodyPart::RightHand : engine::BodyPart::LeftFoot,
             .endTime = data->TargetNormalizedTime});
    }
}

void ApproachBase::CheckBaseTouch() {
    const engine::Vec3 center = _approachingBase->GetCenterOfBase();
    const float reach = Match().RunningConstants()->TouchBaseActualDistance();
    for (const engine::Node* limb : Runner().ApproachBaseTransforms()) {
        // Both points are put on the ground first, so the height of the limb does not count.
        if (limb == nullptr || engine::Distance(Ground(limb->Position()), Ground(center)) > reach) {
            continue;
        }
        if (GlobalData::Instance()->CheckConfigDebugFlag()) {
            framework::DebugExt::DrawPoint(limb->Position());
            framework::DebugExt::DrawLine(center, center + engine::kUp);
        }
        // Set before the runner is told, so that the touch is reported once, by the first limb in
        // reach.
        _baseTouched = true;
        Runner().DispatchBaseTouched(*_approachingBase, false);
        return;
    }
}

// Arrival is the end of the animation and not a distance. The runner is told directly, without the
// OnTargetReached event of the action.
void ApproachBase::CheckActionFinished() {
    if (Started() &&
        Runner().StateApproachBaseStatus().CurrentAnimationStatus() == StateInfo::eAnimationStatus::Finished) {
        Runner().SetMovingSpeed(0.0f);
        Runner().OnTargetReached();
    }
}

}  // namespace game
