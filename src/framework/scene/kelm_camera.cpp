/*
 * Blends a camera from its present settings to those of a zone over the zone's transition time.
 * StartTransition records both ends, and OnUpdate then works out the values in between from the
 * elapsed time. That time advances only in UpdateTransition, so a paused game flow freezes the
 * blend where it is.
 */
#include "framework/scene/kelm_camera.h"

#include "engine/animation/easing.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/time/clocks.h"
#include "engine/render/camera.h"
#include "framework/core/game_hooks.h"

namespace framework {
namespace {

// Pairs a limit's flag with its value and the index of its position coordinate, so that one loop
// can treat the limits alike.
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
    ENGINE_FIELD(mb_YMinimum);
    ENGINE_FIELD(mf_YMinimum);
    ENGINE_FIELD(mb_YMaximum);
    ENGINE_FIELD(mf_YMaximum);
    ENGINE_FIELD(mb_XMinimum);
    ENGINE_FIELD(mf_XMinimum);
    ENGINE_FIELD(mb_XMaximum);
    ENGINE_FIELD(mf_XMaximum);
    ENGINE_FIELD(mb_ZMinimum);
    ENGINE_FIELD(mf_ZMinimum);
    ENGINE_FIELD(mb_ZMaximum);
    ENGINE_FIELD(mf_ZMaximum);
}

ENGINE_TYPE(Zone_Camera, Kelm_GameObject) {
    ENGINE_FIELD(mv3_CameraOffset);
    ENGINE_FIELD(mf_FOV);
    ENGINE_FIELD(mf_TransitionTime);
    ENGINE_FIELD(mo_CameraBoundaries);
}

ENGINE_TYPE(Kelm_Camera, Kelm_GameObject) {
    ENGINE_FIELD(mo_Camera);
    ENGINE_FIELD(mo_CameraBoundaries);
}

void Kelm_Camera::OnCreate() {
    if (!mo_Camera) {
        mo_Camera = GetComponent<engine::Camera>();
    }
    // The camera's own field of view replaces the default, so the first transition starts from
    // what is on screen. This needs a camera, either named in content or on the node.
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
    // The start is the current state, not the previous zone's, so a transition that interrupts
    // another goes on from the half-blended values without a jump.
    _start = {mf_FOV, mv3_Offset, mo_CameraBoundaries};
    _target = {zone.GetFOV(), zone.GetOffset(), zone.GetCameraBoundaries()};
    for (const BlendedLimit& limit : kBlendedLimits) {
        // A limit that comes into force closes in from where the camera stands.
        if (!(_start.boundaries.*limit.isInForce)) {
            _start.boundaries.*limit.value = GetPosition()[limit.axis];
        }
        // Flags switch at the start and only values blend, so a limit that the zone lacks stops
        // holding immediately.
        mo_CameraBoundaries.*limit.isInForce = _target.boundaries.*limit.isInForce;
    }
    mb_Transitionning = true;
}

void Kelm_Camera::UpdateTransition(float deltaTime) {
    // Testing the time before dividing by it lets a transition time of 0 end on the first update.
    // The end assigns the target itself, so no rounding is left over, and the z limits change here
    // too.
    mb_Transitionning = mo_TransitionChrono.GetTime() < mf_TransitionTime;
    if (!mb_Transitionning) {
        SetFOV(_target.fov);
        mv3_Offset = _target.offset;
        mo_CameraBoundaries = _target.boundaries;
        return;
    }
    const float progress = mo_TransitionChrono.GetTime() / mf_TransitionTime;
    // Only the field of view and the offset are eased; limits move linearly. At a quarter of the
    // time the eased value is 0.125, so a field of view going from 60 to 80 stands at 62.5, while
    // a limit going from 0 to 8 has reached 2.
    const float eased = engine::Ease(engine::eEase::EaseInOutQuad, progress);
    SetFOV(engine::Lerp(_start.fov, _target.fov, eased));
    mv3_Offset = engine::Lerp(_start.offset, _target.offset, eased);
    for (const BlendedLimit& limit : kBlendedLimits) {
        mo_CameraBoundaries.*limit.value =
            engine::Lerp(_start.boundaries.*limit.value, _target.boundaries.*limit.value, progress);
    }
    // The time advances after the blend, so the first update shows the start values.
    mo_TransitionChrono.Update(deltaTime);
}

}  // namespace framework
