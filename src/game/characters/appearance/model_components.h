#pragma once

// Small components for character models, and two for inspecting their skin.

#include <array>
#include <memory>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/meshes/mesh_data.h"
#include "game/data/players/player_enums.h"

namespace engine {
class Material;
class SkinnedMeshRenderer;
}  // namespace engine

namespace game {

class Player;
class PlayerData;

/// Switches on both sleeves in the material of its node's renderer.
class ActivateSleeves : public engine::Component {
public:
    void OnCreate() override;

private:
    ENGINE_DESCRIBED(ActivateSleeves);
};

/// A trigger below a foot, which tells the development controller when to plant it.
class FootColliderManager : public engine::Component, public engine::ContactListener {
public:
    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override { SetPlanted(true); }
    void OnTriggerStay(engine::Collider& other) override { SetPlanted(true); }
    void OnTriggerExit(engine::Collider& other) override { SetPlanted(false); }

private:
    ENGINE_DESCRIBED(FootColliderManager);

    void SetPlanted(bool planted) const;

    engine::Ref<engine::Node> player;
    bool isLeftFoot = false;
};

/// Copies a skinned mesh's weights into lists, once for each request.
class ExposeBoneWeights : public engine::Component {
public:
    /// The four bones that move one vertex, and how much each.
    struct SerializedBoneWeight {
        ENGINE_DESCRIBED(SerializedBoneWeight);

        int boneIndex0 = 0;
        int boneIndex1 = 0;
        int boneIndex2 = 0;
        int boneIndex3 = 0;
        float weight0 = 0.0f;
        float weight1 = 0.0f;
        float weight2 = 0.0f;
        float weight3 = 0.0f;
    };

    void UpdateBoneWeights();
    void OnCreate() override { UpdateBoneWeights(); }

    /// Asks once for the list of the bones that weigh most.
    bool listPrimaryBoneIndexes = false;
    /// Asks once for the weights to be read again.
    bool refreshBoneWeights = false;
    engine::Ref<engine::SkinnedMeshRenderer> skinnedRenderer;
    /// The first bone of every vertex, in vertex order, as last listed.
    std::vector<int> primaryBoneIndexes;
    /// One for every vertex, in vertex order, as last read.
    std::vector<SerializedBoneWeight> serializedBoneWeights;

private:
    ENGINE_DESCRIBED(ExposeBoneWeights);
};

/// Shows a skinned renderer's bones, and binds it to others.
class ExposeSkinnedBones : public engine::Component {
public:
    void UpdateBones();
    /// To the joints of the same names under `targetRig`.
    void AssignBones();
    void CopyBonesToOverride() { bonesOverride = bones; }
    void OverrideBones();

    engine::Ref<engine::SkinnedMeshRenderer> skinnedRenderer;
    std::vector<engine::Ref<engine::Node>> bones;
    std::vector<engine::Ref<engine::Node>> bonesOverride;
    engine::Ref<engine::Node> targetRig;

private:
    ENGINE_DESCRIBED(ExposeSkinnedBones);
};

/// The materials of some renderers by day and by night.
struct TODMaterialPair {
    ENGINE_DESCRIBED(TODMaterialPair);

    void SetTODMaterial(bool isDay) const;
    void SetMaterials(const std::shared_ptr<engine::Material>& material) const;
    std::shared_ptr<engine::Material> GetMaterial(int index) const;

    std::shared_ptr<engine::Material> dayMaterial;
    std::shared_ptr<engine::Material> nightMaterial;
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> renderers;
};

/// Picks whole materials for a fixed model, by skin tone and time of day. The first pair holds the renderers.
class PlayerModelMaterialSwap : public engine::Component {
public:
    std::shared_ptr<engine::Material> GetHeadMaterialFromSkinTone(eSkinTone tone) const;
    std::shared_ptr<engine::Material> GetArmMaterialFromSkinTone(eSkinTone tone) const;
    std::shared_ptr<engine::Material> GetPlayerHeadMaterial() const {
        return skinMaterialPairsHeads.front().GetMaterial(0);
    }
    std::shared_ptr<engine::Material> GetPlayerArmMaterial() const {
        return skinMaterialPairsArms.front().GetMaterial(0);
    }
    void SetPlayerMaterial(const Player& player) const;
    void SetPlayerMaterialForDefaultTeamSelect(const PlayerData& data) const;
    void SetPlayerTODMaterial(bool isDay) const;

private:
    ENGINE_DESCRIBED(PlayerModelMaterialSwap);

    std::array<TODMaterialPair, 5> skinMaterialPairsHeads;
    std::array<TODMaterialPair, 5> skinMaterialPairsArms;
    TODMaterialPair jerseyMaterialPair;
};

}  // namespace game
