#pragma once

// The pieces of one instantiated model: its joints, its renderers and their groups.

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "game/characters/parts/part_data.h"

namespace engine {
class MeshRenderer;
class SkinnedMeshRenderer;
}  // namespace engine

namespace game {

struct PlayerJoint {
    ENGINE_DESCRIBED(PlayerJoint);

    /// Which joint this node is.
    eJointType jointType = eJointType::joint_Unknown;
    engine::Ref<engine::Node> transform;
};

using PlayerJoints = std::map<eJointType, PlayerJoint>;

/// The nodes of these joints, in their order. Throws for a joint that the model lacks.
std::vector<engine::Ref<engine::Node>> GetJointTransformsArray(const PlayerJoints& joints,
                                                               std::span<const eJointType> jointTypes);
/// Those of the nodes that are joints. Throws when a joint comes twice.
std::vector<PlayerJoint> DetermineJointTransforms(std::span<engine::Node* const> nodes);
/// The variants that the renderers under a model show, told by the names of their meshes; for authoring the catalogue.
std::map<ePlayerMeshType, std::vector<PlayerMeshLOD>> DeterminePlayerMeshLODs(const engine::Node& model,
                                                                              const std::string& playerName = {});

/// One part at one level of detail, or several that were merged into one.
struct PlayerRenderer {
    ENGINE_DESCRIBED(PlayerRenderer);

    eRendererType GetRendererType() const;
    engine::MeshRenderer* GetRenderer() const { return renderer; }
    /// Null for a plain mesh.
    engine::SkinnedMeshRenderer* GetSkinnedRenderer() const;
    /// The renderer's own copy; on a merged renderer that of the given slot, or null.
    std::shared_ptr<engine::Material> GetMaterial(ePlayerMaterialType slot = ePlayerMaterialType::Unknown) const;
    std::shared_ptr<engine::Material> GetSharedMaterial() const;
    std::shared_ptr<engine::Mesh> GetMesh() const;
    void SetMesh(ePlayerMeshType meshType, std::shared_ptr<engine::Mesh> mesh);
    void SetMesh(ePlayerMeshType meshType, const PlayerMeshLOD& level, const PlayerJoints& joints);
    void SetMaterial(ePlayerMaterialType slot, const std::shared_ptr<engine::Material>& material, bool sharedMaterial);
    void SetBlendShapeWeight(int index, float value) const;
    void ToggleVisibility(bool visible) const;
    /// The merged slots, or else its own.
    std::vector<ePlayerMaterialType> MaterialSlots() const;
    std::string ToString() const;

    /// The part of the figure that the renderer draws.
    ePlayerRendererGroupType playerRendererGroupType = ePlayerRendererGroupType::Unknown;
    /// Which renderer of that part it is.
    ePlayerRendererType playerRendererType = ePlayerRendererType::Unknown;
    /// The variant that it shows.
    ePlayerMeshType playerMeshType = ePlayerMeshType::Unknown;
    /// The material that it wears.
    ePlayerMaterialType playerMaterialType = ePlayerMaterialType::Unknown;
    /// Its level of detail.
    eLODType LODType = eLODType::Unknown;
    engine::Ref<engine::MeshRenderer> renderer;
    std::vector<ePlayerMeshType> mergedPlayerMeshTypes;
    /// In the order of the submeshes.
    std::vector<ePlayerMaterialType> mergedPlayerMaterialTypes;
};

using PlayerRenderers = std::vector<std::shared_ptr<PlayerRenderer>>;

/// The renderers of one slot on the body, one for each level of detail.
struct PlayerRendererGroup {
    ePlayerMeshType GetPlayerMeshType() const { return playerMeshType; }
    const PlayerRenderers& GetPlayerRenderers() const { return playerRenderers; }
    bool GetVisibility() const { return visible; }
    PlayerRenderer* GetPlayerRendererForLODType(eLODType lod) const;
    void AddPlayerRenderer(std::shared_ptr<PlayerRenderer> renderer) { playerRenderers.push_back(std::move(renderer)); }
    /// Takes this renderer out of the list; its node stays.
    void RemovePlayerRenderer(const PlayerRenderer* renderer);
    void SetPlayerMesh(const PlayerMesh& playerMesh, const PlayerJoints& joints);
    void SetPlayerMaterial(const PlayerMaterial& playerMaterial) const;
    void SetBlendShapeWeight(int index, float value) const;
    void ToggleVisibility(bool isVisible);
    /// Destroys the renderers' nodes; the list stays.
    void RemovePlayerRenderers() const;
    bool HasPlayerRenderers() const { return !playerRenderers.empty(); }
    std::string ToString() const;

    ePlayerRendererGroupType playerRendererGroupType = ePlayerRendererGroupType::Unknown;
    ePlayerMeshType playerMeshType = ePlayerMeshType::Unknown;
    PlayerRenderers playerRenderers;
    bool visible = true;
};

}  // namespace game
