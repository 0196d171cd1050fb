/*
 * Registers the mesh field, and finds the world box by carrying the mesh's local box through the
 * node's matrix.
 */
#include "engine/render/meshes/mesh_renderer.h"

#include "engine/core/data/registry.h"
#include "engine/render/meshes/mesh.h"

namespace engine {

ENGINE_TYPE(MeshRenderer, Renderer) {
    type.Field("mesh", &MeshRenderer::_mesh);
}

Bounds MeshRenderer::WorldBounds() const {
    return (_mesh ? _mesh->LocalBounds() : Bounds{}).Transformed(GetNode().WorldMatrix());
}

}  // namespace engine
