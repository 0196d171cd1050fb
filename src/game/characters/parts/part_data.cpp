#include "game/characters/parts/part_data.h"

#include <algorithm>

#include "engine/core/data/registry.h"
#include "engine/render/materials/material.h"
#include "engine/render/materials/texture.h"
#include "engine/render/meshes/mesh.h"
#include "engine/scene/node.h"
#include "game/characters/parts/player_renderer.h"

namespace game {

ENGINE_TYPE(TransformData) {
    type.Field("position", &TransformData::position);
    type.Field("rotation", &TransformData::rotation);
    type.Field("scale", &TransformData::scale);
}

ENGINE_TYPE(PlayerJointData) {
    type.Field("jointType", &PlayerJointData::jointType);
    type.Field("transformData", &PlayerJointData::transformData);
}

ENGINE_TYPE(PlayerTexture) {
    type.Field("playerTextureGroupType", &PlayerTexture::playerTextureGroupType);
    type.Field("playerTextureType", &PlayerTexture::playerTextureType);
    type.Field("materialPropertyType", &PlayerTexture::materialPropertyType);
    type.Field("texture", &PlayerTexture::texture);
}

ENGINE_TYPE(PlayerTextureGroup) {
    type.Field("playerTextureGroupType", &PlayerTextureGroup::playerTextureGroupType);
    type.Field("playerMaterialType", &PlayerTextureGroup::playerMaterialType);
    type.Field("playerTextures", &PlayerTextureGroup::playerTextures);
}

ENGINE_TYPE(PlayerTextureSwap) {
    type.Field("playerTextureType", &PlayerTextureSwap::playerTextureType);
    type.Field("materialPropertyType", &PlayerTextureSwap::materialPropertyType);
}

ENGINE_TYPE(PlayerMeshLOD) {
    type.Field("LODType", &PlayerMeshLOD::LODType);
    type.Field("mesh", &PlayerMeshLOD::mesh);
    type.Field("boneJointTypes", &PlayerMeshLOD::boneJointTypes);
    type.Field("rootBoneJointType", &PlayerMeshLOD::rootBoneJointType);
}

ENGINE_TYPE(PlayerMesh) {
    type.Field("modelTemplate", &PlayerMesh::modelTemplate);
    type.Field("playerRendererGroupType", &PlayerMesh::playerRendererGroupType);
    type.Field("playerMaterialType", &PlayerMesh::playerMaterialType);
    type.Field("playerMeshType", &PlayerMesh::playerMeshType);
    type.Field("playerMeshLODs", &PlayerMesh::playerMeshLODs);
    type.Field("playerTextureSwaps", &PlayerMesh::playerTextureSwaps);
    type.Field("playerJointDataList", &PlayerMesh::playerJointDataList);
}

ENGINE_TYPE(PlayerMaterialLOD) {
    type.Field("LODType", &PlayerMaterialLOD::LODType);
    type.Field("material", &PlayerMaterialLOD::material);
}

ENGINE_TYPE(PlayerMaterial) {
    type.Field("playerMaterialType", &PlayerMaterial::playerMaterialType);
    type.Field("playerMaterialLODs", &PlayerMaterial::playerMaterialLODs);
}

ENGINE_TYPE(PlayerHairColor) {
    type.Field("hairColorType", &PlayerHairColor::hairColorType);
    type.Field("color", &PlayerHairColor::color);
}

ENGINE_TYPE(PlayerBatColor) {
    type.Field("batColorType", &PlayerBatColor::batColorType);
    type.Field("color", &PlayerBatColor::color);
}

ENGINE_TYPE(PlayerMittColor) {
    type.Field("mittColorType", &PlayerMittColor::mittColorType);
    type.Field("color", &PlayerMittColor::color);
}

ENGINE_TYPE(BatTexture) {
    type.Field("batTextureGroupType", &BatTexture::batTextureGroupType);
    type.Field("batTextureType", &BatTexture::batTextureType);
    type.Field("materialPropertyType", &BatTexture::materialPropertyType);
    type.Field("texture", &BatTexture::texture);
}

TransformData TransformData::Of(const engine::Node& node) {
    return {node.LocalPosition(), node.LocalEulerAngles(), node.LocalScale()};
}

void TransformData::ApplyTo(engine::Node& node) const {
    node.SetLocalPose(position, engine::FromEuler(rotation), scale);
}

std::string PlayerTexture::ToString() const {
    return fmt::format("PlayerTexture, playerTextureGroupType: {}, playerTextureType: {}, materialPropertyType: {}",
                       playerTextureGroupType, playerTextureType, materialPropertyType);
}

const PlayerTexture* PlayerTextureGroup::GetPlayerTextureForMaterialPropertyType(eMaterialPropertyType property) const {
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
