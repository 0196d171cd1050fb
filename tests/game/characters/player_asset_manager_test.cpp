#include "game/characters/parts/player_asset_manager.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/render/meshes/mesh.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/render/meshes/skinned_mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game/characters/parts/part_rules.h"
#include "support/engine_test.h"

namespace game {
namespace {

using enum ePlayerMeshType;

/// A catalogue of no content of its own, filled the way its authoring tools fill it.
class Catalogue : public EngineTest {
protected:
    Catalogue() : _catalogue(*engine::CreateNode("Catalogue")->AddComponent<PlayerAssetManager>()) {}

    static std::shared_ptr<PlayerMesh> Variant(ePlayerMeshType type, std::vector<eLODType> levels,
                                               ePlayerRendererGroupType group = ePlayerRendererGroupType::Jersey) {
        auto variant = std::make_shared<PlayerMesh>();
        variant->playerMeshType = type;
        variant->playerRendererGroupType = group;
        for (const eLODType level : levels) {
            variant->playerMeshLODs.push_back({.LODType = level, .mesh = std::make_shared<engine::Mesh>()});
        }
        return variant;
    }

    PlayerAssetManager& _catalogue;
};

TEST_F(Catalogue, LooksUpWhatItHoldsAndAnswersNoneOrNothingForWhatItLacks) {
    _catalogue.AddPlayerMesh(Variant(Jersey_Standard_Pullover, {eLODType::LOD0, eLODType::LOD1, eLODType::LOD2}));

    EXPECT_NE(_catalogue.GetMesh(Jersey_Standard_Pullover, eLODType::LOD2), nullptr);
    EXPECT_EQ(_catalogue.GetMesh(Jersey_Standard_Pullover, eLODType::LOD3), nullptr);
    EXPECT_EQ(_catalogue.GetMesh(Hair_Medium, eLODType::LOD0), nullptr);
    EXPECT_EQ(_catalogue.GetPlayerMeshLODs(Hair_Medium), nullptr);
    EXPECT_EQ(_catalogue.GetPlayerMaterial(ePlayerMaterialType::Skin), nullptr);
    EXPECT_TRUE(_catalogue.GetPlayerTexturesOfGroupType(ePlayerTextureGroupType::FacialHair).empty());
    EXPECT_EQ(_catalogue.GetPlayerTexture(ePlayerTextureType::Hair_Medium, eMaterialPropertyType::_MainTex), nullptr);
    // The colours and the textures by type must all be there.
    EXPECT_THROW(_catalogue.GetPlayerHairColor(eHairColor::Blonde), std::out_of_range);
    EXPECT_THROW(_catalogue.GetPlayerTexturesOfType(ePlayerTextureType::Hair_Medium), std::out_of_range);
}

TEST_F(Catalogue, ARemovedVariantIsFoundUntilTheNextAdditionAndAReplacementMayKeepTheOldTextureSwaps) {
    _catalogue.AddPlayerMesh(Variant(Jersey_Standard_Pullover, {eLODType::LOD0}));
    _catalogue.RemovePlayerMeshType(Jersey_Standard_Pullover);
    EXPECT_TRUE(_catalogue.GetPlayerMeshes().empty());
    EXPECT_NE(_catalogue.GetPlayerMesh(Jersey_Standard_Pullover), nullptr);
    _catalogue.AddPlayerMesh(Variant(Shoes_Standard, {eLODType::LOD0}));
    EXPECT_EQ(_catalogue.GetPlayerMesh(Jersey_Standard_Pullover), nullptr);

    const PlayerTextureSwap oldSwap{ePlayerTextureType::Jersey_Standard_Pullover, eMaterialPropertyType::_MainTex};
    const PlayerTextureSwap ownSwap{ePlayerTextureType::Jersey_Standard_ButtonUp, eMaterialPropertyType::_MainTex};
    for (const bool preserveTextureSwaps : {true, false}) {
        auto old = Variant(Jersey_Standard_Pullover, {eLODType::LOD0});
        old->playerTextureSwaps = {oldSwap};
        _catalogue.AddOrReplacePlayerMesh(old, false);
        auto replacement = Variant(Jersey_Standard_Pullover, {eLODType::LOD0});
        replacement->playerTextureSwaps = {ownSwap};

        _catalogue.AddOrReplacePlayerMesh(replacement, preserveTextureSwaps);

        EXPECT_EQ(_catalogue.GetPlayerMesh(Jersey_Standard_Pullover), replacement.get());
        EXPECT_EQ(_catalogue.GetPlayerMeshes().size(), 2u);
        ASSERT_EQ(replacement->playerTextureSwaps.size(), 1u);
        EXPECT_EQ(replacement->playerTextureSwaps.front().playerTextureType,
                  (preserveTextureSwaps ? oldSwap : ownSwap).playerTextureType);
    }
}

TEST_F(Catalogue, ItsReportNamesTheTypesItLacksThoseWithoutAGroupAndTheLevelsWithoutAMesh) {
    std::vector<ePlayerMeshType> types = PartRules::ValidValues<ePlayerMeshType>();
    PartRules::RemoveGenericPlayerMeshTypes(types);
    std::erase(types, Shoes_Standard);
    for (const ePlayerMeshType type : types) {
        _catalogue.AddPlayerMesh(Variant(type, {eLODType::LOD0}));
    }
    const std::string allValid = "All (" + std::to_string(types.size()) + ") PlayerMesh elements have valid meshes!";
    EXPECT_EQ(_catalogue.GenerateDebugStatus(), "Missing the following mesh types: Shoes_Standard\n" + allValid);

    auto shoes = Variant(Shoes_Standard, {eLODType::LOD0, eLODType::LOD1}, ePlayerRendererGroupType::Unknown);
    shoes->playerMeshLODs[1].mesh = nullptr;
    _catalogue.AddPlayerMesh(shoes);
    const std::string missing = "Missing mesh: " + shoes->ToString() + ", LODType: LOD1\n";
    EXPECT_EQ(_catalogue.ValidateMeshes(), missing);
    EXPECT_EQ(_catalogue.GenerateDebugStatus(),
              "All mesh types found!  PlayerMesh elements with an unknown renderer group: Shoes_Standard\n" + missing);
}

TEST_F(Catalogue, TheJointsOfEachLevelAreTakenFromTheSkinThatShowsItsMesh) {
    engine::Node* model = engine::CreateNode("Model");
    engine::Node* hips = engine::CreateNode("joint_Char", model);
    engine::Node* strap = engine::CreateNode("Strap", hips);
    engine::Node* hat = engine::CreateNode("joint_Hat", strap);
    auto* cap = engine::CreateNode("Cap", model)->AddComponent<engine::SkinnedMeshRenderer>();
    auto capped = Variant(Headgear_Cap, {eLODType::LOD0, eLODType::LOD1});
    capped->modelTemplate = model;
    cap->SetSharedMesh(capped->playerMeshLODs[0].mesh);
    cap->SetBones({hips, strap, hat});
    cap->SetRootBone(hips);
    capped->playerMeshLODs[1].boneJointTypes = {eJointType::joint_HandLT};

    engine::Node* plainModel = engine::CreateNode("PlainModel");
    engine::CreateNode("Plate", plainModel)->AddComponent<engine::MeshRenderer>();
    auto plain = Variant(Shoes_Standard, {eLODType::LOD0});
    plain->modelTemplate = plainModel;
    plain->playerMeshLODs[0].boneJointTypes = {eJointType::joint_HandLT};
    plain->playerMeshLODs[0].rootBoneJointType = eJointType::joint_HandLT;
    _catalogue.AddPlayerMesh(plain);
    _catalogue.AddPlayerMesh(capped);

    _catalogue.SetupMeshBones();

    EXPECT_EQ(capped->playerMeshLODs[0].boneJointTypes, (std::vector{eJointType::joint_Char, eJointType::joint_Hat}));
    EXPECT_EQ(capped->playerMeshLODs[0].rootBoneJointType, eJointType::joint_Char);
    EXPECT_EQ(capped->playerMeshLODs[1].boneJointTypes, std::vector{eJointType::joint_HandLT}) << "no skin shows it";
    EXPECT_TRUE(plain->playerMeshLODs[0].boneJointTypes.empty());
    EXPECT_EQ(plain->playerMeshLODs[0].rootBoneJointType, eJointType::joint_Unknown);
}

}  // namespace
}  // namespace game
