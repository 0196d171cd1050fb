#pragma once

// Small components that adjust how their own node is drawn.

#include <memory>
#include <vector>

#include "engine/core/lifetime/subscriptions.h"
#include "framework/scene/kelm_game_object.h"

namespace engine {
class Material;
class Sprite;
}  // namespace engine

namespace game {

/// Switches a component off when its node goes far beyond a foul line, until the next reset or hit.
class OutOfFieldComponentDisable : public engine::Component {
public:
    void OnCreate() override;
    void OnUpdate() override;

private:
    ENGINE_DESCRIBED(OutOfFieldComponentDisable);

    /// How far beyond a foul line the node counts as out of the field, where the component is switched off.
    float BaselineOffset = -6.0f;
    engine::Ref<engine::Component> _component;
    bool activated = false;
    /// For as long as it lives.
    engine::Subscriptions _matchEvents;
};

class FlareFlicker : public engine::Component {
public:
    void OnStart() override;
    void OnUpdate() override;

private:
    ENGINE_DESCRIBED(FlareFlicker);

    engine::Ref<engine::Sprite> _flareSprite;
    /// The flare's brightest alpha, from 0 to 1.
    float _highAlpha = 0.25f;
    /// Its faintest.
    float _lowAlpha = 0.01f;
};

/// Has the camera on its node draw without shadows.
class NoShadow : public engine::Component {
public:
    void OnEnable() override { AllowShadows(false); }
    void OnDisable() override { AllowShadows(true); }

private:
    ENGINE_DESCRIBED(NoShadow);

    void AllowShadows(bool allowed);
};

struct UVFrameInfo {
    ENGINE_DESCRIBED(UVFrameInfo);

    engine::Vec2 Tilling{0.0f};
    engine::Vec2 Offset{0.0f};
};

/// Shows parts of a texture in turn.
class UVSwitch : public engine::Component {
public:
    using FrameInfo = UVFrameInfo;

    void OnStart() override { ShowFrame(0); }
    void OnUpdate() override;

private:
    ENGINE_DESCRIBED(UVSwitch);

    void ShowFrame(size_t index);

    /// How long each frame of the animation shows.
    float TimePerFrame = 1.0f;
    std::vector<FrameInfo> Frames;
    float _lastChange = 0.0f;
    size_t _index = 0;
};

class UVTextureAnimation : public engine::Component {
public:
    void OnUpdate() override;

private:
    ENGINE_DESCRIBED(UVTextureAnimation);

    /// Texture widths a second that the texture slides along x.
    float scrollSpeed = 0.5f;
};

class RenderPriority : public engine::Component {
public:
    void OnEnable() override;
    void OnUpdate() override;

private:
    ENGINE_DESCRIBED(RenderPriority);

    /// The renderer's place in the drawing order.
    int DrawOrder = 0;
    /// Sets the order again every frame.
    bool UpdateRealTime = false;
};

/// Points the way the main camera points.
class FaceCamera : public framework::Kelm_GameObject {
public:
    void OnUpdate() override;

private:
    ENGINE_DESCRIBED(FaceCamera);

    /// Stays upright when the camera rolls.
    bool m_Reverse = false;
};

}  // namespace game
