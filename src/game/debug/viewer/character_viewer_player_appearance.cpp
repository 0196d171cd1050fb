// The appearance panel's handlers of the character viewer's figure: one aspect of his dress or his build each.
#include <array>
#include <cmath>
#include <optional>
#include <string_view>

#include "engine/core/text/strings.h"
#include "engine/scene/scene.h"
#include "game/characters/records/uniform_info.h"
#include "game/debug/viewer/character_viewer_player.h"
#include "game/debug/viewer/character_viewer_ui_controller.h"
#include "game/debug/viewer/populate_head_to_dropdown.h"
#include "game/debug/viewer/viewer_widgets.h"

namespace game {
namespace {

using Mesh = ePlayerMeshType;
using Group = ePlayerRendererGroupType;

// Body size runs on the scale ChangeBodySize uses, the slider's value times 100.
// ChangeBodySizeReset writes the same middle to the slider as 0.5, so the two numbers have to
// change together.
constexpr int kNeutralBodySize = 50;

/// The entry of a plain list whose change is being delivered, without line breaks.
std::optional<std::string> PlainEntry() {
    // Outside the delivery of a list's event there is no current list. The empty optional then
    // tells the calling handler to return without touching the figure, which is different from a
    // delivered entry that matches nothing.
    const ViewerPopupList* list = ViewerPopupList::Current();
    return list != nullptr ? std::optional(ViewerPopupList::WithoutLineBreaks(list->Value())) : std::nullopt;
}

// A row of the tables that turn a panel entry into a mesh. The name is compared whole and with
// case, so it has to match the list's text exactly; it is only a view, and the tables fill it from
// string literals, which outlive every use.
struct NamedMesh {
    std::string_view name;
    Mesh mesh;
};

/// The member named exactly so: the parser would forgive spaces around the name.
template <class Enum>
std::optional<Enum> MemberNamed(std::string_view name) {
    const std::optional<Enum> member = engine::ParseEnum<Enum>(name);
    // The parsed member is turned back into its name and compared with the input. " Medium" may
    // parse as Medium, but the name "Medium" differs from the input, so the result is empty. The
    // test of member comes first because an empty optional must not be dereferenced.
    return member && engine::EnumName(*member) == name ? member : std::nullopt;
}

}  // namespace

// Count parses like any other member but is no uniform type, so it falls to None together with
// names that match nothing.
eUniformType CharacterViewerPlayer::GetTypeToString(std::string_view name) {
    const auto type = MemberNamed<eUniformType>(name);
    return type && *type != eUniformType::Count ? *type : eUniformType::None;
}

eHairType CharacterViewerPlayer::HairTypeOfEntry(std::string_view entry) {
    // Neither "None" nor "Short" has a mesh of its own.
    const auto type = MemberNamed<eHairType>(entry);
    // "Medium" comes back as Medium, while "Short", "Count" and any text that is no member's name
    // end as Bald.
    return type && *type != eHairType::Short && *type != eHairType::Count ? *type : eHairType::Bald;
}

eFacialHairType CharacterViewerPlayer::FacialHairTypeOfEntry(std::string_view entry) {
    // The styles below `None` belong to generic heads alone.
    const auto type = MemberNamed<eFacialHairType>(entry);
    // The comparison relies on the order of the enum: the members declared before None are turned
    // into None, and those after it pass, except Count. A new style for the viewer's list
    // therefore has to be declared after None.
    return type && *type >= eFacialHairType::None && *type != eFacialHairType::Count ? *type : eFacialHairType::None;
}

eHairColor CharacterViewerPlayer::HairColorOfEntry(std::string_view entry) {
    return MemberNamed<eHairColor>(entry).value_or(eHairColor::Black);
}

eSkinTone CharacterViewerPlayer::GetSkinToneFromString(std::string_view name) {
    // The labels are the numbers of the generic heads of each skin.
    constexpr std::array<std::pair<std::string_view, eSkinTone>, 5> kTones{{{"30", eSkinTone::Caucasian},
                                                                            {"10", eSkinTone::Black},
                                                                            {"20", eSkinTone::Asian},
                                                                            {"40", eSkinTone::LightHispanic},
                                                                            {"50", eSkinTone::DarkerHispanic}}};
    // Labels are matched as text, not as numbers, so "20" gives Asian but "20" followed by a line
    // break would give None. ChangeEthnicity strips line breaks before it calls this.
    for (const auto& [label, tone] : kTones) {
        if (label == name) {
            return tone;
        }
    }
    return eSkinTone::None;
}

// The mesh is set before the group is made visible. Handlers for paired parts hide both sides
// first and then call this for the sides wanted.
void CharacterViewerPlayer::ShowGroupWithMesh(Group group, ePlayerMeshType mesh) {
    SetPlayerMeshType(group, mesh);
    TogglePlayerRendererGroupVisibility(group, true);
}

void CharacterViewerPlayer::HideGroup(Group group) {
    // A group the figure does not have is skipped, as is everything while there are no player
    // references. This lets handlers hide both sides of a pair without first asking whether either
    // was ever put on.
    if (playerReferences && playerReferences->HasPlayerRendererGroup(group)) {
        TogglePlayerRendererGroupVisibility(group, false);
    }
}

void CharacterViewerPlayer::ChangeTeamUniform() {
    const ViewerPopupList* list = ViewerPopupList::CurrentScrollable();
    // A change that arrives while the figure is being destroyed is dropped, here and in the other
    // handlers with this test, since it would work on parts that are going away.
    if (list == nullptr || IsTearingDown()) {
        return;
    }
    const std::string value = ViewerPopupList::WithoutLineBreaks(list->Value());
    // The team is worked out from the entry's position, not its text. The first entry, index 0,
    // gives -1, and index 5 gives 4. If the entry at index 5 contains "Classic" or "Legends", the
    // 3 teams missing from the list are added back and it gives 7. The order of the list therefore
    // has to follow the order of eTeam.
    int number = list->ValueIndex() - 1;
    if (value.find("Classic") != std::string::npos || value.find("Legends") != std::string::npos) {
        number += kSpecialTeamsBeforeLegends;
    }
    team = static_cast<eTeam>(number);
    // A newly chosen team starts in its home uniform, whatever type was selected for the previous
    // one. This has to be set before UpdateUniform, which takes no type as an argument.
    uniformType = eUniformType::Home;
    if (team != eTeam::None) {
        UpdateUniform(true, true);
    }
    // Unknown stands for no headgear chosen, as ChangeHatType leaves it for an entry it does not
    // find. A bare head therefore stays bare when the team changes.
    if (headgearType != Mesh::Unknown) {
        PutOnBattingHelmet();
    }
}

void CharacterViewerPlayer::ChangeUniformType() {
    // The list is looked up by its row and not taken from the event being delivered, so this also
    // works when no event of that list is under way. Without the row, its list or a team, nothing
    // changes.
    const engine::Node* row = CharacterViewerUIController::FindRow("TeamUniformTypeButton");
    const ViewerPopupList* list = row != nullptr ? row->GetComponent<ViewerPopupList>() : nullptr;
    if (list == nullptr || team == eTeam::None) {
        return;
    }
    uniformType = GetTypeToString(list->Value());
    UpdateUniform(true, true);
    if (headgearType != Mesh::Unknown) {
        PutOnBattingHelmet();
    }
}

void CharacterViewerPlayer::ChangeTop() {
    const std::optional<std::string> value = PlainEntry();
    if (!value || IsTearingDown()) {
        return;
    }
    Mesh mesh = Mesh::Unknown;
    if (*value == "Button Up") {
        UniformInfo()->JerseyCut = 0;
        mesh = Mesh::Jersey_Standard_ButtonUp;
    } else if (*value == "ShoulderCut") {
        // "Button Up" and "ShoulderCut" share one mesh and differ only in the cut, 0 or 1, so the
        // mesh alone does not tell which top is worn. Code that needs to know has to read
        // JerseyCut, as ChangeUndershirt does.
        UniformInfo()->JerseyCut = 1;
        mesh = Mesh::Jersey_Standard_ButtonUp;
    } else if (*value == "Pullover") {
        UniformInfo()->JerseyCut = UniformLook::kPulloverCut;
        mesh = Mesh::Jersey_Standard_Pullover;
        // A pullover and an undershirt exclude each other. Here the undershirt list is set to
        // "No"; in the other direction, ChangeUndershirt moves the top list to its first entry. If
        // the "No" is delivered as a change, it takes the branch there that leaves the tops alone,
        // so it does not come back here.
        if (engine::Node* undershirt = CharacterViewerUIController::FindRow("UndershirtButton")) {
            if (auto* list = undershirt->GetComponent<ViewerPopupList>()) {
                list->SetValue("No");
            }
        }
    }
    UpdateJersey(mesh, UniformInfo()->JerseyCut);
    UpdateUniformTextures();
}

void CharacterViewerPlayer::ChangeBottom() {
    const std::optional<std::string> value = PlainEntry();
    if (!value || IsTearingDown()) {
        return;
    }
    constexpr std::array<NamedMesh, 4> kPants{{{"Full", Mesh::Pants_Standard_Full},
                                               {"Half", Mesh::Pants_Standard_Half},
                                               {"ShinLeft", Mesh::Pants_Standard_Full_ShinLeft},
                                               {"ShinRight", Mesh::Pants_Standard_Full_ShinRight}}};
    Mesh mesh = Mesh::Unknown;
    for (const NamedMesh& pants : kPants) {
        if (pants.name == *value) {
            mesh = pants.mesh;
        }
    }
    // Whether stirrups are worn is read back from the uniform info and not from the panel, so a
    // change of pants length keeps them. Belt and stirrups together decide the UV set, which has
    // to be known before the pants are updated.
    const bool stirrups = UniformInfo()->ForceSocks == UniformLook::kStirrups;
    uvSetPants = static_cast<float>(DeterminePantsUVSetValue(UniformInfo()->Belt, stirrups));
    // The qualifier is needed: this class declares its own UpdatePants taking a bool, which hides
    // the base class's version with a mesh and a UV set.
    Player::UpdatePants(mesh, static_cast<int>(uvSetPants));
    UpdateUniformTextures();
}

void CharacterViewerPlayer::ChangeUndershirt() {
    const ViewerPopupList* list = ViewerPopupList::Current();
    if (list == nullptr || IsTearingDown()) {
        return;
    }
    // Compared as delivered: an entry "Yes" with a line break after it is another.
    if (list->Value() == "Yes") {
        TogglePlayerRendererGroupVisibility(Group::Undershirt, true);
        if (UniformInfo()->JerseyCut == UniformLook::kPulloverCut) {
            if (engine::Node* top = CharacterViewerUIController::FindRow("TopButton")) {
                // The list is checked for entries because front() on an empty vector is undefined
                // behaviour.
                if (auto* tops = top->GetComponent<ViewerPopupList>(); tops != nullptr && !tops->Items().empty()) {
                    tops->SetValue(tops->Items().front());
                }
            }
        }
    } else {
        HideGroup(Group::Undershirt);
    }
    // Applies the current body size to the blend shapes again once the parts have changed, so that
    // a part just shown fits the build. The other handlers that end this way do it for the same
    // reason.
    RefreshBuild();
}

void CharacterViewerPlayer::ChangeArmBand() {
    const std::optional<std::string> value = PlainEntry();
    if (!value || IsTearingDown()) {
        return;
    }
    // Both sides come off before the entry is looked at, so "On" is the only entry that leaves
    // bands on the arms, and every other text means none.
    HideGroup(Group::ArmBand_Left);
    HideGroup(Group::ArmBand_Right);
    if (*value == "On") {
        ShowGroupWithMesh(Group::ArmBand_Left, Mesh::ArmBand_Left_Standard);
        ShowGroupWithMesh(Group::ArmBand_Right, Mesh::ArmBand_Right_Standard);
    }
    RefreshBuild();
}

void CharacterViewerPlayer::ChangeWristBand() {
    const std::optional<std::string> value = PlainEntry();
    if (!value || IsTearingDown()) {
        return;
    }
    HideGroup(Group::WristBand_Left);
    HideGroup(Group::WristBand_Right);
    if (*value == "On") {
        ShowGroupWithMesh(Group::WristBand_Left, Mesh::WristBand_Left_Standard);
        ShowGroupWithMesh(Group::WristBand_Right, Mesh::WristBand_Right_Standard);
    }
    RefreshBuild();
}

// Tape and wrist bands are separate renderer groups, so switching one on or off leaves the other
// as it is.
void CharacterViewerPlayer::ChangeWristTape() {
    const std::optional<std::string> value = PlainEntry();
    if (!value || IsTearingDown()) {
        return;
    }
    HideGroup(Group::WristTape_Left);
    HideGroup(Group::WristTape_Right);
    if (*value == "On") {
        ShowGroupWithMesh(Group::WristTape_Left, Mesh::WristTape_Left_Standard);
        ShowGroupWithMesh(Group::WristTape_Right, Mesh::WristTape_Right_Standard);
    }
    RefreshBuild();
}

void CharacterViewerPlayer::ChangeCompressionSleeve() {
    const std::optional<std::string> value = PlainEntry();
    if (!value || IsTearingDown()) {
        return;
    }
    HideGroup(Group::CompressionSleeve_Left);
    HideGroup(Group::CompressionSleeve_Right);
    // An entry is a side and a length. "Both Medium" splits into two words, gives length 1 and
    // both sides true, and shows kSleeves[1][0] and kSleeves[1][1]. An entry of one word, such as
    // "None", leaves the sleeves hidden, and the build is still refreshed before returning.
    const std::vector<std::string> words = engine::Split(*value, ' ');
    if (words.size() != 2) {
        RefreshBuild();
        return;
    }
    constexpr std::array<std::array<Mesh, 2>, 3> kSleeves{{
        {Mesh::CompressionSleeve_Left_Short, Mesh::CompressionSleeve_Right_Short},
        {Mesh::CompressionSleeve_Left_Medium, Mesh::CompressionSleeve_Right_Medium},
        {Mesh::CompressionSleeve_Left_Long, Mesh::CompressionSleeve_Right_Long},
    }};
    // The length is the row of kSleeves, and the side is the column, 0 for left and 1 for right.
    // An unknown length gives -1, which the tests below have to catch before it is used as an
    // index.
    const int length = words[1] == "Short" ? 0 : words[1] == "Medium" ? 1 : words[1] == "Long" ? 2 : -1;
    const bool left = words[0] == "Left" || words[0] == "Both";
    const bool right = words[0] == "Right" || words[0] == "Both";
    if (length >= 0 && left) {
        ShowGroupWithMesh(Group::CompressionSleeve_Left, kSleeves[length][0]);
    }
    if (length >= 0 && right) {
        ShowGroupWithMesh(Group::CompressionSleeve_Right, kSleeves[length][1]);
    }
    RefreshBuild();
}

void CharacterViewerPlayer::ChangeBelt() {
    const ViewerToggle* toggle = ViewerToggle::Current();
    if (toggle == nullptr || IsTearingDown()) {
        return;
    }
    // The choice is stored in the uniform info as well as shown on the figure, because
    // ChangeBottom reads it there when it picks the UV set of the pants. It is stored before the
    // pants are updated below.
    UniformInfo()->Belt = toggle->Value();
    if (toggle->Value()) {
        TogglePlayerRendererGroupVisibility(Group::Belt, true);
    } else {
        HideGroup(Group::Belt);
    }
    UpdatePants(false);
    RefreshBuild();
}

void CharacterViewerPlayer::ChangeStirrups() {
    if (const ViewerToggle* toggle = ViewerToggle::Current(); toggle != nullptr && !IsTearingDown()) {
        UpdatePants(toggle->Value());
    }
}

void CharacterViewerPlayer::ChangeCatcherArmor() {
    const ViewerToggle* toggle = ViewerToggle::Current();
    if (toggle == nullptr || IsTearingDown()) {
        return;
    }
    if (toggle->Value()) {
        ShowGroupWithMesh(Group::CatcherGear, Mesh::CatcherGear_Armor);
    } else {
        // The armor is removed from the figure, not just hidden as the belt and the bands are.
        // Switching it on again goes through ShowGroupWithMesh, which sets the mesh anew.
        RemovePlayerRendererGroup(Group::CatcherGear);
    }
    RefreshBuild();
}

void CharacterViewerPlayer::ChangeAutoLoadHelmet() {
    if (const ViewerToggle* toggle = ViewerToggle::Current(); toggle != nullptr && !IsTearingDown()) {
        // Only the choice is stored; the headgear worn at this moment stays as it is.
        autoLoadHelmet = toggle->Value();
    }
}

void CharacterViewerPlayer::ChangeHatType() {
    const std::optional<std::string> value = PlainEntry();
    if (!value || IsTearingDown()) {
        return;
    }
    // Cleared first, so that an entry missing from the table ends as Unknown, which means a bare
    // head. The field outlasts this call: ChangeTeamUniform and ChangeUniformType test it to
    // decide whether to put a helmet on.
    headgearType = Mesh::Unknown;
    constexpr std::array<NamedMesh, 6> kHeadgear{{{"Cap", Mesh::Headgear_Cap},
                                                  {"Left Helmet", Mesh::Headgear_Left_Helmet},
                                                  {"Right Helmet", Mesh::Headgear_Right_Helmet},
                                                  {"Left Helm FaceGuard", Mesh::Headgear_Left_Helmet_FaceGuard},
                                                  {"Right Helm FaceGuard", Mesh::Headgear_Right_Helmet_FaceGuard},
                                                  {"Catcher", Mesh::Headgear_Catcher}}};
    for (const NamedMesh& headgear : kHeadgear) {
        if (headgear.name == *value) {
            headgearType = headgear.mesh;
        }
    }
    if (headgearType == Mesh::Unknown) {
        HideGroup(Group::Headgear);
        return;
    }
    ShowGroupWithMesh(Group::Headgear, headgearType);
    // Whatever is neither the cap nor the catcher's headgear counts as a batting helmet, which
    // leaves the four helmet entries. Headgear added to the table that should not take the
    // uniform's helmet colours has to be excluded here too.
    const bool isHelmet = headgearType != Mesh::Headgear_Cap && headgearType != Mesh::Headgear_Catcher;
    if (isHelmet && team != eTeam::None) {
        // The namespace is spelled out because inside the class the plain name UniformInfo finds
        // the member function called on the same line. The uniform's terms differ from the
        // material's: the base colour becomes the main colour, the bill colour becomes the rim,
        // and the cap texture serves as the detail map.
        const game::UniformInfo& look = *UniformInfo();
        playerReferences->SetColorForMaterials(ePlayerMaterialType::Gear, eMaterialPropertyType::_HelmetMainColor,
                                               look.HelmetBaseColor);
        playerReferences->SetColorForMaterials(ePlayerMaterialType::Gear, eMaterialPropertyType::_HelmetFrontColor,
                                               look.HelmetFrontColor);
        playerReferences->SetColorForMaterials(ePlayerMaterialType::Gear, eMaterialPropertyType::_HelmetRimColor,
                                               look.HelmetBillColor);
        playerReferences->SetToggleForMaterials(ePlayerMaterialType::Gear, eMaterialPropertyType::_GlossOrMatte,
                                                look.IsGlossy);
        SetTextureForMaterials(ePlayerMaterialType::Gear, eMaterialPropertyType::_DetailAlbedoMap, look.CapTexture);
    }
}

void CharacterViewerPlayer::ChangeHair() {
    const std::optional<std::string> value = PlainEntry();
    if (!value || IsTearingDown()) {
        return;
    }
    hairType = HairTypeOfEntry(*value);
    // Style and colour are kept in separate fields, so each hair handler passes on what the other
    // last chose. The same hairColor is used for the facial hair.
    UpdateHair(hairColor, hairType);
}

void CharacterViewerPlayer::ChangeFacialHair() {
    const std::optional<std::string> value = PlainEntry();
    if (!value || IsTearingDown()) {
        return;
    }
    facialHairType = FacialHairTypeOfEntry(*value);
    UpdateFacialHair(hairColor, facialHairType);
}

void CharacterViewerPlayer::ChangeHairColor() {
    const std::optional<std::string> value = PlainEntry();
    if (!value || IsTearingDown()) {
        return;
    }
    hairColor = HairColorOfEntry(*value);
    // Recolours without choosing a style. The colour has to be stored as well, since ChangeHair
    // and ChangeFacialHair pass it along with the next style.
    UpdateHairColor(hairColor);
}

void CharacterViewerPlayer::ChangeGloves() {
    const std::optional<std::string> value = PlainEntry();
    if (!value || IsTearingDown()) {
        return;
    }
    constexpr std::array<NamedMesh, 7> kGloves{{{"Batter", Mesh::Gloves_Batter},
                                                {"Left Fielder", Mesh::Gloves_Left_Fielder},
                                                {"Right Fielder", Mesh::Gloves_Right_Fielder},
                                                {"Left Catcher", Mesh::Gloves_Left_Catcher},
                                                {"Right Catcher", Mesh::Gloves_Right_Catcher},
                                                {"Left FirstBase", Mesh::Gloves_Left_FirstBase},
                                                {"Right FirstBase", Mesh::Gloves_Right_FirstBase}}};
    Mesh mesh = Mesh::Unknown;
    for (const NamedMesh& gloves : kGloves) {
        if (gloves.name == *value) {
            mesh = gloves.mesh;
        }
    }
    // Batting gloves, fielders' gloves and catchers' gloves share one group, so a new choice
    // replaces the last one and nothing has to be hidden first. An entry that is not in the table
    // hides the group.
    if (mesh == Mesh::Unknown) {
        HideGroup(Group::Gloves);
    } else {
        ShowGroupWithMesh(Group::Gloves, mesh);
    }
    // Only the arms' blend shapes are updated here, where most handlers refresh the whole build.
    UpdateBlendShapesForArms();
}

void CharacterViewerPlayer::ChangeElbowGuards() {
    const std::optional<std::string> value = PlainEntry();
    if (!value || IsTearingDown()) {
        return;
    }
    // Both elbows are cleared first, so the figure wears at most one guard: choosing "Right
    // SingleShell" after "Left DoubleShell" bares the left arm.
    HideGroup(Group::ElbowGuard_Left);
    HideGroup(Group::ElbowGuard_Right);
    constexpr std::array<NamedMesh, 4> kGuards{{{"Left SingleShell", Mesh::ElbowGuard_Left_SingleShell},
                                                {"Right SingleShell", Mesh::ElbowGuard_Right_SingleShell},
                                                {"Left DoubleShell", Mesh::ElbowGuard_Left_DoubleShell},
                                                {"Right DoubleShell", Mesh::ElbowGuard_Right_DoubleShell}}};
    for (const NamedMesh& guard : kGuards) {
        if (guard.name == *value) {
            // The side is read from the entry's own name. "Left DoubleShell" goes to the left
            // group, and any name that does not begin with "Left" goes to the right one, so a new
            // row's name has to begin with its side.
            ShowGroupWithMesh(guard.name.starts_with("Left") ? Group::ElbowGuard_Left : Group::ElbowGuard_Right,
                              guard.mesh);
        }
    }
    RefreshBuild();
}

void CharacterViewerPlayer::ChangeShinGuards() {
    const std::optional<std::string> value = PlainEntry();
    if (!value || IsTearingDown()) {
        return;
    }
    // As with the elbow guards, both legs are cleared and at most one guard is put on, its side
    // taken from the start of the entry's name.
    HideGroup(Group::ShinGuard_Left);
    HideGroup(Group::ShinGuard_Right);
    constexpr std::array<NamedMesh, 4> kGuards{{{"Left Standard", Mesh::ShinGuard_Left_Standard},
                                                {"Right Standard", Mesh::ShinGuard_Right_Standard},
                                                {"Left HalfPants", Mesh::ShinGuard_Left_HalfPants},
                                                {"Right HalfPants", Mesh::ShinGuard_Right_HalfPants}}};
    for (const NamedMesh& guard : kGuards) {
        if (guard.name == *value) {
            ShowGroupWithMesh(guard.name.starts_with("Left") ? Group::ShinGuard_Left : Group::ShinGuard_Right,
                              guard.mesh);
        }
    }
    RefreshBuild();
}

void CharacterViewerPlayer::ChangeEthnicity() {
    const std::optional<std::string> value = PlainEntry();
    if (!value || IsTearingDown()) {
        return;
    }
    // The tone is kept because ChangeHead needs it later: its generic entry picks the head by the
    // tone last stored. A label such as "10" becomes a tone first, and the tone then decides the
    // head's id.
    skinTone = GetSkinToneFromString(*value);
    LoadCustomHead(DetermineGenericHeadId(skinTone));
}

void CharacterViewerPlayer::ChangeHeadList() {
    const ViewerPopupList* list = ViewerPopupList::CurrentScrollable();
    if (list == nullptr || IsTearingDown()) {
        return;
    }
    // The component is looked up on first need and kept for later calls, here and in ChangeHead,
    // whichever runs first.
    if (!populateHeadToDropdown) {
        populateHeadToDropdown = engine::FindComponent<PopulateHeadToDropdown>();
    }
    if (!populateHeadToDropdown) {
        return;
    }
    const std::string& value = list->Value();
    // The value is used as delivered, so "None" is accepted with or without a carriage return
    // after it. It has to be tested before the first letter is taken, or it would list the heads
    // under 'N' instead of '-'. For other entries a trailing break does no harm, as "B\r" still
    // gives 'B'.
    if (value == "None\r" || value == "None") {
        populateHeadToDropdown->PopulateListByLetter('-');
    } else if (!value.empty()) {
        populateHeadToDropdown->PopulateListByLetter(value.front());
    }
}

void CharacterViewerPlayer::ChangeHead() {
    const ViewerPopupList* list = ViewerPopupList::CurrentScrollable();
    if (list == nullptr || IsTearingDown()) {
        return;
    }
    const std::string value = ViewerPopupList::WithoutLineBreaks(list->Value());
    // The generic entry stands for no player of the roster, so the id goes back to -1, its initial
    // value, and the head follows the skin tone. It returns before the lookup by name below.
    if (value == PopulateHeadToDropdown::kGenericEntry) {
        currentPlayerId = -1;
        LoadCustomHead(DetermineGenericHeadId(skinTone));
        return;
    }
    if (!populateHeadToDropdown) {
        populateHeadToDropdown = engine::FindComponent<PopulateHeadToDropdown>();
    }
    if (populateHeadToDropdown) {
        // The id comes back as text. If it does not parse as a number, nothing is loaded and the
        // figure keeps the player it shows.
        if (const std::optional<int> id = engine::ParseInt(populateHeadToDropdown->GetPlayerID(value))) {
            LoadPlayer(*id);
        }
    }
}

void CharacterViewerPlayer::ChangeBodySize() {
    const ViewerSlider* slider = ViewerSlider::Current();
    if (slider == nullptr || IsTearingDown()) {
        return;
    }
    // Rounds to the nearest whole number where a cast alone would cut off: a slider at 0.368 gives
    // 36.8 and so 37, not 36.
    bodySize = static_cast<int>(std::lround(slider->Value() * 100.0f));
    RefreshBuild();
}

void CharacterViewerPlayer::ChangeBodySizeReset() {
    bodySize = kNeutralBodySize;
    // The figure is reset before the panel is looked for, so the reset works even when the
    // controller or the slider is not found.
    RefreshBuild();
    CharacterViewerUIController* controls = engine::FindComponent<CharacterViewerUIController>();
    if (controls == nullptr) {
        return;
    }
    if (ViewerSlider* slider = controls->FindModelViewerSlider("ChangeBodySize")) {
        // Brings the slider into line with the figure. If this is delivered as a change,
        // ChangeBodySize works out 0.5 times 100, which is 50 again, so the result stays the same.
        slider->SetValue(0.5f);
    }
}

}  // namespace game
