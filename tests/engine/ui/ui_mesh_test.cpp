/*
 * Checks that a UiMesh used again and again gives the same triangles as a mesh used once, so that
 * nothing of an earlier shape survives Begin. One mesh takes all the shapes whole and then all of
 * them cut, and each result is compared with that of OnAFreshMesh, corner by corner and without
 * tolerance.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <vector>

#include "engine/ui/drawing/ui_mesh.h"

namespace engine {
namespace {

bool AreSame(const UiTriangle& a, const UiTriangle& b) {
    return a.texture == b.texture && std::ranges::equal(a.corners, b.corners, [](const UiVertex& p, const UiVertex& q) {
               return p.position == q.position && p.uv == q.uv && p.color == q.color;
           });
}

/// What a mesh that drew nothing before makes of a shape at two pixels a unit, cut through its middle when asked.
std::vector<UiTriangle> OnAFreshMesh(const UiShape& shape, bool isCut) {
    UiMesh mesh;
    mesh.Begin(2.0f, Vec2(0.0f));
    mesh.AddShape(shape, UiGradient::Flat(Vec4(1.0f, 0.5f, 0.25f, 1.0f)));
    // The cut runs upright through the centre: for a rect from x 0 to 40 it lies at x 20.
    if (isCut) {
        mesh.KeepHalfPlane(shape.rect.Center(), {1, 0});
    }
    return mesh.Triangles();
}

TEST(UiMeshes, AMeshThatDrewOtherShapesBeforeMakesEachShapeAsAFreshMeshDoes) {
    const std::vector<UiShape> shapes{
        {.rect = {{0, 0}, {40, 20}}, .radius = 6, .stroke = 2, .softness = 3},
        {.rect = {{-5, 0}, {5, 8}}},
        {.rect = {{0, 0}, {100, 30}}, .radius = 12, .softness = 8},
        {.rect = {{10, 10}, {30, 20}}, .radius = 2, .slant = 4, .stroke = 1},
        {.rect = {{0, 0}, {12, 12}}, .radius = 6},
    };
    UiMesh mesh;
    for (const bool isCut : {false, true}) {
        for (std::size_t index = 0; index < shapes.size(); ++index) {
            SCOPED_TRACE(testing::Message() << "shape " << index << (isCut ? ", cut" : ""));
            mesh.Begin(2.0f, Vec2(0.0f));
            mesh.AddShape(shapes[index], UiGradient::Flat(Vec4(1.0f, 0.5f, 0.25f, 1.0f)));
            if (isCut) {
                mesh.KeepHalfPlane(shapes[index].rect.Center(), {1, 0});
            }
            const std::vector<UiTriangle> fresh = OnAFreshMesh(shapes[index], isCut);
            // Two empty lists would compare as equal, so a shape that gave no triangles must fail
            // here.
            ASSERT_FALSE(fresh.empty());
            EXPECT_TRUE(std::ranges::equal(mesh.Triangles(), fresh, AreSame));
        }
    }
}

}  // namespace
}  // namespace engine
