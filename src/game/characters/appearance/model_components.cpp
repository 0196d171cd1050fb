/*
 * Holds small components that adjust or inspect a character model through its renderers. The foot
 * trigger finds out once which foot it hangs from and then passes contacts on to the controller's
 * flags. The two inspecting components look up their renderer when none was given and keep it for
 * later calls. The material swap takes a material from the pair for a skin tone but puts it on the
 * renderers of the first pair, so the order of the pairs matters.
 */
#include "game/characters/appearance/model_components.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/render/materials/material.h"
#include "engine/render/meshes/mesh.h"
#include "engine/render/meshes/skinned_mesh_renderer.h"
#include "framework/core/log.h"
#include "game/animation/look_at/charachter_controller.h"
#include "game/characters/figures/player.h"
#include "game/data/players/player_data.h"

namespace game {

ENGINE_TYPE(ActivateSleeves, engine::Component) {}

// `isLeftFoot` is not listed, since `OnStart` works it out from the node's place in the skeleton.
ENGINE_TYPE(FootColliderManager, engine::Component) {
    ENGINE_FIELD(player);
}

ENGINE_TYPE(ExposeBoneWeights::SerializedBoneWeight) {
    ENGINE_FIELD(boneIndex0);
    ENGINE_FIELD(boneIndex1);
    ENGINE_FIELD(boneIndex2);
    ENGINE_FIELD(boneIndex3);
    ENGINE_FIELD(weight0);
    ENGINE_FIELD(weight1);
    ENGINE_FIELD(weight2);
    ENGINE_FIELD(weight3);
}

ENGINE_TYPE(ExposeBoneWeights, engine::Component) {
    ENGINE_FIELD(listPrimaryBoneIndexes);
    ENGINE_FIELD(refreshBoneWeights);
    ENGINE_FIELD(skinnedRenderer);
    ENGINE_FIELD(primaryBoneIndexes);
    ENGINE_FIELD(serializedBoneWeights);
    type.Method("UpdateBoneWeights", &ExposeBoneWeights::UpdateBoneWeights);
}

ENGINE_TYPE(ExposeSkinnedBones, engine::Component) {
    ENGINE_FIELD(skinnedRenderer);
    ENGINE_FIELD(bones);
    ENGINE_FIELD(bonesOverride);
    ENGINE_FIELD(targetRig);
    type.Method("UpdateBones", &ExposeSkinnedBones::UpdateBones);
    type.Method("AssignBones", &ExposeSkinnedBones::AssignBones);
    type.Method("CopyBonesToOverride", &ExposeSkinnedBones::CopyBonesToOverride);
    type.Method("OverrideBones", &ExposeSkinnedBones::OverrideBones);
}

ENGINE_TYPE(TODMaterialPair) {
    ENGINE_FIELD(dayMaterial);
    ENGINE_FIELD(nightMaterial);
    ENGINE_FIELD(renderers);
}

ENGINE_TYPE(PlayerModelMaterialSwap, engine::Component) {
    ENGINE_FIELD(skinMaterialPairsHeads);
    ENGINE_FIELD(skinMaterialPairsArms);
    ENGINE_FIELD(jerseyMaterialPair);
}

namespace {

// May still give null, when neither a renderer was assigned nor one sits on the owner's node.
engine::SkinnedMeshRenderer* GivenOrOwn(engine::SkinnedMeshRenderer* given, const engine::Component& owner) {
    return given != nullptr ? given : owner.GetComponent<engine::SkinnedMeshRenderer>();
}

// The position in `kOrder` is the index into the head and arm pairs, whatever the numbers of the
// enum are. A tone that is not listed takes the place of `Caucasian`, index 2. That entry must
// stay in the list, as the fallback searches for it again and would otherwise never end.
size_t MaterialPairOf(eSkinTone tone) {
    constexpr eSkinTone kOrder[] = {eSkinTone::Asian, eSkinTone::Black, eSkinTone::Caucasian, eSkinTone::LightHispanic,
                                    eSkinTone::DarkerHispanic};
    const auto* found = std::ranges::find(kOrder, tone);
    return found != std::end(kOrder) ? static_cast<size_t>(found - kOrder) : MaterialPairOf(eSkinTone::Caucasian);
}

}  // namespace

void ActivateSleeves::OnCreate() {
    // The node must carry a renderer, because the result is used at once.
    const auto material = GetComponent<engine::Renderer>()->OwnMaterial();
    material->EnableKeyword("LEFT_SLEEVE");
    material->EnableKeyword("RIGHT_SLEEVE");
}

void FootColliderManager::OnStart() {
    // Only the direct parent is compared, so this node must sit immediately below the foot joint.
    // Any other parent makes it count as the right foot.
    isLeftFoot =
        GetNode().Parent() == player->GetComponent<engine::Animator>()->BodyPartNode(engine::BodyPart::LeftFoot);
}

// Without a controller on the player the contact is ignored. Entering and staying both set the
// flag, so if one collider is left while another still touches, the next stay plants the foot
// again.
void FootColliderManager::SetPlanted(bool planted) const {
    if (auto* controller = player->GetComponent<CharachterController>()) {
        (isLeftFoot ? controller->positionLeftFoot : controller->positionRightFoot) = planted;
    }
}

void ExposeBoneWeights::UpdateBoneWeights() {
    skinnedRenderer = GivenOrOwn(skinnedRenderer, *this);
    // Returning before the flags are read leaves both requests standing, to be served by a later
    // call once a mesh is there.
    if (!skinnedRenderer || !skinnedRenderer->SharedMesh()) {
        return;
    }
    const std::vector<engine::BoneWeights>& weights = skinnedRenderer->SharedMesh()->Data().boneWeights;
    // Reading the flag also clears it, so the list is built once for each request. The old entries
    // go first, which keeps the index in the list equal to the index of the vertex.
    if (std::exchange(listPrimaryBoneIndexes, false)) {
        primaryBoneIndexes.clear();
        for (const engine::BoneWeights& vertex : weights) {
            primaryBoneIndexes.push_back(vertex.bones.front());
        }
    }
    if (std::exchange(refreshBoneWeights, false)) {
        serializedBoneWeights.clear();
        for (const engine::BoneWeights& vertex : weights) {
            const auto& [bones, shares] = vertex;
            serializedBoneWeights.push_back(
                {bones[0], bones[1], bones[2], bones[3], shares[0], shares[1], shares[2], shares[3]});
        }
    }
}

void ExposeSkinnedBones::UpdateBones() {
    skinnedRenderer = GivenOrOwn(skinnedRenderer, *this);
    // Replaces the shown list, so changes made to it by hand are lost here. The renderer must
    // exist by now.
    bones = skinnedRenderer->Bones();
}

void ExposeSkinnedBones::AssignBones() {
    // Checked first, so that without a rig both the shown list and the renderer keep their bones.
    if (!targetRig) {
        framework::Log::Warning("Attempting to assign bones to a new skeleton; targetRig is NULL.");
        return;
    }
    // Reads the renderer's present bones first, as their names are what is searched for in the
    // rig. The list is then emptied and filled with the matches.
    UpdateBones();
    const std::vector<engine::Ref<engine::Node>> old = std::exchange(bones, {});
    for (const auto& bone : old) {
        if (engine::Node* match = Player::FindChildRecursive(*targetRig, bone->Name())) {
            bones.emplace_back(match);
        }
    }
    // The condition says what should hold, and the message describes the case where some name was
    // not found in the rig.
    framework::Log::Warning(bones.size() == old.size(),
                            "Attempting to assign bones to a new skeleton; found {0} of {1} bones.", bones.size(),
                            old.size());
    skinnedRenderer->SetBones(bones);
}

// Leaves `bones` as it was, so the shown list tells of the new binding only after `UpdateBones`.
void ExposeSkinnedBones::OverrideBones() {
    skinnedRenderer = GivenOrOwn(skinnedRenderer, *this);
    skinnedRenderer->SetBones(bonesOverride);
}

void TODMaterialPair::SetTODMaterial(bool isDay) const {
    // A pair with no material for this time of day leaves its renderers as they are.
    if (const auto& material = isDay ? dayMaterial : nightMaterial) {
        SetMaterials(material);
    }
}

void TODMaterialPair::SetMaterials(const std::shared_ptr<engine::Material>& material) const {
    for (const auto& renderer : renderers) {
        renderer->SetOwnMaterial(material);
    }
}

std::shared_ptr<engine::Material> TODMaterialPair::GetMaterial(int index) const {
    // `at` throws for an index outside the list, so a pair without renderers cannot be asked.
    return renderers.at(index)->OwnMaterial();
}

std::shared_ptr<engine::Material> PlayerModelMaterialSwap::GetHeadMaterialFromSkinTone(eSkinTone tone) const {
    // For the skin tones the day slot serves as the material of the tone itself.
    return skinMaterialPairsHeads[MaterialPairOf(tone)].dayMaterial;
}

std::shared_ptr<engine::Material> PlayerModelMaterialSwap::GetArmMaterialFromSkinTone(eSkinTone tone) const {
    return skinMaterialPairsArms[MaterialPairOf(tone)].dayMaterial;
}

void PlayerModelMaterialSwap::SetPlayerMaterial(const Player& player) const {
    SetPlayerMaterialForDefaultTeamSelect(*player.PlayerData());
}

void PlayerModelMaterialSwap::SetPlayerMaterialForDefaultTeamSelect(const PlayerData& data) const {
    // `LightHispanic`, for example, takes the material from pair 3 and puts it on the renderers of
    // pair 0.
    skinMaterialPairsHeads.front().SetMaterials(GetHeadMaterialFromSkinTone(data.SkinTone()));
    skinMaterialPairsArms.front().SetMaterials(GetArmMaterialFromSkinTone(data.SkinTone()));
}

void PlayerModelMaterialSwap::SetPlayerTODMaterial(bool isDay) const {
    // Each pair acts on its own renderers, so a pair that has none changes nothing.
    for (const TODMaterialPair& pair : skinMaterialPairsHeads) {
        pair.SetTODMaterial(isDay);
    }
    jerseyMaterialPair.SetTODMaterial(isDay);
}

}  // namespace game
