#pragma once

#include "engine/render/meshes/renderer.h"

namespace engine {

class Mesh;

/// Draws a mesh at its node. Renderers that share a mesh and a material are drawn together in one call.
class MeshRenderer : public Renderer {
public:
    ENGINE_DESCRIBED(MeshRenderer);

    const std::shared_ptr<Mesh>& SharedMesh() const { return _mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); }

    Bounds WorldBounds() const override;

private:
    std::shared_ptr<Mesh> _mesh;
};

}  // namespace engine
