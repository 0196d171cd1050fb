#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "game/characters/parts/part_enums.h"
#include "game/data/players/player_enums.h"

namespace game {

/// The fixed rules that connect the kinds of parts, renderers, materials and textures. `Player` offers them as its own.
class PartRules {
public:
    using Group = ePlayerRendererGroupType;

    static constexpr int genericHeadIdMinimum = 100000;
    static constexpr int genericHeadIdMaximum = 109999;

    static constexpr std::array validLODTypes = {eLODType::LOD0, eLODType::LOD1, eLODType::LOD2, eLODType::LOD3};
    static constexpr std::array nonZeroLODTypes = {eLODType::LOD1, eLODType::LOD2, eLODType::LOD3};
    static constexpr std::array taggableJointTypesRunner = {eJointType::joint_ToeLT, eJointType::joint_ToeRT,
                                                            eJointType::joint_HandLT, eJointType::joint_HandRT,
                                                            eJointType::joint_Head};
    static constexpr std::array nonCorePlayerRendererGroupTypes = {
        Group::Unknown,         Group::ArmBand_Left,           Group::ArmBand_Right,
        Group::CatcherGear,     Group::CompressionSleeve_Left, Group::CompressionSleeve_Right,
        Group::ElbowGuard_Left, Group::ElbowGuard_Right,       Group::Gloves,
        Group::ShinGuard_Left,  Group::ShinGuard_Right,        Group::WristBand_Left,
        Group::WristBand_Right, Group::WristTape_Left,         Group::WristTape_Right};
    static constexpr std::array headPlayerMeshTypes = {ePlayerMeshType::Head_10, ePlayerMeshType::Head_20,
                                                       ePlayerMeshType::Head_30, ePlayerMeshType::Head_40,
                                                       ePlayerMeshType::Head_50};
    static constexpr std::array validSkinTones = {eSkinTone::Asian, eSkinTone::Black, eSkinTone::Caucasian,
                                                  eSkinTone::DarkerHispanic, eSkinTone::LightHispanic};

    /// The members of a part enumeration without its Unknown.
    template <class E>
    static std::vector<E> ValidValues() {
        std::vector<E> values = engine::EnumValues<E>();
        std::erase(values, static_cast<E>(-1));
        return values;
    }

    // By name.
    static ePlayerMeshType DeterminePlayerMeshType(std::string_view meshName);
    /// The same: a level named in the mesh's name never changes the variant.
    static ePlayerMeshType DeterminePlayerMeshTypeIgnoringLOD(std::string_view meshName) {
        return DeterminePlayerMeshType(meshName);
    }
    static eLODType DetermineLodType(std::string_view objectName);
    static eJointType DetermineJointType(std::string_view jointName);
    static eJointType DetermineJointType(std::span<const eJointType> jointTypes, std::string_view jointName);
    static ePlayerBlendShapeType DeterminePlayerBlendShapeType(std::string_view shapeName);
    static int DeterminePlayerBlendShapeIndex(ePlayerBlendShapeType type) { return engine::ToInt(type); }

    // By part.
    static Group DeterminePlayerRendererGroupType(ePlayerMeshType meshType);
    static Group DeterminePlayerRendererGroupType(ePlayerRendererType rendererType);
    static ePlayerRendererType DeterminePlayerRendererType(ePlayerMeshType meshType, eLODType lod);
    static ePlayerRendererType DeterminePlayerRendererType(ePlayerMeshType meshType, eLODType lod,
                                                           std::string_view meshName);
    static ePlayerMaterialType DeterminePlayerMaterialType(ePlayerMeshType meshType);
    /// Gloves, guards and armour come and go after the merge.
    static bool IsExcludedFromMerging(ePlayerMeshType meshType);
    static void RemoveGenericPlayerMeshTypes(std::vector<ePlayerMeshType>& meshTypes);

    // A renderer's settings.
    static bool DetermineShadowCastingMode(Group group, eLODType lod);
    static bool DetermineShadowReceiveEnabled(Group group, eLODType lod);
    /// Only the nearest level is worth the motion of its skin.
    static bool DetermineSkinnedMotionVectorsEnabled(Group group, eLODType lod) { return lod == eLODType::LOD0; }
    /// Whether the renderer blends the reflection probes around it; the far levels are too small to show them.
    static bool DetermineReflectionProbeUsage(Group group, eLODType lod) { return lod <= eLODType::LOD1; }
    /// Bones a vertex; 0 leaves it to the renderer.
    static int DetermineSkinQuality(Group group, eLODType lod);
    static float GetScreenRelativeTransitionHeightForLOD(eLODType lod);

    // By a player's looks.
    static ePlayerMeshType DetermineHeadMeshType(eSkinTone skinTone);
    static ePlayerTextureType DeterminePlayerTextureType(eSkinTone skinTone);
    static int DetermineGenericHeadId(eSkinTone skinTone);
    static bool IsGenericHeadId(int id) { return id >= genericHeadIdMinimum && id <= genericHeadIdMaximum; }
    static eSkinTone GetRandomSkinTone();
    static ePlayerMeshType DeterminePlayerHairMeshType(eHairType hairType);
    static ePlayerTextureType DeterminePlayerTextureType(eFacialHairType facialHairType);
    static ePlayerMeshType DetermineCompressionSleeveLeftMeshType(int compression);
    static ePlayerMeshType DetermineCompressionSleeveRightMeshType(int compression);
    static int DeterminePantsUVSetValue(bool belt, bool stirrups) { return (stirrups ? 2 : 0) + (belt ? 1 : 0); }
};

}  // namespace game
