#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/lifetime/subscriptions.h"
#include "game/characters/figures/character.h"
#include "game/characters/figures/mechanics.h"
#include "game/characters/parts/player_references.h"
#include "game/characters/uniforms/uniform_text_texture.h"
#include "game/match/play_position.h"
#include "game/match/scoring/records/team_side.h"
#include "game/match/simulation/i_execute.h"

namespace engine {
struct AnimationEvent;
}  // namespace engine

namespace game {

class GamePlayerData;
class PlayerData;
class PlayerEntry;
class TeamUniformAsset;
class UniformInfo;
class VexaPlayerHeads;

/// The figure of one baseball player: who he is, his step in the frame, and how he is dressed. `SetPlayerData` dresses
/// a model and asks for the head; when that has come, a few frames later, he is shown and his setup is complete.
class Player : public Character, public ISimulationObject, public PartRules {
public:
    ENGINE_NESTED_ENUM(ePlayerSetupState, Unknown = -1, Initialized, SetPlayerDataCalled, HeadLoaded, MeshesMerged,
                       Complete);

    using eTextureQuality = UniformTextTexture::eTextureQuality;

    static constexpr float kMinTagTime = 0.3f;
    /// The height at which the model has scale 1.
    static constexpr float playerStandardHeightInches = 68.07087f;
    /// Where the skeleton's joints hang below the model's root, from the root joint to the hands' weapon joints.
    static constexpr std::string_view _kPelvisJointPath = "joint_Char/joint_Pelvis";
    static constexpr std::string_view _kTorsoBJointPath = "joint_Char/joint_Pelvis/joint_TorsoA/joint_TorsoB";
    static constexpr std::string_view _kLeftHandJointPath =
        "joint_Char/joint_Pelvis/joint_TorsoA/joint_TorsoB/joint_ClavicleLT/joint_ShoulderLT/joint_ElbowLT/"
        "joint_HandLT";
    static constexpr std::string_view _kRightHandJointPath =
        "joint_Char/joint_Pelvis/joint_TorsoA/joint_TorsoB/joint_ClavicleRT/joint_ShoulderRT/joint_ElbowRT/"
        "joint_HandRT";
    static constexpr std::string_view _kLeftWeaponJointPath =
        "joint_Char/joint_Pelvis/joint_TorsoA/joint_TorsoB/joint_ClavicleLT/joint_ShoulderLT/joint_ElbowLT/"
        "joint_HandLT/joint_WeaponLT";
    static constexpr std::string_view _kRightWeaponJointPath =
        "joint_Char/joint_Pelvis/joint_TorsoA/joint_TorsoB/joint_ClavicleRT/joint_ShoulderRT/joint_ElbowRT/"
        "joint_HandRT/joint_WeaponRT";

    // Who he is.
    virtual std::shared_ptr<PlayerEntry> LineupEntry() const { return _lineupEntry; }
    virtual void SetLineupEntry(std::shared_ptr<PlayerEntry> entry);
    const std::shared_ptr<game::PlayerData>& PlayerData() const;
    /// The record of a figure that has no lineup entry.
    void SetPlayerData(std::shared_ptr<game::PlayerData> data) { playerData = std::move(data); }
    std::shared_ptr<game::GamePlayerData> GamePlayerData() const;
    game::TeamSide TeamSide() const { return _teamSide; }
    void SetTeamSide(game::TeamSide side) { _teamSide = side; }
    const std::shared_ptr<game::UniformInfo>& UniformInfo() const { return _uniformInfo; }
    void SetUniformInfo(std::shared_ptr<game::UniformInfo> uniform) { _uniformInfo = std::move(uniform); }
    ePlayPosition PlayPosition() const { return playPosition; }
    void SetPlayPosition(ePlayPosition position) { playPosition = position; }
    bool RightHanded() const;
    bool IsHalfPants() const;
    virtual void UpdateStats() {}
    std::string ToString() const override;
    static ePlayPosition DeterminePlayPosition(eDefensePosition position);
    static ePlayPosition DeterminePlayPosition(eBaseType base);

    // In play.
    void Execute(float deltaTime) override;
    virtual void Reset();
    void Dispose() override;
    game::MechanicsHandler& MechanicsHandler() { return _mechanicsHandler; }
    /// Spreads an offset on the ground over so many seconds.
    void TranslateOverTime(engine::Vec2 totalPositionOffset, float time);
    void FaceDirection_XZ(engine::Vec3 direction) override;
    void SetBattingHandednessAnim(bool right);
    void SetBattingParams(eBattingHeight height, eBattingStance stance, int playerID);
    bool WasBattingRight() const;
    void ForceWeaponJointPosition(bool rightHander);
    static void SwapRotations(engine::Node& one, engine::Node& two);
    void OnEnableRootMotion(const engine::AnimationEvent& animEvent);
    void SubscribeAnimationEvents() override;
    void UnsubscribeAnimationEvents() override;
    virtual void UpdateVisibility(bool firstBaseCameraActive, bool thirdBaseCameraActive) {}
    void SerializeNetworkView(BinaryWriter& writer) override;
    void DeserializeNetworkView(BinaryReader& reader, int number) override;
    static void FlushPlayerStreamData(BinaryReader& reader);

    // His model.
    /// Null until he is first dressed.
    game::PlayerReferences* PlayerReferences() const { return playerReferences; }
    engine::Node* GetFocusPoint() const;
    void TogglePlayerVisibility(bool visible);
    bool GetPlayerVisibility() const;
    /// Switches the whole model on or off; a runner is switched off while he waits to be destroyed.
    void TogglePlayerEnabled(bool enabled);
    void ToggleHeadCorrection(bool enabled);
    void ResetHeadJoints();
    void SetSkinQuality(engine::SkinQuality quality);
    void SetSkinQualityToDefault();
    static engine::Node* FindChildRecursive(engine::Node& parent, std::string_view name);
    static void SetLayerRecursively(engine::Node& node, int layer) { node.SetLayerRecursively(layer); }

    // Assembly.
    virtual void SetPlayerData(std::shared_ptr<PlayerEntry> entry, std::shared_ptr<game::UniformInfo> uniform,
                               game::TeamSide side, ePlayPosition position, bool withGlove, bool isSubstitution,
                               int layer);
    virtual void SetPlayerData(ePlayPosition position, bool withGlove, bool isSubstitution, int layer);
    ePlayerSetupState GetPlayerSetupState() const { return playerSetupState; }
    void SetPlayerSetupState(ePlayerSetupState state);
    void OnModelChange(engine::Node& model) override;
    virtual std::shared_ptr<engine::AnimatorGraph> GetRuntimeAnimationController() { return nullptr; }
    /// Each kind of figure puts on its own headgear and gear here.
    virtual void SetAttachedItems(bool isSubstitution) = 0;

    // Parts, gear and colours.
    virtual void SetHeadgear(ePlayerMeshType meshType) { SetPlayerMeshType(meshType); }
    virtual bool HasBattingGloves() const { return false; }
    virtual void SetHasBattingGloves(bool value) {}
    void SetPlayerMeshType(ePlayerMeshType meshType);
    /// Creates the group if the model lacks it.
    void SetPlayerMeshType(Group group, ePlayerMeshType meshType);
    void SetPlayerTextureType(ePlayerMaterialType slot, ePlayerTextureType textureType, eMaterialPropertyType property);
    void RemovePlayerTexture(ePlayerMaterialType slot, ePlayerTextureGroupType group, eMaterialPropertyType property);
    /// A missing texture changes nothing.
    void SetTextureForMaterials(ePlayerMaterialType slot, eMaterialPropertyType property,
                                const std::shared_ptr<engine::Texture>& texture);
    /// Takes a colour as a player's record writes it.
    void SetRecordColor(ePlayerMaterialType slot, eMaterialPropertyType property, std::string_view color);
    void TogglePlayerRendererGroupVisibility(Group group, bool enabled);
    /// Hides a part that the preview's current player lacks; the match figures keep whatever they have.
    void DisablePlayerRendererGroupForTeamSelectUniformModel(Group group);
    void RemovePlayerRendererGroup(Group group);
    void RemovePlayerRendererGroups(std::span<const Group> groups);
    void RemoveNonCorePlayerRendererGroups() { RemovePlayerRendererGroups(nonCorePlayerRendererGroupTypes); }
    void UpdateJerseyAndPants();
    void UpdateJersey(int jerseyCut);
    void UpdateJersey(ePlayerMeshType meshType, int jerseyCut);
    void UpdatePants(ePlayerMeshType meshType, int uvSet);
    void ApplyTexturesFromUniformInfo(const game::UniformInfo& uniform, bool isAway);
    void ApplyTexturesFromTeamUniformAsset(const TeamUniformAsset& asset, bool isAway);
    void UpdateGloves();
    void UpdateArms();
    void UpdateHair(eHairColor hairColor, eHairType hairType);
    void UpdateHairColor(eHairColor hairColor);
    void UpdateHairColor(engine::Color color);
    void UpdateHelmet(bool rightHanded, int faceGuard);
    void UpdateAccessories(bool rightHanded);
    void RemoveShinGuard();
    void RemoveElbowGuardAndGloves();

    // The head.
    void LoadCustomHead(const game::PlayerData& data);
    /// The newest request wins over one that is still under way.
    void LoadCustomHead(int headId);
    bool IsCurrentlyLoadingCustomHead() const { return currentlyLoadingCustomHeadId != kNoHead; }
    int CustomHeadId() const { return customHeadId; }
    virtual void UpdateHeads(const std::shared_ptr<VexaPlayerHeads>& head, const std::any& param);
    virtual void OnCustomHeadLoadComplete(const std::shared_ptr<VexaPlayerHeads>& head, const std::any& param,
                                          bool success);
    void UpdateFacialHair(eHairColor hairColor, eFacialHairType facialHairType);
    void UpdateFacialHairColor(eHairColor hairColor);
    void UpdateFacialHairColor(engine::Color color);

    // His build; a body size runs from 0 to 100.
    void UpdateBlendShapeValues(int bodySize);
    void UpdateBlendShapesForPlayerRendererGroup(Group group, int lean, int heavy);
    void UpdateBlendShapesForPlayerRendererGroup(Group group);
    void UpdateBodyBlendShapes(int bodySize);
    void UpdateBlendShapesForArms();
    void UpdateHeadBlendShapes(int bodySize);
    void UpdateAllBlendShapes(int bodySize);
    void UpdateLODGroup();
    /// Folds the finished model's parts into a few renderers for each level of detail, as the quality asks.
    void MergePlayerRenderers();

    // Lettering.
    void UpdateUniformNameTextures(const game::PlayerData& data, const game::UniformInfo& uniform,
                                   ePlayPosition position);
    void UpdatePlayerUniformNameTextures(const PlayerEntry& entry, const game::UniformInfo& uniform,
                                         ePlayPosition position);
    void UpdateUniformNameTexturesWithDelay(std::shared_ptr<game::PlayerData> data,
                                            std::shared_ptr<game::UniformInfo> uniform, ePlayPosition position,
                                            int frames);
    void GeneratePlayerUniformNameTexture(const game::PlayerData& data, const game::UniformInfo& uniform,
                                          ePlayPosition position, eTextureQuality quality);
    void UpdateUniformNameTexturesPlayPosition(const PlayerEntry& entry, const game::UniformInfo& uniform,
                                               ePlayPosition oldPosition, ePlayPosition newPosition);
    void UpdateUniformTextTextureQuality(eTextureQuality quality);
    void UpdateUniformTextTextureQuality(eTextureQuality quality, const std::shared_ptr<engine::TextureArray>& array,
                                         int index);
    void ClearUniformTextTexture(eTextureQuality quality);
    void SetUniformNameTexture(ePlayerMaterialType slot, ePlayPosition position);

    void OnCreate() override;

protected:
    static constexpr int kNoHead = -1;

    /// What the figure is for. Those that are only shown are never merged, and hide parts instead of removing them.
    enum class Purpose { Match, TeamSelect, CharacterViewer };
    virtual Purpose GetPurpose() const { return Purpose::Match; }
    bool IsDisplayFigure() const { return GetPurpose() != Purpose::Match; }

    void CacheJoints();
    void OnPlayerSetupComplete();
    void ProcessHeadScan(const std::shared_ptr<VexaPlayerHeads>& head);

    ePlayerSetupState playerSetupState = ePlayerSetupState::Unknown;
    engine::Ref<game::PlayerReferences> playerReferences;
    std::shared_ptr<PlayerEntry> _lineupEntry;
    std::shared_ptr<game::PlayerData> playerData;
    ePlayPosition playPosition = ePlayPosition::Unknown;
    engine::Ref<engine::Node> _leftHandJoint;
    engine::Ref<engine::Node> _rightHandJoint;
    engine::Ref<engine::Node> _leftFingersJoint;
    engine::Ref<engine::Node> _rightFingersJoint;
    engine::Ref<engine::Node> _leftToeJoint;
    engine::Ref<engine::Node> _rightToeJoint;
    engine::Ref<engine::Node> _leftWeaponJoint;
    engine::Ref<engine::Node> _rightWeaponJoint;
    engine::Ref<engine::Node> _leftThighRollJoint;
    engine::Ref<engine::Node> _rightThighRollJoint;
    engine::Ref<engine::Node> _leftForearmRollJoint;
    engine::Ref<engine::Node> _rightForearmRollJoint;
    int mainLeanValue = 0;
    int mainHeavyValue = 0;
    int currentlyLoadingCustomHeadId = kNoHead;
    int customHeadId = kNoHead;
    bool skinnedMeshesMerged = false;
    int allBodyJointTransformCount = 0;

private:
    /// The handlers that Dispose ends.
    engine::Subscriptions _playerEvents;
    ENGINE_DESCRIBED(Player);

    static constexpr engine::Vec3 kFarAway{1024.0f};

    void OnIntroStarted();
    void OnSideCameraChange(bool firstBaseCameraActive, bool thirdBaseCameraActive);
    void OnFlareCameraModeChanged(CameraMode mode);
    void FollowStream(float deltaTime);
    void ApplyTimedTranslation();
    void ReplaceModel();
    bool WearIf(bool isWorn, Group group, ePlayerMeshType meshType);
    void ToggleGroupIfPresent(Group group, bool enabled);
    engine::Color MittColor() const;
    engine::Routine UpdateUniformNameTexturesWithDelayRoutine(std::shared_ptr<game::PlayerData> data,
                                                              std::shared_ptr<game::UniformInfo> uniform,
                                                              ePlayPosition position, int frames);
    void AcquireUniformTextTextureComplete(const UniformTextTexture& result);

    game::TeamSide _teamSide = game::TeamSide::None;
    std::shared_ptr<game::UniformInfo> _uniformInfo;
    /// Where the ball sits in each hand: for a right-hander, then for a left-hander.
    std::array<engine::Vec3, 2> _ballPositionThrowHand{};
    /// The same for the glove hand.
    std::array<engine::Vec3, 2> _ballPositionGloveHand{};
    game::MechanicsHandler _mechanicsHandler;
    /// The model that last gave the figure its turn, and the model's world version as it gave it.
    engine::Ref<const engine::Node> _turnedBy;
    std::uint32_t _turnedByVersion = 0;
    std::shared_ptr<VexaPlayerHeads> playerHeadScan;
    std::shared_ptr<PlayerMesh> playerMeshHead;
    int _headRequestCount = 0;
    engine::Vec2 translateOverTimeDistanceRemaining{0.0f};
    float translateOverTimeTimeRemaining = 0.0f;
    float _syncTime = 0.0f;
    engine::Vec3 _syncPreviousPosition = kFarAway;
    engine::Vec3 _syncLatestPosition = kFarAway;
    engine::Quat _syncPreviousRotation = engine::kNoRotation;
    engine::Quat _syncLatestRotation = engine::kNoRotation;
};

}  // namespace game
