/*
 * Checks that trimming blend shapes loses nothing, that validation refuses malformed ones, and
 * that the bone boxes of a mesh cover its shapes exactly. The helpers build small meshes by hand:
 * one makes a single part tied to a bone, another appends three such parts into a ten-vertex
 * figure whose shapes cover only some vertices. The tests alter copies of that figure and compare
 * them with the untouched one or with a plain recomputation. Most list and box comparisons go
 * through raw float bits, so a changed sign of zero or a last-digit rounding counts as a failure.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/render/meshes/mesh.h"
#include "engine/render/meshes/mesh_data.h"

namespace engine {
namespace {

/// The bits of a shape's list over `vertexCount` vertices, so that a negative zero is told from a positive one. An
/// empty list moves nothing, as a list of zeros does.
std::vector<std::uint32_t> Bits(std::vector<Vec3> values, std::size_t vertexCount) {
    // Pads a short or empty list with positive zeros, so an absent list and a list of zeros give
    // equal bits.
    values.resize(vertexCount, Vec3(0.0f));
    std::vector<std::uint32_t> bits;
    for (const Vec3& value : values) {
        for (int axis = 0; axis < 3; ++axis) {
            bits.push_back(std::bit_cast<std::uint32_t>(value[axis]));
        }
    }
    return bits;
}

MeshData Part(int vertexCount, std::uint16_t bone) {
    MeshData part;
    for (int vertex = 0; vertex < vertexCount; ++vertex) {
        part.positions.push_back({static_cast<float>(vertex), static_cast<float>(bone), 1.0f});
        part.normals.push_back(kUp);
        part.boneWeights.push_back({.bones = {bone}});
    }
    part.submeshes = {{0, 1, 2}};
    // Three bind poses allow bones 0 to 2, the highest that the parts here use.
    part.bindPoses = {Mat4(1), Mat4(1), Mat4(1)};
    return part;
}

/// A jersey and pants that both lean, with a belt between them that has no shapes, and gloves on the pants alone.
MeshData Figure() {
    MeshData jersey = Part(3, 0);
    jersey.blendShapes = {{"Lean", {kZero, {1, 0, 0}, kZero}, {kZero, {0, 0.5f, 0}, kZero}}};
    MeshData pants = Part(4, 2);
    // A negative zero is kept as the part has it.
    pants.blendShapes = {{"Lean", {{0, -0.0f, 0}, {0, 1, 0}, kZero, kZero}, {}},
                         {"Gloves", {kZero, kZero, kZero, kZero}, {}}};
    // The order of appending fixes the numbering: jersey 0 to 2, belt 3 to 5, pants 6 to 9. The
    // expected ranges in the tests depend on it.
    MeshData figure = jersey;
    figure.Append(Part(3, 1));
    figure.Append(pants);
    return figure;
}

TEST(BlendShapes, ATrimmedShapeKeepsOnlyTheStretchThatItMovesYetIsTheWholeShapeToEveryUse) {
    const MeshData whole = Figure();
    // 3 + 3 + 4 vertices; the literal 10 and 12 further down rest on this count.
    ASSERT_EQ(whole.VertexCount(), 10);
    MeshData trimmed = whole;
    trimmed.TrimBlendShapes();
    ASSERT_NO_THROW(trimmed.Validate());

    const BlendShape& lean = trimmed.blendShapes.at(trimmed.BlendShapeIndex("Lean"));
    // Lean moves jersey vertex 1 and pants vertex 1, which is 6 + 1 = 7 in the figure. Vertices 1
    // to 7 make seven entries, including the belt's zeros and the negative zero at vertex 6.
    EXPECT_EQ(lean.firstVertex, 1);
    EXPECT_EQ(lean.positions.size(), 7u) << "from the jersey's second vertex to the pants' second";
    EXPECT_EQ(lean.normals.size(), 7u);
    const BlendShape& gloves = trimmed.blendShapes.at(trimmed.BlendShapeIndex("Gloves"));
    EXPECT_TRUE(gloves.positions.empty() && gloves.normals.empty()) << "a shape that moves nothing keeps nothing";

    // Shapes are paired by index, so trimming must keep their order and also keep the emptied
    // Gloves.
    for (std::size_t shape = 0; shape < whole.blendShapes.size(); ++shape) {
        SCOPED_TRACE(whole.blendShapes[shape].name);
        const BlendShape spread = trimmed.blendShapes[shape].Spread(whole.positions.size());
        EXPECT_EQ(Bits(spread.positions, 10), Bits(whole.blendShapes[shape].positions, 10));
        EXPECT_EQ(Bits(spread.normals, 10), Bits(whole.blendShapes[shape].normals, 10));
    }

    // Merged again, into a larger mesh, it is as if it had never been trimmed.
    MeshData again = Part(2, 1);
    MeshData fromWhole = again;
    again.Append(trimmed);
    fromWhole.Append(whole);
    ASSERT_EQ(again.blendShapes.size(), fromWhole.blendShapes.size());
    for (std::size_t shape = 0; shape < again.blendShapes.size(); ++shape) {
        SCOPED_TRACE(again.blendShapes[shape].name);
        EXPECT_EQ(Bits(again.blendShapes[shape].positions, 12), Bits(fromWhole.blendShapes[shape].positions, 12));
        EXPECT_EQ(Bits(again.blendShapes[shape].normals, 12), Bits(fromWhole.blendShapes[shape].normals, 12));
    }

    // The boxes of the bones reach as far, and turning the mesh turns the shape alike.
    const auto reaches = [](const MeshData& data) {
        std::vector<Vec3> corners;
        const Mesh mesh(data);
        for (const std::optional<Bounds>& bounds : mesh.BoneBounds()) {
            // A bone without a box still adds two placeholder corners, so later bones stay aligned
            // in the comparison.
            corners.push_back(bounds ? bounds->Min() : Vec3(-1.0f));
            corners.push_back(bounds ? bounds->Max() : Vec3(-1.0f));
        }
        return corners;
    };
    EXPECT_EQ(reaches(trimmed), reaches(whole));
    MeshData turnedWhole = whole;
    const Mat4 turn = ComposeMatrix({1, 2, 3}, FromEuler(10, 70, 0), kOne);
    turnedWhole.Transform(turn);
    trimmed.Transform(turn);
    // Compared by value rather than by bits, since turning a stored zero may flip its sign while
    // the zeros that Spread fills in are never turned.
    EXPECT_EQ(trimmed.blendShapes[0].Spread(whole.positions.size()).normals, turnedWhole.blendShapes[0].normals);
    EXPECT_EQ(trimmed.blendShapes[0].Spread(whole.positions.size()).positions, turnedWhole.blendShapes[0].positions);
}

TEST(BlendShapes, AShapeThatReachesBeyondItsMeshOrWhoseNormalsDifferInNumberIsRefused) {
    MeshData mesh = Part(3, 0);
    // Two entries starting at vertex 1 end exactly at the mesh's third vertex; starting at 2 they
    // would need a fourth.
    mesh.blendShapes = {{"Lean", {kUp, kUp}, {}, 1}};
    EXPECT_NO_THROW(mesh.Validate());
    mesh.blendShapes[0].firstVertex = 2;
    EXPECT_THROW(mesh.Validate(), std::runtime_error);
    mesh.blendShapes[0].firstVertex = -1;
    EXPECT_THROW(mesh.Validate(), std::runtime_error);
    // The range fits here, so the single normal against two positions is the only reason to
    // refuse.
    mesh.blendShapes[0] = {"Lean", {kUp, kUp}, {kUp}, 0};
    EXPECT_THROW(mesh.Validate(), std::runtime_error);
}

TEST(BlendShapes, TheBoxesOfTheBonesAreTheReachesOfTheirVerticesIncludedOneByOneBitForBit) {
    MeshData figure = Figure();
    // Coordinates that a box's centre and half size cannot hold exactly, and a negative zero.
    for (std::size_t vertex = 0; vertex < figure.positions.size(); ++vertex) {
        const float step = static_cast<float>(vertex);
        figure.positions[vertex] = {0.1f * step - 0.35f, -0.0f, 1.0f / (3.0f + step)};
        // Bone 2 is weighted on every vertex and bones 0 and 1 on every third, so each of the
        // three bones must end up with a box.
        figure.boneWeights[vertex] = {.bones = {static_cast<std::uint16_t>(vertex % 3), 2}, .weights = {0.7f, 0.3f}};
    }
    figure.blendShapes.push_back({"Reach", std::vector<Vec3>(10, Vec3(0.3f, -0.7f, 0.11f)), {}});
    const Mesh mesh(figure);

    std::vector<std::optional<Bounds>> expected(figure.bindPoses.size());
    for (std::size_t vertex = 0; vertex < figure.positions.size(); ++vertex) {
        // Starts as a box of no size at the rest position, then grows by each shape applied alone
        // and in full, never by shapes combined.
        Bounds reach{figure.positions[vertex], kZero};
        for (const BlendShape& shape : figure.blendShapes) {
            if (!shape.positions.empty()) {
                reach.Include(figure.positions[vertex] + shape.Spread(figure.positions.size()).positions[vertex]);
            }
        }
        const BoneWeights& skin = figure.boneWeights[vertex];
        for (std::size_t i = 0; i < skin.bones.size(); ++i) {
            // An unused slot holds bone 0 with no weight; counting it would stretch that bone's
            // box over vertices it doesn't move.
            if (skin.weights[i] != 0.0f) {
                // The first vertex seeds the box, so the origin isn't drawn in. Rounding can
                // depend on the sequence of inclusions, so reordering these loops may change the
                // bits.
                expected[skin.bones[i]] = expected[skin.bones[i]].value_or(reach);
                expected[skin.bones[i]]->Include(reach);
            }
        }
    }
    ASSERT_EQ(mesh.BoneBounds().size(), expected.size());
    for (std::size_t bone = 0; bone < expected.size(); ++bone) {
        SCOPED_TRACE(bone);
        ASSERT_TRUE(mesh.BoneBounds()[bone] && expected[bone]);
        EXPECT_EQ(Bits({mesh.BoneBounds()[bone]->center, mesh.BoneBounds()[bone]->extents}, 2),
                  Bits({expected[bone]->center, expected[bone]->extents}, 2));
    }
}

}  // namespace
}  // namespace engine
