/*
 * Exercises two components that work on a skinned mesh renderer: one copies the bone weights of
 * its mesh into plain lists, the other rebinds its bones to another skeleton. A test sets flags or
 * references on the component, calls its method by hand, and reads the result from the component's
 * fields and the renderer. The second test also listens to the log, because a rebinding in trouble
 * warns and returns instead of throwing.
 */
#include "game/characters/appearance/model_components.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/meshes/mesh.h"
#include "engine/render/meshes/skinned_mesh_renderer.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"

namespace game {
namespace {

using BoneWeightLists = EngineTest;

TEST_F(BoneWeightLists, EachRequestCopiesTheWeightsOfEveryVertexOnceInVertexOrder) {
    engine::MeshData data;
    data.positions = {{0, 0, 0}, {1, 0, 0}};
    // In both vertices the first bone is also the heaviest, so the primary bones come out as 3 and
    // 2 by either reading.
    data.boneWeights = {{.bones = {3, 1, 0, 0}, .weights = {0.75f, 0.25f, 0.0f, 0.0f}},
                        {.bones = {2, 5, 4, 1}, .weights = {0.4f, 0.3f, 0.2f, 0.1f}}};
    engine::Node* figure = engine::CreateNode("Figure");
    // The renderer has to be on the node before the component is added: the component is expected
    // to hold it with no call in between.
    figure->AddComponent<engine::SkinnedMeshRenderer>()->SetSharedMesh(std::make_shared<engine::Mesh>(data));
    auto& lists = *figure->AddComponent<ExposeBoneWeights>();
    // Without a request it only finds its renderer.
    EXPECT_NE(lists.skinnedRenderer, nullptr);
    EXPECT_TRUE(lists.primaryBoneIndexes.empty());
    EXPECT_TRUE(lists.serializedBoneWeights.empty());

    // Both requests are raised together, and one call answers them and lowers both flags.
    lists.listPrimaryBoneIndexes = true;
    lists.refreshBoneWeights = true;
    lists.UpdateBoneWeights();
    EXPECT_EQ(lists.primaryBoneIndexes, (std::vector{3, 2}));
    ASSERT_EQ(lists.serializedBoneWeights.size(), 2u);
    const ExposeBoneWeights::SerializedBoneWeight& second = lists.serializedBoneWeights[1];
    EXPECT_EQ((std::array{second.boneIndex0, second.boneIndex1, second.boneIndex2, second.boneIndex3}),
              (std::array{2, 5, 4, 1}));
    EXPECT_EQ((std::array{second.weight0, second.weight1, second.weight2, second.weight3}),
              (std::array{0.4f, 0.3f, 0.2f, 0.1f}));
    EXPECT_FALSE(lists.listPrimaryBoneIndexes);
    EXPECT_FALSE(lists.refreshBoneWeights);

    // Answered requests are not answered again.
    lists.primaryBoneIndexes.clear();
    // With both lists emptied first, a refill by the second call would show.
    lists.serializedBoneWeights.clear();
    lists.UpdateBoneWeights();
    EXPECT_TRUE(lists.primaryBoneIndexes.empty());
    EXPECT_TRUE(lists.serializedBoneWeights.empty());
}

using BoneBinding = EngineTest;

// A renderer moved onto another skeleton takes that skeleton's joints by name, the rig's own top one included, and
// the author is told when there is no rig or it lacks some of them.
TEST_F(BoneBinding, ARendererTakesTheJointsOfTheSameNamesOnAnotherRigAndLosesThoseItLacks) {
    // Builds a chain, not a fan: each joint becomes the parent of the next one.
    const auto rig = [](const std::string& name, std::vector<std::string> joints) {
        engine::Node* top = engine::CreateNode(name);
        engine::Node* parent = top;
        for (const std::string& joint : joints) {
            parent = engine::CreateNode(joint, parent);
        }
        return top;
    };
    engine::Node* modelled = rig("joint_Char", {"joint_Pelvis", "joint_TorsoA", "joint_Head"});
    engine::Node* target = rig("joint_Char", {"joint_Pelvis", "joint_Head"});
    auto& bones = *engine::CreateNode("Figure")->AddComponent<ExposeSkinnedBones>();
    bones.skinnedRenderer = bones.GetNode().AddComponent<engine::SkinnedMeshRenderer>();
    bones.skinnedRenderer->SetBones({modelled, modelled->FindDescendant("joint_Pelvis"),
                                     modelled->FindDescendant("joint_TorsoA"), modelled->FindDescendant("joint_Head")});

    std::vector<std::string> warnings;
    const engine::LogSink sink([&](const engine::LogEntry& entry) {
        if (entry.level == engine::LogLevel::Warning) {
            warnings.emplace_back(entry.text);
        }
    });
    // No target is set yet, so the renderer has to keep its old bones.
    bones.AssignBones();
    EXPECT_EQ(warnings, (std::vector<std::string>{"Attempting to assign bones to a new skeleton; targetRig is NULL."}));
    EXPECT_EQ(bones.skinnedRenderer->Bones().front(), modelled);
    warnings.clear();

    bones.targetRig = target;
    bones.AssignBones();
    // The order follows the old bone list and the gap is closed: without joint_TorsoA, joint_Head
    // moves from index 3 to index 2.
    const std::vector<engine::Ref<engine::Node>> expected = {target, target->FindDescendant("joint_Pelvis"),
                                                             target->FindDescendant("joint_Head")};
    EXPECT_EQ(bones.skinnedRenderer->Bones(), expected);
    EXPECT_EQ(bones.bones, expected);
    ASSERT_EQ(warnings.size(), 1u);
    // Only the fixed beginning is compared; the rest of the wording may change freely.
    EXPECT_TRUE(warnings.front().starts_with("Attempting to assign bones to a new skeleton; ")) << warnings.front();
}

}  // namespace
}  // namespace game
