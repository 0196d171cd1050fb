#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "game/boot/records/build_platform.h"

namespace game {

/// The levels of the game, the scenes that make up each, and the platforms that use them: the resource "BuildTargets".
/// The game only reads the list; the other operations are for tools that keep it up to date.
class BuildTargets : public engine::Asset {
    ENGINE_DESCRIBED(BuildTargets);

public:
    using Platform = BuildPlatform;
    using SceneList = std::vector<std::string>;

    static constexpr std::size_t MAX_BUILD_TARGET = 32;
    static constexpr const char* assetPath = "Assets/Resources/BuildTargets.asset";

    using PlatformFlags = std::array<bool, MAX_BUILD_TARGET>;

    static constexpr PlatformFlags AllPlatforms() {
        PlatformFlags flags{};
        flags.fill(true);
        return flags;
    }

    /// One scene of a level.
    struct Layer {
        ENGINE_DESCRIBED(Layer);

        Layer() = default;
        explicit Layer(const std::string& scenePath);

        bool IsUsedOn(Platform platform) const { return Platforms.at(static_cast<std::size_t>(platform)); }
        std::string SceneFile() const;

        PlatformFlags Platforms = AllPlatforms();
        std::string Path;
        std::string Name;
    };

    /// The scenes of one folder, in the order in which they load.
    struct Level {
        ENGINE_DESCRIBED(Level);

        enum class Result { Contained, NotInPath, Added };

        Level() = default;
        explicit Level(const std::string& scenePath);

        Result AddToLevelIfInPath(const std::string& scenePath);
        bool CheckIfPartOfLayer(const std::string& scenePath) const;
        /// The number of layers that are left.
        int CleanLayersBasedOnExistingScene(const SceneList& sceneList);

        PlatformFlags Platforms = AllPlatforms();
        std::string Name;
        std::string Path;
        /// Whether the layers' flags decide, and not the level's.
        bool PerPlatformSelection = false;
        /// Whether the list's editor shows the level opened up; the game never reads it.
        bool foldout = false;
        std::vector<Layer> Layers;
    };

    const std::vector<Level>& LevelList() const { return _levelList; }
    /// By the last folder of its path, in any case; null when there is none.
    const Level* FindLevel(std::string_view levelName) const;

    void GenerateBuildTargets(const SceneList& sceneList, std::string defaultScene);
    void RefreshBuildTargets(const SceneList& sceneList);
    SceneList ComputeSceneToBuild(Platform target, bool stripStadiums = false) const;
    /// Ballparks are delivered as bundles.
    static bool MayIncludeScene(std::string_view name);
    bool IsDefaultScene(const Layer& scene) const { return _defaultScene == scene.Path + "/" + scene.Name; }

private:
    void AddScenes(const SceneList& sceneList);

    std::vector<Level> _levelList;
    std::string _defaultScene;
};

}  // namespace game
