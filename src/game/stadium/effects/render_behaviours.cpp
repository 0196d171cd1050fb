/*
 * Holds small independent components that adjust what is drawn on or beside their own node. Most
 * do their work in OnUpdate, reading the clock, a random value, the node's position or the main
 * camera. The renderer-based ones look up their renderer at each use through one helper, so it
 * must sit on the same node.
 */
#include "game/stadium/effects/render_behaviours.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/random.h"
#include "engine/core/time/clocks.h"
#include "engine/render/camera.h"
#include "engine/render/materials/material.h"
#include "engine/render/meshes/renderer.h"
#include "engine/ui/widgets/sprite.h"
#include "game/camera/camera_manager.h"
#include "game/match/ball_game_model.h"

namespace game {
namespace {

engine::Renderer& RendererBeside(const engine::Component& component) {
    return *engine::Ref(component.GetComponent<engine::Renderer>());
}

}  // namespace

ENGINE_TYPE(OutOfFieldComponentDisable, engine::Component) {
    ENGINE_FIELD(BaselineOffset);
    // Registered by hand because the name used in content differs from the member's name.
    type.Field("Component", &OutOfFieldComponentDisable::_component);
}

ENGINE_TYPE(FlareFlicker, engine::Component) {
    ENGINE_FIELD(_highAlpha);
    ENGINE_FIELD(_lowAlpha);
}

ENGINE_TYPE(NoShadow, engine::Component) {}

ENGINE_TYPE(UVFrameInfo) {
    ENGINE_FIELD(Tilling);
    ENGINE_FIELD(Offset);
}

ENGINE_TYPE(UVSwitch, engine::Component) {
    ENGINE_FIELD(TimePerFrame);
    ENGINE_FIELD(Frames);
}

ENGINE_TYPE(UVTextureAnimation, engine::Component) {
    ENGINE_FIELD(scrollSpeed);
}

ENGINE_TYPE(RenderPriority, engine::Component) {
    ENGINE_FIELD(DrawOrder);
    ENGINE_FIELD(UpdateRealTime);
}

ENGINE_TYPE(FaceCamera, framework::Kelm_GameObject) {
    ENGINE_FIELD(m_Reverse);
}

void OutOfFieldComponentDisable::OnCreate() {
    if (BallGameModel* match = BallGameModel::Instance()) {
        // Takes any arguments, so one handler fits both events.
        const auto switchOn = [this](auto...) { _component->SetEnabled(true); };
        _matchEvents.Add(match->OnPlayReset, this, switchOn);
        _matchEvents.Add(match->OnBallHit, this, switchOn);
    }
}

void OutOfFieldComponentDisable::OnUpdate() {
    const engine::Vec3 p = GetNode().Position();
    // Out means past one baseline while ahead on the other axis. With an offset of -2, x = -3 and
    // z = 10 is out, but x = -1 is not; a node with both coordinates negative is not out either.
    const bool isOut = (p.x < BaselineOffset && p.z > 0) || (p.z < BaselineOffset && p.x > 0);
    // The exchange stores the new state and yields the old, so the component is switched off only
    // on the frame of crossing. A match event can therefore switch it on again while the node is
    // still out, and coming back in does not.
    if (!std::exchange(activated, isOut) && isOut) {
        _component->SetEnabled(false);
    }
}

void FlareFlicker::OnStart() {
    _flareSprite = GetComponent<engine::Sprite>();
    // Without a sprite the component disables itself, which lets OnUpdate use the pointer
    // unchecked.
    SetEnabled(_flareSprite != nullptr);
}

void FlareFlicker::OnUpdate() {
    _flareSprite->SetAlpha(engine::CosmeticRandom().Range(_lowAlpha, _highAlpha));
}

void NoShadow::AllowShadows(bool allowed) {
    if (auto* camera = GetComponent<engine::Camera>()) {
        camera->drawShadows = allowed;
    }
}

void UVSwitch::ShowFrame(size_t index) {
    if (Frames.empty()) {
        return;
    }
    // Wraps past the last frame: with 4 frames, index 4 shows frame 0. The empty check above keeps
    // this from dividing by zero.
    _index = index % Frames.size();
    _lastChange = engine::Time::Now();
    engine::Material& material = *RendererBeside(*this).OwnMaterial();
    material.SetTextureOffset("_MainTex", Frames[_index].Offset);
    material.SetTextureScale("_MainTex", Frames[_index].Tilling);
}

void UVSwitch::OnUpdate() {
    if (engine::Time::Now() - _lastChange > TimePerFrame) {
        ShowFrame(_index + 1);
    }
}

void UVTextureAnimation::OnUpdate() {
    RendererBeside(*this).OwnMaterial()->SetTextureOffset("_MainTex", {engine::Time::Now() * scrollSpeed, 0.0f});
}

void RenderPriority::OnEnable() {
    RendererBeside(*this).SetSortingOrder(DrawOrder);
}

void RenderPriority::OnUpdate() {
    if (UpdateRealTime) {
        // Reapplied so that a change to `DrawOrder` shows at once; otherwise it waits for the next
        // enabling.
        RendererBeside(*this).SetSortingOrder(DrawOrder);
    }
}

void FaceCamera::OnUpdate() {
    if (!CameraManager::IsValid()) {
        return;
    }
    if (const engine::Camera* camera = CameraManager::Instance()->GetCamera(CameraManager::CameraInstance::Main)) {
        const engine::Node& view = camera->GetNode();
        // Matches the camera's direction instead of aiming at its position. `m_Reverse` changes
        // only the up vector, so that the node does not roll with the camera.
        SetRotation(engine::LookRotation(view.Forward(), m_Reverse ? engine::kUp : view.Up()));
    }
}

}  // namespace game
