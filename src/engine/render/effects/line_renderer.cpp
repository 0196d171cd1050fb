/*
 * Builds a ribbon of quads along a list of world points, and keeps such a list for a trail behind
 * a moving node. The trail only edits `points` and its matching ages in the late update; drawing
 * and bounds come from LineRenderer.
 */
#include "engine/render/effects/line_renderer.h"

#include <algorithm>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/time/clocks.h"
#include "engine/render/camera.h"

namespace engine {

ENGINE_TYPE(LineRenderer, Renderer) {
    ENGINE_FIELD(points);
    ENGINE_FIELD(startWidth);
    ENGINE_FIELD(endWidth);
    ENGINE_FIELD(startColor);
    ENGINE_FIELD(endColor);
}

Bounds LineRenderer::WorldBounds() const {
    // Starts from a real point, so that the world's origin is not drawn into the bounds.
    Bounds bounds{points.empty() ? GetNode().Position() : points.front(), kZero};
    for (const Vec3& point : points) {
        bounds.Include(point);
    }
    bounds.extents += std::max(startWidth, endWidth);
    return bounds;
}

void LineRenderer::AddBatches(const Camera& camera, BatchList& batches) const {
    float length = 0.0f;
    for (std::size_t i = 1; i < points.size(); ++i) {
        length += Distance(points[i - 1], points[i]);
    }
    // True of fewer than two points and of points that all coincide. Leaving here adds no empty
    // batch and keeps the division by `length` below from failing.
    if (length <= 0.0f) {
        return;
    }

    Batch& batch = batches.emplace_back();
    batch.material = SharedMaterial();
    const Node& eye = camera.GetNode();
    float travelled = 0.0f;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The ends stand in for their missing neighbours. Inner points take their direction from
        // both neighbours, so the two pieces that meet there share one edge.
        const Vec3& before = points[i == 0 ? 0 : i - 1];
        const Vec3& after = points[std::min(i + 1, points.size() - 1)];
        travelled += Distance(before, points[i]);
        const float share = travelled / length;
        const Vec3 sight = camera.orthographic ? eye.Forward() : points[i] - eye.Position();
        const Vec3 side = Normalized(Cross(sight, after - before)) * (0.5f * Lerp(startWidth, endWidth, share));
        const Color color = Lerp(startColor, endColor, share);

        const auto at = static_cast<std::uint32_t>(batch.vertices.size());
        batch.vertices.push_back({points[i] - side, {share, 0.0f}, color});
        batch.vertices.push_back({points[i] + side, {share, 1.0f}, color});
        // Joins this pair of vertices to the pair before: at the second point `at` is 2, giving
        // triangles 0, 1, 3 and 0, 3, 2.
        if (i > 0) {
            batch.indices.insert(batch.indices.end(), {at - 2, at - 1, at + 1, at - 2, at + 1, at});
        }
    }
}

ENGINE_TYPE(TrailRenderer, LineRenderer) {
    ENGINE_FIELD(time);
    ENGINE_FIELD(minPointDistance);
    ENGINE_FIELD(emitting);
}

void TrailRenderer::Clear() {
    points.clear();
    _ages.clear();
}

void TrailRenderer::OnDisable() {
    LineRenderer::OnDisable();
    // Otherwise a trail enabled again elsewhere would stretch from its old place to the new one.
    Clear();
}

void TrailRenderer::OnLateUpdate() {
    // `points` is public, so the game may have changed its length; points added at the end start
    // at age 0.
    _ages.resize(points.size());
    for (float& age : _ages) {
        age += Time::Delta();
    }
    // New points go in at the front, so the oldest are at the back.
    while (!_ages.empty() && _ages.back() > time) {
        _ages.pop_back();
        points.pop_back();
    }
    if (!emitting) {
        return;
    }

    // The first point rides with the node until it is far enough from the second to be left behind.
    if (points.size() < 2 || Distance(points[0], points[1]) >= minPointDistance) {
        points.emplace(points.begin());
        _ages.emplace(_ages.begin());
    }
    // The front point stays at age 0 while it rides, and starts to age once another is put before
    // it. With a distance of 0.1 and 0.04 moved each frame, the second point stays at 0 until the
    // front has reached 0.12, which is then left behind.
    points.front() = GetNode().Position();
    _ages.front() = 0.0f;
}

}  // namespace engine
