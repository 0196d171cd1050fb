/*
 * Indexes the parts of one player model, so that the game can find and change them by joint type,
 * renderer type, group or material slot. Plain lists hold the parts, and the maps beside them
 * serve the lookups by key. A material call goes from the slot to its renderers in
 * playerMaterialRenderersDict, and from there to their materials. Group lookups first pass through
 * MergeTargetOf, so that a merged group is answered with the one that took it in. The maps must be
 * filled before a lookup that throws on a missing key is used.
 */
#pragma once

#include <map>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/render/materials/material_properties.h"
#include "engine/scene/component.h"
#include "game/characters/parts/part_rules.h"
#include "game/characters/parts/player_renderer.h"

namespace engine {
class Animator;
class AnimatorGraph;
class LodGroup;
// The underlying type is spelled out so that SetSkinQuality can take the enum by value without its
// definition; the definition has to name int as well.
enum class SkinQuality : int;
}  // namespace engine

namespace game {

class FootprintSpawnManager;
class PlayerCorrectiveBlends;
class PlayerData;

/// Hashes a renderer type to its own value, so that the index of a model's renderers looks them up as plain integers.
struct PlayerRendererTypeComparer {
    std::size_t operator()(ePlayerRendererType type) const { return static_cast<std::size_t>(engine::ToInt(type)); }
};

/// The index of one player model: its joints, its renderers by part and by material, and its textures. Lookups whose
/// key must exist throw std::out_of_range; `Has`, `Toggle` and `Remove` accept any key.
class PlayerReferences : public engine::Component {
public:
    // Unknown is -1, which leaves 0 for Enabled and 1 for Disabled.
    ENGINE_NESTED_ENUM(eRuntimeAnimationControllerState, Unknown = -1, Enabled, Disabled);
    // Decides how a property travels between property blocks: a Texture is copied as a texture,
    // Float and Color are both copied as vectors, and Unknown is not copied.
    ENGINE_NESTED_ENUM(eMaterialPropertyUnderlyingType, Unknown, Float, Color, Texture);

    using Group = ePlayerRendererGroupType;
    using Levels = std::span<const eLODType>;
    using MaterialRenderers = engine::OrderedMap<ePlayerMaterialType, PlayerRenderers>;
    /// Null leaves the choice to the catalogue.
    using Textures = const std::vector<PlayerTexture>*;

    void OnCreate() override;
    void PopulateDicts();
    void Dispose();

    engine::Node* GetPlayerRootObject() const { return playerRootObject; }
    void SetPlayerRootObject(engine::Node* root) { playerRootObject = root; }
    engine::Node* GetPlayerFullTransform() const { return playerFullTransform; }
    void SetPlayerFullTransform(engine::Node* body) { playerFullTransform = body; }
    FootprintSpawnManager* GetFootprintSpawnManager() const { return footprintSpawnManager; }
    void SetFootprintSpawnManager(FootprintSpawnManager* spawner);
    void SetPlayerCorrectiveBlends(PlayerCorrectiveBlends* blends);
    engine::Animator* GetAnimator() const;
    engine::LodGroup* GetLODGroup() const;

    // Joints.
    const PlayerJoints& GetPlayerJointsDict() const { return playerJointsDict; }
    // Uses at() and not the subscript, so asking for a joint that the model lacks throws and does
    // not insert an empty one.
    const PlayerJoint& GetPlayerJoint(eJointType type) const { return playerJointsDict.at(type); }
    engine::Node* GetJointTransform(eJointType type) const { return GetPlayerJoint(type).transform; }
    // Camera targets have no table of their own. They are ordinary joints, so a missing one throws
    // just as in GetPlayerJoint.
    engine::Node* GetCameraTarget(eJointType type) const { return GetJointTransform(type); }
    std::vector<engine::Ref<engine::Node>> GetJointTransforms() const;
    std::vector<engine::Ref<engine::Node>> GetJointTransforms(std::span<const eJointType> types) const;
    /// One joint for each entry, in the order of the joint types.
    void SetJointTransforms(const std::map<eJointType, engine::Ref<engine::Node>>& transforms);
    void ApplyPlayerJointData(std::span<const PlayerJointData> placements) const;
    // Applies the placements kept in headJointData; while that list is empty, an empty span is
    // passed on.
    void ApplyHeadJointData() const { ApplyPlayerJointData(headJointData); }

    // Renderers and groups. The three lookups follow a part into the one that it was merged with.
    const PlayerRenderers& GetPlayerRenderers() const { return playerRenderersList; }
    PlayerRenderer* FindPlayerRenderer(ePlayerRendererType type) const;
    PlayerRenderer& GetPlayerRenderer(ePlayerRendererType type) const;
    // The merge is resolved before the test, so a group that was merged away still counts as
    // present for as long as its target is in the map.
    bool HasPlayerRendererGroup(Group type) const { return playerRendererGroupDict.contains(MergeTargetOf(type)); }
    // Throws if the resolved group is absent, so test with HasPlayerRendererGroup first when
    // unsure. The pointer leads into a std::map and stays valid when other groups are added or
    // removed, but not once this group is erased.
    PlayerRendererGroup* GetPlayerRendererGroup(Group type) { return &playerRendererGroupDict.at(MergeTargetOf(type)); }
    void ToggleVisibilityForPlayerRendererGroup(Group type, bool enabled);
    PlayerRendererGroup* CreatePlayerRendererGroup(Group type, ePlayerMeshType meshType, const PlayerData* playerData);
    PlayerRendererGroup* CreatePlayerRendererGroup(Group type, const PlayerMesh* mesh, const PlayerData* playerData,
                                                   Textures textures);
    void AddPlayerRendererGroup(PlayerRendererGroup group);
    void RemovePlayerRendererGroup(Group type);
    void RemovePlayerRenderers(const PlayerRenderers& renderers, bool destroy);
    void SetPlayerMeshType(ePlayerMeshType meshType);
    void SetPlayerMesh(const PlayerMesh& mesh, Textures textures);
    void SetPlayerRenderers(PlayerRenderers renderers, bool customPlayer);
    /// Records that the sources, and their groups, now live in the target.
    void CombinePlayerRenderers(const PlayerRenderer& target, const PlayerRenderers& sources);
    void CombinePlayerRendererGroups(Group target, std::span<const Group> sources);
    eLODType GetCurrentLODType() const;

    // The model as a whole.
    void TogglePlayerVisibility(bool setActive);
    // Reads the flag through playerFullTransform, which therefore has to be set before anyone
    // asks.
    bool GetPlayerVisibility() const { return playerFullTransform->IsActive(); }
    /// The figure's shape against the floodlights' flares, if the model has one.
    const engine::Ref<engine::Node>& FlareBlockingCollider() const { return flareBlockingCollider; }
    void ToggleFlareBlockingCollider(bool enabled) const;
    void SetLayerForFlareBlockingCollider(int layer) const;
    void DisableRuntimeAnimationController();
    void EnableRuntimeAnimationController();
    void ToggleCorrectiveBlends(bool enabled) const;
    void ToggleHeadCorrection(bool enabled) const;
    void SetSkinQuality(engine::SkinQuality quality) const;
    void SetSkinQualityToDefault() const;

    // Materials. Values go into each renderer's own copy. Colours and toggles accept a slot that the model lacks.
    const MaterialRenderers& GetPlayerMaterialRenderersDict() const { return playerMaterialRenderersDict; }
    /// Lists each renderer under every material that it draws with, after those listed already.
    void PopulatePlayerMaterialRenderersDict(const PlayerRenderers& renderers);
    // Appends without looking for an earlier entry: adding the same renderer to a slot twice makes
    // later writes visit it twice.
    void AddToPlayerMaterialRenderersDict(const std::shared_ptr<PlayerRenderer>& renderer, ePlayerMaterialType slot);
    // Returns the live list, not a copy. Calls that add, move or remove renderers change it, so
    // don't hold the reference or iterate over it across them.
    const PlayerRenderers& GetPlayerRenderersForPlayerMaterialType(ePlayerMaterialType slot) const {
        return playerMaterialRenderersDict.at(slot);
    }
    // Leaves out parts without a skinned renderer, so the result can be shorter than the slot's
    // list, or empty.
    std::vector<engine::SkinnedMeshRenderer*> GetSkinnedRenderersForPlayerMaterialType(
        ePlayerMaterialType slot, Levels levels = PartRules::validLODTypes) const;
    std::vector<std::shared_ptr<engine::Material>> GetMaterials(ePlayerMaterialType slot,
                                                                Levels levels = PartRules::validLODTypes) const;
    // Reaches the slot's renderers at every LOD level, as it has no levels to filter by. The slot
    // must be in the index.
    void SetMaterial(ePlayerMaterialType slot, const std::shared_ptr<engine::Material>& material, bool shared) const;
    void SetColorForMaterials(ePlayerMaterialType slot, eMaterialPropertyType property, engine::Color color) const;
    void SetColorForMaterials(ePlayerMaterialType slot, engine::PropertyId id, engine::Color color) const;
    void SetToggleForMaterials(ePlayerMaterialType slot, eMaterialPropertyType property, bool flag) const;
    void SetToggleForMaterials(ePlayerMaterialType slot, engine::PropertyId id, bool flag) const;
    // Changes the materials alone. GetPlayerTexture goes on reporting the earlier record unless
    // SetPlayerTexture or RemovePlayerTexture is used instead.
    void SetTextureForMaterials(ePlayerMaterialType slot, eMaterialPropertyType property,
                                const std::shared_ptr<engine::Texture>& texture,
                                Levels levels = PartRules::validLODTypes) const;
    void SetTextureForMaterials(ePlayerMaterialType slot, engine::PropertyId id,
                                const std::shared_ptr<engine::Texture>& texture) const;
    // Shorthand for the Vec2 overload with a second component of zero.
    void SetPropertyForMaterials(ePlayerMaterialType slot, eMaterialPropertyType property, float value,
                                 Levels levels = PartRules::validLODTypes) const;
    void SetPropertyForMaterials(ePlayerMaterialType slot, eMaterialPropertyType property, engine::Vec2 value,
                                 Levels levels = PartRules::validLODTypes) const;

    // Textures.
    const PlayerTextureGroup* GetPlayerTextureGroup(ePlayerTextureGroupType group) const;
    const PlayerTexture* GetPlayerTexture(ePlayerTextureGroupType group, eMaterialPropertyType property) const;
    // Gives Unknown both for an absent group and for a group without a texture in that property.
    ePlayerTextureType GetPlayerTextureType(ePlayerTextureGroupType group, eMaterialPropertyType property) const;
    /// Whether the group wears a texture in that property, of whichever type.
    bool HasPlayerTexture(ePlayerTextureGroupType group, eMaterialPropertyType property) const {
        // GetPlayerTexture gives null for a missing group as well as for a missing property, so
        // this one test covers both.
        return GetPlayerTexture(group, property) != nullptr;
    }
    // Updates the materials and the record together. The slot must be in the index, even if the
    // group is already recorded.
    void SetPlayerTexture(ePlayerMaterialType slot, const PlayerTexture& texture);
    // Only records the texture; the materials stay as they are. A texture whose type and property
    // the group already has is ignored.
    void AddPlayerTexture(ePlayerMaterialType slot, const PlayerTexture& texture);
    // Takes the texture off the slot's materials and then out of the record, so the slot must be
    // in the index.
    void RemovePlayerTexture(ePlayerMaterialType slot, ePlayerTextureGroupType group, eMaterialPropertyType property);
    // Only forgets the record, and does nothing if the group is absent. The materials go on
    // showing the texture.
    void RemovePlayerTexture(ePlayerTextureGroupType group, eMaterialPropertyType property);
    // Writes to the materials without touching the record of worn textures, which is why it can be
    // const.
    void ApplyPlayerTextureSwaps(ePlayerMaterialType slot, std::span<const PlayerTextureSwap> swaps,
                                 Textures textures) const;
    static ePlayerTextureType DeterminePlayerTextureType(const PlayerTexture& texture, const PlayerRenderer& renderer);
    static const PlayerTexture* GetPlayerTextureFromList(std::span<const PlayerTexture> textures,
                                                         ePlayerTextureType type, eMaterialPropertyType property);

    // Property blocks, which lie over a slot's materials.
    engine::MaterialProperties* GetMaterialPropertyBlock(ePlayerMaterialType slot);
    engine::MaterialProperties& GetOrCreateMaterialPropertyBlock(ePlayerMaterialType slot) {
        // The subscript inserts an empty block on first use, after which GetMaterialPropertyBlock
        // finds it. Values written through the reference still have to be handed to the renderers
        // with UpdateMaterialPropertyBlockForPlayerMaterialType.
        return playerMaterialMaterialPropertyBlocks[slot];
    }
    // Passes the block to the slot's renderers but does not store it, so a block from elsewhere
    // leaves the slot's own entry unchanged.
    void UpdateMaterialPropertyBlockForPlayerMaterialType(ePlayerMaterialType slot,
                                                          const engine::MaterialProperties& block) const;
    bool HasMaterialProperty(ePlayerMaterialType slot, eMaterialPropertyType property);
    void RemoveMaterialProperty(ePlayerMaterialType slot, eMaterialPropertyType property);
    static bool MaterialPropertyBlockHasProperty(const engine::MaterialProperties& block,
                                                 eMaterialPropertyType property);
    static eMaterialPropertyUnderlyingType DetermineMaterialPropertyUnderlyingType(eMaterialPropertyType property);
    static void CopyMaterialPropertyBlockMaterialProperty(const engine::MaterialProperties& source,
                                                          engine::MaterialProperties& target,
                                                          eMaterialPropertyType property);

private:
    ENGINE_DESCRIBED(PlayerReferences);

    Group MergeTargetOf(Group type) const;
    void PopulatePlayerJointsDict();
    void PopulatePlayerRenderersDict();
    void PopulatePlayerRendererGroupDict();
    void PopulatePlayerMaterialRenderersDict();
    // Moves renderers from one slot's list to another. Only the index changes, not the materials.
    void ModifyPlayerMaterialRenderersDict(const PlayerRenderers& renderers, ePlayerMaterialType previous,
                                           ePlayerMaterialType next);
    std::shared_ptr<PlayerRenderer> CreatePlayerRenderer(Group type, const PlayerMesh& mesh,
                                                         const PlayerMeshLOD& level);
    void AddPlayerRenderersToLODGroup(const PlayerRenderers& renderers) const;
    void PlaceJointsOf(const PlayerMesh& mesh, Group type);
    void RegisterTexturesOf(const PlayerRenderer& renderer, bool customPlayer);
    PlayerTextureGroup* FindTextureGroup(ePlayerTextureGroupType group);

    std::vector<PlayerJoint> playerJointsList;
    // The list from which the material index is rebuilt.
    PlayerRenderers playerRenderersList;
    // Holds at most one entry for a group type, as AddPlayerTexture extends an existing group
    // before it would append another.
    std::vector<PlayerTextureGroup> playerTextureGroupList;
    engine::Ref<engine::Node> playerRootObject;
    /// The parent of the whole body; its active flag is the model's visibility.
    engine::Ref<engine::Node> playerFullTransform;
    engine::Ref<FootprintSpawnManager> footprintSpawnManager;
    engine::Ref<PlayerCorrectiveBlends> playerCorrectiveBlends;
    engine::Ref<engine::Node> flareBlockingColliderTemplate;

    PlayerJoints playerJointsDict;
    std::unordered_map<ePlayerRendererType, std::shared_ptr<PlayerRenderer>, PlayerRendererTypeComparer>
        playerRenderersDict;
    // Shares ownership of the renderers with playerRenderersList, so a renderer left in here stays
    // alive after it is dropped there. Some setters take the presence of a slot to mean that the
    // model has it.
    MaterialRenderers playerMaterialRenderersDict;
    std::map<Group, PlayerRendererGroup> playerRendererGroupDict;
    std::map<Group, Group> mergedPlayerRendererGroupDict;
    std::map<ePlayerRendererType, ePlayerRendererType> mergedPlayerRendererDict;
    // Kept by slot, apart from the renderers: changing a block here shows nothing until it is
    // passed on to them.
    std::map<ePlayerMaterialType, engine::MaterialProperties> playerMaterialMaterialPropertyBlocks;
    std::shared_ptr<engine::AnimatorGraph> runtimeAnimatorController;
    engine::Ref<engine::Node> flareBlockingCollider;
    // Placements that ApplyHeadJointData applies again on request.
    std::vector<PlayerJointData> headJointData;
    eRuntimeAnimationControllerState runtimeAnimationControllerState = eRuntimeAnimationControllerState::Unknown;
};

}  // namespace game
