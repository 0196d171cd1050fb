#pragma once

#include <vector>

#include "engine/render/meshes/renderer.h"

namespace engine {

/// Draws a ribbon through points in the world, turned towards the camera. A texture's u runs along it.
class LineRenderer : public Renderer {
public:
    ENGINE_DESCRIBED(LineRenderer);

    std::vector<Vec3> points;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color endColor{1.0f, 1.0f, 1.0f, 1.0f};

    Bounds WorldBounds() const override;
    void AddBatches(const Camera& camera, BatchList& batches) const override;
};

/// A ribbon that follows its node: it starts at the node and ends where the node was `time` seconds ago.
class TrailRenderer : public LineRenderer {
public:
    ENGINE_DESCRIBED(TrailRenderer);

    float time = 0.5f;
    float minPointDistance = 0.1f;
    bool emitting = true;

    void Clear();

protected:
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    /// How old each of the points is.
    std::vector<float> _ages;
};

}  // namespace engine
