// What a Player wears: parts, gear, colours and lettering.

#include "engine/core/text/strings.h"
#include "engine/render/materials/material.h"
#include "engine/render/materials/texture.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "game/boot/records/graphics_quality.h"
#include "game/characters/figures/player.h"
#include "game/characters/parts/player_asset_manager.h"
#include "game/characters/records/team_uniform_asset.h"
#include "game/characters/uniforms/uniform_text_renderer.h"
#include "game/data/players/player_data.h"
#include "game/match/ball_game_model.h"
#include "game/match/lineup/lineup_entries.h"
#include "game/match/scoring/at_bat.h"

namespace game {

namespace {

using Part = ePlayerMeshType;
using Property = eMaterialPropertyType;
using Slot = ePlayerMaterialType;

/// A one-digit mitt colour from this on is one of the catalogue's.
constexpr int kFirstLeatherCode = 3;
// Inclusive: codes 3 to 8 become catalogue entries 0 to 5 in MittColor.
constexpr int kLastLeatherCode = 8;
constexpr engine::Vec2 kPantLegLetteringUVOffsetLeft{0.34f, -0.85f};
constexpr engine::Vec2 kPantLegLetteringUVOffsetRight{0.57f, -0.85f};

}  // namespace

// Does nothing without references, whereas the form that takes a group needs them to be set.
void Player::SetPlayerMeshType(ePlayerMeshType meshType) {
    if (playerReferences) {
        playerReferences->SetPlayerMeshType(meshType);
    }
}

// Changes the mesh if the figure already has the group and otherwise creates the group with it, so
// callers need not know whether the part was worn before.
void Player::SetPlayerMeshType(Group group, ePlayerMeshType meshType) {
    if (playerReferences->HasPlayerRendererGroup(group)) {
        SetPlayerMeshType(meshType);
    } else {
        playerReferences->CreatePlayerRendererGroup(group, meshType, PlayerData().get());
    }
}

void Player::SetPlayerTextureType(Slot slot, ePlayerTextureType textureType, Property property) {
    // When the manager has no such texture, the slot keeps what it had.
    if (const PlayerTexture* texture = PlayerAssetManager::Instance()->GetPlayerTexture(textureType, property)) {
        playerReferences->SetPlayerTexture(slot, *texture);
    }
}

void Player::RemovePlayerTexture(Slot slot, ePlayerTextureGroupType group, Property property) {
    playerReferences->RemovePlayerTexture(slot, group, property);
}

// A null texture is ignored instead of clearing the slot, so a uniform that lacks one of its maps
// leaves the earlier map in place.
void Player::SetTextureForMaterials(Slot slot, Property property, const std::shared_ptr<engine::Texture>& texture) {
    if (playerReferences && texture) {
        playerReferences->SetTextureForMaterials(slot, property, texture);
    }
}

// The text is resolved against the uniform, with black handed over as the default, so _uniformInfo
// must be set before any record colour is applied.
void Player::SetRecordColor(Slot slot, Property property, std::string_view color) {
    playerReferences->SetColorForMaterials(
        slot, property, game::PlayerData::ConvertToColorWithDefaultAndTeam(color, engine::kBlack, *_uniformInfo));
}

// The group found is used directly, so it has to exist; ToggleGroupIfPresent is the one for parts
// that may not be worn.
void Player::TogglePlayerRendererGroupVisibility(Group group, bool enabled) {
    playerReferences->GetPlayerRendererGroup(group)->ToggleVisibility(enabled);
}

void Player::ToggleGroupIfPresent(Group group, bool enabled) {
    playerReferences->ToggleVisibilityForPlayerRendererGroup(group, enabled);
}

void Player::RemovePlayerRendererGroup(Group group) {
    playerReferences->RemovePlayerRendererGroup(group);
}

void Player::RemovePlayerRendererGroups(std::span<const Group> groups) {
    for (const Group group : groups) {
        RemovePlayerRendererGroup(group);
    }
}

void Player::DisablePlayerRendererGroupForTeamSelectUniformModel(Group group) {
    if (GetPurpose() == Purpose::TeamSelect) {
        ToggleGroupIfPresent(group, false);
    }
}

// Tells the caller whether the part is worn, so that colours are set only for parts that are. An
// unworn part is hidden on the team select figure alone; on other figures its group is left as it
// is.
bool Player::WearIf(bool isWorn, Group group, ePlayerMeshType meshType) {
    if (!isWorn) {
        DisablePlayerRendererGroupForTeamSelectUniformModel(group);
        return false;
    }
    SetPlayerMeshType(group, meshType);
    // The preview is dressed as one player after another: a part hidden for the last one is shown again.
    if (GetPurpose() == Purpose::TeamSelect) {
        ToggleGroupIfPresent(group, true);
    }
    return true;
}

void Player::UpdateJerseyAndPants() {
    UpdateJersey(_uniformInfo->JerseyCut);
    // Either the player's own record or the uniform's forced socks can ask for stirrups, and the
    // answer helps to pick the UV set of the pants.
    const bool stirrups =
        PlayerData()->Socks() == UniformLook::kStirrups || _uniformInfo->ForceSocks == UniformLook::kStirrups;
    UpdatePants(IsHalfPants() ? Part::Pants_Standard_Half : Part::Pants_Standard_Full,
                DeterminePantsUVSetValue(_uniformInfo->Belt, stirrups));
}

void Player::UpdateJersey(int jerseyCut) {
    UpdateJersey(
        jerseyCut == UniformLook::kPulloverCut ? Part::Jersey_Standard_Pullover : Part::Jersey_Standard_ButtonUp,
        jerseyCut);
}

void Player::UpdateJersey(ePlayerMeshType meshType, int jerseyCut) {
    SetPlayerMeshType(meshType);
    const bool isPullover = jerseyCut == UniformLook::kPulloverCut;
    // A display figure only hides its undershirt, so a later change from pullover to button-up can
    // show it again. Other figures lose the group when the cut is a pullover or the record says 0.
    if (IsDisplayFigure()) {
        ToggleGroupIfPresent(Group::Undershirt, !isPullover);
    } else if (isPullover || PlayerData()->UnderShirt() == 0) {
        RemovePlayerRendererGroup(Group::Undershirt);
    }
}

void Player::UpdatePants(ePlayerMeshType meshType, int uvSet) {
    // Has to be read before the mesh is set below, or the old length would be lost and the
    // comparison would always find no change.
    const bool wasHalf =
        playerReferences->GetPlayerRendererGroup(Group::Pants)->playerMeshType == Part::Pants_Standard_Half;
    const bool isHalf = meshType == Part::Pants_Standard_Half;
    SetPlayerMeshType(meshType);
    // The belt's mesh follows the length of the pants, so it is swapped only on a change between
    // half and full.
    if (_uniformInfo->Belt && isHalf != wasHalf) {
        SetPlayerMeshType(isHalf ? Part::Belt_HalfPants : Part::Belt_Standard);
    }
    TogglePlayerRendererGroupVisibility(Group::Belt, _uniformInfo->Belt);
    playerReferences->SetPropertyForMaterials(Slot::Pants, Property::_UVSet, static_cast<float>(uvSet));
}

void Player::ApplyTexturesFromUniformInfo(const game::UniformInfo& uniform, bool isAway) {
    SetTextureForMaterials(Slot::Jersey, Property::_MainTex, uniform.FullBodyTexture);
    SetTextureForMaterials(Slot::Jersey, Property::_BumpMap, uniform.FullBodyBumpMap);
    SetTextureForMaterials(Slot::Jersey, Property::_Packed, uniform.FullBodyPacked);
    // The road texture needs both an away game and a uniform that has one; otherwise the ordinary
    // pants texture serves.
    SetTextureForMaterials(Slot::Pants, Property::_MainTex,
                           isAway && uniform.PantRoadTexture ? uniform.PantRoadTexture : uniform.PantTexture);
    SetTextureForMaterials(Slot::Pants, Property::_BumpMap, uniform.PantBumpMap);
    SetTextureForMaterials(Slot::Pants, Property::_Packed, uniform.PantPacked);
}

// Goes through a temporary UniformInfo, so that assets and infos share one set of rules for the
// textures.
void Player::ApplyTexturesFromTeamUniformAsset(const TeamUniformAsset& asset, bool isAway) {
    ApplyTexturesFromUniformInfo(game::UniformInfo(asset), isAway);
}

engine::Color Player::MittColor() const {
    const std::string& text = PlayerData()->MittColor();
    // Only a single character can be a catalogue code: "5" gives entry 2. A longer text, or one
    // character that is no digit, becomes 0, falls outside the range and is converted as a colour
    // below.
    const int code = text.size() == 1 ? engine::ParseInt(text).value_or(0) : 0;
    if (code >= kFirstLeatherCode && code <= kLastLeatherCode) {
        return PlayerAssetManager::Instance()->GetMittColor(static_cast<eMittColor>(code - kFirstLeatherCode));
    }
    return game::PlayerData::ConvertToColorWithDefaultAndTeam(text, engine::kBlack, *_uniformInfo);
}

void Player::UpdateGloves() {
    // The fingers inside a mitt are not drawn: a fist would come through the leather.
    const float glovedHand = !ePlayPositionExtension::IsFielder(playPosition) ? 0.0f : (RightHanded() ? -1.0f : 1.0f);
    // Non-fielders are written too, with 0, so that a value from an earlier spell in the field
    // does not stay on the skin. A right-hander gets -1, as the mitt goes on the left hand, and a
    // left-hander 1.
    for (const auto& skin : playerReferences->GetMaterials(Slot::Skin)) {
        skin->SetFloat("_GlovedHand", glovedHand);
    }
    // The gloves go on whatever the record says about wearing them. UpdateArms hides them when
    // BattingGloves is 0, so it has to run after this.
    if (playPosition == ePlayPosition::Batter) {
        SetPlayerMeshType(Group::Gloves, Part::Gloves_Batter);
        SetRecordColor(Slot::Gear, Property::_GloveOuterColor, PlayerData()->BattingGlovesColor());
        SetRecordColor(Slot::Gear, Property::_GloveInnerColor, PlayerData()->BattingGlovesColor2());
        return;
    }
    // Nobody runs the bases or coaches at them in a mitt.
    if (ePlayPositionExtension::IsBaseRunner(playPosition) || ePlayPositionExtension::IsCoach(playPosition)) {
        RemovePlayerRendererGroup(Group::Gloves);
        return;
    }
    // The mitt belongs on the hand that does not throw, so a right-hander takes the left mesh.
    Part mitt = RightHanded() ? Part::Gloves_Left_Fielder : Part::Gloves_Right_Fielder;
    if (playPosition == ePlayPosition::FirstBaseman) {
        mitt = RightHanded() ? Part::Gloves_Left_FirstBase : Part::Gloves_Right_FirstBase;
    }
    SetPlayerMeshType(Group::Gloves, mitt);
    // The slot is worked out from the mesh just chosen, so the colour lands on the material that
    // belongs to that mitt.
    playerReferences->SetColorForMaterials(DeterminePlayerMaterialType(mitt), Property::_MittColor, MittColor());
}

void Player::UpdateArms() {
    const game::PlayerData& data = *PlayerData();
    if (playPosition == ePlayPosition::Batter && data.BattingGloves() == 0) {
        ToggleGroupIfPresent(Group::Gloves, false);
    }
    // Unknown stands for no sleeve, and WearIf then treats the part as not worn.
    const Part leftSleeve = DetermineCompressionSleeveLeftMeshType(data.LCompression());
    if (WearIf(leftSleeve != Part::Unknown, Group::CompressionSleeve_Left, leftSleeve)) {
        SetRecordColor(Slot::Accessories, Property::_CompressionSleeveColor, data.LCompColor());
    }
    const Part rightSleeve = DetermineCompressionSleeveRightMeshType(data.RCompression());
    if (WearIf(rightSleeve != Part::Unknown, Group::CompressionSleeve_Right, rightSleeve)) {
        SetRecordColor(Slot::Accessories, Property::_CompressionSleeveColor, data.RCompColor());
    }

    bool hasTape = WearIf(data.LWristTape() >= 1, Group::WristTape_Left, Part::WristTape_Left_Standard);
    // The |= form always calls WearIf, where || would skip the right wrist as soon as the left one
    // was taped. The bands below depend on the same thing.
    hasTape |= WearIf(data.RWristTape() >= 1, Group::WristTape_Right, Part::WristTape_Right_Standard);
    if (hasTape) {
        SetRecordColor(Slot::Accessories, Property::_WristTapeColor, data.WristTapeColor());
    }

    bool hasBand = WearIf(data.LWristBand() >= 1, Group::WristBand_Left, Part::WristBand_Left_Standard);
    hasBand |= WearIf(data.RWristBand() >= 1, Group::WristBand_Right, Part::WristBand_Right_Standard);
    hasBand |= WearIf(data.LArmBand() >= 1, Group::ArmBand_Left, Part::ArmBand_Left_Standard);
    hasBand |= WearIf(data.RArmBand() >= 1, Group::ArmBand_Right, Part::ArmBand_Right_Standard);
    // Wrist and arm bands share one colour property, so a single write covers whichever of the
    // four are worn.
    if (hasBand) {
        SetRecordColor(Slot::Accessories, Property::_WristBandColor, data.BandColor());
    }
}

void Player::UpdateHair(eHairColor hairColor, eHairType hairType) {
    const Part hair = DeterminePlayerHairMeshType(hairType);
    // On low-quality mobile the special hair counts as no hair at all.
    if (hair == Part::Unknown || (hair == Part::Hair_Special && GraphicsQuality::IsMobileLowQuality())) {
        // A display figure keeps the group hidden for the next player it shows; any other figure
        // drops it.
        if (IsDisplayFigure()) {
            ToggleGroupIfPresent(Group::Hair, false);
        } else {
            RemovePlayerRendererGroup(Group::Hair);
        }
        return;
    }
    SetPlayerMeshType(Group::Hair, hair);
    // Special hair ignores hairColor: it is given plain white, and its renderers take no shadows.
    if (hair == Part::Hair_Special) {
        for (const auto& part : playerReferences->GetPlayerRendererGroup(Group::Hair)->playerRenderers) {
            part->renderer->SetReceiveShadows(false);
        }
        UpdateHairColor(engine::kWhite);
    } else {
        UpdateHairColor(hairColor);
    }
    // Brings the hair back on a display figure whose previous player had none and so had the group
    // hidden above.
    TogglePlayerRendererGroupVisibility(Group::Hair, true);
}

void Player::UpdateHairColor(eHairColor hairColor) {
    UpdateHairColor(PlayerAssetManager::Instance()->GetPlayerHairColor(hairColor));
}

void Player::UpdateHairColor(engine::Color color) {
    playerReferences->SetColorForMaterials(Slot::Hair, Property::_Color, color);
}

void Player::UpdateHelmet(bool rightHanded, int faceGuard) {
    // Any value from 1 up means a face guard; the number makes no further difference.
    if (faceGuard >= 1) {
        SetPlayerMeshType(Group::Headgear,
                          rightHanded ? Part::Headgear_Right_Helmet_FaceGuard : Part::Headgear_Left_Helmet_FaceGuard);
    } else {
        SetPlayerMeshType(Group::Headgear, rightHanded ? Part::Headgear_Right_Helmet : Part::Headgear_Left_Helmet);
    }
    playerReferences->SetColorForMaterials(Slot::Gear, Property::_HelmetMainColor, _uniformInfo->HelmetBaseColor);
    playerReferences->SetColorForMaterials(Slot::Gear, Property::_HelmetFrontColor, _uniformInfo->HelmetFrontColor);
    playerReferences->SetColorForMaterials(Slot::Gear, Property::_HelmetRimColor, _uniformInfo->HelmetBillColor);
    playerReferences->SetToggleForMaterials(Slot::Gear, Property::_GlossOrMatte, _uniformInfo->IsGlossy);
    // The cap's texture doubles as the helmet's detail map. If the uniform has none, the map
    // already on the gear stays.
    SetTextureForMaterials(Slot::Gear, Property::_DetailAlbedoMap, _uniformInfo->CapTexture);
}

void Player::UpdateAccessories(bool rightHanded) {
    const game::PlayerData& data = *PlayerData();
    // Outside the character viewer the elbow guard is only for the player now at bat: with no
    // valid game, no current at-bat, no batter or a batter with another id, nothing is put on.
    if (GetPurpose() != Purpose::CharacterViewer) {
        const std::shared_ptr<AtBat> atBat =
            BallGameModel::IsValid() ? BallGameModel::Instance()->CurrentAtBat() : nullptr;
        if (!atBat || !atBat->Batter() || atBat->Batter()->Id() != data.Id()) {
            return;
        }
    }
    if (data.ElbowGuard() < 1) {
        return;
    }
    // 1 is the single shell, and anything higher gives the double one.
    const bool isSingle = data.ElbowGuard() == 1;
    // The guard goes on the arm opposite the player's handedness, so a right-hander wears it on
    // the left.
    if (rightHanded) {
        SetPlayerMeshType(Group::ElbowGuard_Left,
                          isSingle ? Part::ElbowGuard_Left_SingleShell : Part::ElbowGuard_Left_DoubleShell);
    } else {
        SetPlayerMeshType(Group::ElbowGuard_Right,
                          isSingle ? Part::ElbowGuard_Right_SingleShell : Part::ElbowGuard_Right_DoubleShell);
    }
    // The band on the guarded arm is hidden under the shell. UpdateArms may create that band, so
    // it should run before this; RemoveElbowGuardAndGloves shows it again.
    ToggleGroupIfPresent(rightHanded ? Group::ArmBand_Left : Group::ArmBand_Right, false);
    SetRecordColor(Slot::Gear, Property::_ElbowGuardColor, data.ElbowGuardColor());
}

// The guards are only hidden, so their groups stay on the figure.
void Player::RemoveShinGuard() {
    ToggleGroupIfPresent(Group::ShinGuard_Left, false);
    ToggleGroupIfPresent(Group::ShinGuard_Right, false);
}

void Player::RemoveElbowGuardAndGloves() {
    RemovePlayerRendererGroup(Group::Gloves);
    if (playerReferences->HasPlayerRendererGroup(Group::Arms)) {
        UpdateBlendShapesForArms();
    }
    // The band is touched only where a guard group exists, since only a guard hides it, and it
    // returns only if the record has one for that arm.
    if (playerReferences->HasPlayerRendererGroup(Group::ElbowGuard_Left)) {
        ToggleGroupIfPresent(Group::ElbowGuard_Left, false);
        ToggleGroupIfPresent(Group::ArmBand_Left, PlayerData()->LArmBand() >= 1);
    }
    if (playerReferences->HasPlayerRendererGroup(Group::ElbowGuard_Right)) {
        ToggleGroupIfPresent(Group::ElbowGuard_Right, false);
        ToggleGroupIfPresent(Group::ArmBand_Right, PlayerData()->RArmBand() >= 1);
    }
}

void Player::UpdateUniformNameTextures(const game::PlayerData& data, const game::UniformInfo& uniform,
                                       ePlayPosition position) {
    // Without a low-quality slice for the position nothing is drawn, not even the high-quality
    // lettering.
    if (!UniformTextRenderer::Instance()->HasSlice(position, eTextureQuality::Low)) {
        return;
    }
    // Low has to come before high. Low lettering is set on all the figure's valid levels of detail
    // and high on the first one alone, so the other order would overwrite the sharper text.
    GeneratePlayerUniformNameTexture(data, uniform, position, eTextureQuality::Low);
    if (position == ePlayPosition::Batter || position == ePlayPosition::Pitcher) {
        GeneratePlayerUniformNameTexture(data, uniform, position, eTextureQuality::High);
    }
}

void Player::UpdatePlayerUniformNameTextures(const PlayerEntry& entry, const game::UniformInfo& uniform,
                                             ePlayPosition position) {
    UpdateUniformNameTextures(*entry.PlayerData(), uniform, position);
}

void Player::UpdateUniformNameTexturesWithDelay(std::shared_ptr<game::PlayerData> data,
                                                std::shared_ptr<game::UniformInfo> uniform, ePlayPosition position,
                                                int frames) {
    // Both shared pointers are moved into the routine, which keeps the records alive while it
    // waits, even if the caller lets go of them.
    engine::StartRoutine(
        *this, UpdateUniformNameTexturesWithDelayRoutine(std::move(data), std::move(uniform), position, frames));
}

// The pointers are taken by value because the routine goes on after the call has returned;
// references could dangle by the time the text is drawn.
engine::Routine Player::UpdateUniformNameTexturesWithDelayRoutine(std::shared_ptr<game::PlayerData> data,
                                                                  std::shared_ptr<game::UniformInfo> uniform,
                                                                  ePlayPosition position, int frames) {
    // With 0 or fewer frames there is no wait at all.
    for (int waited = 0; waited < frames; ++waited) {
        co_await engine::EndOfFrame();
    }
    // The figure may have lost its references during the wait, so they are checked again here.
    if (playerReferences) {
        UpdateUniformNameTextures(*data, *uniform, position);
    }
}

void Player::GeneratePlayerUniformNameTexture(const game::PlayerData& data, const game::UniformInfo& uniform,
                                              ePlayPosition position, eTextureQuality quality) {
    AcquireUniformTextTextureComplete(
        UniformTextRenderer::Instance()->AcquireUniformTextTexture(data, uniform, position, quality));
}

void Player::UpdateUniformNameTexturesPlayPosition(const PlayerEntry& entry, const game::UniformInfo& uniform,
                                                   ePlayPosition oldPosition, ePlayPosition newPosition) {
    // Handles the low-quality lettering only. If the renderer returns nothing, the materials keep
    // the array and index they have.
    if (const auto moved = UniformTextRenderer::Instance()->UpdatePlayPosition(
            *entry.PlayerData(), uniform, oldPosition, newPosition, eTextureQuality::Low)) {
        AcquireUniformTextTextureComplete(*moved);
    }
}

void Player::AcquireUniformTextTextureComplete(const UniformTextTexture& result) {
    UpdateUniformTextTextureQuality(result.TextureQuality, result.TextureArray, result.TextureArrayIndex);
}

// Asks the renderer for the array and the index that fit the figure's present position, without
// requesting a new text texture.
void Player::UpdateUniformTextTextureQuality(eTextureQuality quality) {
    const UniformTextRenderer& renderer = *UniformTextRenderer::Instance();
    UpdateUniformTextTextureQuality(quality, renderer.GetTextureArray(quality),
                                    renderer.DetermineTextureArrayIndex(playPosition, quality));
}

void Player::UpdateUniformTextTextureQuality(eTextureQuality quality,
                                             const std::shared_ptr<engine::TextureArray>& array, int index) {
    if (!playerReferences) {
        return;
    }
    // High quality is limited to the first valid level of detail, and low covers the whole list.
    // The list must not be empty for high quality, as one entry is taken from it.
    const auto levels = game::PlayerReferences::Levels(validLODTypes)
                            .first(quality == eTextureQuality::High ? 1 : validLODTypes.size());
    playerReferences->SetTextureForMaterials(Slot::Jersey, Property::_TextureArray, array, levels);
    playerReferences->SetPropertyForMaterials(Slot::Jersey, Property::_TextureArrayIndex, static_cast<float>(index),
                                              levels);
    // The pants get the lettering only for a uniform with a number on a leg. Otherwise their array
    // and index are not touched.
    if (_uniformInfo && (_uniformInfo->NumLegLeft || _uniformInfo->NumLegRight)) {
        playerReferences->SetTextureForMaterials(Slot::Pants, Property::_TextureArray, array, levels);
        playerReferences->SetPropertyForMaterials(Slot::Pants, Property::_TextureArrayIndex, static_cast<float>(index),
                                                  levels);
        // There is a single offset for the material, so the left leg takes precedence if both are
        // flagged.
        playerReferences->SetPropertyForMaterials(
            Slot::Pants, Property::_TextureArrayUVOffset,
            _uniformInfo->NumLegLeft ? kPantLegLetteringUVOffsetLeft : kPantLegLetteringUVOffsetRight, levels);
    }
}

void Player::ClearUniformTextTexture(eTextureQuality quality) {
    for (const Slot slot : {Slot::Jersey, Slot::Pants}) {
        playerReferences->SetTextureForMaterials(slot, Property::_TextureArray,
                                                 UniformTextRenderer::Instance()->GetTextureArrayDefault());
        // The index returns to 0 along with the default array, so that a slice number meant for
        // the earlier array is not carried over.
        playerReferences->SetPropertyForMaterials(slot, Property::_TextureArrayIndex, 0.0f);
    }
}

// Takes the position's own number as the slice, whereas UpdateUniformTextTextureQuality asks the
// renderer. It therefore suits an array whose slices are in the order of the positions.
void Player::SetUniformNameTexture(Slot slot, ePlayPosition position) {
    playerReferences->SetPropertyForMaterials(slot, Property::_TextureArrayIndex,
                                              static_cast<float>(engine::ToInt(position)));
}

}  // namespace game
