#pragma once

#include "engine/render/meshes/mesh_data.h"

namespace engine {

/// Takes a mesh from the engine's space to that of glTF, or back: mirrors x and turns texture coordinates over.
inline void SwapGltfSpace(MeshData& mesh) {
    Mat4 mirror(1.0f);
    mirror[0][0] = -1.0f;
    mesh.Transform(mirror);
    for (Mat4& pose : mesh.bindPoses) {
        pose = mirror * pose * mirror;
    }
    for (auto* coordinates : {&mesh.uvs, &mesh.uvs2}) {
        for (Vec2& uv : *coordinates) {
            uv.y = 1.0f - uv.y;
        }
    }
}

}  // namespace engine
