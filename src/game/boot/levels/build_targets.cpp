/*
 * Keeps a list of levels in line with a project's scene files and works out from it which scenes
 * go into a build. A scene's folder decides its level and its file name without extension names
 * the layer. The updating operations first add unknown scenes and then prune the list, so what
 * they prune may include scenes just added. The build list is then put together from the platform
 * flags and the default scene.
 */
#include "game/boot/levels/build_targets.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/text/strings.h"
#include "framework/core/log.h"

namespace game {

namespace {

constexpr const char* kSceneFileExtension = ".json";

std::string FolderOfScene(const std::string& scenePath) {
    return std::filesystem::path(scenePath).parent_path().string();
}

std::string NameOfScene(const std::string& scenePath) {
    return std::filesystem::path(scenePath).stem().string();
}

// The suffix is case-sensitive: Park_D passes and Park_d does not.
bool NamesATimeOfDay(std::string_view name) {
    return name.ends_with("_D") || name.ends_with("_M") || name.ends_with("_N");
}

/// The lit park comes first, and its fence after everything that is drawn.
void OrderStadiumLayers(std::vector<BuildTargets::Layer>& layers) {
    // The layers are captured by reference, so each check sees the order left by the step before.
    // The list must not be empty, as the first check reads index 0.
    const auto isFence = [&](std::size_t index) { return engine::Contains(layers[index].Name, "FenceCollider"); };
    if (isFence(0)) {
        std::ranges::rotate(layers, layers.begin() + 1);
    }
    // For example, FenceCollider_X_D, X_M, X_D is first rotated to X_M, X_D, FenceCollider_X_D,
    // and this swap then gives X_D, X_M, FenceCollider_X_D.
    if (layers.size() > 1 && layers[0].Name.ends_with("_M")) {
        std::swap(layers[0], layers[1]);
    }
    if (layers.size() > 2 && isFence(1)) {
        std::swap(layers[1], layers[2]);
    }
}

}  // namespace

ENGINE_TYPE(BuildTargets::Layer) {
    ENGINE_FIELD(Platforms);
    ENGINE_FIELD(Path);
    ENGINE_FIELD(Name);
}

ENGINE_TYPE(BuildTargets::Level) {
    ENGINE_FIELD(Platforms);
    ENGINE_FIELD(Name);
    ENGINE_FIELD(Path);
    ENGINE_FIELD(PerPlatformSelection);
    ENGINE_FIELD(foldout);
    ENGINE_FIELD(Layers);
}

ENGINE_TYPE(BuildTargets, engine::Asset) {
    ENGINE_FIELD(_levelList);
    ENGINE_FIELD(_defaultScene);
}

BuildTargets::Layer::Layer(const std::string& scenePath)
    : Path(FolderOfScene(scenePath)), Name(NameOfScene(scenePath)) {}

std::string BuildTargets::Layer::SceneFile() const {
    return Path + "/" + Name + kSceneFileExtension;
}

// Path copies Name, which is declared before it and is therefore already set. A new level starts
// with the given scene as its one layer.
BuildTargets::Level::Level(const std::string& scenePath)
    : Name(FolderOfScene(scenePath)), Path(Name), Layers{Layer(scenePath)} {}

bool BuildTargets::Level::CheckIfPartOfLayer(const std::string& scenePath) const {
    return std::ranges::count(Layers, NameOfScene(scenePath), &Layer::Name) > 0;
}

BuildTargets::Level::Result BuildTargets::Level::AddToLevelIfInPath(const std::string& scenePath) {
    // The folder must match exactly, so a scene in a subfolder belongs to a level of its own.
    if (Path != FolderOfScene(scenePath)) {
        return Result::NotInPath;
    }
    if (CheckIfPartOfLayer(scenePath)) {
        return Result::Contained;
    }
    Layers.emplace_back(scenePath);
    return Result::Added;
}

int BuildTargets::Level::CleanLayersBasedOnExistingScene(const SceneList& sceneList) {
    // A layer stays only if its rebuilt path, such as Assets/Levels/Menu/Main.json, is spelled
    // exactly the same in the list.
    std::erase_if(Layers, [&](const Layer& layer) { return std::ranges::count(sceneList, layer.SceneFile()) == 0; });
    return static_cast<int>(Layers.size());
}

const BuildTargets::Level* BuildTargets::FindLevel(std::string_view levelName) const {
    // Only the last part counts, so Menu and Assets/Levels/menu find the same level. The pointer
    // returned leads into the level list and does not outlast a change to it.
    const std::string wanted = std::filesystem::path(levelName).filename().string();
    const auto found = std::ranges::find_if(_levelList, [&](const Level& level) {
        return engine::EqualsIgnoreCase(std::filesystem::path(level.Path).filename().string(), wanted);
    });
    return found == _levelList.end() ? nullptr : &*found;
}

void BuildTargets::AddScenes(const SceneList& sceneList) {
    for (const std::string& scene : sceneList) {
        // The test itself adds the scene to the level whose folder matches, and none_of stops
        // there. A scene that is already contained also counts as taken, so adding the same list
        // twice changes nothing.
        const auto takesIt = [&](Level& level) { return level.AddToLevelIfInPath(scene) != Level::Result::NotInPath; };
        if (std::ranges::none_of(_levelList, takesIt)) {
            _levelList.emplace_back(scene);
        }
    }
}

void BuildTargets::GenerateBuildTargets(const SceneList& sceneList, std::string defaultScene) {
    _defaultScene = std::move(defaultScene);
    AddScenes(sceneList);
    std::erase_if(_levelList,
                  [](const Level& level) { return level.Name.starts_with("Stadium") && !NamesATimeOfDay(level.Name); });
}

void BuildTargets::RefreshBuildTargets(const SceneList& sceneList) {
    AddScenes(sceneList);
    for (Level& level : _levelList) {
        if (level.Name.starts_with("Assets/Levels/Stadium")) {
            std::erase_if(level.Layers, [](const Layer& layer) { return !NamesATimeOfDay(layer.Name); });
        }
        // The step above may have removed every layer, and the ordering needs at least one.
        if (engine::Contains(level.Name, "Stadium_") && !level.Layers.empty()) {
            OrderStadiumLayers(level.Layers);
        }
        level.CleanLayersBasedOnExistingScene(sceneList);
    }
    // Emptied levels are removed after the loop, since erasing inside it would invalidate the
    // iteration.
    std::erase_if(_levelList, [](const Level& level) { return level.Layers.empty(); });
}

BuildTargets::SceneList BuildTargets::ComputeSceneToBuild(Platform target, bool stripStadiums) const {
    if (_defaultScene.empty()) {
        framework::Log::Info("BuildTargets: no default scene was set");
    }
    // The default scene is stored without its extension and always leads the list.
    SceneList scenes{_defaultScene + kSceneFileExtension};
    bool hasMetDefault = false;
    for (const Level& level : _levelList) {
        // The level's name is its folder path, so one match leaves out all of its layers.
        if (stripStadiums && !MayIncludeScene(level.Name)) {
            continue;
        }
        for (const Layer& layer : level.Layers) {
            // The level's flags apply to all its layers unless selection is per layer. A platform
            // value of 32 or more makes at throw.
            if (!(level.PerPlatformSelection ? layer.Platforms : level.Platforms)
                     .at(static_cast<std::size_t>(target))) {
                continue;
            }
            // The default scene is already at the front, so its first appearance is skipped: with
            // Menu/Boot as default, the layers Main and Boot give Boot, Main.
            if (!hasMetDefault && IsDefaultScene(layer)) {
                hasMetDefault = true;
            } else {
                scenes.push_back(layer.SceneFile());
            }
        }
    }
    // Only the tools that make a build ask for the list.
    framework::Log::Info("{0} Scenes In Build", scenes.size());
    return scenes;
}

bool BuildTargets::MayIncludeScene(std::string_view name) {
    return !engine::Contains(name, "Stadium") && !engine::Contains(name, "FenceCollider");
}

}  // namespace game
