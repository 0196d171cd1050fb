#include "game/ui/framework/assets/ui_texture_manager.h"

#include "engine/assets/assets.h"
#include "engine/core/data/registry.h"
#include "engine/core/text/unicode.h"
#include "engine/render/materials/material.h"
#include "engine/render/materials/texture.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/teams/team_extension.h"

namespace game {
namespace {

constexpr std::string_view kFallbackTexturePath = "texture_not_found.png";

bool IsTeamIndex(int team) {
    return team >= 0 && team < kTeamCount;
}

}  // namespace

ENGINE_TYPE(UITextureManager, engine::Component) {}

std::string AccessibleTextureArray::PathOf(int team) const {
    return stringPath + engine::ToUpper(eTeamExtension::GetCodeName(static_cast<eTeam>(team))) + _suffix;
}

AccessibleTextureArray::TexturePtr AccessibleTextureArray::operator[](int team) {
    if (IsTeamIndex(team) && !GetRaw(team)) {
        const TexturePtr texture = engine::FindResource<engine::Texture>(PathOf(team));
        Set(team, texture ? texture : engine::FindResource<engine::Texture>(kFallbackTexturePath));
    }
    return GetRaw(team);
}

AccessibleTextureArray::TexturePtr AccessibleTextureArray::GetRaw(int team) const {
    return IsTeamIndex(team) ? texArr[static_cast<std::size_t>(team)] : nullptr;
}

void UITextureManager::LoadTextureResources() {
    StopAllRoutines();
    StartRoutine(LoadAllTeams());
}

void UITextureManager::UnloadUITextures() {
    StopAllRoutines();
    for (int team = 0; team < kTeamCount; ++team) {
        TeamLogoTextures.Set(team, nullptr);
        TeamNormalMaps.Set(team, nullptr);
        TeamMaterials.at(static_cast<std::size_t>(team)) = nullptr;
    }
    _assetsLoaded = false;
    engine::ReleaseUnusedAssets();
}

engine::Routine UITextureManager::LoadTexture(std::string texPath,
                                              std::function<void(AccessibleTextureArray::TexturePtr)> result) {
    co_await engine::NextFrame();
    result(engine::FindResource<engine::Texture>(texPath));
}

engine::Routine UITextureManager::LoadAllTeams() {
    // The codes come from the database.
    co_await engine::Until([] { return SimulationDataManager::IsValid(); });
    for (int team = 0; team < kTeamCount; ++team) {
        co_await LoadTexture(TeamLogoTextures.PathOf(team),
                             [this, team](auto texture) { TeamLogoTextures.Set(team, std::move(texture)); });
        TeamNormalMaps.Set(team, engine::FindResource<engine::Texture>(TeamNormalMaps.PathOf(team)));
        if (std::shared_ptr<engine::Material>& material = TeamMaterials.at(static_cast<std::size_t>(team)); !material) {
            material = engine::Material::Create(kMaterialShader);
            material->SetColor("_SpecColor", kSpecColor);
            material->SetName(engine::ToUpper(eTeamExtension::GetCodeName(static_cast<eTeam>(team))) +
                              std::string(kMatSuffix));
        }
    }
    _assetsLoaded = true;
}

}  // namespace game
