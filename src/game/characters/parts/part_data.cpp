/*
 * Looks up and edits the records that describe a figure's textures, meshes, materials and joint
 * placements. Lookups by key walk a list from the front, so of two entries with the same key the
 * first wins, and a key that is absent gives null, not a near match. Those that return a plain
 * pointer point into the record's own list, so the pointer must not be kept across a change to
 * that list. The type blocks register the fields by name with the engine.
 */
#include "game/characters/parts/part_data.h"

#include <algorithm>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/render/materials/material.h"
#include "engine/render/materials/texture.h"
#include "engine/render/meshes/mesh.h"
#include "engine/scene/node.h"
#include "game/characters/parts/player_renderer.h"

namespace game {

ENGINE_TYPE(TransformData) {
    ENGINE_FIELD(position);
    ENGINE_FIELD(rotation);
    ENGINE_FIELD(scale);
}

ENGINE_TYPE(PlayerJointData) {
    ENGINE_FIELD(jointType);
    ENGINE_FIELD(transformData);
}

ENGINE_TYPE(PlayerTexture) {
    ENGINE_FIELD(playerTextureGroupType);
    ENGINE_FIELD(playerTextureType);
    ENGINE_FIELD(materialPropertyType);
    ENGINE_FIELD(texture);
}

ENGINE_TYPE(PlayerTextureGroup) {
    ENGINE_FIELD(playerTextureGroupType);
    ENGINE_FIELD(playerMaterialType);
    ENGINE_FIELD(playerTextures);
}

ENGINE_TYPE(PlayerTextureSwap) {
    ENGINE_FIELD(playerTextureType);
    ENGINE_FIELD(materialPropertyType);
}

ENGINE_TYPE(PlayerMeshLOD) {
    ENGINE_FIELD(LODType);
    ENGINE_FIELD(mesh);
    ENGINE_FIELD(boneJointTypes);
    ENGINE_FIELD(rootBoneJointType);
}

ENGINE_TYPE(PlayerMesh) {
    ENGINE_FIELD(modelTemplate);
    ENGINE_FIELD(playerRendererGroupType);
    ENGINE_FIELD(playerMaterialType);
    ENGINE_FIELD(playerMeshType);
    ENGINE_FIELD(playerMeshLODs);
    ENGINE_FIELD(playerTextureSwaps);
    ENGINE_FIELD(playerJointDataList);
}

ENGINE_TYPE(PlayerMaterialLOD) {
    ENGINE_FIELD(LODType);
    ENGINE_FIELD(material);
}

ENGINE_TYPE(PlayerMaterial) {
    ENGINE_FIELD(playerMaterialType);
    ENGINE_FIELD(playerMaterialLODs);
}

ENGINE_TYPE(PlayerHairColor) {
    ENGINE_FIELD(hairColorType);
    ENGINE_FIELD(color);
}

ENGINE_TYPE(PlayerBatColor) {
    ENGINE_FIELD(batColorType);
    ENGINE_FIELD(color);
}

ENGINE_TYPE(PlayerMittColor) {
    ENGINE_FIELD(mittColorType);
    ENGINE_FIELD(color);
}

ENGINE_TYPE(BatTexture) {
    ENGINE_FIELD(batTextureGroupType);
    ENGINE_FIELD(batTextureType);
    ENGINE_FIELD(materialPropertyType);
    ENGINE_FIELD(texture);
}

// Takes the pose relative to the node's parent, with the rotation as Euler angles.
TransformData TransformData::Of(const engine::Node& node) {
    return {node.LocalPosition(), node.LocalEulerAngles(), node.LocalScale()};
}

// The counterpart of Of: the angles are turned back into a rotation, and all three parts are set
// as local values. Applied under a different parent, the same data gives a different place in the
// world.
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

// Removal comes first, so `texture` must not be an element of this group's own list. Only the
// first entry for `property` goes, and when there is none this simply adds. The new entry is filed
// under its own materialPropertyType, so the caller should pass the same value as `property`.
void PlayerTextureGroup::AddOrReplacePlayerTexture(eMaterialPropertyType property, const PlayerTexture& texture) {
    RemovePlayerTexture(property);
    AddPlayerTexture(texture);
}

void PlayerTextureGroup::RemovePlayerTexture(eMaterialPropertyType property) {
    const auto found = std::ranges::find(playerTextures, property, &PlayerTexture::materialPropertyType);
    if (found != playerTextures.end()) {
        playerTextures.erase(found);
    }
}

// Compares whole entries by value, so an equal copy will do as the argument. At most one entry
// goes, and no match changes nothing.
void PlayerTextureGroup::RemovePlayerTexture(const PlayerTexture& texture) {
    const auto found = std::ranges::find(playerTextures, texture);
    if (found != playerTextures.end()) {
        playerTextures.erase(found);
    }
}

// Both values must match in the same entry; the type in one and the property in another do not
// count.
bool PlayerTextureGroup::HasPlayerTexture(ePlayerTextureType type, eMaterialPropertyType property) const {
    return std::ranges::any_of(playerTextures, [&](const PlayerTexture& texture) {
        return texture.playerTextureType == type && texture.materialPropertyType == property;
    });
}

// A level may have no mesh, and is then printed as "(null)".
std::string PlayerMeshLOD::ToString() const {
    return fmt::format("PlayerMeshLOD, mesh: {}, LODType: {}", mesh ? mesh->Data().name : "(null)", LODType);
}

const PlayerMeshLOD* PlayerMesh::GetPlayerMeshLOD(eLODType lod) const {
    const auto found = std::ranges::find(playerMeshLODs, lod, &PlayerMeshLOD::LODType);
    return found != playerMeshLODs.end() ? &*found : nullptr;
}

// Null means either that the level is not listed or that it is listed without a mesh. Use
// GetPlayerMeshLOD to tell the two apart. No other level is tried in its place.
std::shared_ptr<engine::Mesh> PlayerMesh::GetMeshForLodType(eLODType lod) const {
    const PlayerMeshLOD* level = GetPlayerMeshLOD(lod);
    return level != nullptr ? level->mesh : nullptr;
}

const PlayerJointData* PlayerMesh::GetPlayerJointData(eJointType jointType) const {
    const auto found = std::ranges::find(playerJointDataList, jointType, &PlayerJointData::jointType);
    return found != playerJointDataList.end() ? &*found : nullptr;
}

void PlayerMesh::SetPlayerJointData(std::span<engine::Node* const> nodes) {
    // Read every node before the old placements go, so that a model with a joint twice leaves them as they were.
    std::vector<PlayerJointData> placements;
    for (const PlayerJoint& joint : DetermineJointTransforms(nodes)) {
        placements.push_back({joint.jointType, TransformData::Of(*joint.transform)});
    }
    // Replaces the whole list and does not merge: a joint that is not found among `nodes` loses
    // its earlier placement, and GetPlayerJointData then gives null for it.
    playerJointDataList = std::move(placements);
}

std::string PlayerMesh::ToString() const {
    return fmt::format("PlayerMesh, playerMeshType: {}, playerRendererGroupType: {}, playerMaterialType: {}",
                       playerMeshType, playerRendererGroupType, playerMaterialType);
}

// As with meshes, null covers both a level that is absent and one without a material, and the
// caller shares ownership of what it gets.
std::shared_ptr<engine::Material> PlayerMaterial::GetMaterialForLodType(eLODType lod) const {
    const auto found = std::ranges::find(playerMaterialLODs, lod, &PlayerMaterialLOD::LODType);
    return found != playerMaterialLODs.end() ? found->material : nullptr;
}

}  // namespace game
