/*
 * Components that turn or scale their node. The spinning ones advance on the fixed step, while the
 * one that visits a list of angles works per frame and alternates between turning and waiting. The
 * scaling one has no update of its own and changes the node when a setter or a refresh is called.
 */
#include "utils/behaviours/rotators.h"

#include <cmath>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/time/clocks.h"
#include "framework/core/game_hooks.h"
#include "utils/math/vector_tools.h"

namespace utils {

ENGINE_TYPE(Rotate, engine::Component) {
    ENGINE_FIELD(speed);
    ENGINE_FIELD(yRotataion);
}

void Rotate::OnFixedUpdate() {
    yRotataion += speed;
    // The rotation is rebuilt from the accumulated angle, so any other turn given to the node is
    // overwritten.
    GetNode().SetRotation(engine::AngleAxis(yRotataion, engine::kUp));
}

ENGINE_TYPE(Rotator, engine::Component) {
    ENGINE_FIELD(mv3_RotationAxis);
    ENGINE_FIELD(mf_RotationSpeed);
}

void Rotator::OnFixedUpdate() {
    if (!framework::IsGameFlowPaused()) {
        const engine::Quat turn = engine::AngleAxis(mf_RotationSpeed * engine::Time::FixedDelta(), mv3_RotationAxis);
        GetNode().SetLocalRotation(GetNode().LocalRotation() * turn);
    }
}

ENGINE_TYPE(Rotator_Clamped, Rotator) {
    ENGINE_FIELD(mtf_Angles);
    ENGINE_FIELD(mtf_Speeds);
    ENGINE_FIELD(mtf_WaitTimes);
}

void Rotator_Clamped::OnUpdate() {
    if (framework::IsGameFlowPaused()) {
        return;
    }
    if (!mo_WaitTimer.IsDone()) {
        mo_WaitTimer.Update(engine::Time::Delta());
        return;
    }
    // The three lists share this index, and at() throws if one of them is too short or empty.
    const float target = mtf_Angles.at(mi_CurrentTargetAngleIndex);
    const float step = mtf_Speeds.at(mi_CurrentTargetAngleIndex) * engine::Time::Delta();
    const float current = VectorTools::GetAbsoluteAngle_XY(GetNode().Up());
    // The angle is measured in the direction of travel: turning up from 350 to 10 gives -340,
    // which wraps to 20.
    const float angleLeft = VectorTools::ClampAngle_0_360(step > 0.0f ? target - current : current - target);
    const bool isReached = std::abs(step) > angleLeft;
    if (isReached) {
        // The wait belongs to the angle just reached, so it is read before the index moves on,
        // wrapping after the last.
        mo_WaitTimer.Start(mtf_WaitTimes.at(mi_CurrentTargetAngleIndex));
        mi_CurrentTargetAngleIndex = (mi_CurrentTargetAngleIndex + 1) % mtf_Angles.size();
    }
    // On arrival the exact target is set, so that overshoot does not build up from one swing to
    // the next.
    GetNode().SetUp(VectorTools::GetXYVector3((isReached ? target : current + step) * engine::kDegToRad, 1.0f));
}

ENGINE_TYPE(Scaler, engine::Component) {
    ENGINE_FIELD(_percent);
    ENGINE_FIELD(_startScale);
    ENGINE_FIELD(_endScale);
    type.Method("SetPercent", &Scaler::SetPercent);
    type.Method("Refresh", &Scaler::Refresh);
}

void Scaler::SetPercent(float percent) {
    // Clamping keeps the scale between the start and end values.
    _percent = engine::Clamp01(percent);
    Refresh();
}

void Scaler::SetStartScale(engine::Vec3 scale) {
    _startScale = scale;
    Refresh();
}

void Scaler::SetEndScale(engine::Vec3 scale) {
    _endScale = scale;
    Refresh();
}

}  // namespace utils
