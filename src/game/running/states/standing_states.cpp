/*
 * Puts a runner into one of three standing states and keeps asking his machine for a way out. Each
 * In sets his animation once, and each Execute offers the transitions again, so a refused one is
 * simply retried on the next call. Only idling can also end in the dugout; the other two states
 * try nothing but Run.
 */
#include "game/running/states/standing_states.h"

#include "engine/core/data/registry.h"
#include "game/fielding/base.h"
#include "game/fielding/shortcuts.h"
#include "game/running/runner.h"

namespace game {

ENGINE_TYPE(RunnerStateIdle, RunnerState) {}
ENGINE_TYPE(RunnerStateTag, RunnerState) {}
ENGINE_TYPE(RunnerStateWaitForCatch, RunnerState) {}

bool RunnerStateIdle::In() {
    _runner->SetMovingSpeed(0.0f);
    _runner->SetRunningAnimationSpeed(0.0f);
    _runner->StatusFlags().SetFlag(Runner::eStatusFlags::Idle);
    // A turn begun while running must not stay flagged once he stands still.
    _runner->StatusFlags().ClearFlag(Runner::eStatusFlags::ChangingDirection);
    return true;
}

bool RunnerStateIdle::Execute() {
    // Both are tried, so that leaving the field wins over running.
    const bool runs = _machine->Try(eTransitions::Run);
    const bool leaves = _machine->Try(eTransitions::ReturnToDugout);
    // He turns only if both transitions were refused, so a departing runner keeps his heading.
    if (!runs && !leaves && _runner->IsWaitingForCatch()) {
        _runner->FaceDirection_XZ(Match().Vozazezi()->GetPosition() - _runner->GetPosition());
    }
    return true;
}

void RunnerStateIdle::Out() {
    _runner->StatusFlags().ClearFlag(Runner::eStatusFlags::Idle);
}

bool RunnerStateTag::In() {
    _runner->PlayAnim(OffAnimHelper::AnimType::IdleState);
    _runner->FaceDirection_XZ(_runner->NextBase()->GetPosition() - _runner->GetPosition());
    Record(PlayReplay::PlayerActionType::TagUp);
    return true;
}

bool RunnerStateTag::Execute() {
    _machine->Try(eTransitions::Run);
    return true;
}

bool RunnerStateWaitForCatch::In() {
    _runner->SetRunningAnimationSpeed(0.0f);
    Record(PlayReplay::PlayerActionType::WaitForCatch);
    return true;
}

bool RunnerStateWaitForCatch::Execute() {
    _machine->Try(eTransitions::Run);
    return true;
}

}  // namespace game
