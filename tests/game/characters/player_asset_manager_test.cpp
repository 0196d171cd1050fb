#include "game/characters/parts/player_asset_manager.h"

#include <memory>
#include <vector>

#include "engine/render/meshes/mesh.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/render/meshes/skinned_mesh_renderer.h"
#include "engine/scene/scene.h"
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
