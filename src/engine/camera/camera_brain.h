#pragma once

#include <string>
#include <vector>

#include "engine/animation/easing.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/lifetime/event.h"

namespace engine {

/// Makes the camera on its node show the foremost virtual camera, and cuts or blends when that changes. It works after
/// the late updates, drawn or not. While it is disabled the camera is anybody's to move.
class CameraBrain : public Component {
    ENGINE_DESCRIBED(CameraBrain);

public:
    /// How to go from one virtual camera to another, by the names of their nodes; an empty name fits any.
    struct Blend {
        ENGINE_DESCRIBED(Blend);

        std::string from;
        std::string to;
        float seconds = 0.0f;  ///< 0 is a cut.
        eEase ease = eEase::EaseInOutSine;
    };

    Event<CameraBrain&> OnCameraCut;
    Event<VirtualCamera&> OnCameraActivated;

    VirtualCamera* LiveCamera() const { return _live; }
    bool IsBlending() const { return _blendElapsed < _blend.seconds; }

    /// Shows this camera whatever the priorities, until it is gone or null is given. For timelines.
    void Override(VirtualCamera* camera, float blendSeconds = 0.0f);

    /// One step; the frame calls it.
    void Advance(float seconds);

    /// Puts in `cameras` those that the brains' next steps may track, as things stand: those shown, those blended from,
    /// and the one that each brain would switch to. A camera left out has nothing of it read before the next frame.
    static void AboutToBeTracked(std::vector<const VirtualCamera*>& cameras);

    void OnEnable() override;
    void OnDisable() override;

private:
    Blend BlendBetween(const VirtualCamera& from, const VirtualCamera& to) const;
    void SwitchTo(VirtualCamera& camera);

    std::vector<Blend> _blends;  ///< The first that fits is used; without one, the change is a cut.

    Ref<VirtualCamera> _override;
    float _overrideBlendSeconds = 0.0f;
    Ref<VirtualCamera> _live;
    Ref<VirtualCamera> _outgoing;  ///< Null when the blend starts from a still view.
    CameraView _outgoingView;
    CameraView _view;
    Blend _blend;
    float _blendElapsed = 0.0f;
};

}  // namespace engine
