#include "game/characters/merging/skinned_mesh_combiner.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/render/materials/material.h"
#include "engine/render/meshes/mesh.h"
#include "engine/render/meshes/skinned_mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game/characters/parts/part_rules.h"
#include "game/stadium/quality_manager.h"
#include "support/engine_test.h"

namespace game {
namespace {

using engine::Node;
using engine::SkinnedMeshRenderer;

/// A figure of three joints, pelvis, torso and head, dressed in a jersey on the lower two and a cap on the upper two.
/// Each part is a triangle whose bind poses tell its bones apart.
class SkinnedMeshCombining : public EngineTest {
protected:
    struct Figure {
        Node* root = nullptr;
        PlayerJoints joints;
        std::shared_ptr<PlayerRenderer> jersey;
        std::shared_ptr<PlayerRenderer> cap;
    };

    Figure MakeFigure(const std::string& name) {
        Figure figure;
        figure.root = engine::CreateNode(name);
        Node* pelvis = engine::CreateNode("joint_Pelvis", figure.root);
        Node* torso = engine::CreateNode("joint_TorsoA", pelvis);
        Node* head = engine::CreateNode("joint_Head", torso);
        for (Node* joint : {pelvis, torso, head}) {
            const eJointType type = PartRules::DetermineJointType(joint->Name());
            figure.joints[type] = {.jointType = type, .transform = joint};
        }
        figure.jersey = Part(figure, ePlayerMeshType::Jersey_Standard_ButtonUp, {pelvis, torso}, {1.0f, 2.0f},
                             {0, 1, 1}, _jerseyMaterial);
        figure.cap = Part(figure, ePlayerMeshType::Headgear_Cap, {torso, head}, {3.0f, 4.0f}, {0, 1, 0}, _capMaterial);
        figure.cap->GetSkinnedRenderer()->SetLocalBounds({{0.0f, 1.8f, 0.0f}, {0.1f, 0.1f, 0.1f}});
        figure.cap->GetSkinnedRenderer()->SetReceiveShadows(true);
        figure.jersey->GetSkinnedRenderer()->SetLocalBounds({{0.0f, 1.2f, 0.0f}, {0.3f, 0.3f, 0.3f}});
        figure.jersey->GetSkinnedRenderer()->SetCastShadows(engine::ShadowCasting::Off);
        figure.jersey->GetSkinnedRenderer()->SetReceiveShadows(false);
        return figure;
    }

    static std::shared_ptr<PlayerRenderer> Part(const Figure& figure, ePlayerMeshType type, std::vector<Node*> bones,
                                                std::vector<float> poseScales, std::vector<std::uint16_t> vertexBones,
                                                const std::shared_ptr<engine::Material>& material) {
        engine::MeshData data;
        data.name = engine::EnumName(type) + "_LOD0";
        data.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
        data.submeshes = {{0, 1, 2}};
        for (const std::uint16_t bone : vertexBones) {
            data.boneWeights.push_back({.bones = {bone, 0, 0, 0}, .weights = {1.0f, 0.0f, 0.0f, 0.0f}});
        }
        for (const float scale : poseScales) {
            data.bindPoses.push_back(engine::Mat4(scale));
        }
        auto* renderer = engine::CreateNode(data.name, figure.root)->AddComponent<SkinnedMeshRenderer>();
        renderer->SetSharedMesh(std::make_shared<engine::Mesh>(std::move(data)));
        renderer->SetBones({bones.begin(), bones.end()});
        renderer->SetRootBone(bones.front());
        renderer->SetSharedMaterial(material);
        auto part = std::make_shared<PlayerRenderer>();
        part->renderer = renderer;
        part->playerMeshType = type;
        part->playerMaterialType = ePlayerMaterialType::Jersey;
        part->LODType = eLODType::LOD0;
        return part;
    }

    static std::vector<Node*> Bones(const PlayerRenderer& part) {
        std::vector<Node*> bones;
        for (const engine::Ref<Node>& bone : part.GetSkinnedRenderer()->Bones()) {
            bones.push_back(bone.Get());
        }
        return bones;
    }

    static std::vector<std::uint16_t> FirstBones(const engine::MeshData& data) {
        std::vector<std::uint16_t> bones;
        for (const engine::BoneWeights& weights : data.boneWeights) {
            bones.push_back(weights.bones[0]);
        }
        return bones;
    }

    std::shared_ptr<engine::Material> _jerseyMaterial = std::make_shared<engine::Material>();
    std::shared_ptr<engine::Material> _capMaterial = std::make_shared<engine::Material>();
};

TEST_F(SkinnedMeshCombining, APartsOwnBoneIsAddedWithItsBindPoseAndItsVerticesFollowIt) {
    const Figure figure = MakeFigure("Figure");
    SkinnedMeshRenderer& jersey = *figure.jersey->GetSkinnedRenderer();
    SkinnedMeshRenderer& cap = *figure.cap->GetSkinnedRenderer();
    SkinnedMeshRenderer* const renderers[] = {&jersey, &cap};
    CombineSkinnedRenderers(renderers, eLODType::LOD0, false);

    // The torso, which both wear, comes once; the head, which only the cap wears, comes after the jersey's bones.
    const std::vector<Node*> joints = {figure.joints.at(eJointType::joint_Pelvis).transform.Get(),
                                       figure.joints.at(eJointType::joint_TorsoA).transform.Get(),
                                       figure.joints.at(eJointType::joint_Head).transform.Get()};
    EXPECT_EQ(Bones(*figure.jersey), joints);
    const engine::MeshData& merged = jersey.SharedMesh()->Data();
    EXPECT_EQ(merged.bindPoses, (std::vector{engine::Mat4(1.0f), engine::Mat4(2.0f), engine::Mat4(4.0f)}));
    EXPECT_EQ(FirstBones(merged), (std::vector<std::uint16_t>{0, 1, 1, 1, 2, 1}));
    EXPECT_EQ(merged.name, "Jersey_Standard_ButtonUp-Headgear_Cap_LOD0");

    // Each part keeps its submesh and its material, and the merge casts a shadow and takes one if any part did.
    EXPECT_EQ(merged.submeshes.size(), 2u);
    EXPECT_EQ(jersey.SharedMaterials(), (std::vector{_jerseyMaterial, _capMaterial}));
    EXPECT_EQ(jersey.CastShadows(), engine::ShadowCasting::On);
    EXPECT_TRUE(jersey.ReceiveShadows());
    const engine::Bounds bounds = jersey.LocalBounds();
    EXPECT_TRUE(bounds.Contains({0.0f, 1.89f, 0.0f}));
    EXPECT_TRUE(bounds.Contains({0.0f, 0.91f, 0.0f}));

    EXPECT_EQ(cap.SharedMesh(), nullptr);
    EXPECT_FALSE(cap.IsEnabled());
    EXPECT_FALSE(cap.GetNode().IsActive());
}

TEST_F(SkinnedMeshCombining, OneSubmeshForAllKeepsTheFirstPartsMaterials) {
    const Figure figure = MakeFigure("Figure");
    SkinnedMeshRenderer& jersey = *figure.jersey->GetSkinnedRenderer();
    SkinnedMeshRenderer* const renderers[] = {&jersey, figure.cap->GetSkinnedRenderer()};
    CombineSkinnedRenderers(renderers, eLODType::LOD0, true);
    EXPECT_EQ(jersey.SharedMesh()->Data().submeshes.size(), 1u);
    EXPECT_EQ(jersey.SharedMaterials(), (std::vector{_jerseyMaterial}));
}

// A second figure in the same clothes takes the first one's merged mesh and binds it to his own joints.
TEST_F(SkinnedMeshCombining, ASecondFigureReusesTheCachedMergeOnItsOwnSkeleton) {
    MergedMeshCache cache;
    const CombineOptions options{.characterId = 0, .lodType = eLODType::LOD0};
    const Figure first = MakeFigure("First");
    CombinePlayerRenderers(cache, first.joints, {first.jersey, first.cap}, options);
    ASSERT_EQ(cache.Size(), 1u);

    const Figure second = MakeFigure("Second");
    CombinePlayerRenderers(cache, second.joints, {second.jersey, second.cap}, options);
    EXPECT_EQ(cache.Size(), 1u);
    // The cache knows the merge by its parts, in whatever order they are named.
    const std::vector meshTypes = {ePlayerMeshType::Headgear_Cap, ePlayerMeshType::Jersey_Standard_ButtonUp};
    const PlayerMeshMerged* entry = cache.GetPlayerMeshMerged(0, eLODType::LOD0, meshTypes);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->useCount, 2);
    EXPECT_EQ(second.jersey->GetMesh(), first.jersey->GetMesh());
    EXPECT_EQ(Bones(*second.jersey), (std::vector<Node*>{second.joints.at(eJointType::joint_Pelvis).transform.Get(),
                                                         second.joints.at(eJointType::joint_TorsoA).transform.Get(),
                                                         second.joints.at(eJointType::joint_Head).transform.Get()}));
    EXPECT_EQ(second.jersey->GetSkinnedRenderer()->SharedMaterials(), (std::vector{_jerseyMaterial, _capMaterial}));
    EXPECT_EQ(second.jersey->mergedPlayerMeshTypes,
              (std::vector{ePlayerMeshType::Jersey_Standard_ButtonUp, ePlayerMeshType::Headgear_Cap}));
    EXPECT_EQ(second.jersey->mergedPlayerMaterialTypes, (std::vector{ePlayerMaterialType::Jersey}));
    EXPECT_EQ(second.cap->GetMesh(), nullptr);
}

// A figure that reuses a merge with one material for each slot keeps the first part's material of each slot, in the
// order the slots first come; otherwise each part brings its own.
TEST_F(SkinnedMeshCombining, AReusedMergeTakesOneMaterialForEachSlotWhenAskedAndOneForEachPartOtherwise) {
    struct Case {
        ePlayerMaterialType capSlot;
        bool consolidateMaterials;
        std::vector<std::shared_ptr<engine::Material>> materials;
    };
    const Case cases[] = {
        {ePlayerMaterialType::Jersey, true, {_jerseyMaterial}},
        {ePlayerMaterialType::Gear, true, {_jerseyMaterial, _capMaterial}},
        {ePlayerMaterialType::Jersey, false, {_jerseyMaterial, _capMaterial}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << engine::EnumName(each.capSlot)
                                        << (each.consolidateMaterials ? ", one a slot" : ""));
        MergedMeshCache cache;
        const Figure first = MakeFigure("First");
        CombinePlayerRenderers(cache, first.joints, {first.jersey, first.cap}, {.lodType = eLODType::LOD0});

        const Figure second = MakeFigure("Second");
        second.cap->playerMaterialType = each.capSlot;
        const std::shared_ptr<PlayerRenderer> merged =
            CombinePlayerRenderers(cache, second.joints, {second.jersey, second.cap},
                                   {.lodType = eLODType::LOD0, .consolidateMaterials = each.consolidateMaterials});
        EXPECT_EQ(merged, second.jersey);
        ASSERT_EQ(second.jersey->GetMesh(), first.jersey->GetMesh());
        EXPECT_EQ(second.jersey->GetSkinnedRenderer()->SharedMaterials(), each.materials);
    }
}

// With one mesh for a whole figure, a merge made for one player's own head is dropped from the cache when a larger
// merge takes it in; a merge for a generic head, a mesh that shipped made, and any merge while each material is merged
// apart, stay for the next figure.
TEST_F(SkinnedMeshCombining, ALargerMergeDropsTheCachedMergeOfOnePlayersOwnHeadOnlyWhenAllIsOneMesh) {
    using Mode = GraphicsQuality::eMergeSkinnedMeshesMode;
    constexpr int kOwnHead = PartRules::genericHeadIdMaximum + 1;
    struct Case {
        Mode mode;
        int characterId;
        bool premadeMesh;
        bool isKept;
    };
    const Case cases[] = {
        {Mode::MergeToSingleMesh, kOwnHead, false, false},
        {Mode::MergeToSingleMesh, PartRules::genericHeadIdMaximum, false, true},
        {Mode::MergeToSingleMesh, kOwnHead, true, true},
        {Mode::MergeSharedMaterials, kOwnHead, false, true},
    };
    const std::vector smallerMerge = {ePlayerMeshType::Jersey_Standard_ButtonUp, ePlayerMeshType::Headgear_Cap};
    // The lowest tier merges nothing.
    const auto settings = QualityManager::currentQualitySettingsType();
    QualityManager::SetQualitySettingsType(QualityManager::eQualitySettingsType::ConsoleB);
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << engine::EnumName(each.mode) << ", head " << each.characterId
                                        << (each.premadeMesh ? ", made before" : ""));
        GraphicsQuality::SetMergeSkinnedMeshesMode(each.mode);
        MergedMeshCache cache;
        const CombineOptions options{.characterId = each.characterId, .lodType = eLODType::LOD0};
        Figure figure = MakeFigure("Figure");
        CombinePlayerRenderers(cache, figure.joints, {figure.jersey, figure.cap}, options);
        cache.GetPlayerMeshMerged(each.characterId, eLODType::LOD0, smallerMerge)->premadeMesh = each.premadeMesh;

        const std::vector<Node*> lower = {figure.joints.at(eJointType::joint_Pelvis).transform.Get(),
                                          figure.joints.at(eJointType::joint_TorsoA).transform.Get()};
        const auto pants =
            Part(figure, ePlayerMeshType::Pants_Standard_Full, lower, {1.0f, 2.0f}, {0, 0, 1}, _jerseyMaterial);
        CombinePlayerRenderers(cache, figure.joints, {figure.jersey, pants}, options);
        EXPECT_EQ(cache.GetPlayerMeshMerged(each.characterId, eLODType::LOD0, smallerMerge) != nullptr, each.isKept);
        EXPECT_NE(cache.GetPlayerMeshMerged(each.characterId, eLODType::LOD0, figure.jersey->mergedPlayerMeshTypes),
                  nullptr);
    }
    GraphicsQuality::SetMergeSkinnedMeshesMode(Mode::MergeToSingleMesh);
    QualityManager::SetQualitySettingsType(settings);
}

// One part alone is merged like any other list: a mesh of its own, named as the parts are, in the cache. The level
// leaves a part's name wherever it stands in it and ends the merged name once; a part that lies within the first
// leaves its bounds as they are.
TEST_F(SkinnedMeshCombining, OnePartAloneIsMergedAndCachedAndNamesLoseTheirLevelWhereverItStands) {
    MergedMeshCache cache;
    const Figure figure = MakeFigure("Figure");
    const std::shared_ptr<engine::Mesh> own = figure.jersey->GetMesh();
    CombinePlayerRenderers(cache, figure.joints, {figure.jersey}, {.lodType = eLODType::LOD0});
    ASSERT_NE(figure.jersey->GetMesh(), own);
    EXPECT_EQ(figure.jersey->GetMesh()->Data().name, "Jersey_Standard_ButtonUp_LOD0");
    const PlayerMeshMerged* entry = cache.GetPlayerMeshMerged(0, eLODType::LOD0, figure.jersey->mergedPlayerMeshTypes);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->combinedMesh, figure.jersey->GetMesh());
    EXPECT_EQ(entry->useCount, 1);

    const Figure other = MakeFigure("Other");
    SkinnedMeshRenderer& jersey = *other.jersey->GetSkinnedRenderer();
    SkinnedMeshRenderer& cap = *other.cap->GetSkinnedRenderer();
    engine::MeshData data = cap.SharedMesh()->Data();
    data.name = "Cap_LOD0_Band_LOD0";
    cap.SetSharedMesh(std::make_shared<engine::Mesh>(std::move(data)));
    cap.SetLocalBounds({{0.0f, 1.2f, 0.0f}, {0.1f, 0.1f, 0.1f}});
    const engine::Bounds before = jersey.LocalBounds();
    SkinnedMeshRenderer* const sources[] = {&cap};
    EXPECT_EQ(&CombineSkinnedRenderers(jersey, sources, eLODType::LOD0, true), &jersey);
    EXPECT_EQ(jersey.SharedMesh()->Data().name, "Jersey_Standard_ButtonUp-Cap_Band_LOD0");
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(jersey.LocalBounds().center[axis], before.center[axis], 1e-6f) << axis;
        EXPECT_NEAR(jersey.LocalBounds().extents[axis], before.extents[axis], 1e-6f) << axis;
    }
}

struct Shape {
    std::string name;
    float delta = 0.0f;
    float weight = 0.0f;
};

/// Gives a part's triangle shapes that lift each of its vertices by the shape's delta, at the given weights.
void GiveShapes(PlayerRenderer& part, const std::vector<Shape>& shapes) {
    SkinnedMeshRenderer& renderer = *part.GetSkinnedRenderer();
    engine::MeshData data = renderer.SharedMesh()->Data();
    for (const Shape& shape : shapes) {
        data.blendShapes.push_back({.name = shape.name, .positions = std::vector(3, engine::Vec3(0, shape.delta, 0))});
    }
    renderer.SetSharedMesh(std::make_shared<engine::Mesh>(std::move(data)));
    for (int index = 0; index < std::ssize(shapes); ++index) {
        renderer.SetBlendShapeWeight(index, shapes[static_cast<size_t>(index)].weight);
    }
}

/// The lift of each vertex of the merged mesh by the shape of that name.
std::vector<float> Lifts(const engine::MeshData& merged, const std::string& name) {
    const engine::BlendShape whole = merged.blendShapes.at(static_cast<size_t>(merged.BlendShapeIndex(name)))
                                         .Spread(static_cast<size_t>(merged.VertexCount()));
    std::vector<float> lifts;
    for (const engine::Vec3& delta : whole.positions) {
        lifts.push_back(delta.y);
    }
    return lifts;
}

// A part's shape joins the one merged shape of its kind on that part's own vertices, and the merged shapes come in
// the order of their kinds: an unreadable name first, then lean, heavy and the rest. A part without shapes adds
// nothing to any of them. Of the parts with a shape of a kind, the last decides its weight in a new merge; a figure
// that reuses the merge takes the weight of the first of the other parts that has it, and his own only for a kind
// that none of them has.
TEST_F(SkinnedMeshCombining, ShapesOfAKindJoinOnTheirOwnPartsAndTakeTheWeightOfTheLastPartOrOnReuseTheFirstOther) {
    MergedMeshCache cache;
    const CombineOptions options{.characterId = 0, .lodType = eLODType::LOD0};
    const auto dress = [&](const std::string& name, const std::vector<Shape>& capShapes) {
        Figure figure = MakeFigure(name);
        const std::vector<Node*> lower = {figure.joints.at(eJointType::joint_Pelvis).transform.Get(),
                                          figure.joints.at(eJointType::joint_TorsoA).transform.Get()};
        auto pants =
            Part(figure, ePlayerMeshType::Pants_Standard_Full, lower, {1.0f, 2.0f}, {0, 0, 1}, _jerseyMaterial);
        GiveShapes(
            *figure.jersey,
            {{"Jersey_Lean_Shape", 1.0f, 20.0f}, {"Jersey_Heavy_Shape", 2.0f, 10.0f}, {"Cor_Left_Elbow", 5.0f, 40.0f}});
        GiveShapes(*pants, {{"Pants_Heavy_Shape", 3.0f, 70.0f}, {"Pants_Lean_Shape", 4.0f, 60.0f}});
        GiveShapes(*figure.cap, capShapes);
        return std::pair(figure, pants);
    };

    // The cap, between the jersey and the pants, has shapes only on the second figure.
    auto [first, firstPants] = dress("First", {});
    CombinePlayerRenderers(cache, first.joints, {first.jersey, first.cap, firstPants}, options);
    const SkinnedMeshRenderer& merged = *first.jersey->GetSkinnedRenderer();
    const engine::MeshData& data = merged.SharedMesh()->Data();
    std::vector<std::string> names;
    for (const engine::BlendShape& shape : data.blendShapes) {
        names.push_back(shape.name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Lean", "Heavy", "CorrectiveLeft"}));
    EXPECT_EQ(Lifts(data, "Lean"), (std::vector<float>{1, 1, 1, 0, 0, 0, 4, 4, 4}));
    EXPECT_EQ(Lifts(data, "Heavy"), (std::vector<float>{2, 2, 2, 0, 0, 0, 3, 3, 3}));
    EXPECT_EQ(Lifts(data, "CorrectiveLeft"), (std::vector<float>{5, 5, 5, 0, 0, 0, 0, 0, 0}));
    EXPECT_FLOAT_EQ(merged.BlendShapeWeight(0), 60.0f);
    EXPECT_FLOAT_EQ(merged.BlendShapeWeight(1), 70.0f);
    EXPECT_FLOAT_EQ(merged.BlendShapeWeight(2), 40.0f);

    auto [second, secondPants] = dress("Second", {{"Cap_Lean_Shape", 6.0f, 30.0f}, {"Brim", 7.0f, 50.0f}});
    CombinePlayerRenderers(cache, second.joints, {second.jersey, second.cap, secondPants}, options);
    ASSERT_EQ(second.jersey->GetMesh(), first.jersey->GetMesh());
    const SkinnedMeshRenderer& reused = *second.jersey->GetSkinnedRenderer();
    EXPECT_FLOAT_EQ(reused.BlendShapeWeight(0), 30.0f) << "the cap comes before the pants";
    EXPECT_FLOAT_EQ(reused.BlendShapeWeight(1), 70.0f);
    EXPECT_FLOAT_EQ(reused.BlendShapeWeight(2), 40.0f) << "only the jersey has it";
}

}  // namespace
}  // namespace game
