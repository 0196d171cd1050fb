/*
 * Answers where a turning runner will be a little later by reading how far the turn animation has
 * got and looking up the drift on a curve. The curve's end is cached in OnStart, so a query made
 * earlier would compare against zero.
 */
#include "game/running/change_direction_curve.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "game/animation/animator/animator_bridge.h"
#include "game/fielding/base.h"
#include "game/fielding/shortcuts.h"
#include "game/running/runner.h"

namespace game {

ENGINE_TYPE(ChangeDirectionCurve, engine::Component) {
    ENGINE_FIELD(_changeDirDisplacementCurve);
    ENGINE_FIELD(_maxDisplacementUnits);
}

void ChangeDirectionCurve::OnStart() {
    _runner = GetComponent<Runner>();
    _maxCurveTime = _changeDirDisplacementCurve.EndTime();
}

bool ChangeDirectionCurve::CanGetRunnerPositionAtTime(float time, engine::Vec2& position) const {
    position = engine::Vec2(0.0f);
    if (!_runner || !_runner->TargetBase()) {
        return false;
    }
    const engine::AnimatorStateInfo current = _runner->AnimatorBridge()->GetCurrentAnimatorStateInfo(0);
    const engine::AnimatorStateInfo next = _runner->AnimatorBridge()->GetNextAnimatorStateInfo(0);
    float startTime = 0.0f;
    // Once a next state is set, the animator is already blending out of the turn, and no drift is
    // predicted.
    if (current.tagHash == OffAnimHelper::ChangeDirectionTagHash) {
        if (next.fullPathHash != 0) {
            return false;
        }
        startTime = current.normalizedTime;
    } else if (next.tagHash == OffAnimHelper::ChangeDirectionTagHash) {
        startTime = next.normalizedTime;
    } else if (_runner->IsChangingDirection()) {
        // The turn is ordered but no animation shows it yet, so the drift is anchored where he
        // stands now and starts at 0.
        _runner->SetChangeDirectionStartPos(_runner->GetXZPosition());
    } else {
        return false;
    }
    if (startTime + time > _maxCurveTime) {
        return false;
    }
    // The direction points from the target base to the runner, so he drifts away from the base he
    // now wants.
    const engine::Vec2 away =
        engine::Normalized(_runner->GetXZPosition() - Ground(_runner->TargetBase()->GetCenterOfBase()));
    position = _runner->ChangeDirectionStartPos() +
               away * _changeDirDisplacementCurve.Evaluate(startTime + time) * _maxDisplacementUnits;
    return true;
}

}  // namespace game
