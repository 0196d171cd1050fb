/*
 * Compares the world box of a skinned renderer, bit for bit, with one put together by hand.
 * Sleeve() gives a mesh whose vertices each name one bone. The test poses a chain of nodes,
 * carries each bone's box into the world with BoneToWorld and joins the boxes in bone order, and
 * Bits() turns both results into integers.
 */
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/meshes/mesh.h"
#include "engine/render/meshes/mesh_data.h"
#include "engine/render/meshes/skinned_mesh_renderer.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"

namespace engine {
namespace {

// Integers tell 0.0 from -0.0, which compare equal as floats, and show a difference in the last
// bit of rounding.
std::array<std::uint32_t, 6> Bits(const Bounds& box) {
    return {std::bit_cast<std::uint32_t>(box.center.x),  std::bit_cast<std::uint32_t>(box.center.y),
            std::bit_cast<std::uint32_t>(box.center.z),  std::bit_cast<std::uint32_t>(box.extents.x),
            std::bit_cast<std::uint32_t>(box.extents.y), std::bit_cast<std::uint32_t>(box.extents.z)};
}

/// A sleeve of three bones; the middle one moves no vertex, and the bind poses are neither whole nor plain.
MeshData Sleeve() {
    MeshData sleeve;
    // The bone of each vertex: bone 0 has three, bone 2 has two, and bone 1 has none, so its entry
    // in BoneBounds() stays empty.
    const std::array<std::uint16_t, 5> bones{0, 0, 2, 2, 0};
    for (int vertex = 0; vertex < std::ssize(bones); ++vertex) {
        // Vertex 4, for instance, lies at about (0.4, -1.5, 0.16).
        sleeve.positions.push_back({0.1f * static_cast<float>(vertex), 1.3f - 0.7f * static_cast<float>(vertex),
                                    0.01f * static_cast<float>(vertex * vertex)});
        sleeve.normals.push_back(kUp);
        sleeve.boneWeights.push_back({.bones = {bones[vertex]}});
    }
    sleeve.submeshes = {{0, 1, 2, 2, 3, 4}};
    sleeve.bindPoses = {Mat4(1), ComposeMatrix({0.3f, -1.1f, 0.2f}, FromEuler(10, 20, 30), Vec3(1.0f)),
                        ComposeMatrix({-0.7f, 0.05f, 1.9f}, FromEuler(-33, 7, 81), Vec3(0.9f))};
    return sleeve;
}

using SkinnedBounds = EngineTest;

TEST_F(SkinnedBounds, AFiguresBoxIsTheBoxOfItsBonesBoxesPosedAndTakenInOneByOneBitForBit) {
    Node* figure = CreateNode("Figure");
    Node* shoulder = CreateNode("Shoulder", figure);
    Node* elbow = CreateNode("Elbow", shoulder);
    Node* wrist = CreateNode("Wrist", elbow);
    auto* renderer = CreateNode("Sleeve", figure)->AddComponent<SkinnedMeshRenderer>();
    const auto mesh = std::make_shared<Mesh>(Sleeve());
    renderer->SetSharedMesh(mesh);
    renderer->SetBones({shoulder, elbow, wrist});
    struct Pose {
        Vec3 position;
        Vec3 degrees;
        Vec3 scale;
    };
    for (const Pose& pose : {Pose{kZero, kZero, Vec3(1.0f)}, Pose{{1.7f, -0.3f, 2.9f}, {41, -13, 77}, Vec3(1.0f)},
                             Pose{{-5.1f, 0.01f, 0.6f}, {-170, 89, 3}, {0.7f, 1.3f, 1.1f}}}) {
        figure->SetPosition(pose.position);
        // The elbow moves no vertex itself, but the wrist hangs below it, so its turn still has to
        // reach the box.
        elbow->SetLocalEulerAngles(pose.degrees);
        wrist->SetLocalPosition(pose.position * 0.1f);
        wrist->SetLocalScale(pose.scale);
        std::optional<Bounds> expected;
        const std::vector<std::optional<Bounds>>& boneBounds = mesh->BoneBounds();
        ASSERT_FALSE(boneBounds.at(1)) << "the elbow moves no vertex and adds nothing";
        for (int bone = 0; bone < std::ssize(boneBounds); ++bone) {
            if (boneBounds[bone]) {
                const Bounds posed = boneBounds[bone]->Transformed(renderer->BoneToWorld(bone));
                // The first posed box starts the union, because a default box would pull in a
                // place where no vertex is. The bones are taken in ascending order, since float
                // rounding can depend on the order of joining.
                expected = expected.value_or(posed);
                expected->Include(posed);
            }
        }
        ASSERT_TRUE(expected);
        EXPECT_EQ(Bits(renderer->WorldBounds()), Bits(*expected)) << "elbow at " << pose.degrees.x;
    }
}

}  // namespace
}  // namespace engine
