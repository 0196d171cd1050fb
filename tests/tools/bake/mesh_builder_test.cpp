/*
 * Builds one solid of each kind, mirrored, simplified and reversed ones among them, and compares
 * its enclosed volume with the known value.
 */
#include "bake/common/mesh_builder.h"

#include <gtest/gtest.h>

namespace bake {
namespace {

/// Of a closed mesh, or of a prism that stands on y = 0. Faces that look inwards take away from it.
float Volume(const MeshData& mesh) {
    // Each triangle spans a tetrahedron with the origin, whose signed volume is a sixth of the
    // triple product. A face in the plane y = 0 adds nothing, so a prism standing there may lack
    // its floor.
    const std::vector<std::uint32_t> corners = mesh.Triangles();
    float volume = 0;
    for (std::size_t i = 0; i < corners.size(); i += 3) {
        const auto& at = mesh.positions;
        volume += engine::Dot(at[corners[i]], engine::Cross(at[corners[i + 1]], at[corners[i + 2]])) / 6;
    }
    return volume;
}

TEST(MeshBuilder, SolidsFaceOutwardsAndHoldTheirVolume) {
    // The outline is a square of area 4 less a notch of area 1, so a height of 2 gives 6.
    const std::vector<Vec2> notched = {{0, 0}, {2, 0}, {2, 2}, {1, 1}, {0, 2}};
    const std::vector<Vec3> low = {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}};
    const std::vector<Vec3> high = {{0, 2, 0}, {1, 2, 0}, {1, 2, 1}, {0, 2, 1}};
    const MeshData ball = Ellipsoid({1, 1, 1}, 48, 24);
    const std::tuple<const char*, MeshData, float> solids[] = {
        {"box", Box({1, 2, 3}), 6},
        {"mirrored box", Placed(Box({1, 2, 3}), {5, 0, 0}, engine::kNoRotation, {-1, 1, 1}), 6},
        {"rounded box", RoundedBox({2, 2, 2}, 0.1f), 7.95f},
        {"ball", ball, 4.19f},
        {"coarse ball", Simplified(ball, 800), 4.15f},
        {"cylinder", Cylinder(1, 1, 2, 48), 6.28f},
        {"rising loft", Loft(std::array{low, high}, true), 2},
        {"falling loft", Loft(std::array{high, low}, true), 2},
        {"prism", Prism(notched, 0, 2), 6},
        {"prism drawn the other way", Prism(std::vector(notched.rbegin(), notched.rend()), 0, 2), 6},
    };
    for (const auto& [name, mesh, volume] : solids) {
        EXPECT_NO_THROW(mesh.Validate()) << name;
        // The sign matters as much as the size: a box wound inwards would give -6.
        EXPECT_NEAR(Volume(mesh), volume, 0.1f) << name;
    }
}

}  // namespace
}  // namespace bake
