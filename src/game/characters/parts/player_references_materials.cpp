/*
 * Writes colours, toggles, vectors and textures into a model's materials by slot, and keeps the
 * record of the textures that it wears. A writer takes the slot's renderers from
 * playerMaterialRenderersDict, narrows them by LOD level where it is given levels, and sets the
 * value on each material found. The worn textures are recorded separately in
 * playerTextureGroupList, so a change of texture has to reach both places, as it does in
 * SetPlayerTexture. Property blocks are a third store, held by slot and passed to the renderers as
 * a whole. The index must be populated first, since most writers look the slot up without testing
 * for it.
 */
#include <algorithm>

#include "engine/render/materials/material.h"
#include "engine/render/meshes/skinned_mesh_renderer.h"
#include "framework/core/log.h"
#include "game/characters/parts/player_asset_manager.h"
#include "game/characters/parts/player_references.h"

namespace game {

namespace {

/// Each material of the slot that the parts of these levels draw with, in the order of the parts: values written
/// through it need no list of the materials first.
template <class Visit>
void ForEachMaterial(const PlayerRenderers& parts, ePlayerMaterialType slot, PlayerReferences::Levels levels,
                     const Visit& visit) {
    for (const auto& part : parts) {
        // A part is visited only if its level is among those asked for, so an empty list of levels
        // visits nothing.
        if (std::ranges::count(levels, part->LODType) == 0) {
            continue;
        }
        // A part can come back without a material for the slot and is then passed over. The local
        // pointer keeps the material alive while the visitor writes to it.
        if (const std::shared_ptr<engine::Material> material = part->GetMaterial(slot)) {
            visit(*material);
        }
    }
}

}  // namespace

void PlayerReferences::PopulatePlayerMaterialRenderersDict() {
    // The overload called next only appends, so without this a second call would list every
    // renderer twice.
    playerMaterialRenderersDict.clear();
    PopulatePlayerMaterialRenderersDict(playerRenderersList);
}

void PlayerReferences::PopulatePlayerMaterialRenderersDict(const PlayerRenderers& renderers) {
    for (const auto& part : renderers) {
        // A renderer that draws with two slots is listed under both, so that a write to either
        // slot reaches it.
        for (const ePlayerMaterialType slot : part->MaterialSlots()) {
            AddToPlayerMaterialRenderersDict(part, slot);
        }
    }
}

void PlayerReferences::AddToPlayerMaterialRenderersDict(const std::shared_ptr<PlayerRenderer>& renderer,
                                                        ePlayerMaterialType slot) {
    // The subscript creates the slot's list on first use; from then on the slot counts as present.
    playerMaterialRenderersDict[slot].push_back(renderer);
}

// The list passed in must not be one of the index's own, because the loop appends to and erases
// from those lists while it walks this one.
void PlayerReferences::ModifyPlayerMaterialRenderersDict(const PlayerRenderers& renderers, ePlayerMaterialType previous,
                                                         ePlayerMaterialType next) {
    for (const auto& part : renderers) {
        playerMaterialRenderersDict[next].push_back(part);
        std::erase(playerMaterialRenderersDict[previous], part);
    }
    // An empty list would make contains() report a slot that nothing draws with, so the entry goes
    // as well. This also clears away an entry that the subscript itself has just created for a
    // slot that was not there.
    if (playerMaterialRenderersDict[previous].empty()) {
        playerMaterialRenderersDict.erase(previous);
    }
}

std::vector<engine::SkinnedMeshRenderer*> PlayerReferences::GetSkinnedRenderersForPlayerMaterialType(
    ePlayerMaterialType slot, Levels levels) const {
    std::vector<engine::SkinnedMeshRenderer*> renderers;
    for (const auto& part : GetPlayerRenderersForPlayerMaterialType(slot)) {
        // Both conditions must hold: a part without a skinned renderer would put a null into the
        // result, which callers could then not use unchecked.
        if (part->GetSkinnedRenderer() != nullptr && std::ranges::count(levels, part->LODType) > 0) {
            renderers.push_back(part->GetSkinnedRenderer());
        }
    }
    return renderers;
}

// Gives one entry for each matching part, in index order. Parts that share a material yield it
// more than once, and parts without one yield nothing.
std::vector<std::shared_ptr<engine::Material>> PlayerReferences::GetMaterials(ePlayerMaterialType slot,
                                                                              Levels levels) const {
    std::vector<std::shared_ptr<engine::Material>> materials;
    for (const auto& part : GetPlayerRenderersForPlayerMaterialType(slot)) {
        if (std::ranges::count(levels, part->LODType) == 0) {
            continue;
        }
        if (auto material = part->GetMaterial(slot)) {
            materials.push_back(std::move(material));
        }
    }
    return materials;
}

void PlayerReferences::SetMaterial(ePlayerMaterialType slot, const std::shared_ptr<engine::Material>& material,
                                   bool shared) const {
    for (const auto& part : GetPlayerRenderersForPlayerMaterialType(slot)) {
        // Whether the material is set as shared is left to the renderer; the flag is passed on
        // unchanged.
        part->SetMaterial(slot, material, shared);
    }
}

void PlayerReferences::SetColorForMaterials(ePlayerMaterialType slot, eMaterialPropertyType property,
                                            engine::Color color) const {
    SetColorForMaterials(slot, PlayerAssetManager::GetShaderPropertyId(property), color);
}

void PlayerReferences::SetColorForMaterials(ePlayerMaterialType slot, engine::PropertyId id,
                                            engine::Color color) const {
    // A missing slot is ignored here, whereas the texture and vector setters look it up directly
    // and throw.
    if (playerMaterialRenderersDict.contains(slot)) {
        ForEachMaterial(GetPlayerRenderersForPlayerMaterialType(slot), slot, PartRules::validLODTypes,
                        [&](engine::Material& material) { material.SetColor(id, color); });
    }
}

void PlayerReferences::SetToggleForMaterials(ePlayerMaterialType slot, eMaterialPropertyType property,
                                             bool flag) const {
    SetToggleForMaterials(slot, PlayerAssetManager::GetShaderPropertyId(property), flag);
}

void PlayerReferences::SetToggleForMaterials(ePlayerMaterialType slot, engine::PropertyId id, bool flag) const {
    if (playerMaterialRenderersDict.contains(slot)) {
        // Shader toggles are written as floats: true becomes 1.0 and false 0.0.
        ForEachMaterial(GetPlayerRenderersForPlayerMaterialType(slot), slot, PartRules::validLODTypes,
                        [&](engine::Material& material) { material.SetFloat(id, flag ? 1.0f : 0.0f); });
    }
}

// The texture may be null, which is how RemovePlayerTexture takes one off the materials.
void PlayerReferences::SetTextureForMaterials(ePlayerMaterialType slot, eMaterialPropertyType property,
                                              const std::shared_ptr<engine::Texture>& texture, Levels levels) const {
    ForEachMaterial(GetPlayerRenderersForPlayerMaterialType(slot), slot, levels, [&](engine::Material& material) {
        material.SetTexture(PlayerAssetManager::GetShaderPropertyId(property), texture);
    });
}

void PlayerReferences::SetTextureForMaterials(ePlayerMaterialType slot, engine::PropertyId id,
                                              const std::shared_ptr<engine::Texture>& texture) const {
    ForEachMaterial(GetPlayerRenderersForPlayerMaterialType(slot), slot, PartRules::validLODTypes,
                    [&](engine::Material& material) { material.SetTexture(id, texture); });
}

void PlayerReferences::SetPropertyForMaterials(ePlayerMaterialType slot, eMaterialPropertyType property, float value,
                                               Levels levels) const {
    // A value of 0.5 becomes the pair (0.5, 0), and the overload below writes it as the vector
    // (0.5, 0, 0, 0).
    SetPropertyForMaterials(slot, property, engine::Vec2(value, 0.0f), levels);
}

void PlayerReferences::SetPropertyForMaterials(ePlayerMaterialType slot, eMaterialPropertyType property,
                                               engine::Vec2 value, Levels levels) const {
    ForEachMaterial(GetPlayerRenderersForPlayerMaterialType(slot), slot, levels, [&](engine::Material& material) {
        // Even a single number is stored as a vector, with the unused components set to zero.
        material.SetVector(PlayerAssetManager::GetShaderPropertyId(property), engine::Vec4(value, 0.0f, 0.0f));
    });
}

const PlayerTextureGroup* PlayerReferences::GetPlayerTextureGroup(ePlayerTextureGroupType group) const {
    // Searches in list order; the list is short of duplicates by construction, so the first match
    // is the group's entry.
    const auto found = std::ranges::find(playerTextureGroupList, group, &PlayerTextureGroup::playerTextureGroupType);
    return found != playerTextureGroupList.end() ? &*found : nullptr;
}

PlayerTextureGroup* PlayerReferences::FindTextureGroup(ePlayerTextureGroupType group) {
    // Reuses the const search. Casting the const away is valid because this method is not const,
    // and so the list it points into can be modified.
    return const_cast<PlayerTextureGroup*>(GetPlayerTextureGroup(group));
}

const PlayerTexture* PlayerReferences::GetPlayerTexture(ePlayerTextureGroupType group,
                                                        eMaterialPropertyType property) const {
    const PlayerTextureGroup* textures = GetPlayerTextureGroup(group);
    return textures != nullptr ? textures->GetPlayerTextureForMaterialPropertyType(property) : nullptr;
}

ePlayerTextureType PlayerReferences::GetPlayerTextureType(ePlayerTextureGroupType group,
                                                          eMaterialPropertyType property) const {
    const PlayerTexture* texture = GetPlayerTexture(group, property);
    return texture != nullptr ? texture->playerTextureType : ePlayerTextureType::Unknown;
}

void PlayerReferences::SetPlayerTexture(ePlayerMaterialType slot, const PlayerTexture& texture) {
    // Runs before the record is touched: if the slot is missing, the lookup throws and the record
    // still matches what is shown.
    SetTextureForMaterials(slot, texture.materialPropertyType, texture.texture);
    if (PlayerTextureGroup* group = FindTextureGroup(texture.playerTextureGroupType)) {
        // The group exists, so its entry for this property is replaced. AddPlayerTexture would not
        // do here, as it never takes out the texture worn before.
        group->AddOrReplacePlayerTexture(texture.materialPropertyType, texture);
    } else {
        AddPlayerTexture(slot, texture);
    }
}

void PlayerReferences::AddPlayerTexture(ePlayerMaterialType slot, const PlayerTexture& texture) {
    PlayerTextureGroup* group = FindTextureGroup(texture.playerTextureGroupType);
    if (group == nullptr) {
        // The slot is stored only when the group is created. A later texture for the same group
        // joins it without changing that slot.
        playerTextureGroupList.push_back({texture.playerTextureGroupType, slot, {texture}});
    } else if (!group->HasPlayerTexture(texture.playerTextureType, texture.materialPropertyType)) {
        group->AddPlayerTexture(texture);
    }
}

void PlayerReferences::RemovePlayerTexture(ePlayerMaterialType slot, ePlayerTextureGroupType group,
                                           eMaterialPropertyType property) {
    // Goes first for the same reason as in SetPlayerTexture: a missing slot throws before the
    // record changes.
    SetTextureForMaterials(slot, property, nullptr);
    RemovePlayerTexture(group, property);
}

void PlayerReferences::RemovePlayerTexture(ePlayerTextureGroupType group, eMaterialPropertyType property) {
    if (PlayerTextureGroup* textures = FindTextureGroup(group)) {
        textures->RemovePlayerTexture(property);
        // A group without textures is dropped, so that GetPlayerTextureGroup returns null for it
        // and not an empty group. The erase shifts the vector, so the pointer found above must not
        // be used after it.
        std::erase_if(playerTextureGroupList,
                      [](const PlayerTextureGroup& each) { return each.playerTextures.empty(); });
    }
}

void PlayerReferences::ApplyPlayerTextureSwaps(ePlayerMaterialType slot, std::span<const PlayerTextureSwap> swaps,
                                               Textures textures) const {
    // A model without the slot has nothing to swap, so this returns before the catalogue is asked
    // for.
    if (!playerMaterialRenderersDict.contains(slot)) {
        return;
    }
    // A list from the caller replaces the catalogue entirely; a texture missing from it is not
    // then sought in the catalogue.
    const std::vector<PlayerTexture>& offered =
        textures != nullptr ? *textures : PlayerAssetManager::Instance()->GetPlayerTextures();
    for (const auto& part : GetPlayerRenderersForPlayerMaterialType(slot)) {
        for (const PlayerTextureSwap& swap : swaps) {
            const PlayerTexture* texture =
                GetPlayerTextureFromList(offered, swap.playerTextureType, swap.materialPropertyType);
            // An unknown swap is logged and the others still go ahead. The search runs for each
            // part, so with three parts in the slot the same missing texture is logged three
            // times.
            if (texture == nullptr) {
                framework::Log::Error(
                    "Error attempting ApplyPlayerTextureSwaps, playerTextureType: {0}, materialPropertyType: {1}",
                    swap.playerTextureType, swap.materialPropertyType);
            } else if (const std::shared_ptr<engine::Material> material = part->GetMaterial(slot)) {
                // Applies at every LOD level, as the loop does not filter the parts.
                material->SetTexture(PlayerAssetManager::GetShaderPropertyId(swap.materialPropertyType),
                                     texture->texture);
            }
        }
    }
}

// Tells whether the renderer shows this texture: the texture's own type if its shared material has
// it in the matching property, and Unknown if it has another one or there is no material.
ePlayerTextureType PlayerReferences::DeterminePlayerTextureType(const PlayerTexture& texture,
                                                                const PlayerRenderer& renderer) {
    const auto material = renderer.GetSharedMaterial();
    const bool isShown =
        material &&
        material->GetTexture(PlayerAssetManager::GetShaderPropertyId(texture.materialPropertyType)) == texture.texture;
    return isShown ? texture.playerTextureType : ePlayerTextureType::Unknown;
}

const PlayerTexture* PlayerReferences::GetPlayerTextureFromList(std::span<const PlayerTexture> textures,
                                                                ePlayerTextureType type,
                                                                eMaterialPropertyType property) {
    // Type and property must both match, since one type can have several textures, such as a
    // _MainTex and a _BumpMap.
    const auto found = std::ranges::find_if(textures, [&](const PlayerTexture& texture) {
        return texture.playerTextureType == type && texture.materialPropertyType == property;
    });
    return found != textures.end() ? &*found : nullptr;
}

// Fills the texture record from what a renderer already shows. An ordinary player's textures are
// recognised by comparison with the catalogue, while a custom player's are taken straight from the
// material.
void PlayerReferences::RegisterTexturesOf(const PlayerRenderer& renderer, bool customPlayer) {
    if (!customPlayer) {
        for (const PlayerTexture& texture : PlayerAssetManager::Instance()->GetPlayerTextures()) {
            if (DeterminePlayerTextureType(texture, renderer) != ePlayerTextureType::Unknown) {
                AddPlayerTexture(renderer.playerMaterialType, texture);
            }
        }
        // The catalogue path ends here; what follows is for custom players alone.
        return;
    }
    const Group group = renderer.playerRendererGroupType;
    // Only eyes, mouth and head contribute to the custom skin tone; other groups, and renderers
    // without a shared material, record nothing.
    if ((group != Group::Eyes && group != Group::Mouth && group != Group::Head) || !renderer.GetSharedMaterial()) {
        return;
    }
    for (const auto property :
         {eMaterialPropertyType::_MainTex, eMaterialPropertyType::_BumpMap, eMaterialPropertyType::_Packed}) {
        if (const auto texture =
                renderer.GetSharedMaterial()->GetTexture(PlayerAssetManager::GetShaderPropertyId(property))) {
            // All three groups record under SkinTone with the same type, and AddPlayerTexture
            // skips a type and property that it already has. If the head and then the eyes offer a
            // _MainTex, the head's is kept, and the group keeps the head's slot too.
            AddPlayerTexture(renderer.playerMaterialType, {ePlayerTextureGroupType::SkinTone,
                                                           ePlayerTextureType::SkinTone_Custom, property, texture});
        }
    }
}

engine::MaterialProperties* PlayerReferences::GetMaterialPropertyBlock(ePlayerMaterialType slot) {
    // Uses find so that asking about a slot does not create a block for it.
    const auto found = playerMaterialMaterialPropertyBlocks.find(slot);
    return found != playerMaterialMaterialPropertyBlocks.end() ? &found->second : nullptr;
}

void PlayerReferences::UpdateMaterialPropertyBlockForPlayerMaterialType(ePlayerMaterialType slot,
                                                                        const engine::MaterialProperties& block) const {
    // Covers every LOD level of the slot, and throws if the slot is not in the index.
    for (const auto& part : GetPlayerRenderersForPlayerMaterialType(slot)) {
        part->renderer->SetPropertyBlock(block);
    }
}

bool PlayerReferences::HasMaterialProperty(ePlayerMaterialType slot, eMaterialPropertyType property) {
    const engine::MaterialProperties* block = GetMaterialPropertyBlock(slot);
    return block != nullptr && MaterialPropertyBlockHasProperty(*block, property);
}

// Builds a new block from all the properties except the one to remove, then stores it and passes
// it on. A slot without a block is left alone; one with a block must also be in the material
// index.
void PlayerReferences::RemoveMaterialProperty(ePlayerMaterialType slot, eMaterialPropertyType property) {
    engine::MaterialProperties* block = GetMaterialPropertyBlock(slot);
    if (block == nullptr) {
        return;
    }
    engine::MaterialProperties rest;
    for (const auto kept : PartRules::ValidValues<eMaterialPropertyType>()) {
        // For textures this test keeps a null from being copied into the new block. For the other
        // kinds it lets everything through, and the copy itself skips values that are not set.
        if (kept != property && MaterialPropertyBlockHasProperty(*block, kept)) {
            CopyMaterialPropertyBlockMaterialProperty(*block, rest, kept);
        }
    }
    *block = rest;
    // The renderers are given the new block even if it is empty; otherwise they would keep the
    // removed value.
    UpdateMaterialPropertyBlockForPlayerMaterialType(slot, rest);
}

// Only textures are actually looked up. For a float, a colour or an unknown kind the answer is
// true whatever the block holds, so use FindVector to learn whether such a value is set.
bool PlayerReferences::MaterialPropertyBlockHasProperty(const engine::MaterialProperties& block,
                                                        eMaterialPropertyType property) {
    return DetermineMaterialPropertyUnderlyingType(property) != eMaterialPropertyUnderlyingType::Texture ||
           block.GetTexture(PlayerAssetManager::GetShaderPropertyId(property)) != nullptr;
}

// Sorts properties partly by ranges of the enum, so the order of its values matters: one inserted
// between _MainTex and _Mask counts as a texture, and one between _HelmetFrontColor and
// _GloveInnerColor as a colour.
PlayerReferences::eMaterialPropertyUnderlyingType PlayerReferences::DetermineMaterialPropertyUnderlyingType(
    eMaterialPropertyType property) {
    using enum eMaterialPropertyType;
    if (property == _Color || property == _DetailColor ||
        (property >= _HelmetFrontColor && property <= _GloveInnerColor)) {
        return eMaterialPropertyUnderlyingType::Color;
    }
    // These two are single numbers, but CopyMaterialPropertyBlockMaterialProperty still moves them
    // as vectors.
    if (property == _UVSet || property == _Cutoff) {
        return eMaterialPropertyUnderlyingType::Float;
    }
    if ((property >= _MainTex && property <= _Mask) || property == _DetailAlbedoMap || property == _DetailNormalMap) {
        return eMaterialPropertyUnderlyingType::Texture;
    }
    // A property that ends up here is not copied, so RemoveMaterialProperty does not carry it into
    // the rebuilt block. A new property needs a place in one of the tests above to be kept.
    return eMaterialPropertyUnderlyingType::Unknown;
}

void PlayerReferences::CopyMaterialPropertyBlockMaterialProperty(const engine::MaterialProperties& source,
                                                                 engine::MaterialProperties& target,
                                                                 eMaterialPropertyType property) {
    const engine::PropertyId id = PlayerAssetManager::GetShaderPropertyId(property);
    const eMaterialPropertyUnderlyingType kind = DetermineMaterialPropertyUnderlyingType(property);
    if (kind == eMaterialPropertyUnderlyingType::Texture) {
        // Copied without a test for null, so a caller that wants no empty entries has to check
        // first, as RemoveMaterialProperty does.
        target.SetTexture(id, source.GetTexture(id));
    } else if (kind != eMaterialPropertyUnderlyingType::Unknown && source.FindVector(id) != nullptr) {
        // Reached only if the source really holds the value; the target is then not given a
        // default for a colour or number that was never set.
        target.SetVector(id, source.GetVector(id));
    }
}

}  // namespace game
