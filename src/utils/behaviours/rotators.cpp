#include "utils/behaviours/rotators.h"

#include <cmath>

#include "engine/core/data/registry.h"
#include "engine/core/time/clocks.h"
#include "framework/core/game_hooks.h"
#include "utils/math/vector_tools.h"

namespace utils {

ENGINE_TYPE(Rotate, engine::Component) {
    type.Field("speed", &Rotate::speed);
    type.Field("yRotataion", &Rotate::yRotataion);
}

void Rotate::OnFixedUpdate() {
    yRotataion += speed;
    GetNode().SetRotation(engine::AngleAxis(yRotataion, engine::kUp));
}

ENGINE_TYPE(Rotator, engine::Component) {
    type.Field("mv3_RotationAxis", &Rotator::mv3_RotationAxis);
    type.Field("mf_RotationSpeed", &Rotator::mf_RotationSpeed);
}

void Rotator::OnFixedUpdate() {
    if (!framework::IsGameFlowPaused()) {
        const engine::Quat turn = engine::AngleAxis(mf_RotationSpeed * engine::Time::FixedDelta(), mv3_RotationAxis);
        GetNode().SetLocalRotation(GetNode().LocalRotation() * turn);
    }
}

ENGINE_TYPE(Rotator_Clamped, Rotator) {
    type.Field("mtf_Angles", &Rotator_Clamped::mtf_Angles);
    type.Field("mtf_Speeds", &Rotator_Clamped::mtf_Speeds);
    type.Field("mtf_WaitTimes", &Rotator_Clamped::mtf_WaitTimes);
}

void Rotator_Clamped::OnUpdate() {
    if (framework::IsGameFlowPaused()) {
        return;
    }
    if (!mo_WaitTimer.IsDone()) {
        mo_WaitTimer.Update(engine::Time::Delta());
        return;
    }
    const float target = mtf_Angles.at(mi_CurrentTargetAngleIndex);
    const float step = mtf_Speeds.at(mi_CurrentTargetAngleIndex) * engine::Time::Delta();
    const float current = VectorTools::GetAbsoluteAngle_XY(GetNode().Up());
    const float angleLeft = VectorTools::ClampAngle_0_360(step > 0.0f ? target - current : current - target);
    const bool isReached = std::abs(step) > angleLeft;
    if (isReached) {
        mo_WaitTimer.Start(mtf_WaitTimes.at(mi_CurrentTargetAngleIndex));
        mi_CurrentTargetAngleIndex = (mi_CurrentTargetAngleIndex + 1) % mtf_Angles.size();
    }
    GetNode().SetUp(VectorTools::GetXYVector3((isReached ? target : current + step) * engine::kDegToRad, 1.0f));
}

ENGINE_TYPE(Scaler, engine::Component) {
    type.Field("_percent", &Scaler::_percent);
    type.Field("_startScale", &Scaler::_startScale);
    type.Field("_endScale", &Scaler::_endScale);
    type.Method("SetPercent", &Scaler::SetPercent);
    type.Method("Refresh", &Scaler::Refresh);
}

void Scaler::SetPercent(float percent) {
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
