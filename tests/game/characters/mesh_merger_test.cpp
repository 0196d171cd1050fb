/*
 * Builds small skinned parts on one skeleton, merges them in the different ways that MeshMerger
 * offers, and reads the result back from the target renderer. A merge puts the joined mesh,
 * materials and bones on the target, while the tests look for its sources to be switched off. The
 * merge by hand and the engine's merges differ in how many submeshes and materials they leave, so
 * each has its own expectations. The later tests reach the merger's authored fields by name and
 * then run its jobs through MergeSkinnedRenderers.
 */
#include "game/characters/merging/mesh_merger.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/data/registry.h"
#include "engine/render/materials/material.h"
#include "engine/render/meshes/lod_group.h"
#include "engine/render/meshes/mesh.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/render/meshes/skinned_mesh_renderer.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"

namespace game {
namespace {

using engine::Node;
using engine::SkinnedMeshRenderer;

/// One skeleton of three bones and parts of one triangle each, whose vertex n hangs on the part's bone n.
class MeshMerging : public EngineTest {
protected:
    // The chest sits 0.4 above the hips and the head 0.3 above the chest, so the head is 0.7 above
    // the hips. The offsets matter: a bind pose worked out from the head's place differs from the
    // identity pose that Part hands in.
    MeshMerging() {
        _figure = engine::CreateNode("Figure");
        Node* hips = engine::CreateNode("Hips", _figure);
        Node* chest = engine::CreateNode("Chest", hips);
        chest->SetLocalPosition({0, 0.4f, 0});
        Node* head = engine::CreateNode("Head", chest);
        head->SetLocalPosition({0, 0.3f, 0});
        _hips = hips;
        _chest = chest;
        _head = head;
    }

    // Each part gets a node of its own under the figure, beside the skeleton, so that switching
    // off a part's node does not touch a bone or another part. The list of bones must not be
    // empty, since its size is used as a divisor.
    SkinnedMeshRenderer* Part(const std::string& meshName, std::vector<Node*> bones,
                              const std::shared_ptr<engine::Material>& material) {
        engine::MeshData data;
        data.name = meshName;
        data.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
        data.submeshes = {{0, 1, 2}};
        // The bone index wraps round the list: with two bones, vertices 0, 1 and 2 hang on bones
        // 0, 1 and 0; with one bone, all three hang on bone 0.
        for (std::uint16_t vertex = 0; vertex < 3; ++vertex) {
            data.boneWeights.push_back({.bones = {static_cast<std::uint16_t>(vertex % bones.size()), 0, 0, 0}});
        }
        // There is one bind pose for each bone, in the same order as the bones set below.
        data.bindPoses.assign(bones.size(), engine::Mat4(1.0f));
        auto* renderer = engine::CreateNode(meshName, _figure)->AddComponent<SkinnedMeshRenderer>();
        renderer->SetSharedMesh(std::make_shared<engine::Mesh>(std::move(data)));
        renderer->SetBones({bones.begin(), bones.end()});
        renderer->SetSharedMaterial(material);
        return renderer;
    }

    static std::vector<engine::Ref<Node>> BonesOf(const SkinnedMeshRenderer& renderer) { return renderer.Bones(); }

    // Both the renderer and its node have to be off. A false result therefore says only that at
    // least one of them is still on.
    static bool IsSwitchedOff(const SkinnedMeshRenderer& renderer) {
        return !renderer.IsEnabled() && !renderer.GetNode().IsActive();
    }

    Node* _figure;
    engine::Ref<Node> _hips;
    engine::Ref<Node> _chest;
    engine::Ref<Node> _head;
    // The two materials are told apart by pointer, not by content, so parts share a material only
    // when they hold the same object.
    std::shared_ptr<engine::Material> _skin = std::make_shared<engine::Material>();
    std::shared_ptr<engine::Material> _cloth = std::make_shared<engine::Material>();
};

TEST_F(MeshMerging, AMergeByHandGroupsThePartsByMaterialAndSharesTheBonesThatTheyHaveInCommon) {
    SkinnedMeshRenderer* body = Part("Body", {_hips, _chest}, _skin);
    SkinnedMeshRenderer* cap = Part("Cap", {_head}, _cloth);
    // Its bones are all the body's, in the other order.
    SkinnedMeshRenderer* arms = Part("Arms", {_chest, _hips}, _skin);

    // The cap is passed before the arms on purpose, so that the grouping by material has an order
    // to change.
    MeshMerger::CombineMeshesForSkinnedRenderer(*body, {cap, arms});

    const engine::MeshData& merged = body->SharedMesh()->Data();
    EXPECT_EQ(merged.name, "Body_Combined");
    // The arms share the body's material, so they come before the cap.
    ASSERT_EQ(merged.submeshes.size(), 3u);
    // Each part has three vertices, and its indices are shifted by the vertices before it: body 0
    // to 2, arms 3 to 5, cap 6 to 8.
    EXPECT_EQ(merged.submeshes[0], (std::vector<std::uint32_t>{0, 1, 2}));
    EXPECT_EQ(merged.submeshes[1], (std::vector<std::uint32_t>{3, 4, 5}));
    EXPECT_EQ(merged.submeshes[2], (std::vector<std::uint32_t>{6, 7, 8}));
    // With more than one material in play, the merge by hand keeps a submesh for each part, so the
    // skin is listed twice.
    EXPECT_EQ(body->SharedMaterials(), (std::vector{_skin, _skin, _cloth}));

    // The arms add no bone; their weights are renumbered to the body's places of the same bones.
    EXPECT_EQ(BonesOf(*body), (std::vector<engine::Ref<Node>>{_hips, _chest, _head}));
    // Merged vertex 3 is the arms' vertex 0, on their bone 0, the chest, which is place 1 in the
    // body's list. Vertex 4 goes from the arms' bone 1, the hips, to place 0, and vertex 6 from
    // the cap's bone 0, the head, to the new place 2.
    EXPECT_EQ(merged.boneWeights[3].bones[0], 1);
    EXPECT_EQ(merged.boneWeights[4].bones[0], 0);
    EXPECT_EQ(merged.boneWeights[6].bones[0], 2);
    ASSERT_EQ(merged.bindPoses.size(), 3u);
    // The pose of the added bone is worked out from where the head and the figure stand now; the
    // cap's own identity pose is not carried over.
    EXPECT_EQ(merged.bindPoses[2], engine::Inverse(_head->WorldMatrix()) * _figure->WorldMatrix());

    EXPECT_TRUE(IsSwitchedOff(*cap));
    EXPECT_TRUE(IsSwitchedOff(*arms));
    // A source is only switched off; it keeps its own mesh.
    EXPECT_EQ(cap->SharedMesh()->Data().name, "Cap");
    // The merge also leaves its result in static fields, which are shared by all mergers.
    EXPECT_EQ(MeshMerger::sharedMesh, body->SharedMesh());
    EXPECT_EQ(MeshMerger::sharedMaterials, body->SharedMaterials());
}

// CombineMeshes makes one submesh for each different material, even when parts of the same
// material are not neighbours. CombineSkinnedRenderers makes a single submesh whatever the
// materials are, and keeps only the target's.
TEST_F(MeshMerging, TheEnginesMergeMakesOneSubmeshForEachMaterialOrOneForAll) {
    auto& merger = *_figure->AddComponent<MeshMerger>();

    SkinnedMeshRenderer* body = Part("Body", {_hips}, _skin);
    merger.CombineMeshes(*body, {Part("Legs", {_hips}, _skin), Part("Arms", {_chest}, _skin)});
    EXPECT_EQ(body->SharedMesh()->Data().submeshes.size(), 1u);
    EXPECT_EQ(body->SharedMaterials(), (std::vector{_skin}));

    SkinnedMeshRenderer* jersey = Part("Jersey", {_chest}, _cloth);
    // Cloth, skin, cloth comes down to two submeshes, with the target's material first.
    merger.CombineMeshes(*jersey, {Part("Hands", {_chest}, _skin), Part("Sleeves", {_chest}, _cloth)});
    EXPECT_EQ(jersey->SharedMesh()->Data().submeshes.size(), 2u);
    EXPECT_EQ(jersey->SharedMaterials(), (std::vector{_cloth, _skin}));

    // The list form takes its target off the front of the caller's list.
    SkinnedMeshRenderer* cap = Part("Cap", {_head}, _cloth);
    SkinnedRenderers renderers = {cap, Part("Visor", {_head}, _skin), Part("Button", {_head}, _cloth)};
    MeshMerger::CombineSkinnedRenderers(renderers);
    // The cap was taken out as the target, so the visor and the button are left. The skin of the
    // visor is dropped from the materials, but its 3 vertices still count towards the 9.
    EXPECT_EQ(renderers.size(), 2u);
    EXPECT_EQ(cap->SharedMesh()->Data().submeshes.size(), 1u);
    EXPECT_EQ(cap->SharedMesh()->Data().VertexCount(), 9);
    EXPECT_EQ(cap->SharedMaterials(), (std::vector{_cloth}));

    // An empty list has no target to take off the front. Both forms must accept it without
    // throwing, as an exception here would fail the test.
    SkinnedRenderers none;
    MeshMerger::CombineSkinnedRenderers(none);
    MeshMerger::CombineSkinnedRenderersManual(none);
}

// Parts that all wear one material make one submesh, and a source's blend shape moves only the vertices that it
// brought.
TEST_F(MeshMerging, AMergeByHandInOneMaterialMakesOneSubmeshAndKeepsTheSourcesBlendShapesOnTheirVertices) {
    SkinnedMeshRenderer* body = Part("Body", {_hips, _chest}, _skin);
    SkinnedMeshRenderer* legs = Part("Legs", {_hips}, _skin);
    SkinnedMeshRenderer* arms = Part("Arms", {_chest}, _skin);
    // The mesh data is copied, changed and wrapped in a new mesh, which then replaces the part's
    // old one.
    engine::MeshData armsData = arms->SharedMesh()->Data();
    // Only the arms' vertex 1 moves, by 0.1 in y. The arms come after the 3 vertices of the body
    // and the 3 of the legs, so the merged mesh must move vertex 7 and no other.
    armsData.blendShapes = {{.name = "Flex", .positions = {{0, 0, 0}, {0, 0.1f, 0}, {0, 0, 0}}}};
    arms->SetSharedMesh(std::make_shared<engine::Mesh>(std::move(armsData)));

    MeshMerger::CombineMeshesForSkinnedRenderer(*body, {legs, arms});

    const engine::MeshData& merged = body->SharedMesh()->Data();
    ASSERT_EQ(merged.submeshes.size(), 1u);
    EXPECT_EQ(merged.submeshes[0], (std::vector<std::uint32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(body->SharedMaterials(), (std::vector{_skin}));
    ASSERT_EQ(merged.BlendShapeIndex("Flex"), 0);
    // Spread is given the merged vertex count, so that the vertices of the body and the legs can
    // be checked for staying at zero too.
    const engine::BlendShape flex = merged.blendShapes[0].Spread(merged.positions.size());
    for (std::size_t vertex = 0; vertex < flex.positions.size(); ++vertex) {
        EXPECT_EQ(flex.positions[vertex].y, vertex == 7 ? 0.1f : 0.0f) << vertex;
    }
}

TEST_F(MeshMerging, TheMergedListsAreGivenTheirWholeLengthBeforeThePartsAreCopiedIn) {
    SkinnedMeshRenderer* body = Part("Body", {_hips, _chest}, _skin);
    SkinnedMeshRenderer* cap = Part("Cap", {_head}, _cloth);
    SkinnedMeshRenderer* arms = Part("Arms", {_chest}, _skin);
    SkinnedMeshRenderer* legs = Part("Legs", {_hips}, _skin);

    MeshMerger::CombineMeshesForSkinnedRenderer(*body, {cap, arms, legs});

    const engine::MeshData& merged = body->SharedMesh()->Data();
    // Equal capacity and size are the sign that the length was known beforehand. A list that grows
    // by doubling goes through 1, 2 and 4, and so keeps room for 4 around the 3 indices of a
    // triangle.
    EXPECT_EQ(merged.positions.capacity(), merged.positions.size());
    EXPECT_EQ(merged.boneWeights.capacity(), merged.boneWeights.size());
    // The parts bring no normals, so an empty list is accepted as well.
    EXPECT_TRUE(merged.normals.empty() || merged.normals.capacity() == merged.normals.size());
    for (const auto& triangles : merged.submeshes) {
        EXPECT_EQ(triangles.capacity(), triangles.size());
    }
}

TEST_F(MeshMerging, ABoneIndexBeyondASourcesBonesStopsTheMergeByHand) {
    SkinnedMeshRenderer* body = Part("Body", {_hips}, _skin);
    SkinnedMeshRenderer* cap = Part("Cap", {_head}, _cloth);
    engine::MeshData capData = cap->SharedMesh()->Data();
    // The cap has one bone, so 0 is its only valid index and 1 is the first one past the end.
    capData.boneWeights[1].bones[0] = 1;
    cap->SetSharedMesh(std::make_shared<engine::Mesh>(std::move(capData)));

    EXPECT_THROW(MeshMerger::CombineMeshesForSkinnedRenderer(*body, {cap}), std::out_of_range);
}

// The authored jobs run in their order when the levels of detail are not asked for, and each merge by material
// wakes the animator; the engine's one-submesh merge leaves it alone.
TEST_F(MeshMerging, TheAuthoredJobsAreMergedAndEachMergeByMaterialEnablesTheAnimator) {
    auto* animator = _figure->AddComponent<engine::Animator>();
    auto& merger = *_figure->AddComponent<MeshMerger>();
    SkinnedMeshRenderer* body = Part("Body", {_hips}, _skin);
    SkinnedMeshRenderer* legs = Part("Legs", {_hips}, _skin);
    SkinnedMeshRenderer* cap = Part("Cap", {_head}, _cloth);
    SkinnedMeshRenderer* visor = Part("Visor", {_head}, _skin);
    const engine::Reflected fields = engine::Reflected::Of(merger);
    // Fields are found by their names as strings, so renaming one in the merger has to be matched
    // here.
    fields.FindField("animator").Set(engine::Ref<engine::Animator>(animator));
    fields.FindField("skinnedMeshGroups")
        .Set(std::vector<SkinnedMeshGroup>{{.sourceSkinnedRenderers = {legs}, .targetSkinnedRenderer = body},
                                           {.sourceSkinnedRenderers = {visor}, .targetSkinnedRenderer = cap}});

    // The animator is turned off first, or its being enabled later would prove nothing. The shirt
    // and collar belong to no authored group, so their merge leaves the jobs below untouched.
    animator->SetEnabled(false);
    MeshMerger::CombineSkinnedRenderers(*Part("Shirt", {_chest}, _cloth), {Part("Collar", {_chest}, _cloth)});
    EXPECT_FALSE(animator->IsEnabled());
    merger.MergeSkinnedRenderers();

    EXPECT_TRUE(animator->IsEnabled());
    EXPECT_EQ(body->SharedMesh()->Data().VertexCount(), 6);
    // Both materials survive, which shows that the job merged by material and not into one
    // submesh.
    EXPECT_EQ(cap->SharedMaterials(), (std::vector{_cloth, _skin}));
    EXPECT_TRUE(IsSwitchedOff(*legs));
    EXPECT_TRUE(IsSwitchedOff(*visor));
}

TEST_F(MeshMerging, ALevelOfDetailWithOneSkinnedRendererIsLeftAsItIs) {
    SkinnedMeshRenderer* nearBody = Part("Body", {_hips}, _skin);
    SkinnedMeshRenderer* nearCap = Part("Cap", {_head}, _cloth);
    SkinnedMeshRenderer* farBody = Part("FarBody", {_hips}, _skin);
    auto* plain = engine::CreateNode("Plate", _figure)->AddComponent<engine::MeshRenderer>();
    auto* levels = _figure->AddComponent<engine::LodGroup>();
    // The far level holds two renderers, but the plate is not skinned. That leaves one skinned
    // renderer and nothing to merge it with.
    levels->SetLevels({{.renderers = {nearBody, nearCap}}, {.renderers = {farBody, plain}}});
    auto& merger = *_figure->AddComponent<MeshMerger>();
    const engine::Reflected fields = engine::Reflected::Of(merger);
    fields.FindField("lodGroup").Set(engine::Ref<engine::LodGroup>(levels));
    fields.FindField("mergeLodGroup").Set(true);

    merger.MergeSkinnedRenderers();

    EXPECT_EQ(nearBody->SharedMesh()->Data().VertexCount(), 6);
    EXPECT_TRUE(IsSwitchedOff(*nearCap));
    // The old mesh name shows that the far body was not rebuilt, whereas the near body now holds 3
    // + 3 vertices.
    EXPECT_EQ(farBody->SharedMesh()->Data().name, "FarBody");
    EXPECT_TRUE(farBody->IsEnabled());
}

TEST_F(MeshMerging, APartWithoutAMeshOrAMaterialStopsTheMergeBeforeAnythingIsSwitchedOff) {
    SkinnedMeshRenderer* body = Part("Body", {_hips}, _skin);
    SkinnedMeshRenderer* cap = Part("Cap", {_head}, _cloth);
    SkinnedMeshRenderer* bare = Part("Bare", {_chest}, _skin);
    bare->SetSharedMesh(nullptr);
    SkinnedMeshRenderer* unpainted = Part("Unpainted", {_chest}, nullptr);

    // Each faulty part is tried as a source of the merge by hand and as the target of the
    // one-submesh merge. The cap stands before it in the first list, so a merge that checked parts
    // only as it reached them could already have switched the cap off.
    for (SkinnedMeshRenderer* faulty : {bare, unpainted}) {
        EXPECT_THROW(MeshMerger::CombineMeshesForSkinnedRenderer(*body, {cap, faulty}), std::invalid_argument);
        EXPECT_THROW(MeshMerger::CombineSkinnedRenderers(*faulty, {cap}), std::invalid_argument);
    }
    EXPECT_EQ(body->SharedMesh()->Data().name, "Body");
    EXPECT_FALSE(IsSwitchedOff(*cap));
}

}  // namespace
}  // namespace game
