/*
 * Exercises the records that describe a character's parts and the renderers that show them.
 * Textures, meshes and joint placements are plain data that a test fills in and looks up again.
 * The renderer tests build small node trees, map joints to nodes, and put a variant onto one
 * renderer or onto a group with one renderer per level. Much of the checking concerns what stays
 * unchanged when a level, a joint or a whole renderer is missing. Lookups that find nothing give
 * null, while a contradictory model or catalogue entry throws.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/data/enum.h"
#include "engine/render/materials/material.h"
#include "engine/render/materials/texture.h"
#include "engine/render/meshes/mesh.h"
#include "engine/render/meshes/skinned_mesh_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/characters/parts/part_data.h"
#include "game/characters/parts/part_rules.h"
#include "game/characters/parts/player_renderer.h"
#include "support/engine_test.h"

namespace game {
namespace {

// Makes a mesh that has a name and no geometry. That is enough here, because the tests compare
// meshes by pointer or print their names.
std::shared_ptr<engine::Mesh> NamedMesh(const std::string& name) {
    engine::MeshData data;
    data.name = name;
    return std::make_shared<engine::Mesh>(std::move(data));
}

// A model's texture slot holds one texture per property as a rule, but may hold two: replacing takes away only the
// first of them.
TEST(PartTextures, ReplacingATextureTakesAwayOnlyTheFirstOfItsPropertyAndPutsTheNewOneLast) {
    using enum eMaterialPropertyType;
    // The group is fixed to Jersey, so the entries differ only in type and property.
    const auto texture = [](ePlayerTextureType type, eMaterialPropertyType property) {
        return PlayerTexture{.playerTextureGroupType = ePlayerTextureGroupType::Jersey,
                             .playerTextureType = type,
                             .materialPropertyType = property};
    };
    PlayerTextureGroup group{.playerTextureGroupType = ePlayerTextureGroupType::Jersey,
                             .playerMaterialType = ePlayerMaterialType::Jersey,
                             .playerTextures = {texture(ePlayerTextureType::Jersey_Standard_ButtonUp, _MainTex),
                                                texture(ePlayerTextureType::Jersey_Standard_ButtonUp, _BumpMap),
                                                texture(ePlayerTextureType::Jersey_Shoulder, _MainTex)}};

    // The entries for _MainTex stand at places 0 and 2. Place 0 goes and the new entry is
    // appended, so the ButtonUp still in the list below is the one for _BumpMap.
    group.AddOrReplacePlayerTexture(_MainTex, texture(ePlayerTextureType::Jersey_Standard_Pullover, _MainTex));
    std::vector<ePlayerTextureType> kept;
    for (const PlayerTexture& each : group.playerTextures) {
        kept.push_back(each.playerTextureType);
    }
    EXPECT_EQ(kept, (std::vector{ePlayerTextureType::Jersey_Standard_ButtonUp, ePlayerTextureType::Jersey_Shoulder,
                                 ePlayerTextureType::Jersey_Standard_Pullover}));
    // The lookup returns the first match. The shoulder entry now stands before the new pullover,
    // so it is the one found even though the pullover was just put in.
    EXPECT_EQ(group.GetPlayerTextureForMaterialPropertyType(_MainTex)->playerTextureType,
              ePlayerTextureType::Jersey_Shoulder);
    EXPECT_EQ(group.GetPlayerTextureForMaterialPropertyType(_Mask), nullptr);
    // Type and property must both match: the pullover is there for _MainTex, but not for _BumpMap.
    EXPECT_TRUE(group.HasPlayerTexture(ePlayerTextureType::Jersey_Standard_Pullover, _MainTex));
    EXPECT_FALSE(group.HasPlayerTexture(ePlayerTextureType::Jersey_Standard_Pullover, _BumpMap));

    // Taking a texture away takes the first that is that very texture and leaves its like for another property.
    group.AddPlayerTexture(texture(ePlayerTextureType::Jersey_Shoulder, _MainTex));
    // Two equal shoulder entries now stand at places 1 and 3. The one at place 1 goes, which
    // leaves the shoulder behind the pullover.
    group.RemovePlayerTexture(texture(ePlayerTextureType::Jersey_Shoulder, _MainTex));
    // No entry has this property, so the call changes nothing and raises no error.
    group.RemovePlayerTexture(texture(ePlayerTextureType::Jersey_Shoulder, _Mask));
    kept.clear();
    for (const PlayerTexture& each : group.playerTextures) {
        kept.push_back(each.playerTextureType);
    }
    EXPECT_EQ(kept, (std::vector{ePlayerTextureType::Jersey_Standard_ButtonUp,
                                 ePlayerTextureType::Jersey_Standard_Pullover, ePlayerTextureType::Jersey_Shoulder}));
}

TEST(PartTexts, TellTheirEntriesByTheirMembersNames) {
    // An entry may lack its mesh; the text then says (null) instead of following the empty
    // pointer.
    const PlayerMeshLOD level{.LODType = eLODType::LOD0};
    EXPECT_EQ(level.ToString(), "PlayerMeshLOD, mesh: (null), LODType: LOD0");
    const PlayerMeshLOD named{.LODType = eLODType::LOD2, .mesh = NamedMesh("Hair_Medium_LOD2")};
    EXPECT_EQ(named.ToString(), "PlayerMeshLOD, mesh: Hair_Medium_LOD2, LODType: LOD2");
    const PlayerMesh hair{.playerRendererGroupType = ePlayerRendererGroupType::Hair,
                          .playerMaterialType = ePlayerMaterialType::Hair,
                          .playerMeshType = ePlayerMeshType::Hair_Medium};
    EXPECT_EQ(hair.ToString(),
              "PlayerMesh, playerMeshType: Hair_Medium, playerRendererGroupType: Hair, "
              "playerMaterialType: Hair");
    // Enumerators are printed exactly as they are spelled, the three e's at the end included, so
    // renaming one changes this text.
    const PlayerTexture texture{.playerTextureGroupType = ePlayerTextureGroupType::FacialHair,
                                .playerTextureType = ePlayerTextureType::FacialHair_ThickGoateee,
                                .materialPropertyType = eMaterialPropertyType::_DetailNormalMap};
    EXPECT_EQ(texture.ToString(),
              "PlayerTexture, playerTextureGroupType: FacialHair, playerTextureType: "
              "FacialHair_ThickGoateee, materialPropertyType: _DetailNormalMap");
}

// The skeleton's bones are the joints, in the order of their names, and a bone is a joint only by its exact name: the
// model spells the inner right eyebrow with a single n.
TEST(PartJoints, AreTheSkeletonsBonesInTheOrderOfTheirNamesAndAreKnownOnlyByTheirExactNames) {
    const std::vector<eJointType> joints = PartRules::ValidValues<eJointType>();
    ASSERT_EQ(joints.size(), 113u);
    EXPECT_EQ(joints.front(), eJointType::joint_BallLT);
    EXPECT_EQ(joints.back(), eJointType::joint_WristRollRT);
    // The numbers start at 1000 and rise by 20 in name order, so the last of the 113 joints has
    // 1000 + 20 * 112 = 3240. A joint added in the middle without renumbering the ones after it
    // fails here.
    for (size_t index = 0; index < joints.size(); ++index) {
        EXPECT_EQ(engine::ToInt(joints[index]), 1000 + 20 * static_cast<int>(index)) << engine::EnumName(joints[index]);
    }
    EXPECT_EQ(PartRules::DetermineJointType("joint_EyebrowInerRT"), eJointType::joint_EyebrowInerRT);
    EXPECT_EQ(PartRules::DetermineJointType("joint_EyebrowInnerRT"), eJointType::joint_Unknown);
    EXPECT_EQ(PartRules::DetermineJointType("joint_eyebrowInerRT"), eJointType::joint_Unknown);
    // The name of the unknown value gives that same value, so the result alone does not tell such
    // a node from one that is no joint at all.
    EXPECT_EQ(PartRules::DetermineJointType("joint_Unknown"), eJointType::joint_Unknown);
}

using PartRenderers = EngineTest;

// A head variant keeps the placements of those of its nodes that are joints, and two nodes of one joint are an
// error in the model that leaves the variant as it was.
TEST_F(PartRenderers, AVariantKeepsThePlacementsOfItsJointNodesAndRefusesAJointTwice) {
    engine::Node* head = engine::CreateNode("joint_Head");
    engine::Node* hat = engine::CreateNode("joint_Hat", head);
    // Position and scale differ from a new node's usual values, so a placement that was never
    // copied would be noticed.
    hat->SetLocalPosition({0.0f, 0.2f, 0.01f});
    hat->SetLocalScale(engine::Vec3(1.5f));
    engine::Node* brim = engine::CreateNode("Brim", head);
    PlayerMesh variant{.playerMeshType = ePlayerMeshType::Head_10};

    // The brim stands between the two joints and is passed over, which leaves two placements from
    // three nodes.
    const std::vector<engine::Node*> nodes{head, brim, hat};
    variant.SetPlayerJointData(nodes);
    ASSERT_EQ(variant.playerJointDataList.size(), 2u);
    const PlayerJointData* hatPlacement = variant.GetPlayerJointData(eJointType::joint_Hat);
    ASSERT_NE(hatPlacement, nullptr);
    EXPECT_EQ(hatPlacement->transformData.position, engine::Vec3(0.0f, 0.2f, 0.01f));
    EXPECT_EQ(hatPlacement->transformData.scale, engine::Vec3(1.5f));
    // A real joint that the variant has no placement for gives null, so a caller has to check
    // before reading the placement.
    EXPECT_EQ(variant.GetPlayerJointData(eJointType::joint_Jaw), nullptr);

    // Node names need not be unique under one parent. Both nodes resolve to joint_Hat, and that is
    // the clash.
    engine::Node* twin = engine::CreateNode("joint_Hat", head);
    const std::vector<engine::Node*> twice{hat, twin};
    EXPECT_THROW(variant.SetPlayerJointData(twice), std::invalid_argument);
    // The new list has to be complete before it replaces the old one. Filled in place, it would
    // hold a single hat placement at the moment the second is refused.
    EXPECT_EQ(variant.playerJointDataList.size(), 2u) << "the placements it had";
}

// A merged renderer hands out the material of a slot at that slot's place among its submeshes, and any other renderer
// its own first one whatever the slot asked for.
TEST_F(PartRenderers, AMergedRendererHandsOutEachSlotsMaterialAndAnyOtherItsOwn) {
    auto* skinned = engine::CreateNode("Jersey_LOD0")->AddComponent<engine::SkinnedMeshRenderer>();
    skinned->SetSharedMaterials({std::make_shared<engine::Material>(), std::make_shared<engine::Material>()});
    PlayerRenderer renderer{.playerRendererGroupType = ePlayerRendererGroupType::Jersey,
                            .playerMaterialType = ePlayerMaterialType::Pants,
                            .LODType = eLODType::LOD0,
                            .renderer = skinned};

    // As long as mergedPlayerMaterialTypes is empty the renderer counts as unmerged: asked for
    // Jersey it hands out material 0, although its own slot is Pants.
    EXPECT_EQ(renderer.GetMaterial(ePlayerMaterialType::Jersey), skinned->OwnMaterial(0));
    // The order of this list is the order of the submeshes, so Jersey is material 0 and Pants is
    // material 1. It has to match the order of the shared materials.
    renderer.mergedPlayerMaterialTypes = {ePlayerMaterialType::Jersey, ePlayerMaterialType::Pants};
    EXPECT_EQ(renderer.GetMaterial(ePlayerMaterialType::Pants), skinned->OwnMaterial(1));
    // Unknown falls back to the first material, but a known slot that was not merged in, such as
    // Skin, gives null.
    EXPECT_EQ(renderer.GetMaterial(ePlayerMaterialType::Unknown), skinned->OwnMaterial(0));
    EXPECT_EQ(renderer.GetMaterial(ePlayerMaterialType::Skin), nullptr);

    // No engine renderer is attached. Setting a mesh still records the part's type, but there is
    // nothing to hold the mesh, so the getters answer null instead of failing.
    PlayerRenderer empty;
    EXPECT_EQ(empty.GetRendererType(), eRendererType::Unknown);
    empty.SetMesh(ePlayerMeshType::Shoes_Standard, NamedMesh("Shoes_Standard_LOD0"));
    EXPECT_EQ(empty.playerMeshType, ePlayerMeshType::Shoes_Standard);
    EXPECT_EQ(empty.GetMesh(), nullptr);
    EXPECT_EQ(empty.GetMaterial(ePlayerMaterialType::Jersey), nullptr);
}

// A variant goes onto every level of the slot that it has, a missing level is reported and keeps what it shows, and
// the slot shows the variant afterwards. Its list of renderers outlives their removal.
TEST_F(PartRenderers, AVariantGoesOntoEachLevelItHasAndTheSlotKeepsItsRenderersThroughTheirRemoval) {
    engine::Node* model = engine::CreateNode("Model");
    engine::Node* pelvis = engine::CreateNode("joint_Pelvis", model);
    engine::Node* torso = engine::CreateNode("joint_TorsoA", pelvis);
    PlayerJoints joints;
    for (engine::Node* bone : {pelvis, torso}) {
        // The joint is both the key of the map and a member of its entry, next to the node that
        // stands for it in this model.
        joints[PartRules::DetermineJointType(bone->Name())] = {PartRules::DetermineJointType(bone->Name()), bone};
    }
    // Both levels start with this one mesh, so a level that was passed over can be recognised by
    // pointer. Its name says LOD2, yet the level of a renderer comes from its LODType.
    const std::shared_ptr<engine::Mesh> worn = NamedMesh("Hair_Medium_LOD2");
    PlayerRendererGroup group{.playerRendererGroupType = ePlayerRendererGroupType::Hair};
    for (const eLODType level : {eLODType::LOD0, eLODType::LOD1}) {
        auto* skinned =
            engine::CreateNode(fmt::format("Hair_{}", level), model)->AddComponent<engine::SkinnedMeshRenderer>();
        skinned->SetSharedMesh(worn);
        group.playerRenderers.push_back(std::make_shared<PlayerRenderer>(PlayerRenderer{
            .playerRendererGroupType = ePlayerRendererGroupType::Hair, .LODType = level, .renderer = skinned}));
    }
    const std::shared_ptr<engine::Mesh> braids = NamedMesh("Hair_LongBraids_LOD0");
    // Only LOD0 is supplied, so LOD1 will be the missing level. The bones are listed torso first,
    // against the order of the node tree, to show that the renderer takes them in the order of
    // this list.
    const PlayerMesh variant{.playerRendererGroupType = ePlayerRendererGroupType::Hair,
                             .playerMeshType = ePlayerMeshType::Hair_LongBraids,
                             .playerMeshLODs = {{.LODType = eLODType::LOD0,
                                                 .mesh = braids,
                                                 .boneJointTypes = {eJointType::joint_TorsoA, eJointType::joint_Pelvis},
                                                 .rootBoneJointType = eJointType::joint_Pelvis}}};
    EXPECT_EQ(variant.GetMeshForLodType(eLODType::LOD3), nullptr);

    // The error has to be announced before the call that logs it. The text given here is only the
    // beginning of the variant's description.
    ExpectError(
        "Error attempting to SetPlayerMesh; playerMeshLOD for LOD1 is null. The modelObject is: [Unknown]. "
        "PlayerMesh, playerMeshType: Hair_LongBraids");
    group.SetPlayerMesh(variant, joints);
    const PlayerRenderer& first = *group.GetPlayerRendererForLODType(eLODType::LOD0);
    EXPECT_EQ(first.GetMesh(), braids);
    EXPECT_EQ(first.playerMeshType, ePlayerMeshType::Hair_LongBraids);
    // The renderer keeps its bones as references of its own kind; they are copied to plain
    // pointers so that they can be compared with the nodes.
    const std::vector<engine::Node*> bones(first.GetSkinnedRenderer()->Bones().begin(),
                                           first.GetSkinnedRenderer()->Bones().end());
    EXPECT_EQ(bones, (std::vector{torso, pelvis}));
    EXPECT_EQ(group.GetPlayerRendererForLODType(eLODType::LOD1)->GetMesh(), worn);
    EXPECT_EQ(group.GetPlayerRendererForLODType(eLODType::LOD3), nullptr);
    // The group takes on the new type even though LOD1 still shows the old mesh, so its type does
    // not prove that all levels match.
    EXPECT_EQ(group.playerMeshType, ePlayerMeshType::Hair_LongBraids);

    // This shared pointer keeps the record alive once the group has dropped it, so the same object
    // can be added back afterwards.
    const std::shared_ptr<PlayerRenderer> spare = group.playerRenderers.back();
    group.RemovePlayerRenderer(spare.get());
    EXPECT_EQ(group.GetPlayerRendererForLODType(eLODType::LOD1), nullptr);
    group.AddPlayerRenderer(spare);
    EXPECT_EQ(group.GetPlayerRendererForLODType(eLODType::LOD1), spare.get());

    group.ToggleVisibility(false);
    EXPECT_FALSE(group.GetVisibility());
    // Hiding the group works by making the renderers' nodes inactive.
    EXPECT_FALSE(first.GetRenderer()->GetNode().IsActive());
    group.RemovePlayerRenderers();
    // A frame is run so that a removal put off until the end of the frame would have taken effect
    // before the checks.
    RunFrames(1);
    EXPECT_EQ(group.playerRenderers.size(), 2u);
    // The answer is still yes because the two records stay in the list; it does not promise that
    // their engine renderers still exist.
    EXPECT_TRUE(group.HasPlayerRenderers());

    // A group without renderers remembers its own visibility, so the answer cannot come from the
    // renderers alone.
    PlayerRendererGroup bare;
    bare.ToggleVisibility(false);
    EXPECT_FALSE(bare.GetVisibility());
    EXPECT_FALSE(bare.HasPlayerRenderers());
}

// A variant bound to a joint that the model lacks is an error in the catalogue: it is refused and the renderer keeps
// the mesh and the bones that it showed, rather than the new bones under the old mesh.
TEST_F(PartRenderers, AVariantOnAJointTheModelLacksIsRefusedAndTheRendererKeepsWhatItShowed) {
    engine::Node* model = engine::CreateNode("Model");
    engine::Node* pelvis = engine::CreateNode("joint_Pelvis", model);
    const PlayerJoints joints{{eJointType::joint_Pelvis, {eJointType::joint_Pelvis, pelvis}}};
    auto* skinned = engine::CreateNode("Headgear_LOD0", model)->AddComponent<engine::SkinnedMeshRenderer>();
    const std::shared_ptr<engine::Mesh> cap = NamedMesh("Headgear_Cap_LOD0");
    skinned->SetSharedMesh(cap);
    PlayerRenderer renderer{.playerRendererGroupType = ePlayerRendererGroupType::Headgear,
                            .playerMeshType = ePlayerMeshType::Headgear_Cap,
                            .LODType = eLODType::LOD0,
                            .renderer = skinned};
    // The only listed bone can be resolved and just the root is missing. A renderer that set its
    // bones before looking up the root would be left half changed.
    const PlayerMeshLOD helmet{.LODType = eLODType::LOD0,
                               .mesh = NamedMesh("Headgear_Left_Helmet_LOD0"),
                               .boneJointTypes = {eJointType::joint_Pelvis},
                               .rootBoneJointType = eJointType::joint_Hat};

    // The exception type is part of the check: the missing joint has to surface as
    // std::out_of_range.
    EXPECT_THROW(renderer.SetMesh(ePlayerMeshType::Headgear_Left_Helmet, helmet, joints), std::out_of_range);
    // The renderer had no bones to begin with, so an empty list means that it was not touched.
    EXPECT_TRUE(skinned->Bones().empty());
    EXPECT_EQ(renderer.GetMesh(), cap);
    EXPECT_EQ(renderer.playerMeshType, ePlayerMeshType::Headgear_Cap);
}

}  // namespace
}  // namespace game
