#include "game/boot/levels/level_loader.h"

#include <algorithm>
#include <filesystem>

#include "engine/assets/assets.h"
#include "engine/assets/bundle.h"
#include "engine/assets/scenes.h"
#include "engine/core/text/strings.h"
#include "engine/core/text/unicode.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene.h"
#include "framework/io/resource_streamer.h"
#include "game/boot/boot_manager.h"
#include "game/boot/records/global_data.h"
#include "game/data/teams/team_assets.h"
#include "game/platform/downloads/bundle_utils.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/season/simulation/sim_scoreboard.h"
#include "game/ui/framework/assets/ui_texture_manager.h"

namespace game {

namespace {

/// Logic frames (half a second) for which a menu's picture has gone undrawn when it leaves the device as a park loads.
constexpr int kMenuFramesUndrawn = 30;

bool IsStadiumLevel(std::string_view name) {
    return engine::Contains(name, "Stadium_");
}

bool IsLeavingStadiumFor(std::string_view levelName) {
    const std::string active = engine::ActiveSceneName();
    return levelName == Levels::kEmptyScene && (IsStadiumLevel(active) || engine::Contains(active, "FenceCollider_"));
}

/// A match writes its mode's bulky files once it is over, and itself in a file of its own meanwhile: what their last
/// saves wrote would be held through the whole match for the one save at its end, which writes every record anew.
/// The ratings that a season's simulated games kept from one to the next reach over every player the league has had;
/// the games simulated once the match is over read them from the records again.
void LetGoOfWhatTheMatchHoldsForTheMode() {
    for (const std::shared_ptr<User>& user : Session::Current().Users()) {
        user->ForgetEarlierSaves();
    }
    SimScoreboard::ForgetKeptRatings();
}

void PrepareBackEnd() {
    UITextureManager::Instance()->UnloadUITextures();
    TeamAssets::DeleteTeamAssets();
    TeamAssets::CreateTeamAssets(TeamAssets::kBackEndTeamAssetFile);
    engine::ReleaseUnusedAssets();
    // The menus' pictures that the loading screen no longer shows leave the device before the park's are sent, rather
    // than ten seconds into the match, when they were held beside all of the park's.
    engine::Global<engine::Graphics>().LetUnusedCopiesGo(kMenuFramesUndrawn);
}

void PrepareFrontEnd() {
    UITextureManager::Instance()->LoadTextureResources();
    TeamAssets::DeleteTeamAssets();
    TeamAssets::CreateTeamAssets(TeamAssets::kFrontEndTeamAssetFile);
}

std::optional<BuildTargets::Level> RequireLevel(const std::string& levelName) {
    const auto targets = engine::FindResource<BuildTargets>("BuildTargets");
    if (!targets) {
        BootManager::Abort("LevelLoader:LoadSceneFromBuildTargets: Unable to load BuildTargets Asset.");
        return std::nullopt;
    }
    const BuildTargets::Level* level = targets->FindLevel(levelName);
    if (level == nullptr) {
        BootManager::Abort("there is no level " + levelName);
        return std::nullopt;
    }
    return *level;
}

}  // namespace

bool LevelLoader::HasLevel(std::string_view levelName) {
    const auto targets = engine::FindResource<BuildTargets>("BuildTargets");
    return targets && targets->FindLevel(levelName) != nullptr;
}

engine::Routine LevelLoader::LoadLevelFromBuildTargetsCoro(std::string levelName, bool allAdditive) {
    const bool isIntoFrontEnd = IsLeavingStadiumFor(levelName);
    if (IsStadiumLevel(levelName)) {
        LetGoOfWhatTheMatchHoldsForTheMode();
        PrepareBackEnd();
    }
    co_await engine::NextFrame();
    if (isIntoFrontEnd) {
        PrepareFrontEnd();
    }
    co_await engine::NextFrame();
    if (levelName == Levels::kPersistentAssets) {
        TeamAssets::CreateTeamAssets(TeamAssets::kBackEndTeamAssetFile);
    }
    co_await engine::NextFrame();
    const std::optional<BuildTargets::Level> level = RequireLevel(levelName);
    co_await engine::NextFrame();
    if (!level) {
        co_return;
    }

    if (IsStadiumLevel(levelName)) {
        if (const auto held = std::exchange(_stadiumBundle, nullptr)) {
            held->Unload(true);
        }
        const auto request = LoadBundle(levelName);
        co_await engine::Loaded(request);
        _stadiumBundle = request->bundle;
    }
    PendingLevel pending{levelName, {}};
    for (const BuildTargets::Layer& layer : level->Layers) {
        StartLayer(pending, layer, allAdditive);
        co_await engine::NextFrame();
    }
    Watch(std::move(pending));
}

bool LevelLoader::LoadLevelFromBuildTargets(const std::string& levelName, bool allAdditive) {
    if (IsStadiumLevel(levelName)) {
        LetGoOfWhatTheMatchHoldsForTheMode();
    }
    if (IsStadiumLevel(levelName) || IsLeavingStadiumFor(levelName)) {
        PrepareBackEnd();
    } else if (levelName == Levels::kPersistentAssets) {
        TeamAssets::CreateTeamAssets(TeamAssets::kBackEndTeamAssetFile);
    }
    const std::optional<BuildTargets::Level> level = RequireLevel(levelName);
    if (!level) {
        return false;
    }
    PendingLevel pending{levelName, {}};
    for (const BuildTargets::Layer& layer : level->Layers) {
        StartLayer(pending, layer, allAdditive);
    }
    Watch(std::move(pending));
    return true;
}

std::shared_ptr<engine::AsyncLoad> LevelLoader::LoadBundle(std::string_view sceneName) {
    std::string name = engine::ToLower(std::filesystem::path(sceneName).filename().string());
    if (name.ends_with("_d") || name.ends_with("_n")) {
        name.resize(name.size() - 2);
    }
    return engine::Bundle::OpenFileAsync(framework::ResourceStreamer::GetBundlePath() + "stadiums/" + name);
}

void LevelLoader::StartLayer(PendingLevel& level, const BuildTargets::Layer& layer, bool allAdditive) {
    if (layer.IsUsedOn(BundleUtils::PlatformToBuildTarget(GlobalData::Platform()))) {
        const bool isAdditive = allAdditive || !level.loads.empty();
        level.loads.push_back(
            engine::LoadScene(layer.Name, isAdditive ? engine::SceneMode::Additive : engine::SceneMode::Single));
    }
}

void LevelLoader::Watch(PendingLevel level) {
    if (level.loads.empty()) {
        LevelLoadingFinished.Raise(level.name);
    } else {
        _loadingLevels.push_back(std::move(level));
    }
}

void LevelLoader::Update() {
    // A handler may start the next level.
    for (PendingLevel& level : std::exchange(_loadingLevels, {})) {
        if (std::ranges::any_of(level.loads, &engine::AsyncLoad::HasFailed)) {
            BootManager::Abort("the level " + level.name + " could not be loaded");
        } else if (std::ranges::all_of(level.loads, &engine::AsyncLoad::IsDone)) {
            LevelLoadingFinished.Raise(level.name);
        } else {
            _loadingLevels.push_back(std::move(level));
        }
    }
}

const char* LevelLoader::GetStadiumTags(BuildPlatform platform) {
    const bool isStrong = platform == BuildPlatform::Windows || platform == BuildPlatform::ConsoleA ||
                          platform == BuildPlatform::ConsoleB || platform == BuildPlatform::ConsoleC;
    return isStrong ? "LowSpec" : "HighSpec";
}

engine::Routine LevelLoader::SetupLoadedStadium() {
    const std::vector<engine::Node*> found = engine::FindAllWithTag(GetStadiumTags(GlobalData::Platform()));
    const std::vector<engine::Ref<engine::Node>> unwanted(found.begin(), found.end());
    for (const engine::Ref<engine::Node>& node : unwanted) {
        if (node) {
            node->SetActive(false);
        }
        co_await engine::NextFrame();
    }
}

}  // namespace game
