/*
 * Works out what a part needs, such as its slot, renderer, material and shadows, from its name or
 * its variant. Names are turned into members by MemberNamed, and many of the rules then go through
 * GroupOfMember, which finds a variant's slot in a table built from the enumerations' own names. A
 * player's skin tone leads to a head, a texture and a head id through one shared table. Input that
 * matches nothing gives Unknown or a default rather than an error. The slot tables are the only
 * state kept here, so the methods need no order of calls.
 */
#include "game/characters/parts/part_rules.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include "engine/core/random.h"
#include "engine/core/text/strings.h"

namespace game {
namespace {

using Group = ePlayerRendererGroupType;

constexpr std::string_view kLevelMark = "_LOD";

/// The member whose name is exactly this one. The parser forgives spaces around a name; an asset's name must not, or
/// a node called "joint_Head " would pass for the head.
template <class E>
std::optional<E> MemberNamed(std::string_view name) {
    // The empty test has to come first, because front() and back() of an empty view are undefined.
    if (name.empty() || name.front() == ' ' || name.back() == ' ') {
        return std::nullopt;
    }
    return engine::ParseEnum<E>(name);
}

/// The group with the longest name that begins this one: "Eyes_Sheen_LOD0" is not of the Eyes.
Group GroupByPrefix(const std::string& name) {
    Group best = Group::Unknown;
    size_t bestLength = 0;
    for (const Group group : PartRules::ValidValues<Group>()) {
        const std::string groupName = engine::EnumName(group);
        // The underscore added to both sides makes the match end at a whole word: "Headgear_Cap"
        // is not taken for Head, while "Mouth", which has nothing after the slot's name, still
        // matches Mouth. Asking for a longer name than the best so far makes the result
        // independent of the order of the groups.
        if (groupName.size() > bestLength && (name + "_").starts_with(groupName + "_")) {
            best = group;
            bestLength = groupName.size();
        }
    }
    return best;
}

// Each enumeration gets its own table, filled on the first call and only read afterwards; the
// language makes that first filling happen once even with several threads.
template <class E>
Group GroupOfMember(E member) {
    static const std::map<E, Group> kGroups = [] {
        std::map<E, Group> groups;
        for (const E value : engine::EnumValues<E>()) {
            const std::string name = engine::EnumName(value);
            // By prefix alone Head_Umpire would be a Head and Jersey_Umpire_Home a Jersey. They
            // get no slot instead, so the rules that start from a slot treat them as Unknown.
            groups[value] = engine::Contains(name, "Umpire") ? Group::Unknown : GroupByPrefix(name);
        }
        return groups;
    }();
    const auto found = kGroups.find(member);
    // A number cast to the enumeration without being a member ends here too.
    return found != kGroups.end() ? found->second : Group::Unknown;
}

// One row for each skin tone, so that the head, the texture and the id cannot drift apart.
struct SkinToneParts {
    eSkinTone tone;
    ePlayerMeshType head;
    ePlayerTextureType texture;
    int headId;
};

// Returns a copy, since the table is local to the call.
SkinToneParts PartsOfSkinTone(eSkinTone tone) {
    constexpr SkinToneParts kParts[] = {
        {eSkinTone::Black, ePlayerMeshType::Head_10, ePlayerTextureType::SkinTone_10, 100010},
        {eSkinTone::Asian, ePlayerMeshType::Head_20, ePlayerTextureType::SkinTone_20, 100020},
        {eSkinTone::Caucasian, ePlayerMeshType::Head_30, ePlayerTextureType::SkinTone_30, 100030},
        {eSkinTone::LightHispanic, ePlayerMeshType::Head_40, ePlayerTextureType::SkinTone_40, 100040},
        {eSkinTone::DarkerHispanic, ePlayerMeshType::Head_50, ePlayerTextureType::SkinTone_50, 100050}};
    const auto* found = std::ranges::find(kParts, tone, &SkinToneParts::tone);
    // A tone without a row gets no mesh and no texture, but still a head id, 100030, that
    // IsGenericHeadId accepts.
    return found != std::end(kParts)
               ? *found
               : SkinToneParts{tone, ePlayerMeshType::Unknown, ePlayerTextureType::Unknown, 100030};
}

}  // namespace

// Cuts the name at the first level mark: "Hair_Medium_LOD1" is looked up as "Hair_Medium". Without
// a mark, find returns npos and substr keeps the whole name.
ePlayerMeshType PartRules::DeterminePlayerMeshType(std::string_view meshName) {
    return MemberNamed<ePlayerMeshType>(meshName.substr(0, meshName.find(kLevelMark)))
        .value_or(ePlayerMeshType::Unknown);
}

// Only the end of the name counts, and a name without a level gives Unknown, not LOD0.
eLODType PartRules::DetermineLodType(std::string_view objectName) {
    for (const eLODType lod : validLODTypes) {
        if (objectName.ends_with(engine::EnumName(lod))) {
            return lod;
        }
    }
    return eLODType::Unknown;
}

eJointType PartRules::DetermineJointType(std::string_view jointName) {
    return MemberNamed<eJointType>(jointName).value_or(eJointType::joint_Unknown);
}

// Narrows the lookup to the joints that the caller allows: joint_Hat is a joint, but gives
// joint_Unknown when the list is taggableJointTypesRunner.
eJointType PartRules::DetermineJointType(std::span<const eJointType> jointTypes, std::string_view jointName) {
    const eJointType type = DetermineJointType(jointName);
    return std::ranges::count(jointTypes, type) > 0 ? type : eJointType::joint_Unknown;
}

// The first match wins, so the order of the tests matters: a name that starts with "Cor_" but
// contains "_Lean_" is a Lean. The underscores are needed on both sides, so "Body_Lean" is not
// one.
ePlayerBlendShapeType PartRules::DeterminePlayerBlendShapeType(std::string_view shapeName) {
    using enum ePlayerBlendShapeType;
    if (shapeName == "Lean" || engine::Contains(shapeName, "_Lean_")) {
        return Lean;
    }
    if (shapeName == "Heavy" || engine::Contains(shapeName, "_Heavy_")) {
        return Heavy;
    }
    if (shapeName.starts_with("Cor_") || shapeName == "CorrectiveLeft" || shapeName == "CorrectiveRight") {
        if (engine::Contains(shapeName, "Left")) {
            return CorrectiveLeft;
        }
        // A corrective shape without a side stops here as Unknown and does not reach the test for
        // gloves.
        return engine::Contains(shapeName, "Right") ? CorrectiveRight : Unknown;
    }
    return engine::Contains(shapeName, "Gloves") ? Gloves : Unknown;
}

Group PartRules::DeterminePlayerRendererGroupType(ePlayerMeshType meshType) {
    return GroupOfMember(meshType);
}

Group PartRules::DeterminePlayerRendererGroupType(ePlayerRendererType rendererType) {
    return GroupOfMember(rendererType);
}

// Joins slot and level into a name: Head_30 at LOD2 gives "Head_LOD2", 402. Slots lack some
// levels, so Eyes at LOD0 gives Unknown because there is no Eyes_LOD0.
ePlayerRendererType PartRules::DeterminePlayerRendererType(ePlayerMeshType meshType, eLODType lod) {
    const std::string name = engine::EnumName(GroupOfMember(meshType)) + "_" + engine::EnumName(lod);
    return engine::ParseEnum<ePlayerRendererType>(name).value_or(ePlayerRendererType::Unknown);
}

// A mesh named exactly like a renderer type, such as "Jersey_LOD1", decides by itself, whatever
// variant and level are passed.
ePlayerRendererType PartRules::DeterminePlayerRendererType(ePlayerMeshType meshType, eLODType lod,
                                                           std::string_view meshName) {
    const auto named = MemberNamed<ePlayerRendererType>(meshName).value_or(ePlayerRendererType::Unknown);
    return named != ePlayerRendererType::Unknown ? named : DeterminePlayerRendererType(meshType, lod);
}

ePlayerMaterialType PartRules::DeterminePlayerMaterialType(ePlayerMeshType meshType) {
    using Slot = ePlayerMaterialType;
    switch (GroupOfMember(meshType)) {
        case Group::Unknown:
            return Slot::Unknown;
        case Group::Arms:
        case Group::Eyes:
        case Group::Head:
        case Group::Mouth:
            return Slot::Skin;
        case Group::Belt:
        case Group::Pants:
        case Group::Shoes:
            return Slot::Pants;
        case Group::Jersey:
        case Group::Undershirt:
            return Slot::Jersey;
        case Group::ElbowGuard_Left:
        case Group::ElbowGuard_Right:
        case Group::ShinGuard_Left:
        case Group::ShinGuard_Right:
            return Slot::Gear;
        case Group::Gloves:
            // Compares numbers: 760 and up, the catcher's and first baseman's gloves, wear
            // CatcherGear, while those of the batter, 700, and the fielders, 750 and 751, wear
            // Gear. A new glove's number thus chooses its material.
            return meshType >= ePlayerMeshType::Gloves_Left_Catcher ? Slot::CatcherGear : Slot::Gear;
        case Group::Headgear:
            return meshType == ePlayerMeshType::Headgear_Cap ? Slot::Jersey : Slot::Gear;
        case Group::CatcherGear:
            return Slot::CatcherGear;
        case Group::Eyes_Sheen:
            return Slot::Eyes;
        case Group::Hair:
            return Slot::Hair;
        default:
            // Arm bands, compression sleeves, wrist bands and wrist tape end here, as would a
            // newly added slot.
            return Slot::Accessories;
    }
}

// The list is narrower than nonCorePlayerRendererGroupTypes: bands, sleeves and tape are in that
// one but are not excluded here.
bool PartRules::IsExcludedFromMerging(ePlayerMeshType meshType) {
    constexpr Group kLoose[] = {Group::ElbowGuard_Left, Group::ElbowGuard_Right, Group::Gloves,
                                Group::ShinGuard_Left,  Group::ShinGuard_Right,  Group::CatcherGear};
    return std::ranges::count(kLoose, GroupOfMember(meshType)) > 0;
}

// Edits the caller's list in place and keeps the order of the rest. Head_Umpire stays, because it
// has no slot.
void PartRules::RemoveGenericPlayerMeshTypes(std::vector<ePlayerMeshType>& meshTypes) {
    constexpr Group kOfTheHead[] = {Group::Head, Group::Eyes, Group::Eyes_Sheen, Group::Mouth};
    std::erase_if(meshTypes,
                  [&](ePlayerMeshType type) { return std::ranges::count(kOfTheHead, GroupOfMember(type)) > 0; });
}

bool PartRules::DetermineShadowCastingMode(Group group, eLODType lod) {
    // Unknown is -1 and would pass the comparisons below as a near level.
    if (lod == eLODType::Unknown) {
        return false;
    }
    switch (group) {
        case Group::Arms:
        case Group::Gloves:
        case Group::Head:
        case Group::Jersey:
        case Group::Pants:
            return lod <= eLODType::LOD2;
        case Group::CatcherGear:
        case Group::ElbowGuard_Left:
        case Group::ElbowGuard_Right:
        case Group::Headgear:
        case Group::ShinGuard_Left:
        case Group::ShinGuard_Right:
        case Group::Shoes:
            return lod <= eLODType::LOD1;
        case Group::Hair:
        case Group::Undershirt:
            return lod == eLODType::LOD0;
        // Slots not listed, such as Belt, Eyes and Mouth, cast no shadow at any level.
        default:
            return false;
    }
}

bool PartRules::DetermineShadowReceiveEnabled(Group group, eLODType lod) {
    return group == Group::Mouth ? lod == eLODType::LOD0 : lod <= eLODType::LOD1;
}

int PartRules::DetermineSkinQuality(Group group, eLODType lod) {
    if (lod == eLODType::LOD2) {
        return 2;
    }
    return lod == eLODType::LOD3 ? 1 : 0;
}

float PartRules::GetScreenRelativeTransitionHeightForLOD(eLODType lod) {
    constexpr float kHeights[] = {0.46f, 0.055f, 0.025f, 0.0075f};
    // The range test protects the array from Unknown, whose index would be -1; LOD1 reads 0.055.
    return lod >= eLODType::LOD0 && lod <= eLODType::LOD3 ? kHeights[engine::ToInt(lod)] : 0.0f;
}

ePlayerMeshType PartRules::DetermineHeadMeshType(eSkinTone skinTone) {
    return PartsOfSkinTone(skinTone).head;
}

ePlayerTextureType PartRules::DeterminePlayerTextureType(eSkinTone skinTone) {
    return PartsOfSkinTone(skinTone).texture;
}

int PartRules::DetermineGenericHeadId(eSkinTone skinTone) {
    return PartsOfSkinTone(skinTone).headId;
}

eSkinTone PartRules::GetRandomSkinTone() {
    // Every tone in this list has a row in PartsOfSkinTone, so a picked tone does not meet its
    // fallback.
    return engine::CosmeticRandom().Pick(validSkinTones);
}

ePlayerMeshType PartRules::DeterminePlayerHairMeshType(eHairType hairType) {
    // This type has no variant named after it, so it cannot go through the lookup by name below.
    if (hairType == eHairType::PlayerSpecific) {
        return ePlayerMeshType::Hair_Special;
    }
    return DeterminePlayerMeshType("Hair_" + engine::EnumName(hairType));
}

ePlayerTextureType PartRules::DeterminePlayerTextureType(eFacialHairType facialHairType) {
    // A style shown on generic heads only is the negative of its own. The range is checked before the sign is
    // dropped, so that no number from a record can overflow into a texture.
    const int value = engine::ToInt(facialHairType);
    const int styles = engine::ToInt(eFacialHairType::Count);
    if (value <= -styles || value >= styles) {
        return ePlayerTextureType::Unknown;
    }
    // Both 5 and -5 give 855, FacialHair_Chinstrap, as long as Count is above 5.
    const int style = std::abs(value);
    return static_cast<ePlayerTextureType>(engine::ToInt(ePlayerTextureType::FacialHair_None) + style);
}

ePlayerMeshType PartRules::DetermineCompressionSleeveLeftMeshType(int compression) {
    using enum ePlayerMeshType;
    // The setting is the index: 0 is no sleeve, 1 the long one, 2 the medium and 3 the short.
    // Anything outside 0 to 3 gives Unknown as well.
    constexpr ePlayerMeshType kSleeves[] = {Unknown, CompressionSleeve_Left_Long, CompressionSleeve_Left_Medium,
                                            CompressionSleeve_Left_Short};
    return compression >= 0 && compression < std::ssize(kSleeves) ? kSleeves[compression] : Unknown;
}

ePlayerMeshType PartRules::DetermineCompressionSleeveRightMeshType(int compression) {
    const ePlayerMeshType left = DetermineCompressionSleeveLeftMeshType(compression);
    // A right sleeve is numbered one above its left, as 320 and 321. Unknown must be kept out of
    // the sum, since -1 + 1 is 0, which is no member.
    return left == ePlayerMeshType::Unknown ? left : static_cast<ePlayerMeshType>(engine::ToInt(left) + 1);
}

}  // namespace game
