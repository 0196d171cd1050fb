#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "framework/core/singleton.h"
#include "game/data/teams/team.h"

namespace engine {
class Material;
class Texture;
}  // namespace engine

namespace game {

/// One texture for each team. A slot that has not been loaded yet is loaded when it is read.
class AccessibleTextureArray {
public:
    using TexturePtr = std::shared_ptr<engine::Texture>;

    AccessibleTextureArray(std::string_view initpath, std::string_view suffix)
        : stringPath(initpath), _suffix(suffix) {}

    /// Null for what is no team.
    TexturePtr operator[](int team);
    TexturePtr operator[](eTeam team) { return (*this)[static_cast<int>(team)]; }
    TexturePtr GetRaw(int team) const;
    void Set(int team, TexturePtr texture) { texArr.at(static_cast<std::size_t>(team)) = std::move(texture); }
    std::string PathOf(int team) const;

    int Length() const { return kTeamCount; }
    auto begin() const { return texArr.begin(); }
    auto end() const { return texArr.end(); }

private:
    std::string stringPath;
    std::string _suffix;
    std::array<TexturePtr, kTeamCount> texArr;
};

/// Holds the teams' large logos while the menus are up, loading one team a frame.
class UITextureManager : public framework::ManagerSingleton<UITextureManager> {
public:
    static constexpr std::string_view kTeamTexturePath = "TeamSpecific/HighResTeamLogos/";
    static constexpr std::string_view kNormalSuffix = "_NRM";
    static constexpr std::string_view kMatSuffix = "_MAT";
    static constexpr std::string_view kMaterialShader = "Unlit/Transparent Masked";
    static constexpr engine::Color kSpecColor{0.6601f, 0.6768f, 1.0f, 1.0f};

    AccessibleTextureArray TeamLogoTextures{kTeamTexturePath, ""};
    AccessibleTextureArray TeamNormalMaps{kTeamTexturePath, kNormalSuffix};
    /// One for each team, made as the logos load; named by the team's code.
    std::array<std::shared_ptr<engine::Material>, kTeamCount> TeamMaterials;

    bool AssetsLoaded() const { return _assetsLoaded; }
    void LoadTextureResources();
    void UnloadUITextures();
    /// Reports null for a texture that is not there.
    static engine::Routine LoadTexture(std::string texPath,
                                       std::function<void(AccessibleTextureArray::TexturePtr)> result);

    void OnStart() override { LoadTextureResources(); }

private:
    ENGINE_DESCRIBED(UITextureManager);

    engine::Routine LoadAllTeams();

    bool _assetsLoaded = false;
};

}  // namespace game
