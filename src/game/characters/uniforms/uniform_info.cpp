/*
 * Fills a player's uniform description from a team's uniform asset and translates between uniforms
 * and their types. The look is one block of fields, registered by name here and copied whole from
 * the asset, while the Id is kept beside it. Both translations read the type from the asset, so a
 * uniform without one has no type and cannot be found by type.
 */
#include "game/characters/uniforms/uniform_info.h"

#include "engine/core/data/registry.h"
#include "engine/render/materials/texture.h"
#include "game/characters/lettering/letter_layout.h"
#include "game/characters/uniforms/team_uniform_asset.h"
#include "game/data/teams/team_extension.h"

namespace game {

// The strings are the registered names and are separate from the members: renaming a member leaves
// them as they are. A field added to UniformLook needs its own line here to be registered.
ENGINE_TYPE(UniformLook) {
    type.Field("FullBodyTexture", &UniformLook::FullBodyTexture);
    type.Field("FullBodyBumpMap", &UniformLook::FullBodyBumpMap);
    type.Field("FullBodyPacked", &UniformLook::FullBodyPacked);
    type.Field("PantTexture", &UniformLook::PantTexture);
    type.Field("PantRoadTexture", &UniformLook::PantRoadTexture);
    type.Field("PantBumpMap", &UniformLook::PantBumpMap);
    type.Field("PantPacked", &UniformLook::PantPacked);
    type.Field("Color0", &UniformLook::Color0);
    type.Field("Color1", &UniformLook::Color1);
    type.Field("Color2", &UniformLook::Color2);
    type.Field("JerseyCut", &UniformLook::JerseyCut);
    type.Field("NumTopLeft", &UniformLook::NumTopLeft);
    type.Field("NumTopRight", &UniformLook::NumTopRight);
    type.Field("NumSleeveLeft", &UniformLook::NumSleeveLeft);
    type.Field("NumSleeveRight", &UniformLook::NumSleeveRight);
    type.Field("NumLegLeft", &UniformLook::NumLegLeft);
    type.Field("NumLegRight", &UniformLook::NumLegRight);
    type.Field("IsGlossy", &UniformLook::IsGlossy);
    type.Field("HelmetBaseColor", &UniformLook::HelmetBaseColor);
    type.Field("HelmetFrontColor", &UniformLook::HelmetFrontColor);
    type.Field("HelmetBillColor", &UniformLook::HelmetBillColor);
    type.Field("ForceSocks", &UniformLook::ForceSocks);
    type.Field("Belt", &UniformLook::Belt);
    type.Field("FontDiffuseMap", &UniformLook::FontDiffuseMap);
    type.Field("Font", &UniformLook::Font);
    type.Field("AltFontDiffuseMap", &UniformLook::AltFontDiffuseMap);
    type.Field("AltFont", &UniformLook::AltFont);
    type.Field("CapTexture", &UniformLook::CapTexture);
    type.Field("NoLettering", &UniformLook::NoLettering);
    type.Field("FontNameRadius", &UniformLook::FontNameRadius);
    type.Field("FontAutoAdjustLongNames", &UniformLook::FontAutoAdjustLongNames);
    type.Field("FontNameSize", &UniformLook::FontNameSize);
    type.Field("FontNumberSize", &UniformLook::FontNumberSize);
    type.Field("FontNameSpacing", &UniformLook::FontNameSpacing);
    type.Field("FontNumberSpacing", &UniformLook::FontNumberSpacing);
    type.Field("FontNameOffset", &UniformLook::FontNameOffset);
    type.Field("FontNumberOffset", &UniformLook::FontNumberOffset);
    type.Field("FontNumberFrontLeftOffset", &UniformLook::FontNumberFrontLeftOffset);
    type.Field("FontNumberFrontRightOffset", &UniformLook::FontNumberFrontRightOffset);
}

void UniformInfo::UpdateFromTeamUniformAsset(const TeamUniformAsset& uniformAsset) {
    // Assigns the whole UniformLook part at once, so a field added there is copied without a
    // change here. The Id lies outside that part and is set on its own.
    static_cast<UniformLook&>(*this) = uniformAsset.Look;
    Id = uniformAsset.Uniform;
}

// Only lets go of textures. Colours, numbers, font measures and the Id keep their values, so the
// Id still names the uniform last filled in.
void UniformInfo::Clear() {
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
    // Goes through the uniforms in enum order and returns the first that fits. The name's prefix
    // only narrows the search and saves asset lookups; the asset's type decides. For a team with
    // code "AB" and uniforms AB1 (Home) and AB2 (Away), asking for Away skips AB1 on its type and
    // returns AB2.
    for (const eUniform uniform : engine::EnumValues<eUniform>()) {
        const auto asset = engine::EnumName(uniform).starts_with(code)
                               ? TeamUniformAsset::GetTeamUniformAsset(team, uniform)
                               : nullptr;
        if (asset && asset->UniformType == uniformType) {
            return uniform;
        }
    }
    // Reached when the team has no uniform of that type; callers have to expect None as an answer.
    return eUniform::None;
}

eUniformType eUniformTypeExtension::GetTypeFromUniform(eUniform uniform) {
    // The way back from GetUniform: the team is worked out from the uniform itself, since the
    // asset is looked up by both.
    const auto asset = TeamUniformAsset::GetTeamUniformAsset(eTeamExtension::GetTeamFromUniform(uniform), uniform);
    return asset ? asset->UniformType : eUniformType::None;
}

}  // namespace game
