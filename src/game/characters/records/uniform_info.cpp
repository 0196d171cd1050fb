/*
 * Copies a team's uniform asset into the match's own record of it, and translates between a
 * uniform and its type. Both lookups go through TeamUniformAsset::GetTeamUniformAsset and answer
 * None when it yields no asset, so the result depends on what is available at the moment of the
 * call.
 */
#include "game/characters/records/uniform_info.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/render/materials/texture.h"
#include "game/characters/records/letter_layout.h"
#include "game/characters/records/team_uniform_asset.h"
#include "game/data/teams/team_extension.h"

namespace game {

// These belong to the look that the asset and the match's record share; the Id that UniformInfo
// adds is not among them.
ENGINE_TYPE(UniformLook) {
    ENGINE_FIELD(FullBodyTexture);
    ENGINE_FIELD(FullBodyBumpMap);
    ENGINE_FIELD(FullBodyPacked);
    ENGINE_FIELD(PantTexture);
    ENGINE_FIELD(PantRoadTexture);
    ENGINE_FIELD(PantBumpMap);
    ENGINE_FIELD(PantPacked);
    ENGINE_FIELD(Color0);
    ENGINE_FIELD(Color1);
    ENGINE_FIELD(Color2);
    ENGINE_FIELD(JerseyCut);
    ENGINE_FIELD(NumTopLeft);
    ENGINE_FIELD(NumTopRight);
    ENGINE_FIELD(NumSleeveLeft);
    ENGINE_FIELD(NumSleeveRight);
    ENGINE_FIELD(NumLegLeft);
    ENGINE_FIELD(NumLegRight);
    ENGINE_FIELD(IsGlossy);
    ENGINE_FIELD(HelmetBaseColor);
    ENGINE_FIELD(HelmetFrontColor);
    ENGINE_FIELD(HelmetBillColor);
    ENGINE_FIELD(ForceSocks);
    ENGINE_FIELD(Belt);
    ENGINE_FIELD(FontDiffuseMap);
    ENGINE_FIELD(Font);
    ENGINE_FIELD(AltFontDiffuseMap);
    ENGINE_FIELD(AltFont);
    ENGINE_FIELD(CapTexture);
    ENGINE_FIELD(NoLettering);
    ENGINE_FIELD(FontNameRadius);
    ENGINE_FIELD(FontAutoAdjustLongNames);
    ENGINE_FIELD(FontNameSize);
    ENGINE_FIELD(FontNumberSize);
    ENGINE_FIELD(FontNameSpacing);
    ENGINE_FIELD(FontNumberSpacing);
    ENGINE_FIELD(FontNameOffset);
    ENGINE_FIELD(FontNumberOffset);
    ENGINE_FIELD(FontNumberFrontLeftOffset);
    ENGINE_FIELD(FontNumberFrontRightOffset);
}

void UniformInfo::UpdateFromTeamUniformAsset(const TeamUniformAsset& uniformAsset) {
    // Assigning through the base copies the whole look at once, so a field added to UniformLook is
    // carried over without a change here.
    static_cast<UniformLook&>(*this) = uniformAsset.Look;
    Id = uniformAsset.Uniform;
}

void UniformInfo::Clear() {
    // Only these references are dropped; colours, fonts, number flags and Id keep their values.
    for (auto* texture : {&FullBodyTexture, &FullBodyBumpMap, &FullBodyPacked, &PantTexture, &PantBumpMap, &PantPacked,
                          &FontDiffuseMap, &AltFontDiffuseMap, &CapTexture}) {
        texture->reset();
    }
}

std::string UniformInfo::ToString() const {
    return "Id: " + engine::EnumName(Id);
}

eUniform eUniformExtension::GetUniform(eTeam team, eUniformType uniformType) {
    if (team == eTeam::None || uniformType == eUniformType::None) {
        return eUniform::None;
    }
    const std::string code = eTeamExtension::GetCodeName(team);
    for (const eUniform uniform : engine::EnumValues<eUniform>()) {
        // The name must begin with the team's code before an asset is asked for, so other teams'
        // uniforms cost no lookup. The first match in enum order wins.
        const auto asset = engine::EnumName(uniform).starts_with(code)
                               ? TeamUniformAsset::GetTeamUniformAsset(team, uniform)
                               : nullptr;
        if (asset && asset->UniformType == uniformType) {
            return uniform;
        }
    }
    return eUniform::None;
}

eUniformType eUniformTypeExtension::GetTypeFromUniform(eUniform uniform) {
    const auto asset = TeamUniformAsset::GetTeamUniformAsset(eTeamExtension::GetTeamFromUniform(uniform), uniform);
    return asset ? asset->UniformType : eUniformType::None;
}

}  // namespace game
