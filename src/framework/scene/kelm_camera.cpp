#include "framework/scene/kelm_camera.h"

#include "engine/animation/easing.h"
#include "engine/core/data/registry.h"
#include "engine/core/time/clocks.h"
#include "engine/render/camera.h"
#include "framework/core/game_hooks.h"

namespace framework {
namespace {

struct BlendedLimit {
    bool CameraBoundaries::* isInForce;
    float CameraBoundaries::* value;
    int axis;
};

/// The limits along z are not blended; they change when a transition ends.
constexpr BlendedLimit kBlendedLimits[] = {
    {&CameraBoundaries::mb_XMinimum, &CameraBoundaries::mf_XMinimum, 0},
    {&CameraBoundaries::mb_XMaximum, &CameraBoundaries::mf_XMaximum, 0},
    {&CameraBoundaries::mb_YMinimum, &CameraBoundaries::mf_YMinimum, 1},
    {&CameraBoundaries::mb_YMaximum, &CameraBoundaries::mf_YMaximum, 1},
};

}  // namespace

ENGINE_TYPE(CameraBoundaries) {
    type.Field("mb_YMinimum", &CameraBoundaries::mb_YMinimum);
    type.Field("mf_YMinimum", &CameraBoundaries::mf_YMinimum);
    type.Field("mb_YMaximum", &CameraBoundaries::mb_YMaximum);
    type.Field("mf_YMaximum", &CameraBoundaries::mf_YMaximum);
    type.Field("mb_XMinimum", &CameraBoundaries::mb_XMinimum);
    type.Field("mf_XMinimum", &CameraBoundaries::mf_XMinimum);
    type.Field("mb_XMaximum", &CameraBoundaries::mb_XMaximum);
    type.Field("mf_XMaximum", &CameraBoundaries::mf_XMaximum);
    type.Field("mb_ZMinimum", &CameraBoundaries::mb_ZMinimum);
    type.Field("mf_ZMinimum", &CameraBoundaries::mf_ZMinimum);
    type.Field("mb_ZMaximum", &CameraBoundaries::mb_ZMaximum);
    type.Field("mf_ZMaximum", &CameraBoundaries::mf_ZMaximum);
}

ENGINE_TYPE(Zone_Camera, Kelm_GameObject) {
    type.Field("mv3_CameraOffset", &Zone_Camera::mv3_CameraOffset);
    type.Field("mf_FOV", &Zone_Camera::mf_FOV);
    type.Field("mf_TransitionTime", &Zone_Camera::mf_TransitionTime);
    type.Field("mo_CameraBoundaries", &Zone_Camera::mo_CameraBoundaries);
}

ENGINE_TYPE(Kelm_Camera, Kelm_GameObject) {
    type.Field("mo_Camera", &Kelm_Camera::mo_Camera);
    type.Field("mo_CameraBoundaries", &Kelm_Camera::mo_CameraBoundaries);
}

void Kelm_Camera::OnCreate() {
    if (!mo_Camera) {
        mo_Camera = GetComponent<engine::Camera>();
    }
    mf_FOV = mo_Camera->fieldOfView;
}

void Kelm_Camera::OnUpdate() {
    if (mb_Transitionning && !IsGameFlowPaused()) {
        UpdateTransition(engine::Time::Delta());
    }
}

void Kelm_Camera::SetFOV(float fov) {
    mf_FOV = fov;
    mo_Camera->fieldOfView = fov;
}

void Kelm_Camera::StartTransition(const Zone_Camera& zone) {
    mo_TransitionChrono.Reset();
    mo_TransitionChrono.Start();
    mf_TransitionTime = zone.GetTransitionTime();
    _start = {mf_FOV, mv3_Offset, mo_CameraBoundaries};
    _target = {zone.GetFOV(), zone.GetOffset(), zone.GetCameraBoundaries()};
    for (const BlendedLimit& limit : kBlendedLimits) {
        // A limit that comes into force closes in from where the camera stands.
        if (!(_start.boundaries.*limit.isInForce)) {
            _start.boundaries.*limit.value = GetPosition()[limit.axis];
        }
        mo_CameraBoundaries.*limit.isInForce = _target.boundaries.*limit.isInForce;
    }
    mb_Transitionning = true;
}

void Kelm_Camera::UpdateTransition(float deltaTime) {
    mb_Transitionning = mo_TransitionChrono.GetTime() < mf_TransitionTime;
    if (!mb_Transitionning) {
        SetFOV(_target.fov);
        mv3_Offset = _target.offset;
        mo_CameraBoundaries = _target.boundaries;
        return;
    }
    const float progress = mo_TransitionChrono.GetTime() / mf_TransitionTime;
    const float eased = engine::Ease(engine::eEase::EaseInOutQuad, progress);
    SetFOV(engine::Lerp(_start.fov, _target.fov, eased));
    mv3_Offset = engine::Lerp(_start.offset, _target.offset, eased);
    for (const BlendedLimit& limit : kBlendedLimits) {
        mo_CameraBoundaries.*limit.value =
            engine::Lerp(_start.boundaries.*limit.value, _target.boundaries.*limit.value, progress);
    }
    mo_TransitionChrono.Update(deltaTime);
}

}  // namespace framework
