#pragma once

#include <memory>

#include "engine/render/effects/image_effect.h"

namespace engine {
class Camera;
class Shader;
}  // namespace engine

namespace game {

/// An image effect that shows a frozen picture, fades from it to the live one in half a second, and disables itself.
class FrozenFrameFade : public engine::ImageEffect {
    ENGINE_DESCRIBED(FrozenFrameFade);

public:
    bool IsPlayingTransition() const { return isPlayingTransition; }

    /// 1 shows the frozen picture, 0 the live one.
    float BlendValue() const { return blendValue; }

    /// The frozen picture, or none.
    const std::shared_ptr<engine::RenderTexture>& FrozenPicture() const { return tex; }

    bool IsNeeded() const override { return isPlayingTransition && material && tex; }
    void OnRenderImage(const std::shared_ptr<engine::RenderTexture>& source,
                       engine::RenderTexture& destination) override;

protected:
    /// Gets the material, the camera and a texture of the camera's size.
    void Prepare();
    void Capture();
    /// `keepPicture`: the frozen picture stays for the next freeze rather than going with the fade.
    engine::Routine Fade(bool keepPicture);

    std::shared_ptr<engine::Material> material;
    engine::Ref<engine::Camera> curCamera;
    bool isPlayingTransition = false;
    float blendValue = 1.0f;
    std::shared_ptr<engine::RenderTexture> tex;

private:
    /// Kept from one transition to the next, which would otherwise read and compile it each time.
    std::shared_ptr<engine::Shader> _shader;
};

/// Hides the cut of a play reset: the picture freezes when the reset begins and fades when it is done. After a fade it
/// takes no part until something enables it again.
class PlayResetTransitionCamera : public FrozenFrameFade {
    ENGINE_DESCRIBED(PlayResetTransitionCamera);

public:
    /// Freezes the screen's picture at the end of this frame.
    engine::Routine Init();
    void DoTransition();

private:
    engine::RoutineHandle _fade;
};

/// Freezes and fades in one go.
class FadeCameraTransition : public FrozenFrameFade {
    ENGINE_DESCRIBED(FadeCameraTransition);

public:
    void Init();

private:
    engine::Routine CaptureAndFade();
};

/// Asks the camera on its node for a depth texture.
class EnableDepthInForwardCamera : public engine::Component {
    ENGINE_DESCRIBED(EnableDepthInForwardCamera);

public:
    void OnEnable() override;
};

}  // namespace game
