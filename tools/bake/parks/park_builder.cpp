/*
 * Runs the building steps of a park, which gather geometry by part name, then names the meshes and
 * moves them out, so a builder is good for one Build.
 */
#include "bake/parks/park_builder.h"

namespace bake {

std::vector<MeshData> ParkBuilder::Build() {
    BuildGround();
    BuildGroundColliders();
    BuildBases();
    BuildWall();
    BuildWallCollider();
    BuildWallSigns();
    BuildFoulPoles();
    BuildDugout("DugoutHome", _plan.primary);
    BuildDugout("DugoutAway", _plan.wall);
    BuildTarp();
    BuildStands();
    BuildScoreboardFrame();
    BuildLandscape();

    std::vector<MeshData> meshes;
    for (auto& [name, mesh] : _parts) {
        mesh.name = name;
        meshes.push_back(std::move(mesh));
    }
    return meshes;
}

void ParkBuilder::Add(const std::string& part, const MeshData& mesh, Color color) {
    // A mesh that brings its own vertex colours keeps them, and `color` is ignored.
    _parts[part].Append(mesh.colors.empty() ? Painted(mesh, color) : mesh);
}

/// The mesh turned, if need be, so that it looks along `direction` on the whole.
MeshData Facing(MeshData mesh, Vec3 direction) {
    if (mesh.normals.empty()) {
        mesh.RecalculateNormals();
    }
    Vec3 sum = engine::kZero;
    for (const Vec3& normal : mesh.normals) {
        sum += normal;
    }
    if (engine::Dot(sum, direction) < 0) {
        mesh.Flip();
    }
    return mesh;
}

MeshData WithAdvert(MeshData quad, int advert) {
    // Numbers past 15 start over. Advert 6 is column 2, row 1, so it shows 0.5 to 0.75 in u and
    // 0.25 to 0.5 in v.
    const Vec2 cell(advert % kAdvertGrid, advert / kAdvertGrid % kAdvertGrid);
    return MappedTo(std::move(quad), cell / float{kAdvertGrid}, (cell + 1.0f) / float{kAdvertGrid});
}

}  // namespace bake
