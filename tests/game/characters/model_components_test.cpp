#include "game/characters/appearance/model_components.h"

#include <array>
#include <memory>
#include <vector>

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
    data.boneWeights = {{.bones = {3, 1, 0, 0}, .weights = {0.75f, 0.25f, 0.0f, 0.0f}},
                        {.bones = {2, 5, 4, 1}, .weights = {0.4f, 0.3f, 0.2f, 0.1f}}};
    engine::Node* figure = engine::CreateNode("Figure");
    figure->AddComponent<engine::SkinnedMeshRenderer>()->SetSharedMesh(std::make_shared<engine::Mesh>(data));
    auto& lists = *figure->AddComponent<ExposeBoneWeights>();
    // Without a request it only finds its renderer.
    EXPECT_NE(lists.skinnedRenderer, nullptr);
    EXPECT_TRUE(lists.primaryBoneIndexes.empty());
    EXPECT_TRUE(lists.serializedBoneWeights.empty());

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
    lists.serializedBoneWeights.clear();
    lists.UpdateBoneWeights();
    EXPECT_TRUE(lists.primaryBoneIndexes.empty());
    EXPECT_TRUE(lists.serializedBoneWeights.empty());
}

}  // namespace
}  // namespace game
