/*
 * Drives a Camera from whichever virtual camera is wanted, the override or else the foremost, and
 * blends when that choice changes. A frame step calls Advance on the enabled brains. Advance lets
 * SwitchTo record where the blend starts, tracks the live camera, mixes in the outgoing view and
 * writes the result to the node and the Camera. The mixed result is kept in _view, from which the
 * next switch sets out.
 */
#include "engine/camera/camera_brain.h"

#include <utility>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/time/clocks.h"
#include "engine/render/camera.h"
#include "engine/scene/enabled_set.h"
#include "engine/scene/runtime.h"

namespace engine {
namespace {

/// Before whatever places things on the screen by where the camera is.
constexpr int kBrainOrder = -500;

const FrameStep kBrainStep(
    FramePhase::Presentation, "camera brains",
    [] { EnabledSet<CameraBrain>::ForEach([](CameraBrain& brain) { brain.Advance(Time::Delta()); }); }, kBrainOrder);

/// Keeps the horizon level, which turning by the shortest way would not.
CameraView BlendViews(const CameraView& from, const CameraView& to, float share) {
    const Vec3 forward = Slerp(from.rotation, to.rotation, share) * kForward;
    return {Lerp(from.position, to.position, share), LookRotation(forward),
            Lerp(from.fieldOfView, to.fieldOfView, share)};
}

}  // namespace

ENGINE_TYPE(CameraBrain::Blend) {
    ENGINE_FIELD(from);
    ENGINE_FIELD(to);
    ENGINE_FIELD(seconds);
    ENGINE_FIELD(ease);
}

ENGINE_TYPE(CameraBrain, Component) {
    ENGINE_FIELD(_blends);
}

void CameraBrain::OnEnable() {
    EnabledSet<CameraBrain>::Join(this);
}

void CameraBrain::OnDisable() {
    EnabledSet<CameraBrain>::Leave(this);
}

// With a null camera the brain returns to the foremost one, and the time of that blend comes from
// _blends, not from blendSeconds.
void CameraBrain::Override(VirtualCamera* camera, float blendSeconds) {
    _override = camera;
    _overrideBlendSeconds = blendSeconds;
}

// The list can hold nulls and repeats, for instance when a brain has no live camera yet or its
// live camera is also the foremost.
void CameraBrain::AboutToBeTracked(std::vector<const VirtualCamera*>& cameras) {
    cameras.clear();
    // Without an override every brain switches to the same one, which is looked for only once.
    bool hasForemost = false;
    EnabledSet<CameraBrain>::ForEach([&](const CameraBrain& brain) {
        if (brain._override) {
            cameras.push_back(brain._override->Resolve());
        } else if (!std::exchange(hasForemost, true)) {
            cameras.push_back(VirtualCamera::Foremost());
        }
        cameras.push_back(brain._live.Get());
        if (brain.IsBlending()) {
            cameras.push_back(brain._outgoing.Get());
        }
    });
}

CameraBrain::Blend CameraBrain::BlendBetween(const VirtualCamera& from, const VirtualCamera& to) const {
    if (_override) {
        return {.seconds = _overrideBlendSeconds};
    }
    const auto fits = [](const std::string& name, const VirtualCamera& camera) {
        return name.empty() || name == camera.GetNode().Name();
    };
    // The first fit wins and an empty name fits any camera, so a blend for two named cameras must
    // stand before a general one.
    for (const Blend& blend : _blends) {
        if (fits(blend.from, from) && fits(blend.to, to)) {
            return blend;
        }
    }
    return {};
}

void CameraBrain::SwitchTo(VirtualCamera& camera) {
    // A switch in the middle of a blend starts from the mixed view, held still, as neither camera
    // alone is at that place. Otherwise the old camera goes on being tracked while it fades out.
    // Both this and the choice of blend need the old _live, so it is replaced last.
    _outgoing = IsBlending() ? nullptr : _live;
    _outgoingView = _view;
    _blend = _live ? BlendBetween(*_live, camera) : Blend();
    _blendElapsed = 0.0f;
    _live = &camera;
}

void CameraBrain::Advance(float seconds) {
    Camera* camera = GetComponent<Camera>();
    const Ref<VirtualCamera> wanted = _override ? _override->Resolve() : VirtualCamera::Foremost();
    if (camera == nullptr || !wanted) {
        return;
    }
    // Worked out before SwitchTo, which makes the two equal.
    const bool changed = wanted.Get() != _live.Get();
    if (changed) {
        SwitchTo(*wanted);
    }

    _view = _live->Track(seconds, camera->Aspect(), changed);
    // Counted before the mix, so the first frame already moves: 0.1 s into a blend of 0.5 s, Ease
    // is given 0.2.
    _blendElapsed += seconds;
    if (IsBlending()) {
        if (_outgoing) {
            _outgoingView = _outgoing->Track(seconds, camera->Aspect(), false);
        }
        _view = BlendViews(_outgoingView, _view, Ease(_blend.ease, _blendElapsed / _blend.seconds));
    }
    GetNode().SetPosition(_view.position);
    GetNode().SetRotation(_view.rotation);
    camera->fieldOfView = _view.fieldOfView;

    // Raised last, so that listeners find the node and the Camera already at the new view.
    if (changed) {
        OnCameraActivated.Raise(*wanted);
        if (_blend.seconds <= 0.0f) {
            OnCameraCut.Raise(*this);
        }
    }
}

}  // namespace engine
