/*
 * Holds a figure's joints and renderers as lists, with maps by type, group and material built from
 * them, and keeps these in step while parts are added, exchanged, merged or removed. A new part
 * goes from a catalogue mesh through CreatePlayerRendererGroup and CreatePlayerRenderer to
 * AddPlayerRendererGroup, which indexes it and enters it in the LOD group. SetPlayerMesh instead
 * gives another mesh to a group already on the body. Merge records redirect a lookup to the
 * renderer that took a part over. Creating or exchanging parts needs the PlayerAssetManager
 * instance to be in place.
 */
#include "game/characters/parts/player_references.h"

#include <algorithm>
#include <stdexcept>

#include "engine/animation/animator.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/render/meshes/lod_group.h"
#include "engine/render/meshes/skinned_mesh_renderer.h"
#include "engine/scene/scene.h"
#include "framework/core/log.h"
#include "game/boot/records/graphics_quality.h"
#include "game/characters/appearance/player_corrective_blends.h"
#include "game/characters/parts/footprint_spawn_manager.h"
#include "game/characters/parts/player_asset_manager.h"
#include "game/data/players/player_data.h"
#include "utils/misc/constants.h"

namespace game {

// The maps, the merge records and headJointData are not described here; they are filled while the
// figure is in use.
ENGINE_TYPE(PlayerReferences, engine::Component) {
    ENGINE_FIELD(playerJointsList);
    ENGINE_FIELD(playerRenderersList);
    ENGINE_FIELD(playerTextureGroupList);
    ENGINE_FIELD(playerRootObject);
    ENGINE_FIELD(playerFullTransform);
    ENGINE_FIELD(footprintSpawnManager);
    ENGINE_FIELD(playerCorrectiveBlends);
    ENGINE_FIELD(flareBlockingColliderTemplate);
}

namespace {
/// A part may be merged twice: into its material's renderer, and with that into the level's.
template <class Key>
Key FollowMerges(const std::map<Key, Key>& merges, Key key) {
    // With A merged into B and B into C, both A and B lead to C, and C leads to itself. The
    // records must not form a ring, or the loop would not end.
    for (auto found = merges.find(key); found != merges.end(); found = merges.find(key)) {
        key = found->second;
    }
    return key;
}

// Used both when a part is created and when the quality is reset, so that a reset gives the value
// a new part would get.
engine::SkinQuality DefaultSkinQuality(const PlayerRenderer& part) {
    return static_cast<engine::SkinQuality>(
        PartRules::DetermineSkinQuality(part.playerRendererGroupType, part.LODType));
}

}  // namespace

void PlayerReferences::OnCreate() {
    // The maps come first, because TogglePlayerVisibility at the end of this method already asks
    // for a renderer group.
    PopulateDicts();
    // Without a catalogue in place the parts keep the materials they came with. Each part is given
    // its own slot again, so only the material changes, not the slot it belongs to.
    if (GraphicsQuality::IsMobileQuality() && PlayerAssetManager::IsValid()) {
        for (const auto& part : playerRenderersList) {
            part->SetMaterial(part->playerMaterialType,
                              PlayerAssetManager::Instance()->GetMaterial(part->playerMaterialType, part->LODType),
                              true);
        }
    }
    if (flareBlockingColliderTemplate) {
        flareBlockingCollider = engine::Instantiate(*flareBlockingColliderTemplate, &GetNode());
    }
    // A figure starts hidden; whoever uses it has to call TogglePlayerVisibility(true).
    TogglePlayerVisibility(false);
}

void PlayerReferences::PopulateDicts() {
    PopulatePlayerJointsDict();
    PopulatePlayerRenderersDict();
    PopulatePlayerRendererGroupDict();
    PopulatePlayerMaterialRenderersDict();
}

// A joint listed twice throws, where the catalogue would only log the repeat. The map holds
// copies, so a change to playerJointsList needs another call to take effect.
void PlayerReferences::PopulatePlayerJointsDict() {
    playerJointsDict.clear();
    for (const PlayerJoint& joint : playerJointsList) {
        if (!playerJointsDict.emplace(joint.jointType, joint).second) {
            throw std::invalid_argument(fmt::format("The model lists {} twice", joint.jointType));
        }
    }
}

// Has to run after every change to playerRenderersList, since lookups by type read only this map.
// Two parts of one renderer type throw.
void PlayerReferences::PopulatePlayerRenderersDict() {
    playerRenderersDict.clear();
    for (const auto& part : playerRenderersList) {
        if (!playerRenderersDict.emplace(part->playerRendererType, part).second) {
            throw std::invalid_argument(fmt::format("The model lists {} twice", part->playerRendererType));
        }
    }
}

void PlayerReferences::PopulatePlayerRendererGroupDict() {
    playerRendererGroupDict.clear();
    for (const auto& part : playerRenderersList) {
        const Group type = part->playerRendererGroupType;
        // Parts of no known group stay reachable by renderer type, but no group operation touches
        // them.
        if (type != Group::Unknown) {
            const PlayerRendererGroup empty{.playerRendererGroupType = type, .playerMeshType = part->playerMeshType};
            // Only the first part of a group uses the empty entry; later ones join the group that
            // is there. Three levels of the arms thus make one group with three renderers, whose
            // mesh type is that of the part listed first.
            playerRendererGroupDict.try_emplace(type, empty).first->second.AddPlayerRenderer(part);
        }
    }
}

// Clears what was gathered for one appearance, while joints, renderers and their maps stay. With
// the merge records gone, each type leads to its own renderer again. The blends pointer is set to
// null, so a second call passes over it.
void PlayerReferences::Dispose() {
    if (playerCorrectiveBlends) {
        playerCorrectiveBlends->Dispose();
        playerCorrectiveBlends = nullptr;
    }
    headJointData.clear();
    playerTextureGroupList.clear();
    playerMaterialMaterialPropertyBlocks.clear();
    mergedPlayerRendererGroupDict.clear();
    mergedPlayerRendererDict.clear();
}

void PlayerReferences::SetFootprintSpawnManager(FootprintSpawnManager* spawner) {
    footprintSpawnManager = spawner;
}

void PlayerReferences::SetPlayerCorrectiveBlends(PlayerCorrectiveBlends* blends) {
    playerCorrectiveBlends = blends;
}

engine::Animator* PlayerReferences::GetAnimator() const {
    return playerRootObject->GetComponent<engine::Animator>();
}

engine::LodGroup* PlayerReferences::GetLODGroup() const {
    return playerRootObject->GetComponent<engine::LodGroup>();
}

std::vector<engine::Ref<engine::Node>> PlayerReferences::GetJointTransforms() const {
    std::vector<engine::Ref<engine::Node>> nodes;
    nodes.reserve(playerJointsList.size());
    for (const PlayerJoint& joint : playerJointsList) {
        nodes.push_back(joint.transform);
    }
    return nodes;
}

std::vector<engine::Ref<engine::Node>> PlayerReferences::GetJointTransforms(std::span<const eJointType> types) const {
    return GetJointTransformsArray(playerJointsDict, types);
}

// The joints end up in the order of their eJointType values, and GetJointTransforms returns them
// in that order. A map cannot repeat a key, so the rebuild below finds no duplicate.
void PlayerReferences::SetJointTransforms(const std::map<eJointType, engine::Ref<engine::Node>>& transforms) {
    playerJointsList.clear();
    for (const auto& [type, transform] : transforms) {
        playerJointsList.push_back({type, transform});
    }
    PopulatePlayerJointsDict();
}

void PlayerReferences::ApplyPlayerJointData(std::span<const PlayerJointData> placements) const {
    for (const PlayerJointData& placement : placements) {
        // The joint is dereferenced, so every placement has to name one that the model has.
        placement.transformData.ApplyTo(*GetJointTransform(placement.jointType));
    }
}

// A mesh without placements leaves the pose and the animator alone. Otherwise the graph is off the
// animator while the joints are written, and goes back on afterwards.
void PlayerReferences::PlaceJointsOf(const PlayerMesh& mesh, Group type) {
    if (mesh.playerJointDataList.empty()) {
        return;
    }
    DisableRuntimeAnimationController();
    ApplyPlayerJointData(mesh.playerJointDataList);
    if (type == Group::Head) {
        headJointData = mesh.playerJointDataList;
    }
    EnableRuntimeAnimationController();
}

PlayerReferences::Group PlayerReferences::MergeTargetOf(Group type) const {
    return FollowMerges(mergedPlayerRendererGroupDict, type);
}

// Merges are followed before the search, so asking for a merged part gives the renderer that now
// draws it. Null means that the end of the chain is not on the model.
PlayerRenderer* PlayerReferences::FindPlayerRenderer(ePlayerRendererType type) const {
    const auto found = playerRenderersDict.find(FollowMerges(mergedPlayerRendererDict, type));
    return found != playerRenderersDict.end() ? found->second.get() : nullptr;
}

// For callers that cannot go on without the part. The message names the type asked for, not the
// one it was merged into.
PlayerRenderer& PlayerReferences::GetPlayerRenderer(ePlayerRendererType type) const {
    PlayerRenderer* part = FindPlayerRenderer(type);
    if (part == nullptr) {
        throw std::out_of_range(fmt::format("The model has no {}", type));
    }
    return *part;
}

// Looks the group up as it is, without following merges, and does nothing if the model lacks it.
void PlayerReferences::ToggleVisibilityForPlayerRendererGroup(Group type, bool enabled) {
    if (const auto found = playerRendererGroupDict.find(type); found != playerRendererGroupDict.end()) {
        found->second.ToggleVisibility(enabled);
    }
}

PlayerRendererGroup* PlayerReferences::CreatePlayerRendererGroup(Group type, ePlayerMeshType meshType,
                                                                 const PlayerData* playerData) {
    // An unknown mesh type arrives at the other overload as null, where it is logged and answered
    // with null. No textures are passed, so no swaps are applied.
    return CreatePlayerRendererGroup(type, PlayerAssetManager::Instance()->GetPlayerMesh(meshType), playerData,
                                     nullptr);
}

PlayerRendererGroup* PlayerReferences::CreatePlayerRendererGroup(Group type, const PlayerMesh* mesh,
                                                                 const PlayerData* playerData, Textures textures) {
    if (mesh == nullptr) {
        framework::Log::Error(
            "PlayerMesh is null for: . Check the PlayerAssetManager and ensure that the PlayerMesh is present.");
        return nullptr;
    }
    // Refused before any renderer is made, so that a slot worn twice leaves no stray part on the body.
    if (playerRendererGroupDict.contains(type)) {
        throw std::invalid_argument(fmt::format("The model already has {}", type));
    }
    PlaceJointsOf(*mesh, type);
    PlayerRendererGroup group{.playerRendererGroupType = type, .playerMeshType = mesh->playerMeshType};
    // A level without a mesh is logged and skipped, and the rest are still made: of four levels
    // with one empty, three renderers join the group. An id of -1 in the log means that no player
    // data was given.
    for (const PlayerMeshLOD& level : mesh->playerMeshLODs) {
        if (level.mesh) {
            group.playerRenderers.push_back(CreatePlayerRenderer(type, *mesh, level));
        } else {
            framework::Log::Error(
                "PlayerReferences: Can't find shared mesh for playerRendererGroupType: {0}, playerMeshType: {1} "
                "for player id: {2}",
                type, mesh->playerMeshType, playerData != nullptr ? playerData->Id() : -1);
        }
    }
    AddPlayerRendererGroup(std::move(group));
    if (textures != nullptr) {
        ApplyPlayerTextureSwaps(mesh->playerMaterialType, mesh->playerTextureSwaps, textures);
    }
    // Looked up again because the local group was moved away. A std::map does not relocate its
    // entries, so the pointer holds until the group is removed.
    return &playerRendererGroupDict.at(type);
}

// The scene node exists as soon as this returns, but the part is in no list or map yet;
// AddPlayerRendererGroup has to register it.
std::shared_ptr<PlayerRenderer> PlayerReferences::CreatePlayerRenderer(Group type, const PlayerMesh& mesh,
                                                                       const PlayerMeshLOD& level) {
    const eLODType lod = level.LODType;
    auto part = std::make_shared<PlayerRenderer>();
    part->playerRendererGroupType = type;
    // The type combines variant and level, which gives the levels of one variant separate keys in
    // playerRenderersDict.
    part->playerRendererType = PartRules::DeterminePlayerRendererType(mesh.playerMeshType, lod);
    part->LODType = lod;

    engine::Node* node = engine::CreateNode(engine::EnumName(part->playerRendererType), playerFullTransform);
    node->SetLayer(utils::Layers::Player);
    auto* renderer = node->AddComponent<engine::SkinnedMeshRenderer>();
    // The part needs its renderer before SetMesh and SetMaterial are called on it.
    part->renderer = renderer;
    part->SetMesh(mesh.playerMeshType, level, playerJointsDict);
    part->SetMaterial(mesh.playerMaterialType,
                      PlayerAssetManager::Instance()->GetMaterial(mesh.playerMaterialType, lod), true);

    const bool isSleeve = type == Group::CompressionSleeve_Left || type == Group::CompressionSleeve_Right;
    // A sleeve over hidden arms throws the shadow in their place. A left sleeve at LOD1 then casts
    // one whatever PartRules says, while at LOD3, or over visible arms, PartRules decides. The
    // arms are looked up only for a sleeve below LOD3, so they must be on the model before it, and
    // their visibility is read just this once.
    const bool standsInForArm = isSleeve && lod != eLODType::LOD3 && !GetPlayerRendererGroup(Group::Arms)->visible;
    const bool castsShadow = standsInForArm || PartRules::DetermineShadowCastingMode(type, lod);
    renderer->SetCastShadows(castsShadow ? engine::ShadowCasting::On : engine::ShadowCasting::Off);
    renderer->SetReceiveShadows(PartRules::DetermineShadowReceiveEnabled(type, lod));
    renderer->SetQuality(DefaultSkinQuality(*part));
    return part;
}

void PlayerReferences::AddPlayerRendererGroup(PlayerRendererGroup group) {
    // Every key is checked before the model changes, so that a refused group leaves the indexes as they were.
    if (playerRendererGroupDict.contains(group.playerRendererGroupType)) {
        throw std::invalid_argument(fmt::format("The model already has {}", group.playerRendererGroupType));
    }
    // Catches two parts of the same type within the new group, which the map cannot show because
    // neither is registered yet.
    std::vector<ePlayerRendererType> added;
    for (const auto& part : group.playerRenderers) {
        if (playerRenderersDict.contains(part->playerRendererType) ||
            std::ranges::count(added, part->playerRendererType) > 0) {
            throw std::invalid_argument(fmt::format("The model already has {}", part->playerRendererType));
        }
        added.push_back(part->playerRendererType);
    }
    // The argument is emptied by the move, so everything below works on the registered copy.
    const PlayerRendererGroup& registered =
        playerRendererGroupDict.emplace(group.playerRendererGroupType, std::move(group)).first->second;
    for (const auto& part : registered.playerRenderers) {
        playerRenderersList.push_back(part);
    }
    PopulatePlayerMaterialRenderersDict(registered.playerRenderers);
    PopulatePlayerRenderersDict();
    AddPlayerRenderersToLODGroup(registered.playerRenderers);
}

void PlayerReferences::AddPlayerRenderersToLODGroup(const PlayerRenderers& renderers) const {
    engine::LodGroup* lodGroup = GetLODGroup();
    std::vector<engine::LodLevel> levels = lodGroup->Levels();
    for (size_t index = 0; index < levels.size(); ++index) {
        // The cast relies on eLODType numbering its levels from zero, in the order of the LOD
        // group.
        const auto lod = static_cast<eLODType>(index);
        levels[index].screenHeight = PartRules::GetScreenRelativeTransitionHeightForLOD(lod);
        // Takes the first part of each level and skips levels without one. The group is not
        // extended, so a part whose level lies beyond it is not entered.
        if (const auto part = std::ranges::find(renderers, lod, &PlayerRenderer::LODType); part != renderers.end()) {
            levels[index].renderers.emplace_back((*part)->GetRenderer());
        }
    }
    lodGroup->SetLevels(std::move(levels));
    // A part added to a finished model, such as hair or a helmet, may reach past what the group was measured on.
    lodGroup->RecalculateBounds();
}

void PlayerReferences::RemovePlayerRendererGroup(Group type) {
    if (const auto found = playerRendererGroupDict.find(type); found != playerRendererGroupDict.end()) {
        // The vector is copied because RemovePlayerRenderers takes parts out of the group's own
        // vector as it goes; iterating over the original would break.
        RemovePlayerRenderers(PlayerRenderers(found->second.playerRenderers), true);
        // Erased by key, since the call above drops a group with its last part and found may be
        // stale by then. If the group is already gone this does nothing, and a group that had no
        // parts is removed here.
        playerRendererGroupDict.erase(type);
    }
}

// The argument must not be the model's own list or a group's vector, because both shrink inside
// the loop.
void PlayerReferences::RemovePlayerRenderers(const PlayerRenderers& renderers, bool destroy) {
    for (const auto& part : renderers) {
        std::erase(playerRenderersList, part);
        if (const auto group = playerRendererGroupDict.find(part->playerRendererGroupType);
            group != playerRendererGroupDict.end()) {
            group->second.RemovePlayerRenderer(part.get());
            if (!group->second.HasPlayerRenderers()) {
                playerRendererGroupDict.erase(group);
            }
        }
        // With destroy false the part leaves the lists and maps but its node stays in the scene.
        // With it true the whole node goes, not just the renderer.
        if (destroy && part->renderer) {
            engine::Destroy(&part->renderer->GetNode());
        }
    }
    // Once after the loop is enough, as the loop does not read these two maps.
    PopulatePlayerRenderersDict();
    PopulatePlayerMaterialRenderersDict();
}

void PlayerReferences::SetPlayerMeshType(ePlayerMeshType meshType) {
    const PlayerMesh* mesh = PlayerAssetManager::Instance()->GetPlayerMesh(meshType);
    // Throws where CreatePlayerRendererGroup would log and return null.
    if (mesh == nullptr) {
        throw std::out_of_range(fmt::format("The catalogue has no {}", meshType));
    }
    SetPlayerMesh(*mesh, nullptr);
}

void PlayerReferences::SetPlayerMesh(const PlayerMesh& mesh, Textures textures) {
    // The group must already be on the model; this exchanges its mesh and does not create one.
    PlayerRendererGroup& group = *GetPlayerRendererGroup(mesh.playerRendererGroupType);
    // Setting the mesh already worn, without textures, skips the exchange and goes straight to the
    // swaps. Given textures force it even for the same mesh.
    if (textures != nullptr || mesh.playerMeshType != group.playerMeshType) {
        const PlayerAssetManager& catalogue = *PlayerAssetManager::Instance();
        // The old slot has to be read while the group still names its old mesh, before
        // SetPlayerMesh below.
        const PlayerMesh* previous = catalogue.GetPlayerMesh(group.playerMeshType);
        const auto previousSlot = previous != nullptr ? previous->playerMaterialType : ePlayerMaterialType::Unknown;
        group.SetPlayerMesh(mesh, playerJointsDict);
        PlaceJointsOf(mesh, mesh.playerRendererGroupType);
        const PlayerMaterial* material = catalogue.GetPlayerMaterial(mesh.playerMaterialType);
        // The material changes only when the new mesh uses another slot, no textures were given
        // and the catalogue has that slot. The material map is told at the same time, so that the
        // parts are found under the slot they now use.
        if (textures == nullptr && previousSlot != mesh.playerMaterialType && material != nullptr) {
            group.SetPlayerMaterial(*material);
            ModifyPlayerMaterialRenderersDict(group.playerRenderers, previousSlot, mesh.playerMaterialType);
        }
    }
    ApplyPlayerTextureSwaps(mesh.playerMaterialType, mesh.playerTextureSwaps, textures);
    // A head carries swaps for two slots: its own, handled above, and the eyes.
    if (mesh.playerRendererGroupType == Group::Head) {
        ApplyPlayerTextureSwaps(ePlayerMaterialType::Eyes, mesh.playerTextureSwaps, textures);
    }
}

void PlayerReferences::SetPlayerRenderers(PlayerRenderers renderers, bool customPlayer) {
    playerRenderersList = std::move(renderers);
    playerTextureGroupList.clear();
    for (const auto& part : playerRenderersList) {
        // Whatever group a part carried is replaced by the one its renderer type implies. This
        // must precede the rebuild of the group map, which reads it.
        part->playerRendererGroupType = PartRules::DeterminePlayerRendererGroupType(part->playerRendererType);
        RegisterTexturesOf(*part, customPlayer);
    }
    PopulatePlayerRenderersDict();
    PopulatePlayerRendererGroupDict();
    PopulatePlayerMaterialRenderersDict();
}

// Each source may be merged once; a repeat throws, with the sources before it already recorded.
// The target must not be among the sources, since a record leading to itself would trap
// FollowMerges. It may itself become a source later, which forms a chain.
void PlayerReferences::CombinePlayerRenderers(const PlayerRenderer& target, const PlayerRenderers& sources) {
    for (const auto& source : sources) {
        if (!mergedPlayerRendererDict.emplace(source->playerRendererType, target.playerRendererType).second) {
            throw std::invalid_argument(fmt::format("{} is merged already", source->playerRendererType));
        }
    }
}

void PlayerReferences::CombinePlayerRendererGroups(Group target, std::span<const Group> sources) {
    // Both sides are followed to their ends before they are linked. With A already in B, combining
    // A into C records B to C, so A still reaches C through B. Combining C into A afterwards finds
    // C at both ends and writes nothing, which keeps rings out of the records.
    const Group home = MergeTargetOf(target);
    for (const Group source : sources) {
        if (const Group moved = MergeTargetOf(source); moved != home) {
            mergedPlayerRendererGroupDict[moved] = home;
        }
    }
}

eLODType PlayerReferences::GetCurrentLODType() const {
    if (!engine::Renderer::AnyIsVisible()) {
        return eLODType::Unknown;
    }
    // The first visible part in list order speaks for the whole figure. Unknown means that nothing
    // of it is in view.
    for (const auto& part : playerRenderersList) {
        if (part->renderer && part->renderer->IsVisible()) {
            return part->LODType;
        }
    }
    return eLODType::Unknown;
}

// Body node and headgear group follow the same flag. The group is dereferenced, so the lookup has
// to yield one, already during OnCreate.
void PlayerReferences::TogglePlayerVisibility(bool setActive) {
    playerFullTransform->SetActive(setActive);
    GetPlayerRendererGroup(Group::Headgear)->ToggleVisibility(setActive);
}

void PlayerReferences::ToggleFlareBlockingCollider(bool enabled) const {
    // The collider exists only if a template was set, so a model without one ignores the call.
    if (flareBlockingCollider) {
        flareBlockingCollider->SetActive(enabled);
    }
}

void PlayerReferences::SetLayerForFlareBlockingCollider(int layer) const {
    if (flareBlockingCollider) {
        flareBlockingCollider->SetLayer(layer);
    }
}

void PlayerReferences::DisableRuntimeAnimationController() {
    // The check keeps a second call from saving the now empty graph over the one to be restored.
    if (runtimeAnimationControllerState != eRuntimeAnimationControllerState::Disabled) {
        runtimeAnimatorController = GetAnimator()->Graph();
        GetAnimator()->SetGraph(nullptr);
        runtimeAnimationControllerState = eRuntimeAnimationControllerState::Disabled;
    }
}

void PlayerReferences::EnableRuntimeAnimationController() {
    // A controller that was never taken off is still on the animator.
    if (runtimeAnimationControllerState == eRuntimeAnimationControllerState::Disabled) {
        GetAnimator()->SetGraph(runtimeAnimatorController);
    }
    // Calls are not counted: one Enable ends any number of Disables, and PlaceJointsOf finishes
    // with one.
    runtimeAnimationControllerState = eRuntimeAnimationControllerState::Enabled;
}

void PlayerReferences::ToggleCorrectiveBlends(bool enabled) const {
    // Needs the blends to be set; after Dispose the pointer is null until
    // SetPlayerCorrectiveBlends is called again.
    playerCorrectiveBlends->ToggleCorrectiveBlends(enabled);
}

void PlayerReferences::ToggleHeadCorrection(bool enabled) const {
    playerCorrectiveBlends->ToggleHeadCorrection(enabled);
}

// Parts drawn by plain renderers are skipped. The value is not remembered, so a part created later
// starts with its default quality.
void PlayerReferences::SetSkinQuality(engine::SkinQuality quality) const {
    for (const auto& part : playerRenderersList) {
        if (engine::SkinnedMeshRenderer* skinned = part->GetSkinnedRenderer()) {
            skinned->SetQuality(quality);
        }
    }
}

// Works the quality out for each part from its group and level, so parts of one figure may end up
// with different values.
void PlayerReferences::SetSkinQualityToDefault() const {
    for (const auto& part : playerRenderersList) {
        if (engine::SkinnedMeshRenderer* skinned = part->GetSkinnedRenderer()) {
            skinned->SetQuality(DefaultSkinQuality(*part));
        }
    }
}

}  // namespace game
