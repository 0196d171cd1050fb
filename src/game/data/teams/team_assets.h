#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/singleton.h"
#include "game/data/players/portrait_paths.h"
#include "game/data/teams/uniform_asset.h"

namespace engine {
class Bundle;
class Template;
class Texture;
}  // namespace engine

namespace game {

/// One team's art.
class SingleTeamAssets {
    ENGINE_DESCRIBED(SingleTeamAssets);

public:
    eTeam Team() const { return _team; }
    const std::shared_ptr<engine::Template>& Logo3D() const { return _logo3D; }
    const std::shared_ptr<engine::Texture>& BigLogo2d() const { return _bigLogo2d; }

private:
    /// The club whose assets these are.
    eTeam _team = eTeam::None;
    std::shared_ptr<engine::Template> _logo3D;
    std::shared_ptr<engine::Texture> _bigLogo2d;
};

/// Holds the art of all teams for the menus or for a match, and serves player portraits. It remembers which portraits
/// are on screen, in two list sides and eight numbered slots, so that the others can be unloaded. A portrait wears the
/// uniform of the club that the player is with when it is asked for, so it follows him through trades and signings.
class TeamAssets : public framework::ManagerSingleton<TeamAssets>, public PortraitPaths {
    ENGINE_DESCRIBED(TeamAssets);

public:
    using Picture = std::shared_ptr<engine::Texture>;

    /// A loaded portrait bundle.
    struct LoadedPicture {
        int id = 0;
        std::shared_ptr<engine::Bundle> bundle;
        int countdown = 0;
        /// The portrait, once it has been asked for, dressed for `club`.
        Picture picture;
        /// The club whose uniform the portrait wears; `None` for the uniform of no club.
        eTeam club = eTeam::None;
    };

    static constexpr std::string_view kBackEndTeamAssetFile = "TeamSpecific/Console/BackEnd/TeamAssets";
    static constexpr std::string_view kFrontEndTeamAssetFile = "TeamSpecific/Console/FrontEnd/TeamAssets";
    /// How long a portrait bundle is kept after it was last asked for.
    static constexpr int BundleUnloadDelay = 3;

    static void CreateTeamAssets(std::string_view name);
    static void DeleteTeamAssets();
    static void SetNewInstance(engine::Node& node);

    /// Indexed by team.
    const std::vector<SingleTeamAssets>& Teams() const { return _teams; }
    void ClearLists();
    /// Also drops the uniforms, whoever plays.
    void ClearSelectLists(eTeam home, eTeam away);
    void Validate() {}

    static std::string GetPlayerPicturePath(int playerId, bool includeExtension,
                                            std::string_view directory = kPlayerPictureDirectory);
    static std::string GetUpdatedPlayerPicturePath(int playerId, bool includeExtension);
    static std::string GetPlayerPictureImageNotFound(bool includeExtension);
    static bool IsUpdatedPlayerPicture(std::string_view path);

    static Picture GetPlayerPicture(int id, eListSide side = eListSide::None);
    /// His portrait dressed in the uniform of `club`, or of no club for `None`, whichever club his record names.
    static Picture GetPlayerPicture(int id, eListSide side, eTeam club);
    /// His portrait in the uniform of `playingFor`, the club he plays for in a match, where that is a club of the
    /// league, which rosters being edited may have moved him to; else, as for an all-star team, in his own club's.
    /// `side` is the side of a two-sided screen that shows him, as for the pictures of the other overloads.
    static Picture GetPlayerPictureFor(int id, eTeam playingFor, eListSide side = eListSide::None);
    static Picture GetPlayerPicture(int id, int slot);
    static Picture GetPlayerPictureFromResources(int id, eListSide side);
    static void SwapPlayerPictures(int firstSlot, int secondSlot);
    static void UnloadPortraits();
    static void UnloadUnusedPortraits();
    /// The portrait bundles that are loaded, in the order they were loaded.
    static const std::vector<LoadedPicture>& LoadedPictures();

    void OnCreate() override;

protected:
    void DoDestroy() override { DeleteTeamAssets(); }

private:
    static Picture DressedFromResources(int id, eListSide side, eTeam club);

    std::vector<SingleTeamAssets> _teams;
    std::map<eUniform, std::shared_ptr<UniformAsset>> _uniforms;
};

}  // namespace game
