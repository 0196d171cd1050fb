#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/materials/material_properties.h"
#include "framework/core/singleton.h"
#include "game/characters/merging/merged_mesh_cache.h"
#include "game/characters/parts/part_data.h"

namespace game {

/// The catalogue of everything that a figure can wear, and the home of the merged meshes. Lookups give null on a miss,
/// except those of colours and of textures by type, which throw std::out_of_range.
class PlayerAssetManager : public framework::ManagerSingleton<PlayerAssetManager> {
public:
    void SetupManager();

    engine::Node* PlayerModel() const { return playerModel; }
    const std::vector<std::shared_ptr<PlayerMesh>>& GetPlayerMeshes() const { return playerMeshList; }
    const PlayerMesh* GetPlayerMesh(ePlayerMeshType type) const;
    const std::vector<PlayerMeshLOD>* GetPlayerMeshLODs(ePlayerMeshType type) const;
    std::shared_ptr<engine::Mesh> GetMesh(ePlayerMeshType type, eLODType lod) const;
    static ePlayerMeshType GetRandomHeadMeshType();
    /// From the mobile set at a mobile quality.
    const PlayerMaterial* GetPlayerMaterial(ePlayerMaterialType slot) const;
    std::shared_ptr<engine::Material> GetMaterial(ePlayerMaterialType slot, eLODType lod) const;
    const std::vector<PlayerTexture>& GetPlayerTextures() const { return playerTexturesList; }
    const std::vector<PlayerTexture>& GetPlayerTexturesOfType(ePlayerTextureType type) const {
        return playerTexturesDict.at(type);
    }
    std::vector<PlayerTexture> GetPlayerTexturesOfGroupType(ePlayerTextureGroupType group) const;
    const PlayerTexture* GetPlayerTexture(ePlayerTextureType type, eMaterialPropertyType property) const;
    const PlayerTexture* GetPlayerTexture(const std::shared_ptr<engine::Texture>& texture) const;
    const std::vector<BatTexture>& GetBatTexturesOfType(eBatTextureType type) const { return batTextureDict.at(type); }
    std::vector<BatTexture> GetBatTexturesFromGroupType(eBatTextureGroupType group) const;
    const BatTexture* GetBatTexture(eBatTextureType type, eMaterialPropertyType property) const;
    engine::Color GetPlayerHairColor(eHairColor color) const { return hairColorDict.at(color).color; }
    engine::Color GetBatColor(eBatColor color) const { return batColorDict.at(color).color; }
    engine::Color GetMittColor(eMittColor color) const { return mittColorDict.at(color).color; }
    static engine::PropertyId GetShaderPropertyId(eMaterialPropertyType property);

    MergedMeshCache& MergedMeshes() { return _mergedMeshes; }
    void DisposePlayerMeshesMerged() { _mergedMeshes.DisposePlayerMeshesMerged(mergedMeshAssetGenerationMode); }

    // Authoring. A removed variant is still found until something is added.
    void SortLists();
    void AddPlayerMesh(std::shared_ptr<PlayerMesh> variant);
    void AddOrReplacePlayerMesh(std::shared_ptr<PlayerMesh> variant, bool preserveTextureSwaps);
    void RemovePlayerMeshType(ePlayerMeshType type) { RemovePlayerMeshTypes({&type, 1}); }
    void RemovePlayerMeshTypes(std::span<const ePlayerMeshType> types);
    /// Takes each level's joints from the renderers of its variant's model.
    void SetupMeshBones();
    std::string GenerateDebugStatus() const;
    std::string ValidateMeshes() const;

    void OnDestroy() override;

protected:
    void Init() override { SetupManager(); }
    void DoDestroy() override { DisposePlayerMeshesMerged(); }

private:
    ENGINE_DESCRIBED(PlayerAssetManager);

    void PopulateDicts();
    void SortMeshes();

    /// Sorts the lists before their look-ups are built.
    bool autoSortLists = false;
    std::vector<std::shared_ptr<PlayerMesh>> playerMeshList;
    std::vector<PlayerMeshMerged> playerMeshMergedList;
    std::vector<PlayerMaterial> playerMaterialsList;
    std::vector<PlayerMaterial> playerMaterialsMobileList;
    std::vector<PlayerTexture> playerTexturesList;
    std::vector<PlayerHairColor> hairColorList;
    std::vector<BatTexture> batTexturesList;
    std::vector<PlayerBatColor> batColorList;
    std::vector<PlayerMittColor> mittColorList;
    engine::Ref<engine::Node> playerModel;
    /// Keeps the shareable merged meshes when the figures' meshes are let go.
    bool mergedMeshAssetGenerationMode = false;

    std::map<ePlayerMeshType, std::shared_ptr<PlayerMesh>> playerMeshDict;
    std::map<ePlayerMaterialType, PlayerMaterial> playerMaterialsDict;
    std::map<ePlayerMaterialType, PlayerMaterial> playerMaterialsMobileDict;
    std::map<ePlayerTextureType, std::vector<PlayerTexture>> playerTexturesDict;
    std::map<eHairColor, PlayerHairColor> hairColorDict;
    std::map<eBatTextureType, std::vector<BatTexture>> batTextureDict;
    std::map<eBatColor, PlayerBatColor> batColorDict;
    std::map<eMittColor, PlayerMittColor> mittColorDict;
    MergedMeshCache _mergedMeshes;
};

/// Brings the catalogue into a scene.
class PlayerAssetManagerSpawner : public engine::Component {
public:
    void OnCreate() override;
    void OnDestroy() override;

private:
    ENGINE_DESCRIBED(PlayerAssetManagerSpawner);

    engine::Ref<engine::Node> pamTemplate;
    engine::Ref<engine::Node> pam;
};

}  // namespace game
