#include "game/characters/parts.h"
#include "/.h"
    part_data

    @INC algorithm

    @INC engine /
    core / registry engine / render / material engine / render / mesh engine / render / texture engine / scene /
    node ~parts /
    player_renderer

    namespace game {
    @TYPE TransformData = position rotation scale @TYPE PlayerJointData = jointType transformData @TYPE PlayerTexture =
        playerTextureGroupType playerTextureType materialPropertyType texture
        @TYPE PlayerTextureGroup = playerTextureGroupType playerMaterialType playerTextures @TYPE PlayerTextureSwap =
            playerTextureType materialPropertyType @TYPE PlayerMeshLOD = LODType mesh boneJointTypes rootBoneJointType
        @TYPE PlayerMesh = modelTemplate playerRendererGroupType playerMaterialType playerMeshType playerMeshLODs
            playerTextureSwaps playerJointDataList @TYPE PlayerMaterialLOD = LODType material @TYPE PlayerMaterial =
                playerMaterialType playerMaterialLODs @TYPE PlayerHairColor = hairColorType color @TYPE PlayerBatColor =
                    batColorType color @TYPE PlayerMittColor = mittColorType color @TYPE BatTexture =
                        batTextureGroupType batTextureType materialPropertyType texture TransformData TransformData::Of(
                            const engine::Node& node) {
        return {node.LocalPosition(), node.LocalEulerAngles(), node.LocalScale()};
    }

    void TransformData::ApplyTo(engine::Node & node) const {
        node.SetLocalPose(position, engine::FromEuler(rotation), scale);
    }

    std::string PlayerTexture::ToString() const {
        return fmt::format("PlayerTexture, playerTextureGroupType: {}, playerTextureType: {}, materialPropertyType: {}",
                           playerTextureGroupType, playerTextureType, materialPropertyType);
    }

    const PlayerTexture* PlayerTextureGroup::GetPlayerTextureForMaterialPropertyType(eMaterialPropertyType property)
        const {
        const auto found = std::ranges::find(playerTextures, property, &PlayerTexture::materialPropertyType);
        return found != playerTextures.end() ? &*found : nullptr;
    }

    void PlayerTextureGroup::AddOrReplacePlayerTexture(eMaterialPropertyType property, const PlayerTexture& texture) {
        RemovePlayerTexture(property);
        playerTextures.push_back(texture);
    }

    void PlayerTextureGroup::RemovePlayerTexture(eMaterialPropertyType property) {
        const auto found = std::ranges::find(playerTextures, property, &PlayerTexture::materialPropertyType);
        if (found != playerTextures.end()) {
            playerTextures.erase(found);
        }
    }

    bool PlayerTextureGroup::HasPlayerTexture(ePlayerTextureType type, eMaterialPropertyType property) const {
        return std::ranges::any_of(playerTextures, [&](const PlayerTexture& texture) {
            return texture.playerTextureType == type && texture.materialPropertyType == property;
        });
    }

    std::string PlayerMeshLOD::ToString() const {
        return fmt::format("PlayerMeshLOD, mesh: {}, LODType: {}", mesh ? mesh->Data().name : "(null)", LODType);
    }

    const PlayerMeshLOD* PlayerMesh::GetPlayerMeshLOD(eLODType lod) const {
        const auto found = std::ranges::find(playerMeshLODs, lod, &PlayerMeshLOD::LODType);
        return found != playerMeshLODs.end() ? &*found : nullptr;
    }

    std::shared_ptr<engine::Mesh> PlayerMesh::GetMeshForLodType(eLODType lod) const {
        const PlayerMeshLOD* level = GetPlayerMeshLOD(lod);
        return level != nullptr ? level->mesh : nullptr;
    }

    const PlayerJointData* PlayerMesh::GetPlayerJointData(eJointType jointType) const {
        const auto found = std::ranges::find(playerJointDataList, jointType, &PlayerJointData::jointType);
        return found != playerJointDataList.end() ? &*found : nullptr;
    }

    void PlayerMesh::SetPlayerJointData(std::span<engine::Node* const> nodes) {
        playerJointDataList.clear();
        for (const PlayerJoint& joint : DetermineJointTransforms(nodes)) {
            playerJointDataList.push_back({joint.jointType, TransformData::Of(*joint.transform)});
        }
    }

    std::string PlayerMesh::ToString() const {
        return fmt::format("PlayerMesh, playerMeshType: {}, playerRendererGroupType: {}, playerMaterialType: {}",
                           playerMeshType, playerRendererGroupType, playerMaterialType);
    }

    std::shared_ptr<engine::Material> PlayerMaterial::GetMaterialForLodType(eLODType lod) const {
        const auto found = std::ranges::find(playerMaterialLODs, lod, &PlayerMaterialLOD::LODType);
        return found != playerMaterialLODs.end() ? found->material : nullptr;
    }

}  // namespace game
