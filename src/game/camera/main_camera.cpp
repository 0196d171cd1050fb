/*
 * Keeps the match camera's mode and sets up the picture for each shot that goes live. SetMatch has
 * to come before OnStart, which dereferences the match to subscribe to its events. From then on,
 * an activated virtual camera decides the shadows, occlusion, depth texture and motion blur, and
 * the match's play reset starts the fade from the frozen picture. A mode change goes to the
 * selector first and is stored afterwards.
 */
#include "game/camera/main_camera.h"

#include <algorithm>
#include <array>

#include "engine/camera/virtual_camera.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/time/clocks.h"
#include "engine/render/camera.h"
#include "engine/render/lighting/light.h"
#include "engine/scene/scene.h"
#include "framework/core/log.h"
#include "game/boot/records/global_data.h"
#include "game/boot/records/graphics_quality.h"
#include "game/camera/camera_manager.h"
#include "game/camera/cutscene/timeline_cutscene_manager.h"
#include "game/camera/effects/camera_transitions.h"
#include "game/camera/scenery.h"
#include "game/camera/virtual_camera_selector.h"
#include "game/match/ball_game_model.h"

namespace game {
namespace {

// Counted in frames, so the ramp's duration follows the frame rate: a third of a second at 60
// frames a second.
constexpr int kBlurRampFrames = 20;

// The tag on the shot's node decides; a shot with any other tag gets neither contact shadows nor
// ambient occlusion.
bool IsCloseUpShot(const engine::VirtualCamera& camera) {
    const std::string& tag = camera.GetNode().Tag();
    return tag == "WideFOVCloseUp" || tag == "NarrowFOVCloseUp";
}

}  // namespace

ENGINE_TYPE(MainCamera, engine::Component) {
    ENGINE_FIELD(_defaultNearClipPlane);
    ENGINE_FIELD(_selector);
    ENGINE_FIELD(contactShadows);
    ENGINE_FIELD(ambientOcclusionEffect);
}

void MainCamera::OnCreate() {
    if (GraphicsQuality::IsMobileQuality()) {
        engine::Destroy(GetComponent<engine::PostProcess>());
    }
}

void MainCamera::SetMatch(BallGameModel& match) {
    _match = &match;
}

void MainCamera::OnStart() {
    mainCamera = GetComponent<engine::Camera>();
    mainCamera->nearClip = _defaultNearClipPlane;
    BallGameModel& match = *_match;
    _subscriptions.Add(match.OnCameraTransitionReset, this, &MainCamera::OnCameraTransitionReset);
    _subscriptions.Add(match.OnPlayReset, this, &MainCamera::OnPlayReset);
    if (CameraManager* manager = CameraManager::Instance()) {
        manager->OnVirtualCameraCut.Add(this, &MainCamera::OnVirtualCameraCut);
        manager->OnVirtualCameraActivatedEvent.Add(this, &MainCamera::OnVirtualCameraActivatedEvent);
    }
    FindSun();
}

// Without a park, a lit rig or a directional light in it, the contact shadows keep the light they
// already have. Only the light returned by the search is tested, so a rig whose search yields
// another kind changes nothing.
void MainCamera::FindSun() {
    // The match's own lighting, which a season's schedule may set against the player's preference.
    const std::optional<Scenery::LightRigs> rigs = Scenery::Lights();
    const engine::Node* lights = rigs ? rigs->lit : nullptr;
    engine::Light* light = lights != nullptr ? lights->GetComponentInChildren<engine::Light>() : nullptr;
    if (light != nullptr && light->kind == engine::LightKind::Directional) {
        contactShadows->mainDirectionalLight = light;
    }
}

void MainCamera::OnDisable() {
    if (!_match) {
        framework::Log::Warning("MainCamera.OnDisable: the match model is invalid.");
        return;
    }
    _subscriptions.Clear();
}

void MainCamera::ChangeMode(CameraMode mode) {
    // The selector needs both the new mode and the one being left, so this call comes before
    // _currentMode is overwritten. The pause test below relies on the old value too: only going
    // from NoDoubter to Bat allows the button again.
    _selector->Initialize(mode, _currentMode, false);
    if (mode == CameraMode::Bat && _currentMode == CameraMode::NoDoubter) {
        _match->SetIsPauseButtonPressAllowed(true);
    }
    _currentMode = mode;
}

bool MainCamera::IsCurrentModeCinematic() const {
    return _currentMode == CameraMode::HomeRunSequence || _currentMode == CameraMode::IntroCutScene;
}

bool MainCamera::ShouldActivateAmbientOcclusion(const engine::VirtualCamera& camera) {
    return IsCloseUpShot(camera);
}

bool MainCamera::ShouldActivateContactShadows(const engine::VirtualCamera& camera) {
    return IsCloseUpShot(camera);
}

void MainCamera::ToggleAmbientOcclusion(bool enabled) {
    ambientOcclusionEffect->SetEnabled(enabled);
}

void MainCamera::ToggleContactShadows(bool enabled) {
    contactShadows->SetEnabled(enabled);
}

// Walks every kind in the enumeration, so a kind that is not listed is switched off rather than
// left as it was. With postEffectsColorGradingOnly, ColorGrading goes on and MotionBlur goes off;
// kinds that the profile lacks are skipped.
void MainCamera::TogglePostEffects(engine::PostProfile& profile, std::span<const engine::PostEffectKind> kinds) {
    for (const engine::PostEffectKind kind : engine::EnumValues<engine::PostEffectKind>()) {
        TogglePostProcessEffectSettingsEnabled(profile, kind, std::ranges::count(kinds, kind) > 0);
    }
}

void MainCamera::TogglePostProcessEffectSettingsEnabled(engine::PostProfile& profile, engine::PostEffectKind kind,
                                                        bool enabled) {
    if (engine::PostEffectSetting* setting = profile.Find(kind)) {
        setting->enabled = enabled;
    }
}

void MainCamera::OnVirtualCameraActivatedEvent(engine::VirtualCamera& camera) {
    const bool allowed =
        !GraphicsQuality::IsMobileQuality() && !GlobalData::Instance()->CheckConfigDisablePostProcessing();
    ToggleContactShadows(allowed && ShouldActivateContactShadows(camera));
    ToggleAmbientOcclusion(allowed && ShouldActivateAmbientOcclusion(camera));

    const auto* extension = camera.GetComponent<engine::ShotPostEffects>();
    const std::shared_ptr<engine::PostProfile> profile = extension != nullptr ? extension->profile : nullptr;
    const TimelineCutsceneManager* cutscenes = TimelineCutsceneManager::Instance();
    if (!allowed && profile) {
        // Writes into the shared profile itself, so the change lasts beyond this shot for everyone
        // who holds that profile.
        TogglePostEffects(*profile, postEffectsColorGradingOnly);
    }
    // Batting shots end here even when effects are allowed, so they start no blur ramp. Elsewhere
    // the ramp needs a profile and either a cinematic mode or a cutscene that is playing.
    if (!allowed || _currentMode == CameraMode::Bat) {
        mainCamera->depthTexture = false;
    } else if (profile && (IsCurrentModeCinematic() || (cutscenes != nullptr && cutscenes->IsPlaying()))) {
        StartRoutine(AdjustMotionBlurShutterAngleRoutine(profile));
    }
    Scenery::OnVirtualCameraActivatedEvent(camera);
}

// Takes the shared pointer by value, which keeps the profile, and with it the setting that blur
// points to, alive while the routine waits between frames.
engine::Routine MainCamera::AdjustMotionBlurShutterAngleRoutine(std::shared_ptr<engine::PostProfile> profile) {
    engine::PostEffectSetting* blur = profile->Find(engine::PostEffectKind::MotionBlur);
    if (blur == nullptr) {
        co_return;
    }
    // try_emplace stores the amount only the first time a profile is seen. If that was 200, the
    // steps are 0, 10, 20 up to 190, then 200 after the loop. A second ramp that starts while the
    // amount is 100 still gets 200 from the map and so does not settle at half strength.
    const float shutterAngle = _authoredShutterAngles.try_emplace(profile, blur->amount).first->second;
    for (int frame = 0; frame < kBlurRampFrames; ++frame) {
        blur->amount = static_cast<float>(frame) * (shutterAngle / kBlurRampFrames);
        co_await engine::EndOfFrame();
    }
    blur->amount = shutterAngle;
}

engine::Routine MainCamera::PlayResetTransitionInit() {
    auto* transition = GetComponent<PlayResetTransitionCamera>();
    // A finished fade disables the component, so this test, like the one in OnPlayReset, skips the
    // transition until it is enabled again.
    if (transition != nullptr && transition->IsEnabled()) {
        co_await transition->Init();
    }
}

void MainCamera::OnPlayReset(bool, bool) {
    auto* transition = GetComponent<PlayResetTransitionCamera>();
    if (transition != nullptr && transition->IsEnabled()) {
        transition->DoTransition();
    }
}

void MainCamera::OnCameraTransitionReset(bool /*isBatCutoff*/) {
    engine::Time::SetScale(GlobalData::Instance()->GetConfigAutoPlayTimeScaleValue());
}

}  // namespace game
