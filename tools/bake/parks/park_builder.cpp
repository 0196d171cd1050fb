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
    _parts[part].Append(mesh.colors.empty() ? Painted(mesh, color) : mesh);
}

MeshData WithAdvert(MeshData quad, int advert) {
    const Vec2 cell(advert % kAdvertGrid, advert / kAdvertGrid % kAdvertGrid);
    return MappedTo(std::move(quad), cell / float{kAdvertGrid}, (cell + 1.0f) / float{kAdvertGrid});
}

}  // namespace bake
