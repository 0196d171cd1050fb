// How a Player becomes a dressed figure: the order of the steps, the head, his build and his levels of detail.

#include "engine/animation/animator.h"
#include "engine/render/meshes/lod_group.h"
#include "engine/render/meshes/skinned_mesh_renderer.h"
#include "engine/scene/scene.h"
#include "framework/core/log.h"
#include "game/animation/animator/animator_bridge.h"
#include "game/animation/helpers/common_anim_helper.h"
#include "game/boot/records/global_data.h"
#include "game/boot/records/graphics_quality.h"
#include "game/characters/appearance/vexa_player_heads.h"
#include "game/characters/figures/player.h"
#include "game/characters/merging/player_renderer_merger.h"
#include "game/characters/parts/player_asset_manager.h"
#include "game/data/players/player_data.h"
#include "utils/math/math_utils.h"
#include "utils/misc/utilities.h"

namespace game {

namespace {

using MergeMode = GraphicsQuality::eMergeSkinnedMeshesMode;

// The lean and heavy shapes are addressed by the same indices in every renderer group that takes
// them.
constexpr int kLeanShape = 0;
constexpr int kHeavyShape = 1;
constexpr int kGlovesShapeOfArms = 2;
constexpr int kAverageBodySize = 50;
constexpr int kHeaviestBodySize = 100;
constexpr float kFullShapeWeight = 100.0f;
constexpr float kHatJointMaxScale = 1.1f;
constexpr float kHeadgearDefaultX = -0.009999935f;
constexpr float kHeadgearHeaviestX = -0.016f;

int ShapeWeightBetween(int value, int from, int to) {
    return engine::RoundToInt(utils::MathUtils::Remap(static_cast<float>(value), static_cast<float>(from),
                                                      static_cast<float>(to), 0.0f, kFullShapeWeight, true));
}

}  // namespace

// Stores who the player is and what he wears before handing over, because the other overload reads
// the data, the side and the uniform back from the members. The uniform must not be null, as it is
// dereferenced there.
void Player::SetPlayerData(std::shared_ptr<PlayerEntry> entry, std::shared_ptr<game::UniformInfo> uniform,
                           game::TeamSide side, ePlayPosition position, bool withGlove, bool isSubstitution,
                           int layer) {
    SetLineupEntry(std::move(entry));
    _teamSide = side;
    _uniformInfo = std::move(uniform);
    SetPlayerData(position, withGlove, isSubstitution, layer);
}

// Starts the setup, which does not finish here. Everything but the head is put on at once; then
// the head is requested, and its arrival leads through `UpdateHeads` and
// `OnCustomHeadLoadComplete` to `OnPlayerSetupComplete`. `playerSetupState` marks the way: called,
// head loaded, merged where merging applies, complete.
void Player::SetPlayerData(ePlayPosition position, bool withGlove, bool isSubstitution, int layer) {
    playerSetupState = ePlayerSetupState::SetPlayerDataCalled;
    playPosition = position;
    // A merged model cannot be taken apart again.
    if (GetPurpose() != Purpose::CharacterViewer && (!playerReferences || isSubstitution || skinnedMeshesMerged)) {
        ReplaceModel();
    }
    playerReferences->SetLayerForFlareBlockingCollider(layer);
    // Must follow the replacement, since the joints belong to the model that is now in use.
    CacheJoints();
    // Hidden from here until `OnPlayerSetupComplete`, so the half-dressed figure is not seen while
    // the head loads.
    TogglePlayerVisibility(false);

    const std::shared_ptr<game::PlayerData> data = PlayerData();
    // A player of exactly the standard height gets a scale of 1, and one a tenth taller gets 1.1.
    SetScale(engine::Vec3(static_cast<float>(data->Height()) / playerStandardHeightInches));
    UpdateJerseyAndPants();
    ApplyTexturesFromUniformInfo(*_uniformInfo, _teamSide == game::TeamSide::Away);
    UpdateUniformNameTexturesWithDelay(data, _uniformInfo, position, 1);
    SetAttachedItems(isSubstitution);
    if (GetPurpose() != Purpose::CharacterViewer) {
        UpdateGloves();
    }
    UpdateArms();
    UpdateHair(data->HairColor(), data->HairType());
    // Comes last because the arrival of the head may merge the renderers, and by then the clothes,
    // arms and hair must be in place.
    LoadCustomHead(*data);
}

// Puts a new model under the player's node and points `playerReferences` at it. Joints cached from
// the old model are stale afterwards, so `CacheJoints` has to follow.
void Player::ReplaceModel() {
    if (playerReferences) {
        engine::Destroy(&playerReferences->GetNode());
    }
    engine::Node* model = engine::Instantiate(*PlayerAssetManager::Instance()->PlayerModel(), &GetNode());
    playerReferences = model->GetComponentInChildren<game::PlayerReferences>();
    // The new model comes with separate renderers, so the merge at the end of the setup has to run
    // again.
    skinnedMeshesMerged = false;
    // The old model goes at the end of the frame, and the new one is finished frames later; the behaviour that goes
    // on meanwhile drives the new one.
    if (game::AnimatorBridge* bridge = AnimatorBridge()) {
        bridge->SetAnimator(playerReferences->GetAnimator());
        bridge->SetController(GetRuntimeAnimationController());
    }
}

void Player::CacheJoints() {
    using enum eJointType;
    const game::PlayerReferences& model = *playerReferences;
    _leftHandJoint = model.GetJointTransform(joint_HandLT);
    _rightHandJoint = model.GetJointTransform(joint_HandRT);
    _leftFingersJoint = model.GetJointTransform(joint_FingersALT);
    _rightFingersJoint = model.GetJointTransform(joint_FingersART);
    _leftToeJoint = model.GetJointTransform(joint_ToeLT);
    _rightToeJoint = model.GetJointTransform(joint_ToeRT);
    _leftWeaponJoint = model.GetJointTransform(joint_WeaponLT);
    _rightWeaponJoint = model.GetJointTransform(joint_WeaponRT);
    _leftThighRollJoint = model.GetJointTransform(joint_ThighRollLT);
    _rightThighRollJoint = model.GetJointTransform(joint_ThighRollRT);
    _leftForearmRollJoint = model.GetJointTransform(joint_ForeArmRollLT);
    _rightForearmRollJoint = model.GetJointTransform(joint_ForeArmRollRT);
}

// The last stage, reached after a failed head load as well as a good one, so a player without a
// head still becomes visible.
void Player::OnPlayerSetupComplete() {
    // Goes before the merge, because it works out the lean and heavy values that the merger is
    // given.
    UpdateBodyBlendShapes(PlayerData()->BodySize());
    const MergeMode mergeMode = GraphicsQuality::mergeSkinnedMeshesMode();
    // Display figures keep their separate renderers. The flag stops a second merge when only the
    // head is loaded again for the same model.
    if (!IsDisplayFigure() && !skinnedMeshesMerged && mergeMode != MergeMode::Disabled) {
        MergePlayerRenderers();
        skinnedMeshesMerged = true;
        playerSetupState = ePlayerSetupState::MeshesMerged;
    }
    // Only batters and pitchers get the corrective blends; for others they are switched off, and a
    // team select figure keeps whatever it had.
    if (GetPurpose() != Purpose::TeamSelect) {
        playerReferences->ToggleCorrectiveBlends(playPosition == ePlayPosition::Batter ||
                                                 playPosition == ePlayPosition::Pitcher);
    }
    UpdateLODGroup();
    // The counterpart of `UpdateHeads`, which saved the parameters and switched the controller off
    // for display figures while the head was exchanged.
    if (IsDisplayFigure()) {
        playerReferences->EnableRuntimeAnimationController();
        if (AnimatorBridge() != nullptr) {
            AnimatorBridge()->LoadParameters();
        }
    }
    engine::Node& model = playerReferences->GetNode();
    OnModelChange(model);
    utils::Utilities::AttachObjectToTarget(model, GetNode());
    model.SetLocalScale(engine::kOne);
    allBodyJointTransformCount = static_cast<int>(playerReferences->GetPlayerJointsDict().size());
    // Shown only now that the model is attached, scaled and driven by its animator.
    TogglePlayerVisibility(true);
    SetPlayerSetupState(ePlayerSetupState::Complete);
}

void Player::MergePlayerRenderers() {
    // Uses `customHeadId`, set when the head arrived, and the last computed body weights, so both
    // must be up to date.
    PlayerRendererMerger(*playerReferences, customHeadId, {.lean = mainLeanValue, .heavy = mainHeavyValue})
        .MergePlayerRenderers(GraphicsQuality::mergeSkinnedMeshesMode() == MergeMode::MergeToSingleMesh);
}

void Player::OnModelChange(engine::Node& model) {
    Character::OnModelChange(model);
    // Comes before the bridge is set, while the previous one is still held. The events are
    // subscribed again only if the player has a bridge.
    UnsubscribeAnimationEvents();
    SetAnimatorBridge(GetComponent<game::AnimatorBridge>());
    if (game::AnimatorBridge* bridge = AnimatorBridge()) {
        bridge->networkEnabled = false;
        bridge->SetAnimator(playerReferences->GetAnimator());
        bridge->SetController(GetRuntimeAnimationController());
        // The animations are mirrored for a player who is not right-handed.
        bridge->SetBool(CommonAnimHelper::MirrorHash, !RightHanded(), true);
        SubscribeAnimationEvents();
    }
}

// Applies the head's joint data while the runtime controller is off. The parameters are saved
// before the switch and loaded after it, so they carry over.
void Player::ResetHeadJoints() {
    game::AnimatorBridge* bridge = AnimatorBridge();
    if (bridge != nullptr) {
        bridge->SaveParameters();
    }
    playerReferences->DisableRuntimeAnimationController();
    playerReferences->ApplyHeadJointData();
    playerReferences->EnableRuntimeAnimationController();
    if (bridge != nullptr) {
        bridge->LoadParameters();
    }
}

void Player::LoadCustomHead(const game::PlayerData& data) {
    LoadCustomHead(data.Id());
}

// Requests a head and returns without waiting for it. The generic head for the player's skin tone
// is passed along too, and it takes the place of the requested one on low-quality mobile devices
// or when the configuration disables scanned heads.
void Player::LoadCustomHead(int headId) {
    const int genericHeadId = DetermineGenericHeadId(PlayerData()->SkinTone());
    if (GraphicsQuality::IsMobileLowQuality() ||
        (GlobalData::IsValid() && GlobalData::Instance()->CheckConfigDisableScannedHeads())) {
        headId = genericHeadId;
    }
    currentlyLoadingCustomHeadId = headId;
    // Each request captures its own number. If request 2 starts before request 1 is answered, the
    // count is 2 and the late answer to 1 is dropped, so an older head cannot replace a newer one.
    const auto onLoaded = [this, request = ++_headRequestCount](const std::shared_ptr<VexaPlayerHeads>& head) {
        if (request == _headRequestCount) {
            UpdateHeads(head, {});
        }
    };
    engine::StartRoutine(*this, VexaPlayerHeads::GetHeadAsync(headId, engine::Bind(this, onLoaded), genericHeadId));
}

void Player::UpdateHeads(const std::shared_ptr<VexaPlayerHeads>& head, const std::any& param) {
    // Without a model there is nothing to put the head on, and the setup does not go on from here.
    if (!playerReferences) {
        return;
    }
    if (!head || !head->head) {
        framework::Log::Error(
            "Failed to load either a custom or a generic head for player ID: {0}. This should be unreachable and "
            "usually signals an issue with (corrupt?) asset bundles",
            PlayerData()->Id());
        // The setup is still completed, with `customHeadId` left at its former value.
        OnCustomHeadLoadComplete(head, param, false);
        return;
    }
    // Set before the scan is processed, since `UpdateFacialHair` uses it to tell generic heads
    // from others.
    customHeadId = head->playerID;
    if (IsDisplayFigure()) {
        if (AnimatorBridge() != nullptr) {
            AnimatorBridge()->SaveParameters();
        }
        playerReferences->DisableRuntimeAnimationController();
    }
    // Must precede the blend shapes, which need the `playerMeshHead` that is found here.
    ProcessHeadScan(head);
    UpdateHeadBlendShapes(PlayerData()->BodySize());
    OnCustomHeadLoadComplete(head, param, true);
}

// Moves the meshes of a loaded head onto the model, group by group, with the skin textures that
// came with them.
void Player::ProcessHeadScan(const std::shared_ptr<VexaPlayerHeads>& head) {
    playerHeadScan = head;
    if (const PlayerHeadReferences* parts = head->playerHeadReferences) {
        const PlayerTextureGroup* skin = parts->GetPlayerTextureGroup(ePlayerTextureGroupType::SkinTone);
        // A head without a skin tone group gives an empty list, so the meshes are still put on.
        const std::vector<PlayerTexture> textures =
            skin != nullptr ? skin->playerTextures : std::vector<PlayerTexture>();
        for (const std::shared_ptr<PlayerMesh>& mesh : parts->GetPlayerMeshList()) {
            const Group group = mesh->playerRendererGroupType;
            if (group == Group::Head) {
                // Kept because `UpdateHeadBlendShapes` reads the scale of the hat joint from it.
                playerMeshHead = mesh;
            }
            // A group the model already has only changes its mesh; one that it lacks is created
            // from the mesh.
            if (playerReferences->HasPlayerRendererGroup(group)) {
                playerReferences->SetPlayerMesh(*mesh, &textures);
            } else {
                playerReferences->CreatePlayerRendererGroup(group, mesh.get(), PlayerData().get(), &textures);
            }
        }
    } else {
        framework::Log::Error("Error locating the playerHeadReferences object for head: {0}", head->playerID);
    }
    // Runs after the meshes are in place, so that the beard goes on the skin of the new head.
    UpdateFacialHair(PlayerData()->HairColor(), PlayerData()->FacialHairType());
}

void Player::OnCustomHeadLoadComplete(const std::shared_ptr<VexaPlayerHeads>& head, const std::any& param,
                                      bool success) {
    currentlyLoadingCustomHeadId = kNoHead;
    playerSetupState = ePlayerSetupState::HeadLoaded;
    OnPlayerSetupComplete();
}

void Player::UpdateFacialHair(eHairColor hairColor, eFacialHairType facialHairType) {
    // Player-specific hair rules out any change. So does a type ordered below `None` on a head
    // that is not generic, while a generic head goes on with such a type. The test relies on the
    // order of the enum.
    if (PlayerData()->HairType() == eHairType::PlayerSpecific ||
        (facialHairType < eFacialHairType::None && !IsGenericHeadId(customHeadId))) {
        return;
    }
    constexpr auto kSkin = ePlayerMaterialType::Skin;
    constexpr auto kBeards = ePlayerTextureGroupType::FacialHair;
    const PlayerTexture* worn = playerReferences->GetPlayerTexture(kBeards, eMaterialPropertyType::_DetailAlbedoMap);
    // No texture counts as no beard, so asking for `FacialHair_None` on a bare face replaces
    // nothing.
    const ePlayerTextureType current = worn != nullptr ? worn->playerTextureType : ePlayerTextureType::FacialHair_None;
    const ePlayerTextureType target = DeterminePlayerTextureType(facialHairType);
    if (target != ePlayerTextureType::Unknown && target != current) {
        SetPlayerTextureType(kSkin, target, eMaterialPropertyType::_DetailAlbedoMap);
        // Every beard shares the one thicker normal map. Shaving has to remove it, or its relief
        // would stay on the skin.
        if (target == ePlayerTextureType::FacialHair_None) {
            RemovePlayerTexture(kSkin, kBeards, eMaterialPropertyType::_DetailNormalMap);
        } else {
            SetPlayerTextureType(kSkin, ePlayerTextureType::FacialHair_Thicker,
                                 eMaterialPropertyType::_DetailNormalMap);
        }
    }
    // Done even when the texture stayed the same, since the hair colour may have changed alone.
    UpdateFacialHairColor(hairColor);
}

void Player::UpdateFacialHairColor(eHairColor hairColor) {
    UpdateFacialHairColor(PlayerAssetManager::Instance()->GetPlayerHairColor(hairColor));
}

void Player::UpdateFacialHairColor(engine::Color color) {
    playerReferences->SetColorForMaterials(ePlayerMaterialType::Skin, eMaterialPropertyType::_DetailColor, color);
}

// Splits one body size into two weights around the average of 50. A size of 25 gives a lean value
// of 24 out of 49, so a weight of 49; a size of 75 is 24 steps above 51 and gives a heavy weight
// of 49.
void Player::UpdateBlendShapeValues(int bodySize) {
    mainLeanValue = ShapeWeightBetween(kAverageBodySize - 1 - bodySize, 0, kAverageBodySize - 1);
    mainHeavyValue = ShapeWeightBetween(bodySize, kAverageBodySize + 1, kHeaviestBodySize);
}

void Player::UpdateBlendShapesForPlayerRendererGroup(Group group, int lean, int heavy) {
    if (playerReferences->HasPlayerRendererGroup(group)) {
        const PlayerRendererGroup* parts = playerReferences->GetPlayerRendererGroup(group);
        parts->SetBlendShapeWeight(kLeanShape, static_cast<float>(lean));
        parts->SetBlendShapeWeight(kHeavyShape, static_cast<float>(heavy));
    }
}

// Uses the values of the last `UpdateBlendShapeValues`, which must have run for the present body
// size.
void Player::UpdateBlendShapesForPlayerRendererGroup(Group group) {
    UpdateBlendShapesForPlayerRendererGroup(group, mainLeanValue, mainHeavyValue);
}

void Player::UpdateBodyBlendShapes(int bodySize) {
    using enum ePlayerRendererGroupType;
    UpdateBlendShapeValues(bodySize);
    // The arms are handled apart from the list below because they also carry a shape for gloves.
    if (playerReferences->HasPlayerRendererGroup(Arms)) {
        UpdateBlendShapesForArms();
    }
    for (const Group group : {ArmBand_Left, ArmBand_Right, Belt, CompressionSleeve_Left, CompressionSleeve_Right,
                              ElbowGuard_Left, ElbowGuard_Right, Jersey, Pants, ShinGuard_Left, ShinGuard_Right,
                              WristBand_Left, WristBand_Right, WristTape_Left, WristTape_Right, Undershirt}) {
        UpdateBlendShapesForPlayerRendererGroup(group);
    }
    if (playerReferences->HasPlayerRendererGroup(Hair)) {
        const PlayerRendererGroup* hair = playerReferences->GetPlayerRendererGroup(Hair);
        // Hidden hair is passed over, and the special hair mesh does not take the body shapes.
        if (hair->visible && hair->playerMeshType != ePlayerMeshType::Hair_Special) {
            UpdateBlendShapesForPlayerRendererGroup(Hair);
        }
    }
}

void Player::UpdateBlendShapesForArms() {
    UpdateBlendShapesForPlayerRendererGroup(Group::Arms);
    // All three must hold: the player's data asks for batting gloves, the model has a glove group,
    // and the mesh in it is the batter's. Fielding gloves therefore leave the arms unchanged.
    const bool wearsGloves =
        PlayerData()->BattingGloves() >= 1 && playerReferences->HasPlayerRendererGroup(Group::Gloves) &&
        playerReferences->GetPlayerRendererGroup(Group::Gloves)->playerMeshType == ePlayerMeshType::Gloves_Batter;
    const bool isSingleMesh =
        skinnedMeshesMerged && GraphicsQuality::mergeSkinnedMeshesMode() == MergeMode::MergeToSingleMesh;
    for (const auto& part : playerReferences->GetPlayerRendererGroup(Group::Arms)->playerRenderers) {
        if (part->LODType == eLODType::LOD3) {
            continue;
        }
        // Once everything is merged into a single mesh, the glove shape of LOD0 and LOD1 has an
        // index that must be looked up. LOD2, and any unmerged arm, still has it at 2.
        const int index = isSingleMesh && part->LODType <= eLODType::LOD1
                              ? DeterminePlayerBlendShapeIndex(ePlayerBlendShapeType::Gloves)
                              : kGlovesShapeOfArms;
        const int count = part->GetSkinnedRenderer()->BlendShapeCount();
        framework::Log::Error(index < count, "*** Array Index ({0}) is out of bounds (size={1})", index, count);
        // The zero matters as well: it brings the arms back to their full shape after gloves were
        // worn.
        part->SetBlendShapeWeight(index, wearsGloves ? kFullShapeWeight : 0.0f);
    }
}

// Fits the head, the headgear and the hat joint to the body size. It works the weights out itself,
// as it runs before `UpdateBodyBlendShapes` when a head arrives.
void Player::UpdateHeadBlendShapes(int bodySize) {
    UpdateBlendShapeValues(bodySize);
    // A custom head keeps its own shape, so neither the headgear nor the hat joint is adjusted for
    // it.
    if (!playerMeshHead ||
        playerReferences->GetPlayerRendererGroup(Group::Head)->playerMeshType == ePlayerMeshType::Head_Custom) {
        return;
    }
    UpdateBlendShapesForPlayerRendererGroup(Group::Head);

    const bool showsHair = playerReferences->HasPlayerRendererGroup(Group::Hair) &&
                           playerReferences->GetPlayerRendererGroup(Group::Hair)->visible;
    // Counts only the part above the average, and only under visible hair. A size of 75 gives 0.5,
    // which puts the headgear at about -0.013, halfway between the two positions; without hair it
    // returns to the default.
    const float heaviness =
        showsHair ? engine::InverseLerp(kAverageBodySize, kHeaviestBodySize, static_cast<float>(bodySize)) : 0.0f;
    engine::Node& holder =
        *playerReferences->GetPlayerRenderer(ePlayerRendererType::Headgear_LOD0).renderer->GetNode().Parent();
    holder.SetLocalPosition({engine::Lerp(kHeadgearDefaultX, kHeadgearHeaviestX, heaviness), holder.LocalPosition().y,
                             holder.LocalPosition().z});

    const PlayerJointData* hat = playerMeshHead->GetPlayerJointData(eJointType::joint_Hat);
    // Scaling starts from the head's own data and not from the joint's present scale, so repeated
    // calls do not add up. A heavy value of 49 enlarges the hat by a factor of 1.049.
    const engine::Vec3 base = hat != nullptr ? hat->transformData.scale : engine::kOne;
    playerReferences->GetJointTransform(eJointType::joint_Hat)
        ->SetLocalScale(base *
                        engine::Lerp(1.0f, kHatJointMaxScale, static_cast<float>(mainHeavyValue) / kFullShapeWeight));
}

void Player::UpdateAllBlendShapes(int bodySize) {
    UpdateBodyBlendShapes(bodySize);
    // Only a character viewer has its animator parameters saved and restored around the change of
    // the head.
    game::AnimatorBridge* bridge = GetPurpose() == Purpose::CharacterViewer ? AnimatorBridge() : nullptr;
    if (bridge != nullptr) {
        bridge->SaveParameters();
    }
    if (playerReferences->HasPlayerRendererGroup(Group::Head)) {
        UpdateHeadBlendShapes(bodySize);
    }
    if (bridge != nullptr) {
        bridge->LoadParameters();
    }
}

// Folds the level groups found below the character joint into the model's own group, so that one
// group decides the detail of the body and of what is attached to it.
void Player::UpdateLODGroup() {
    engine::LodGroup& group = *playerReferences->GetLODGroup();
    // A working copy: nothing reaches the group until `SetLevels` below.
    std::vector<engine::LodLevel> levels = group.Levels();
    for (engine::LodGroup* nested :
         playerReferences->GetJointTransform(eJointType::joint_Char)->GetComponentsInChildren<engine::LodGroup>()) {
        for (size_t index = 0; index < nested->Levels().size(); ++index) {
            const auto& renderers = nested->Levels()[index].renderers;
            // Renderers join the level of the same index. With three levels in the model's group,
            // those in a nested fourth level are not taken over, and the first of them is named in
            // the log.
            if (index < levels.size()) {
                levels[index].renderers.insert(levels[index].renderers.end(), renderers.begin(), renderers.end());
            } else if (!renderers.empty() && renderers.front()) {
                framework::Log::Warning("Problem: {0}", renderers.front()->GetNode().Name());
            }
        }
        // Emptied before it is destroyed, so that it lets go of renderers which now belong to the
        // model's group.
        nested->SetLevels({});
        engine::Destroy(nested);
    }
    group.SetLevels(std::move(levels));
    // The bounds have to take in the renderers that were just added.
    group.RecalculateBounds();
    // Batters and team select figures are held at the level chosen by the graphics quality; others
    // are left to the group.
    if (playPosition == ePlayPosition::Batter || GetPurpose() == Purpose::TeamSelect) {
        group.ForceLevel(GraphicsQuality::Chosen().forceBatterLodIndex);
    }
}

}  // namespace game
