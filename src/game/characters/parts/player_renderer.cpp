/*
 * Reads the joints and mesh variants out of a model by the names of its nodes and meshes, and
 * dresses the renderers of an instantiated model. A level of detail keeps joint types instead of
 * nodes, so PlayerRenderer::SetMesh can bind it to whichever model's PlayerJoints it is handed.
 * PlayerRendererGroup passes a mesh, material, blend shape or visibility on to its renderers,
 * choosing meshes and materials by each renderer's LODType. The engine renderer holds what is
 * drawn, while the enum fields beside it record what was last chosen, even where no renderer is
 * attached.
 */
#include "game/characters/parts/player_renderer.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/text/strings.h"
#include "engine/core/text/unicode.h"
#include "engine/render/meshes/mesh.h"
#include "engine/render/meshes/skinned_mesh_renderer.h"
#include "engine/scene/scene.h"
#include "framework/core/log.h"
#include "game/characters/parts/part_rules.h"

namespace game {

ENGINE_TYPE(PlayerJoint) {
    ENGINE_FIELD(jointType);
    ENGINE_FIELD(transform);
}

ENGINE_TYPE(PlayerRenderer) {
    ENGINE_FIELD(playerRendererGroupType);
    ENGINE_FIELD(playerRendererType);
    ENGINE_FIELD(playerMeshType);
    ENGINE_FIELD(playerMaterialType);
    ENGINE_FIELD(LODType);
    ENGINE_FIELD(renderer);
    ENGINE_FIELD(mergedPlayerMeshTypes);
    ENGINE_FIELD(mergedPlayerMaterialTypes);
}

// Entry i of the result belongs to entry i of jointTypes, which matters because a skinned mesh
// refers to its bones by index. A type listed twice gives its node twice. The lookup uses at(), so
// a missing joint ends in std::out_of_range before any list is returned.
std::vector<engine::Ref<engine::Node>> GetJointTransformsArray(const PlayerJoints& joints,
                                                               std::span<const eJointType> jointTypes) {
    std::vector<engine::Ref<engine::Node>> nodes;
    nodes.reserve(jointTypes.size());
    for (const eJointType type : jointTypes) {
        nodes.push_back(joints.at(type).transform);
    }
    return nodes;
}

// Keeps the order of the nodes but leaves out null ones and those whose names are no joint, so the
// result can be shorter than the input.
std::vector<PlayerJoint> DetermineJointTransforms(std::span<engine::Node* const> nodes) {
    std::vector<PlayerJoint> joints;
    for (engine::Node* node : nodes) {
        const eJointType type =
            node != nullptr ? PartRules::DetermineJointType(node->Name()) : eJointType::joint_Unknown;
        if (type == eJointType::joint_Unknown) {
            continue;
        }
        // Only joints already kept are compared. Nodes of unknown type were skipped above, so
        // several of them never count as duplicates.
        if (std::ranges::count(joints, type, &PlayerJoint::jointType) > 0) {
            throw std::invalid_argument("Two nodes are named " + node->Name());
        }
        joints.push_back({type, node});
    }
    return joints;
}

// Sorts the renderers, then takes type and level from each mesh's name. A mesh lacking either is
// logged and skipped, so a type enters the map only together with a level. Two meshes of the same
// type and level both stay in the list, and a model without renderers gives an empty map.
std::map<ePlayerMeshType, std::vector<PlayerMeshLOD>> DeterminePlayerMeshLODs(const engine::Node& model,
                                                                              const std::string& playerName) {
    std::map<ePlayerMeshType, std::vector<PlayerMeshLOD>> variants;
    std::vector<engine::MeshRenderer*> renderers = model.GetComponentsInChildren<engine::MeshRenderer>(true);
    framework::Log::Error(!renderers.empty(), "The model {0} holds no renderers; nothing can be done.", model.Name());
    // The skinned levels come first in each variant's list, the plain ones after them.
    std::ranges::stable_partition(renderers, [](const engine::MeshRenderer* renderer) {
        return dynamic_cast<const engine::SkinnedMeshRenderer*>(renderer) != nullptr;
    });
    for (const engine::MeshRenderer* renderer : renderers) {
        const auto* skinned = dynamic_cast<const engine::SkinnedMeshRenderer*>(renderer);
        // A renderer without a mesh goes on with an empty name.
        const std::string name = renderer->SharedMesh() ? renderer->SharedMesh()->Data().name : std::string();
        ePlayerMeshType type = PartRules::DeterminePlayerMeshType(name);
        // A head modelled for one player may carry his name instead of a known type. With
        // playerName "Ace", a skinned mesh "ace_LOD0" that the rules do not recognise becomes
        // Head_Custom, since both names are compared in upper case. An empty playerName is ruled
        // out first, because an empty string is contained in every name.
        if (type == ePlayerMeshType::Unknown && skinned != nullptr && !playerName.empty() &&
            engine::Contains(engine::ToUpper(name), engine::ToUpper(playerName))) {
            type = ePlayerMeshType::Head_Custom;
        }
        if (type == ePlayerMeshType::Unknown) {
            framework::Log::Warning(
                "The mesh {0} matches no mesh type; mesh names must follow the naming convention, as in "
                "WristBand_Left_LOD0.",
                name);
            continue;
        }
        PlayerMeshLOD level{.LODType = PartRules::DetermineLodType(name), .mesh = renderer->SharedMesh()};
        if (level.LODType == eLODType::Unknown) {
            framework::Log::Warning(
                "The level of the mesh {0} ({1}) cannot be determined; mesh names must follow the naming convention, "
                "as in WristBand_Left_LOD0.",
                name, type);
            continue;
        }
        // Only joint types are stored, since the nodes belong to this model; SetMesh looks the
        // types up again among the joints of the model being dressed. Two bones of the same joint
        // type make DetermineJointTransforms throw, which ends the whole scan.
        if (skinned != nullptr) {
            const std::vector<engine::Node*> bones(skinned->Bones().begin(), skinned->Bones().end());
            for (const PlayerJoint& joint : DetermineJointTransforms(bones)) {
                level.boneJointTypes.push_back(joint.jointType);
            }
            level.rootBoneJointType =
                PartRules::DetermineJointType(skinned->RootBone() ? skinned->RootBone()->Name() : "");
        }
        variants[type].push_back(std::move(level));
    }
    return variants;
}

// Derived from the engine renderer on each call, so it cannot disagree with the component that is
// attached.
eRendererType PlayerRenderer::GetRendererType() const {
    if (!renderer) {
        return eRendererType::Unknown;
    }
    return GetSkinnedRenderer() != nullptr ? eRendererType::SkinnedMesh : eRendererType::PlainMesh;
}

engine::SkinnedMeshRenderer* PlayerRenderer::GetSkinnedRenderer() const {
    return renderer.As<engine::SkinnedMeshRenderer>();
}

// On a merged renderer the place of the slot in mergedPlayerMaterialTypes is the submesh index:
// with three merged slots, asking for the second gives OwnMaterial(1). A renderer that is not
// merged ignores the slot and returns its one material, even if playerMaterialType differs.
std::shared_ptr<engine::Material> PlayerRenderer::GetMaterial(ePlayerMaterialType slot) const {
    if (!renderer) {
        return nullptr;
    }
    if (slot == ePlayerMaterialType::Unknown || mergedPlayerMaterialTypes.empty()) {
        return renderer->OwnMaterial();
    }
    const auto found = std::ranges::find(mergedPlayerMaterialTypes, slot);
    return found != mergedPlayerMaterialTypes.end()
               ? renderer->OwnMaterial(static_cast<int>(found - mergedPlayerMaterialTypes.begin()))
               : nullptr;
}

std::shared_ptr<engine::Material> PlayerRenderer::GetSharedMaterial() const {
    return renderer ? renderer->SharedMaterial() : nullptr;
}

std::shared_ptr<engine::Mesh> PlayerRenderer::GetMesh() const {
    return renderer ? renderer->SharedMesh() : nullptr;
}

void PlayerRenderer::SetMesh(ePlayerMeshType meshType, std::shared_ptr<engine::Mesh> mesh) {
    if (renderer) {
        renderer->SetSharedMesh(std::move(mesh));
    }
    playerMeshType = meshType;
}

// A plain renderer takes just the mesh and needs no joints. On a skinned one a missing joint
// throws before the mesh or playerMeshType changes as well.
void PlayerRenderer::SetMesh(ePlayerMeshType meshType, const PlayerMeshLOD& level, const PlayerJoints& joints) {
    if (engine::SkinnedMeshRenderer* skinned = GetSkinnedRenderer()) {
        // Both are found before either is set, so that a joint the model lacks leaves the renderer whole.
        std::vector<engine::Ref<engine::Node>> bones = GetJointTransformsArray(joints, level.boneJointTypes);
        const engine::Ref<engine::Node>& rootBone = joints.at(level.rootBoneJointType).transform;
        skinned->SetBones(std::move(bones));
        skinned->SetRootBone(rootBone);
    }
    SetMesh(meshType, level.mesh);
}

// With sharedMaterial the renderer takes the material through SetSharedMaterial, otherwise as its
// own. The slot is recorded in either case, and also when there is no renderer.
void PlayerRenderer::SetMaterial(ePlayerMaterialType slot, const std::shared_ptr<engine::Material>& material,
                                 bool sharedMaterial) {
    if (renderer && sharedMaterial) {
        renderer->SetSharedMaterial(material);
    } else if (renderer) {
        renderer->SetOwnMaterial(material);
    }
    playerMaterialType = slot;
}

// Levels of detail can have different numbers of blend shapes, so an index past the end of this
// mesh is ignored, as is a call on a plain renderer. The method is const because it changes the
// engine's renderer, not this record.
void PlayerRenderer::SetBlendShapeWeight(int index, float value) const {
    engine::SkinnedMeshRenderer* skinned = GetSkinnedRenderer();
    if (skinned != nullptr && index < skinned->BlendShapeCount()) {
        skinned->SetBlendShapeWeight(index, value);
    }
}

// Switches the renderer's node, not just the component.
void PlayerRenderer::ToggleVisibility(bool visible) const {
    if (renderer) {
        renderer->GetNode().SetActive(visible);
    }
}

std::vector<ePlayerMaterialType> PlayerRenderer::MaterialSlots() const {
    return mergedPlayerMaterialTypes.empty() ? std::vector{playerMaterialType} : mergedPlayerMaterialTypes;
}

std::string PlayerRenderer::ToString() const {
    return fmt::format("PlayerRenderer, playerMeshType: {}, playerRendererGroupType: {}, playerMaterialType: {}",
                       playerMeshType, playerRendererGroupType, playerMaterialType);
}

// The first renderer of that level wins. The pointer stays owned by the group's list, so it must
// not be kept beyond the renderer's removal.
PlayerRenderer* PlayerRendererGroup::GetPlayerRendererForLODType(eLODType lod) const {
    const auto found = std::ranges::find(playerRenderers, lod, &PlayerRenderer::LODType);
    return found != playerRenderers.end() ? found->get() : nullptr;
}

// Compares addresses, not contents; a renderer that is not in the list changes nothing.
void PlayerRendererGroup::RemovePlayerRenderer(const PlayerRenderer* renderer) {
    const auto found = std::ranges::find(playerRenderers, renderer, &std::shared_ptr<PlayerRenderer>::get);
    if (found != playerRenderers.end()) {
        playerRenderers.erase(found);
    }
}

// Each renderer looks for the level that matches its own LODType. Where the mesh has none, the
// renderer keeps what it showed before.
void PlayerRendererGroup::SetPlayerMesh(const PlayerMesh& playerMesh, const PlayerJoints& joints) {
    for (const auto& renderer : playerRenderers) {
        const PlayerMeshLOD* level = playerMesh.GetPlayerMeshLOD(renderer->LODType);
        if (level != nullptr && level->mesh) {
            // A plain renderer may go without a level silently; for a skinned one it is logged as
            // an error.
            renderer->SetMesh(playerMesh.playerMeshType, *level, joints);
        } else if (renderer->GetRendererType() == eRendererType::SkinnedMesh) {
            framework::Log::Error(
                "Error attempting to SetPlayerMesh; playerMeshLOD for {0} is null. The modelObject is: {1}. {2}",
                renderer->LODType,
                playerMesh.modelTemplate ? playerMesh.modelTemplate->Name() : std::string("[Unknown]"),
                playerMesh.ToString());
        }
    }
    playerMeshType = playerMesh.playerMeshType;
}

// Passes true for sharedMaterial, so the renderers use the catalogue's material directly and a
// later change to that material shows on them.
void PlayerRendererGroup::SetPlayerMaterial(const PlayerMaterial& playerMaterial) const {
    for (const auto& renderer : playerRenderers) {
        renderer->SetMaterial(playerMaterial.playerMaterialType,
                              playerMaterial.GetMaterialForLodType(renderer->LODType), true);
    }
}

void PlayerRendererGroup::SetBlendShapeWeight(int index, float value) const {
    for (const auto& renderer : playerRenderers) {
        renderer->SetBlendShapeWeight(index, value);
    }
}

// The flag records the last request, also for an empty group. AddPlayerRenderer does not apply it
// to a renderer that joins later.
void PlayerRendererGroup::ToggleVisibility(bool isVisible) {
    for (const auto& renderer : playerRenderers) {
        renderer->ToggleVisibility(isVisible);
    }
    visible = isVisible;
}

void PlayerRendererGroup::RemovePlayerRenderers() const {
    for (const auto& renderer : playerRenderers) {
        engine::Destroy(renderer->renderer ? &renderer->renderer->GetNode() : nullptr);
    }
}

std::string PlayerRendererGroup::ToString() const {
    return fmt::format("PlayerRendererGroup, playerRendererGroupType: {}, playerMeshType: {}", playerRendererGroupType,
                       playerMeshType);
}

}  // namespace game
