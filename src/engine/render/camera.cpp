/*
 * Turns a camera's pose and lens settings into matrices, culling planes and conversions between
 * world, viewport and pixel positions. PixelRect underlies the pixel conversions and Aspect, and
 * through Aspect the projection, so a new target size or viewport takes effect at the next call,
 * with nothing cached. Enabling a camera puts it in the global ActiveSet, which Main and All read,
 * and disabling takes it out.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include <algorithm>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/render/active_set.h"
#include "engine/render/graphics.h"
#include "engine/render/materials/texture.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

constexpr std::string_view kMainCameraTag = "MainCamera";
/// Keeps a point in the camera's own plane from dividing by zero.
constexpr float kSmallestHalfHeight = 1e-6f;

}  // namespace

// A point is inside when its clip x, y and z lie between -w and w, so each plane is the matrix's
// last row plus or minus another row. This holds for depth from -1 to 1, as ProjectionMatrix makes
// it. The planes are not normalised, which is enough for a test of sign.
Frustum::Frustum(const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        _planes[2 * axis] = rows[3] + rows[axis];
        _planes[2 * axis + 1] = rows[3] - rows[axis];
    }
}

// Tests the box corner that lies farthest along each plane's normal. With normal (1, 0, 0) and w
// 5, a box centred at x = -6 passes with extent 2 (-6 + 5 + 2 = 1) and fails with extent 0.5. A
// box beside an edge of the view can pass without being visible, but none that is visible fails.
bool Frustum::Intersects(const Bounds& bounds) const {
    return std::ranges::all_of(_planes, [&bounds](const Vec4& plane) {
        const Vec3 normal(plane);
        return Dot(normal, bounds.center) + plane.w + Dot(glm::abs(normal), bounds.extents) >= 0.0f;
    });
}

ENGINE_TYPE(Camera, Component) {
    ENGINE_FIELD(fieldOfView);
    ENGINE_FIELD(orthographic);
    ENGINE_FIELD(orthographicSize);
    ENGINE_FIELD(nearClip);
    ENGINE_FIELD(farClip);
    ENGINE_FIELD(depth);
    ENGINE_FIELD(layerMask);
    ENGINE_FIELD(clear);
    ENGINE_FIELD(backgroundColor);
    ENGINE_FIELD(viewport);
    ENGINE_FIELD(targetTexture);
    ENGINE_FIELD(overlay);
    ENGINE_FIELD(drawShadows);
}

Ref<Camera> Camera::Main() {
    for (Camera* camera : Global<ActiveSet<Camera>>().Members()) {
        if (camera->GetNode().Tag() == kMainCameraTag) {
            return camera;
        }
    }
    return nullptr;
}

std::vector<Ref<Camera>> Camera::All() {
    std::vector<Ref<Camera>> cameras;
    All(cameras);
    return cameras;
}

void Camera::All(std::vector<Ref<Camera>>& cameras) {
    cameras.clear();
    Global<ActiveSet<Camera>>().ForEachMember([&cameras](Camera* camera) { cameras.emplace_back(camera); });
    // The sort is not stable, so the ticket settles equal depths in the order of enabling.
    std::ranges::sort(cameras, {}, [](const Ref<Camera>& camera) { return std::pair(camera->depth, camera->_ticket); });
}

// Rounds both edges rather than the width, so viewports that share an edge neither overlap nor
// leave a gap: on 101 pixels split at 0.3, one covers 0 to 30 and the other 30 to 101. The minimum
// of one pixel keeps Aspect and ScreenToViewportPoint from dividing by zero.
Rect Camera::PixelRect() const {
    const Vec2 size = targetTexture ? Vec2(targetTexture->Width(), targetTexture->Height()) : Global<Screen>().Size();
    const Vec2 low = glm::round(viewport.Min() * size);
    const Vec2 extent = glm::max(glm::round(viewport.Max() * size) - low, 1.0f);
    return {low.x, low.y, extent.x, extent.y};
}

int Camera::PixelWidth() const {
    return RoundToInt(PixelRect().width);
}

int Camera::PixelHeight() const {
    return RoundToInt(PixelRect().height);
}

float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    return pixels.width / pixels.height;
}

Mat4 Camera::ViewMatrix() const {
    Mat4 view = glm::mat4_cast(Inverse(GetNode().Rotation()));
    // The matrix holds only the inverse rotation here, so this stores the rotated, negated
    // position as its translation. The node's scale plays no part.
    view[3] = view * Vec4(-GetNode().Position(), 1.0f);
    return view;
}

Mat4 Camera::ProjectionMatrix() const {
    if (orthographic) {
        const float halfWidth = orthographicSize * Aspect();
        return glm::orthoLH_NO(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClip, farClip);
    }
    return glm::perspectiveLH_NO(fieldOfView * kDegToRad, Aspect(), nearClip, farClip);
}

// The distance is measured along the forward axis: at 60 degrees and 10 ahead the result is about
// 5.77. In perspective it is negative behind the camera.
float Camera::HalfHeightAt(float distance) const {
    return orthographic ? orthographicSize : distance * std::tan(0.5f * fieldOfView * kDegToRad);
}

// With a perspective camera, points behind it come out mirrored and with a negative z, so callers
// must check z before they use x and y.
Vec3 Camera::WorldToViewportPoint(Vec3 position) const {
    const Vec3 local = GetNode().InverseTransformDirection(position - GetNode().Position());
    float halfHeight = HalfHeightAt(local.z);
    if (std::abs(halfHeight) < kSmallestHalfHeight) {
        halfHeight = kSmallestHalfHeight;
    }
    return {0.5f + 0.5f * local.x / (halfHeight * Aspect()), 0.5f + 0.5f * local.y / halfHeight, local.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 position) const {
    return ViewportToScreenPoint(WorldToViewportPoint(position));
}

// Undoes WorldToViewportPoint. In perspective, z must not be 0, or every x and y gives the
// camera's own position.
Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
    const float height = 2.0f * HalfHeightAt(point.z);
    const Vec3 local((point.x - 0.5f) * height * Aspect(), (point.y - 0.5f) * height, point.z);
    return GetNode().Position() + GetNode().TransformDirection(local);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(point));
}

Vec3 Camera::ScreenToViewportPoint(Vec3 point) const {
    const Rect pixels = PixelRect();
    return {(Vec2(point) - pixels.Min()) / pixels.Size(), point.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 point) const {
    const Rect pixels = PixelRect();
    return {pixels.Min() + Vec2(point) * pixels.Size(), point.z};
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    return ViewportPointToRay(Vec2(ScreenToViewportPoint(Vec3(point, 0.0f))));
}

Ray Camera::ViewportPointToRay(Vec2 point) const {
    const Vec3 origin = ViewportToWorldPoint(Vec3(point, nearClip));
    return {origin, ViewportToWorldPoint(Vec3(point, farClip)) - origin};
}

void Camera::Render() {
    Global<Graphics>().RenderCamera(*this);
}

void Camera::OnEnable() {
    _ticket = Global<ActiveSet<Camera>>().Add(this);
}

void Camera::OnDisable() {
    Global<ActiveSet<Camera>>().Remove(_ticket);
}

}  // namespace engine
