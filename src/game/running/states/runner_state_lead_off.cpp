/*
 * Places a runner on his base or already at his lead, and tells him when the lead is complete. In
 * compares the base with the one kept from the previous entry, so _onBase has to outlive Out. On a
 * new base he starts from the bag, and Execute runs down a random countdown before the animator is
 * told to begin the lead. On the same base he is set down at the full distance, with root motion
 * held off until the lead-off idle is playing.
 */
#include "game/running/states/runner_state_lead_off.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/random.h"
#include "engine/core/time/clocks.h"
#include "game/animation/animator/animator_bridge.h"
#include "game/fielding/base.h"
#include "game/fielding/shortcuts.h"
#include "game/running/runner.h"

namespace game {

ENGINE_TYPE(RunnerStateLeadOff, RunnerState) {
    ENGINE_FIELD(_leadOffDist);
}

bool RunnerStateLeadOff::In() {
    Runner& runner = *_runner;
    runner.SetRunningAnimationSpeed(0.0f);
    runner.StatusFlags().SetFlag(Runner::eStatusFlags::LeadingOff);
    const engine::Vec3 center = runner.CurrentBase()->GetCenterOfBase();
    // std::exchange returns the old base while it stores the new one. A first entry on first base
    // compares ke_None with ke_FirstBase and gives false; the next entry there gives true.
    _forceRootMotionOffUntilInLeadoffIdle =
        std::exchange(_onBase, runner.CurrentBaseType()) == runner.CurrentBaseType();
    if (_forceRootMotionOffUntilInLeadoffIdle) {
        runner.SetLeadoffParams(1, 0);
        _leadoffAnimCountdown.reset();
        runner.PlayAnim(OffAnimHelper::AnimType::LeadoffIdleState);
        runner.AnimatorBridge()->SetApplyRootMotion(false);
        // With a lead of 3.48, a base at (0, 0, 0) and the next at (20, 0, 0), he stands at (3.48,
        // 0, 0).
        runner.SetPosition(center + _leadOffDist * engine::Normalized(runner.NextBase()->GetCenterOfBase() - center));
    } else {
        runner.SetLeadoffParams(0, 0);
        _leadoffAnimCountdown = engine::PlayRandom().Value();
        runner.PlayAnim(OffAnimHelper::AnimType::AtBaseIdleState);
        runner.SetPosition(center);
    }
    runner.FaceDirection_XZ(runner.GetBase(BaseTypeExtenstion::PreviousBase(_onBase))->GetPosition() - center);
    Record(PlayReplay::PlayerActionType::LeadOff);
    return true;
}

bool RunnerStateLeadOff::Execute() {
    if (_machine->Try(eTransitions::Run | eTransitions::ReturnToDugout)) {
        return true;
    }
    Runner& runner = *_runner;
    AnimatorBridge& animator = *runner.AnimatorBridge();
    animator.SetApplyRootMotion(!_forceRootMotionOffUntilInLeadoffIdle &&
                                runner.IsAnimPlaying(OffAnimHelper::LeadoffRootMotionTagHash));

    const int state = animator.GetCurrentAnimatorStateInfo(0).fullPathHash;
    // Once the idle is reached the hold ends, and from the next frame the tag of the playing clip
    // alone decides on root motion.
    if (state == OffAnimHelper::LeadoffIdleStateHash) {
        _forceRootMotionOffUntilInLeadoffIdle = false;
        runner.SetIsLeadoffComplete(true);
    } else if (Match().FieldingMode() && state == OffAnimHelper::AtBaseIdleStateHash) {
        runner.StateApproachBaseStatus().SetCurrentAnimationStatus(StateInfo::eAnimationStatus::Finished);
        runner.StateApproachBaseStatus().SetCurrentStateStatus(StateInfo::eStateStatus::Exiting);
        runner.StatusFlags().ClearFlag(Runner::eStatusFlags::Sliding);
    }
    UpdateCountdown();
    return true;
}

void RunnerStateLeadOff::UpdateCountdown() {
    if (!_leadoffAnimCountdown) {
        return;
    }
    *_leadoffAnimCountdown -= engine::Time::Delta();
    // With 0.25 left and frames of 0.125, the second frame reaches 0 and starts the lead. The
    // reset keeps it from starting again.
    if (*_leadoffAnimCountdown <= 0.0f) {
        _leadoffAnimCountdown.reset();
        _runner->SetLeadoffParams(1, 0);
    }
}

void RunnerStateLeadOff::Out() {
    _runner->AnimatorBridge()->SetApplyRootMotion(false);
}

}  // namespace game
