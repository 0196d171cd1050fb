/*
 * Serves player portraits as textures dressed for a club, and manages the current TeamAssets
 * instance with the teams' art. A request tries the fixed alumni heads, then a downloaded picture,
 * then the player's own bundle, then a look-alike, then a not-found image. Bundles, look-alikes
 * and the ids on screen sit in one shared PortraitState. Unloading compares the loaded bundles
 * with those ids, so a portrait must be noted in a side or slot for its bundle to be kept.
 */
#include "game/data/teams/team_assets.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>

#include "engine/assets/assets.h"
#include "engine/assets/bundle.h"
#include "engine/assets/template.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/file.h"
#include "engine/render/materials/texture.h"
#include "framework/core/log.h"
#include "framework/io/resource_streamer.h"
#include "game/data/player_data_manager.h"
#include "game/data/teams/portrait_uniform.h"

namespace game {
namespace {

constexpr int kListSidePlaces = 2;
constexpr int kNumberedSlots = 8;
constexpr int kNobody = -1;

/// Outlives every team-asset object.
struct PortraitState {
    // Without this the places would start at 0, and a bundle with id 0 would count as shown.
    PortraitState() { shown.fill(kNobody); }

    std::vector<TeamAssets::LoadedPicture> loadedPictures;
    /// Portraits of players who have none of their own, by the look they share and the club they are dressed for.
    std::map<std::pair<std::string, eTeam>, TeamAssets::Picture> lookAlikes;
    // Places 0 and 1 are the list sides, indexed by the value of eListSide; the numbered slots
    // follow, so slot 3 is place 5.
    std::array<int, kListSidePlaces + kNumberedSlots> shown{};
    bool areTeamListsCleared = false;
};

PortraitState& Portraits() {
    return engine::Global<PortraitState>();
}

bool IsNumberedSlot(int slot) {
    return slot >= 0 && slot < kNumberedSlots;
}

/// The record of the player's portrait bundle, which is loaded now unless it is loaded already, or null where he has
/// none. Asking for it restarts its countdown.
TeamAssets::LoadedPicture* PortraitBundle(int playerId) {
    TeamAssets::LoadedPicture* found = nullptr;
    for (TeamAssets::LoadedPicture& record : Portraits().loadedPictures) {
        if (record.id == playerId) {
            record.countdown = TeamAssets::BundleUnloadDelay;
            found = &record;
        }
    }
    if (found != nullptr) {
        return found;
    }
    const std::string file =
        engine::Bundle::ShippedPath(fmt::format("{}{}", TeamAssets::kPortraitBundlePath, playerId));
    if (!engine::FileExists(file)) {
        return nullptr;
    }
    // The pointer leads into the vector, so it holds only until the next bundle is loaded or
    // unloaded.
    return &Portraits().loadedPictures.emplace_back(
        TeamAssets::LoadedPicture{playerId, engine::Bundle::OpenFile(file), TeamAssets::BundleUnloadDelay});
}

/// The club whose uniform the player's portrait wears now: `None` for a player of no club.
eTeam UniformClub(eTeam team) {
    // AL_AllStar, 30, and the teams after it become None, so they share one dressing and one
    // look-alike key.
    return team >= eTeam::HRB && engine::ToInt(team) < kClubCount ? team : eTeam::None;
}

eTeam UniformClub(const PlayerData* player) {
    return UniformClub(player ? player->Team() : eTeam::None);
}

engine::Image Decoded(const engine::AssetFile& file) {
    return engine::Image::Decode(engine::AsBytes(file.ReadBytes()));
}

/// The picture at `path` dressed for `club` by the kit mask beside it, or as it is where it has none; null where there
/// is no such picture. Like a picture read from a file, it is read and dressed only once it is drawn or read.
TeamAssets::Picture DressedPicture(const std::string& path, eTeam club) {
    const engine::AssetFile file = engine::LocateFile(path);
    if (!file) {
        return nullptr;
    }
    // The texture needs its size now, while decoding waits for paint.
    const glm::ivec2 size = engine::Image::Measure(engine::AsBytes(file.ReadBytes()));
    const engine::AssetFile mask = engine::LocateFile(TeamAssets::KitMaskPath(path));
    // Captures by value, because it can run after this function has returned. The uniform is taken
    // now, so later changes to the team colours do not reach this picture. Without a mask the cap
    // gets no mark either.
    auto paint = [file, mask, uniform = PortraitUniform::Of(club)] {
        return mask ? uniform.Dress(Decoded(file), Decoded(mask)) : Decoded(file);
    };
    auto texture = std::make_shared<engine::Texture>(size.x, size.y, std::move(paint));
    texture->SetName(std::filesystem::path(path).stem().string());
    // Named as the file is within its bundle.
    texture->SetPath(path.substr(path.find(':') + 1));
    return texture;
}

TeamAssets::Picture LookAlikeFor(const PlayerData& player, eTeam club) {
    const std::string look = TeamAssets::LookAlikePicture(player.StoredValues());
    // The lookup leaves a null entry when the picture is missing, so the next request tries again.
    // The club is part of the key because one look dressed for two clubs is two textures.
    TeamAssets::Picture& picture = Portraits().lookAlikes[{look, club}];
    if (!picture) {
        picture = DressedPicture(look + ".png", club);
    }
    return picture;
}

}  // namespace

ENGINE_TYPE(SingleTeamAssets) {
    type.Field("Team", &SingleTeamAssets::_team);
    type.Field("Logo3D", &SingleTeamAssets::_logo3D);
    type.Field("BigLogo2d", &SingleTeamAssets::_bigLogo2d);
}

ENGINE_TYPE(TeamAssets, engine::Component) {
    ENGINE_FIELD(_teams);
}

void TeamAssets::OnCreate() {
    ManagerSingleton::OnCreate();
    engine::KeepAcrossLoads(GetNode());
}

void TeamAssets::CreateTeamAssets(std::string_view name) {
    // Held before the slot is overwritten, since afterwards nothing here would lead to the old
    // node. It is destroyed explicitly because OnCreate keeps it across loads.
    const engine::Ref<TeamAssets> previous = Instance();
    SetNewInstance(*engine::InstantiateTemplate(std::string(name) + ".json"));
    if (previous) {
        framework::Log::Info("[*] TeamAssets.CreateTeamAssets() ::: clearing previous gameObject");
        engine::DestroyNow(&previous->GetNode());
    }
}

void TeamAssets::SetNewInstance(engine::Node& node) {
    InstanceSlot() = node.GetComponent<TeamAssets>();
    // Lets the next DeleteTeamAssets wipe the new instance's lists.
    Portraits().areTeamListsCleared = false;
}

void TeamAssets::DeleteTeamAssets() {
    // The flag is set only when an instance exists; a second call before the next SetNewInstance
    // does nothing.
    if (IsValid() && !std::exchange(Portraits().areTeamListsCleared, true)) {
        framework::Log::Info("[*] TeamAssets.DeleteTeamAssets() ::: wiping data");
        Instance()->ClearLists();
    }
}

void TeamAssets::ClearLists() {
    // The references go first, so that the release can find the art unused.
    _teams.clear();
    if (!IsShuttingDown()) {
        engine::ReleaseUnusedAssets();
    }
}

void TeamAssets::ClearSelectLists(eTeam /*home*/, eTeam /*away*/) {
    _teams.clear();
    _uniforms.clear();
    if (!IsShuttingDown()) {
        engine::ReleaseUnusedAssets();
    }
}

std::string TeamAssets::GetPlayerPicturePath(int playerId, bool includeExtension, std::string_view directory) {
    return fmt::format("{}/{}{}", directory, playerId, includeExtension ? ".png" : "");
}

std::string TeamAssets::GetUpdatedPlayerPicturePath(int playerId, bool includeExtension) {
    return GetPlayerPicturePath(playerId, includeExtension, kUpdatedPlayerHeadsDirectory);
}

std::string TeamAssets::GetPlayerPictureImageNotFound(bool includeExtension) {
    return fmt::format("{}/ImageNotFound{}", kBasePlayerPictureDirectory, includeExtension ? ".png" : "");
}

bool TeamAssets::IsUpdatedPlayerPicture(std::string_view path) {
    return path.find(kUpdatedPlayerHeadsDirectory) != std::string_view::npos;
}

TeamAssets::Picture TeamAssets::GetPlayerPicture(int id, eListSide side) {
    const auto player = PlayerDataManager::Instance()->GetPlayerData(id);
    return GetPlayerPicture(id, side, UniformClub(player.get()));
}

TeamAssets::Picture TeamAssets::GetPlayerPicture(int id, eListSide side, eTeam club) {
    const auto player = PlayerDataManager::Instance()->GetPlayerData(id);
    // The alumni heads and the downloaded picture are returned as they are: undressed, and without
    // noting the side as shown.
    if (player && player->PlayerType() == ePlayerDataType::AlumniModern) {
        return engine::FindResource<engine::Texture>("PlayerHeads/HeadAlumniModern");
    }
    if (player && player->PlayerType() == ePlayerDataType::AlumniLegend) {
        return engine::FindResource<engine::Texture>("PlayerHeads/HeadAlumniLegend");
    }
    const auto streamer = framework::ResourceStreamer::Instance();
    if (const auto downloaded = streamer ? streamer->GetAsset(GetUpdatedPlayerPicturePath(id, false)) : nullptr) {
        return std::dynamic_pointer_cast<engine::Texture>(downloaded);
    }
    return DressedFromResources(id, side, UniformClub(club));
}

TeamAssets::Picture TeamAssets::GetPlayerPictureFor(int id, eTeam playingFor, eListSide side) {
    // For AL_AllStar this is None, so the overload without a club looks up the player's own.
    const eTeam club = UniformClub(playingFor);
    return club != eTeam::None ? GetPlayerPicture(id, side, club) : GetPlayerPicture(id, side);
}

TeamAssets::Picture TeamAssets::GetPlayerPicture(int id, int slot) {
    // The id is noted even if he turns out to have no bundle. A slot out of range still gets a
    // picture, but does not keep its bundle from being unloaded.
    if (IsNumberedSlot(slot)) {
        Portraits().shown[kListSidePlaces + slot] = id;
    }
    return GetPlayerPicture(id, eListSide::None);
}

TeamAssets::Picture TeamAssets::GetPlayerPictureFromResources(int id, eListSide side) {
    return DressedFromResources(id, side, UniformClub(PlayerDataManager::Instance()->GetPlayerData(id).get()));
}

TeamAssets::Picture TeamAssets::DressedFromResources(int id, eListSide side, eTeam club) {
    if (side == eListSide::Left || side == eListSide::Right) {
        Portraits().shown[engine::ToInt(side)] = id;
    }
    const auto player = PlayerDataManager::Instance()->GetPlayerData(id);
    Picture picture;
    if (LoadedPicture* record = PortraitBundle(id)) {
        // The picture is kept with its bundle, and dressed again only when he has changed clubs since.
        if (!record->picture || record->club != club) {
            // For player 123 this is the bundle path ending in 123, a colon, then the picture
            // directory and 123.png.
            record->picture =
                DressedPicture(fmt::format("{}{}:{}", kPortraitBundlePath, id, GetPlayerPicturePath(id, true)), club);
            record->club = club;
        }
        picture = record->picture;
    } else if (player) {
        picture = LookAlikeFor(*player, club);
    }
    // The picture is null for an unknown player without a bundle, and for a bundle or look whose
    // picture is missing.
    return picture ? picture : engine::FindResource<engine::Texture>(GetPlayerPictureImageNotFound(false));
}

void TeamAssets::SwapPlayerPictures(int firstSlot, int secondSlot) {
    // Both ids stay recorded through the swap, so neither portrait becomes unused.
    if (IsNumberedSlot(firstSlot) && IsNumberedSlot(secondSlot)) {
        std::swap(Portraits().shown[kListSidePlaces + firstSlot], Portraits().shown[kListSidePlaces + secondSlot]);
    }
}

void TeamAssets::UnloadPortraits() {
    // Must come before the unloading below: with no id shown, each loaded bundle counts as unused.
    Portraits().shown.fill(kNobody);
    Portraits().lookAlikes.clear();
    UnloadUnusedPortraits();
}

void TeamAssets::UnloadUnusedPortraits() {
    std::erase_if(Portraits().loadedPictures, [](const LoadedPicture& record) {
        // With 7 and 9 shown and 7 and 8 loaded, only 8 goes. Its bundle is unloaded before the
        // record, and the picture kept in it, are erased.
        const bool isUnused = std::ranges::count(Portraits().shown, record.id) == 0;
        if (isUnused) {
            record.bundle->Unload(true);
        }
        return isUnused;
    });
}

const std::vector<TeamAssets::LoadedPicture>& TeamAssets::LoadedPictures() {
    return Portraits().loadedPictures;
}

}  // namespace game
