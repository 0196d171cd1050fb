#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/data/enum.h"
#include "engine/core/lifetime/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

class RenderTexture;

/// What lies behind a camera's objects. With Depth it is whatever earlier cameras have drawn.
ENGINE_ENUM(CameraClear, Sky, Color, Depth);

/// The six planes around what a matrix projects onto the screen.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);

    bool Intersects(const Bounds& bounds) const;

private:
    std::array<Vec4, 6> _planes;
};

/// Draws the scene as seen along its node's forward axis, onto the screen or into a texture. Screen positions are in
/// pixels and viewport positions from 0 to 1, both from the bottom-left corner, with the distance ahead as z.
class Camera : public Component {
public:
    ENGINE_DESCRIBED(Camera);

    /// The first enabled camera whose node is tagged "MainCamera", or null.
    static Ref<Camera> Main();
    /// The enabled cameras, by rising depth.
    static std::vector<Ref<Camera>> All();
    /// Fills a list that is kept from one call to the next, in its room.
    static void All(std::vector<Ref<Camera>>& cameras);

    /// Raised just before and after this camera draws, so only in frames that are drawn.
    Event<> OnPreRender;
    Event<> OnPostRender;

    /// Vertical, in degrees.
    float fieldOfView = 60.0f;
    bool orthographic = false;
    /// Half the height of an orthographic view.
    float orthographicSize = 5.0f;
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    /// Cameras with a target texture draw first; then, and among those, the lower depth.
    float depth = 0.0f;
    LayerMask layerMask = LayerMask::All();
    CameraClear clear = CameraClear::Sky;
    Color backgroundColor{0.0f, 0.0f, 0.0f, 1.0f};
    /// The part of its target that it fills, from 0 to 1.
    Rect viewport{0.0f, 0.0f, 1.0f, 1.0f};
    std::shared_ptr<RenderTexture> targetTexture;
    /// For widgets: draws straight onto its target, with no render scale, multisampling or image effects.
    bool overlay = false;
    bool drawShadows = true;
    /// Whether its image effects ask for the depth of the picture.
    bool depthTexture = false;

    /// The viewport in pixels of the target.
    Rect PixelRect() const;
    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;
    Frustum ViewFrustum() const { return Frustum(ProjectionMatrix() * ViewMatrix()); }
    bool Sees(const Bounds& bounds) const { return ViewFrustum().Intersects(bounds); }
    /// Half the height of the view at this distance ahead.
    float HalfHeightAt(float distance) const;

    Vec3 WorldToViewportPoint(Vec3 position) const;
    Vec3 WorldToScreenPoint(Vec3 position) const;
    Vec3 ViewportToWorldPoint(Vec3 point) const;
    Vec3 ScreenToWorldPoint(Vec3 point) const;
    Vec3 ScreenToViewportPoint(Vec3 point) const;
    Vec3 ViewportToScreenPoint(Vec3 point) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vec2 point) const;
    Ray ViewportPointToRay(Vec2 point) const;

    /// Draws at once, even when disabled. Does nothing when there is no renderer.
    void Render();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::uint64_t _ticket = 0;
};

}  // namespace engine
