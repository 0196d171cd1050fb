/*
 * Covers the live picture with a frozen one and blends back to the live one. Prepare gets the
 * material and a texture, a subclass fills that texture at the end of a frame, and Fade lowers the
 * blend that OnRenderImage hands to the shader. The play reset splits this into a freeze and a
 * later fade, while FadeCameraTransition runs both in one routine.
 */
#include "game/camera/effects/camera_transitions.h"

#include "engine/core/data/registry.h"
#include "engine/core/time/clocks.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/materials/material.h"
#include "engine/render/materials/shader.h"
#include "engine/render/materials/texture.h"
#include "game/boot/records/global_data.h"

namespace game {
namespace {

constexpr float kFrozenFrameFadeSeconds = 0.5f;

}  // namespace

ENGINE_TYPE(FrozenFrameFade, engine::ImageEffect) {}

// Builds only what is missing: Fade drops the material each time, but the shader stays, and the
// texture is replaced only when the camera's pixel size differs.
void FrozenFrameFade::Prepare() {
    if (!material) {
        if (!_shader) {
            _shader = engine::Shader::Find("Hidden/PlayResetTransition");
        }
        if (_shader) {
            material = std::make_shared<engine::Material>(_shader);
        }
    }
    curCamera = GetComponent<engine::Camera>();
    if (!tex || tex->Width() != curCamera->PixelWidth() || tex->Height() != curCamera->PixelHeight()) {
        tex = std::make_shared<engine::RenderTexture>(curCamera->PixelWidth(), curCamera->PixelHeight());
    }
}

engine::Routine FrozenFrameFade::Fade(bool keepPicture) {
    // The loop tests the blend, so it must be above 0 on entry or the fade ends at once. After
    // 0.25 s it is 1 - 0.25 / 0.5 = 0.5; once it reaches 0, one more frame passes before the
    // clean-up.
    for (float time = 0.0f; blendValue > 0.0f; time += engine::Time::Delta()) {
        blendValue = std::max(0.0f, 1.0f - time / kFrozenFrameFadeSeconds);
        co_await engine::NextFrame();
    }
    material.reset();
    if (!keepPicture) {
        tex.reset();
    }
    isPlayingTransition = false;
    SetEnabled(false);
}

void FrozenFrameFade::OnRenderImage(const std::shared_ptr<engine::RenderTexture>& source,
                                    engine::RenderTexture& destination) {
    material->SetTexture("_SecondTex", tex);
    material->SetFloat("_Blend", blendValue);
    engine::Global<engine::Graphics>().Blit(source, destination, material.get());
}

ENGINE_TYPE(PlayResetTransitionCamera, FrozenFrameFade) {}

engine::Routine PlayResetTransitionCamera::Init() {
    // A fade that is still under way would end this freeze and take its material.
    _fade.Stop();
    // Makes IsNeeded false until the copy, so the old frozen picture is not drawn into the new
    // one.
    isPlayingTransition = false;
    Prepare();
    blendValue = 1.0f;
    co_await engine::EndOfFrame();

    // The finished picture on the screen, as the player saw it last.
    isPlayingTransition = true;
    engine::Global<engine::Graphics>().CopyScreen(curCamera->PixelRect(), *tex);
    co_await engine::NextFrame();
}

void PlayResetTransitionCamera::DoTransition() {
    _fade.Stop();
    // The picture stays for the next freeze of the same size.
    _fade = StartRoutine(Fade(/*keepPicture=*/true));
}

/// The camera draws for it once, into the picture.
void FrozenFrameFade::Capture() {
    const std::shared_ptr<engine::RenderTexture> target = std::exchange(curCamera->targetTexture, tex);
    curCamera->Render();
    curCamera->targetTexture = target;
    // Set after the render, or this effect could read the texture while the camera draws into it.
    isPlayingTransition = true;
}

ENGINE_TYPE(FadeCameraTransition, FrozenFrameFade) {
    type.Method("Init", &FadeCameraTransition::Init);
}

void FadeCameraTransition::Init() {
    if (!GlobalData::Instance()->CheckConfigDisablePostProcessing()) {
        Prepare();
        StartRoutine(CaptureAndFade());
    }
}

engine::Routine FadeCameraTransition::CaptureAndFade() {
    co_await engine::EndOfFrame();
    blendValue = 1.0f;
    Capture();
    co_await engine::NextFrame();

    co_await Fade(/*keepPicture=*/false);
}

ENGINE_TYPE(EnableDepthInForwardCamera, engine::Component) {}

void EnableDepthInForwardCamera::OnEnable() {
    GetComponent<engine::Camera>()->depthTexture = true;
}

}  // namespace game
