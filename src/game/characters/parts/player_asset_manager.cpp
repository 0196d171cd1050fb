/*
 * Turns lists of meshes, materials, textures and colours held by a scene component into maps keyed
 * by enum, and answers lookups of what a figure can wear. SetupManager claims the singleton slot
 * if it is vacant, sorts the lists if asked, rebuilds the maps and hands premade merged meshes to
 * the cache. Some lookups read the maps and others scan the lists, so an edited list shows in the
 * second kind before PopulateDicts has run again. The authoring methods edit the mesh list and
 * report on gaps in it. A small spawner ties a catalogue's life to its own.
 */
#include "game/characters/parts/player_asset_manager.h"

#include <algorithm>
#include <iterator>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/random.h"
#include "engine/core/text/strings.h"
#include "engine/render/meshes/skinned_mesh_renderer.h"
#include "engine/scene/scene.h"
#include "framework/core/log.h"
#include "game/boot/records/graphics_quality.h"
#include "game/characters/parts/player_references.h"

namespace game {

// The maps are left out of the description because PopulateDicts derives them from the lists named
// here.
ENGINE_TYPE(PlayerAssetManager, engine::Component) {
    ENGINE_FIELD(autoSortLists);
    ENGINE_FIELD(playerMeshList);
    ENGINE_FIELD(playerMeshMergedList);
    ENGINE_FIELD(playerMaterialsList);
    ENGINE_FIELD(playerMaterialsMobileList);
    ENGINE_FIELD(playerTexturesList);
    ENGINE_FIELD(hairColorList);
    ENGINE_FIELD(batTexturesList);
    ENGINE_FIELD(batColorList);
    ENGINE_FIELD(mittColorList);
    ENGINE_FIELD(playerModel);
    ENGINE_FIELD(mergedMeshAssetGenerationMode);
}

ENGINE_TYPE(PlayerAssetManagerSpawner, engine::Component) {
    ENGINE_FIELD(pamTemplate);
}

namespace {
/// Of two entries with one key the first counts, and the second is reported.
template <class Key, class Entry, class Projection>
void IndexUnique(std::map<Key, Entry>& table, const std::vector<Entry>& entries, Projection keyOf) {
    // Starting from an empty table makes a repeated call safe to mix with removals: entries gone
    // from the list go from the table too.
    table.clear();
    for (const Entry& entry : entries) {
        // std::invoke applies a member pointer to a plain entry or through a shared_ptr, so the
        // mesh list, which holds pointers, can share this function with the lists of values.
        const Key key = std::invoke(keyOf, entry);
        // emplace leaves an existing key alone. With one type at positions 0 and 3 of the list,
        // the entry at 0 stays in the table and the one at 3 is only logged.
        if (!table.emplace(key, entry).second) {
            framework::Log::Error("PlayerAssetManager lists {0} twice.", key);
        }
    }
}

// Here a repeated key is expected: its entries are gathered under it in list order, as copies.
template <class Key, class Entry>
void IndexGroups(std::map<Key, std::vector<Entry>>& table, const std::vector<Entry>& entries, Key Entry::* key) {
    table.clear();
    for (const Entry& entry : entries) {
        table[entry.*key].push_back(entry);
    }
}

std::string JoinMeshTypes(const std::vector<ePlayerMeshType>& types) {
    std::vector<std::string> names;
    std::ranges::transform(types, std::back_inserter(names), engine::EnumName<ePlayerMeshType>);
    return engine::Join(names, ", ");
}

}  // namespace

// May run more than once on the same component, since the OnDestroy of another manager calls it
// again to pass the slot on.
void PlayerAssetManager::SetupManager() {
    if (!IsValid()) {
        InstanceSlot() = this;
    }
    if (autoSortLists) {
        SortLists();
    }
    PopulateDicts();
    // The exchange empties the member list, so a second setup finds nothing here and does not add
    // the same premade meshes twice.
    for (PlayerMeshMerged& premade : std::exchange(playerMeshMergedList, {})) {
        _mergedMeshes.AddPlayerMeshMerged(std::move(premade));
    }
}

void PlayerAssetManager::OnDestroy() {
    // The base class goes first, so that the loop below asks about the slot as it stands after
    // this manager's departure.
    ManagerSingleton::OnDestroy();
    // A screen with figures may be replaced within one frame by another of its kind, whose assets came while these
    // still served: the figures that stay are served by the assets that stay.
    for (PlayerAssetManager* other : engine::FindComponents<PlayerAssetManager>(true)) {
        // The slot is tested anew for each manager. With two others left, the first claims it and
        // the second is then passed over; if another manager held the slot all along, nobody is
        // set up again.
        if (!IsValid() && other != this) {
            other->SetupManager();
        }
    }
}

// Every table is rebuilt from scratch, so pointers and references into map values, such as those
// from GetPlayerMaterial or GetPlayerTexturesOfType, must not be kept across a call. Meshes are
// held by shared_ptr: a change made to a variant shows through its map at once, while a changed
// material, texture or colour shows in its map only after a rebuild.
void PlayerAssetManager::PopulateDicts() {
    IndexUnique(playerMeshDict, playerMeshList, &PlayerMesh::playerMeshType);
    IndexUnique(playerMaterialsDict, playerMaterialsList, &PlayerMaterial::playerMaterialType);
    IndexUnique(playerMaterialsMobileDict, playerMaterialsMobileList, &PlayerMaterial::playerMaterialType);
    IndexGroups(playerTexturesDict, playerTexturesList, &PlayerTexture::playerTextureType);
    IndexUnique(hairColorDict, hairColorList, &PlayerHairColor::hairColorType);
    IndexGroups(batTextureDict, batTexturesList, &BatTexture::batTextureType);
    IndexUnique(batColorDict, batColorList, &PlayerBatColor::batColorType);
    IndexUnique(mittColorDict, mittColorList, &PlayerMittColor::mittColorType);
}

const PlayerMesh* PlayerAssetManager::GetPlayerMesh(ePlayerMeshType type) const {
    const auto found = playerMeshDict.find(type);
    return found != playerMeshDict.end() ? found->second.get() : nullptr;
}

const std::vector<PlayerMeshLOD>* PlayerAssetManager::GetPlayerMeshLODs(ePlayerMeshType type) const {
    const PlayerMesh* variant = GetPlayerMesh(type);
    return variant != nullptr ? &variant->playerMeshLODs : nullptr;
}

std::shared_ptr<engine::Mesh> PlayerAssetManager::GetMesh(ePlayerMeshType type, eLODType lod) const {
    const PlayerMesh* variant = GetPlayerMesh(type);
    return variant != nullptr ? variant->GetMeshForLodType(lod) : nullptr;
}

// Picks from the rule list without asking the catalogue, so the result can be a type for which
// GetPlayerMesh gives null.
ePlayerMeshType PlayerAssetManager::GetRandomHeadMeshType() {
    return engine::CosmeticRandom().Pick(PartRules::headPlayerMeshTypes);
}

// The quality is asked on each call, so one slot can give different materials before and after a
// change of quality. A slot that the chosen set lacks gives null; the other set is not tried.
const PlayerMaterial* PlayerAssetManager::GetPlayerMaterial(ePlayerMaterialType slot) const {
    const auto& materials = GraphicsQuality::IsMobileQuality() ? playerMaterialsMobileDict : playerMaterialsDict;
    const auto found = materials.find(slot);
    return found != materials.end() ? &found->second : nullptr;
}

std::shared_ptr<engine::Material> PlayerAssetManager::GetMaterial(ePlayerMaterialType slot, eLODType lod) const {
    const PlayerMaterial* material = GetPlayerMaterial(slot);
    return material != nullptr ? material->GetMaterialForLodType(lod) : nullptr;
}

// The result is a filtered copy in list order, which the caller may change without touching the
// catalogue.
std::vector<PlayerTexture> PlayerAssetManager::GetPlayerTexturesOfGroupType(ePlayerTextureGroupType group) const {
    std::vector<PlayerTexture> textures = playerTexturesList;
    std::erase_if(textures, [&](const PlayerTexture& texture) { return texture.playerTextureGroupType != group; });
    return textures;
}

const PlayerTexture* PlayerAssetManager::GetPlayerTexture(ePlayerTextureType type,
                                                          eMaterialPropertyType property) const {
    return PlayerReferences::GetPlayerTextureFromList(playerTexturesList, type, property);
}

// Compares the texture handles, not the pictures behind them. The pointer leads into
// playerTexturesList and holds only until that list is changed or sorted.
const PlayerTexture* PlayerAssetManager::GetPlayerTexture(const std::shared_ptr<engine::Texture>& texture) const {
    const auto found = std::ranges::find(playerTexturesList, texture, &PlayerTexture::texture);
    return found != playerTexturesList.end() ? &*found : nullptr;
}

std::vector<BatTexture> PlayerAssetManager::GetBatTexturesFromGroupType(eBatTextureGroupType group) const {
    std::vector<BatTexture> textures = batTexturesList;
    std::erase_if(textures, [&](const BatTexture& texture) { return texture.batTextureGroupType != group; });
    return textures;
}

// A type can have several entries, so the property has to match as well; the first match in list
// order wins.
const BatTexture* PlayerAssetManager::GetBatTexture(eBatTextureType type, eMaterialPropertyType property) const {
    const auto found = std::ranges::find_if(batTexturesList, [&](const BatTexture& texture) {
        return texture.batTextureType == type && texture.materialPropertyType == property;
    });
    return found != batTexturesList.end() ? &*found : nullptr;
}

engine::PropertyId PlayerAssetManager::GetShaderPropertyId(eMaterialPropertyType property) {
    // Built once, on the first call. Each id is made from the enumerator's name, so renaming an
    // enumerator changes the shader property it addresses. A value outside ValidValues has no
    // entry, and at() throws for it.
    static const auto kIds = [] {
        std::map<eMaterialPropertyType, engine::PropertyId> ids;
        for (const auto each : PartRules::ValidValues<eMaterialPropertyType>()) {
            ids[each] = engine::EnumName(each);
        }
        return ids;
    }();
    return kIds.at(property);
}

void PlayerAssetManager::SortMeshes() {
    // The projection reads through each shared_ptr, so the list must hold no null variant.
    std::ranges::stable_sort(playerMeshList, {}, &PlayerMesh::playerMeshType);
}

// The sorts are stable: entries of one type keep their order, so the same duplicate wins in
// IndexUnique whether or not the lists are sorted. Bat textures and the colour lists stay in their
// authored order.
void PlayerAssetManager::SortLists() {
    SortMeshes();
    std::ranges::stable_sort(playerMaterialsList, {}, &PlayerMaterial::playerMaterialType);
    std::ranges::stable_sort(playerMaterialsMobileList, {}, &PlayerMaterial::playerMaterialType);
    std::ranges::stable_sort(playerTexturesList, {}, &PlayerTexture::playerTextureType);
}

// A second variant of a type already listed lands behind the first after the stable sort, so the
// map keeps the old one and logs the new. AddOrReplacePlayerMesh is the way to supersede a type.
void PlayerAssetManager::AddPlayerMesh(std::shared_ptr<PlayerMesh> variant) {
    playerMeshList.push_back(std::move(variant));
    SortMeshes();
    PopulateDicts();
}

void PlayerAssetManager::AddOrReplacePlayerMesh(std::shared_ptr<PlayerMesh> variant, bool preserveTextureSwaps) {
    const auto old = std::ranges::find(playerMeshList, variant->playerMeshType, &PlayerMesh::playerMeshType);
    if (old != playerMeshList.end()) {
        // The old swaps overwrite those of the new variant, but only if there are any; otherwise
        // the new variant keeps its own. The write goes into the caller's shared object.
        if (preserveTextureSwaps && !(*old)->playerTextureSwaps.empty()) {
            variant->playerTextureSwaps = (*old)->playerTextureSwaps;
        }
        // The old entry has to leave before the new one is added, or it would win the type's place
        // in the map.
        playerMeshList.erase(old);
    }
    AddPlayerMesh(std::move(variant));
}

void PlayerAssetManager::RemovePlayerMeshTypes(std::span<const ePlayerMeshType> types) {
    std::erase_if(playerMeshList,
                  [&](const auto& variant) { return std::ranges::count(types, variant->playerMeshType) > 0; });
}

void PlayerAssetManager::SetupMeshBones() {
    for (const auto& variant : playerMeshList) {
        // These variants keep the joints they already have, since there is no model to read them
        // from or, for Head_Custom, none is consulted.
        if (variant->playerMeshType == ePlayerMeshType::Head_Custom || !variant->modelTemplate) {
            continue;
        }
        const std::vector<engine::SkinnedMeshRenderer*> skinned =
            variant->modelTemplate->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true);
        for (PlayerMeshLOD& level : variant->playerMeshLODs) {
            // A part drawn by plain renderers has no skin to follow.
            if (skinned.empty()) {
                level.boneJointTypes.clear();
                level.rootBoneJointType = eJointType::joint_Unknown;
                continue;
            }
            // A level is paired with the renderer that shows the very same mesh object. A level
            // whose mesh no renderer shows keeps its earlier joints.
            const auto shows = std::ranges::find_if(
                skinned, [&](const engine::SkinnedMeshRenderer* each) { return each->SharedMesh() == level.mesh; });
            if (shows == skinned.end()) {
                continue;
            }
            const std::vector<engine::Node*> bones((*shows)->Bones().begin(), (*shows)->Bones().end());
            level.boneJointTypes.clear();
            for (const PlayerJoint& joint : DetermineJointTransforms(bones)) {
                level.boneJointTypes.push_back(joint.jointType);
            }
            const engine::Node* root = (*shows)->RootBone();
            level.rootBoneJointType = PartRules::DetermineJointType(root != nullptr ? root->Name() : std::string());
        }
    }
    // The maps need no rebuild, because they share the variants that were edited here.
    SortMeshes();
}

// Starts from all valid types without the generic ones and strikes out each type that is listed;
// what remains is missing. If A, B and C are expected and the list holds A and C, the report names
// B. A type listed twice does no harm, as the second erase finds nothing.
std::string PlayerAssetManager::GenerateDebugStatus() const {
    std::vector<ePlayerMeshType> missing = PartRules::ValidValues<ePlayerMeshType>();
    PartRules::RemoveGenericPlayerMeshTypes(missing);
    std::vector<ePlayerMeshType> homeless;
    for (const auto& variant : playerMeshList) {
        std::erase(missing, variant->playerMeshType);
        if (variant->playerRendererGroupType == ePlayerRendererGroupType::Unknown) {
            homeless.push_back(variant->playerMeshType);
        }
    }
    std::string status =
        missing.empty() ? "All mesh types found!" : "Missing the following mesh types: " + JoinMeshTypes(missing);
    if (!homeless.empty()) {
        status += "  PlayerMesh elements with an unknown renderer group: " + JoinMeshTypes(homeless);
    }
    return status + "\n" + ValidateMeshes();
}

std::string PlayerAssetManager::ValidateMeshes() const {
    std::string faults;
    for (const auto& variant : playerMeshList) {
        for (const PlayerMeshLOD& level : variant->playerMeshLODs) {
            // Head_Custom is allowed to have levels without a mesh. A variant with no levels at
            // all adds no line either.
            if (!level.mesh && variant->playerMeshType != ePlayerMeshType::Head_Custom) {
                faults += fmt::format("Missing mesh: {}, LODType: {}\n", variant->ToString(), level.LODType);
            }
        }
    }
    // The number counts variants, not levels: two variants with four levels each are reported as
    // 2.
    return faults.empty() ? fmt::format("All ({}) PlayerMesh elements have valid meshes!", playerMeshList.size())
                          : faults;
}

// The template must be set, as it is dereferenced here. The copy is remembered in pam so that
// OnDestroy can remove that same node.
void PlayerAssetManagerSpawner::OnCreate() {
    pam = engine::Instantiate(*pamTemplate, &GetNode());
}

void PlayerAssetManagerSpawner::OnDestroy() {
    engine::Destroy(pam.Get());
}

}  // namespace game
