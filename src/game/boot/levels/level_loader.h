#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/lifetime/event.h"
#include "engine/core/lifetime/routine.h"
#include "framework/core/engine_service.h"
#include "game/boot/levels/build_targets.h"

namespace engine {
class AsyncLoad;
class Bundle;
}  // namespace engine

namespace game {

namespace Levels {

inline constexpr const char* kPersistentAssets = "PersistentAssets";
inline constexpr const char* kMainMenu = "MainMenu_Zarvo16";
inline constexpr const char* kEmptyScene = "EmptyScene";
inline constexpr const char* kGameManager = "GameManager";
inline constexpr const char* kSkyboxes = "Skyboxes";
inline constexpr const char* kCharacterViewer = "CharacterViewer";

}  // namespace Levels

/// Turns the name of a level into scene loads, and announces the level when they are done. A level that cannot be
/// loaded ends the game, with a message that names it.
class LevelLoader : public framework::EngineService<LevelLoader> {
public:
    engine::Event<const std::string&> LevelLoadingFinished;

    static bool HasLevel(std::string_view levelName);

    /// Takes a step a frame, and opens a ballpark's bundle first.
    engine::Routine LoadLevelFromBuildTargetsCoro(std::string levelName, bool allAdditive);
    /// Starts all loads now. False when there is no such level.
    bool LoadLevelFromBuildTargets(const std::string& levelName, bool allAdditive);
    static std::shared_ptr<engine::AsyncLoad> LoadBundle(std::string_view sceneName);
    int ListentoLoad() const { return static_cast<int>(_loadingLevels.size()); }

    /// The tag of the geometry that a platform does without.
    static const char* GetStadiumTags(BuildPlatform platform);
    engine::Routine SetupLoadedStadium();
    static bool DoesSceneHaveGeoTags() { return false; }

    void Update() override;

private:
    struct PendingLevel {
        std::string name;
        std::vector<std::shared_ptr<engine::AsyncLoad>> loads;
    };

    static void StartLayer(PendingLevel& level, const BuildTargets::Layer& layer, bool allAdditive);
    void Watch(PendingLevel level);

    std::vector<PendingLevel> _loadingLevels;
    std::shared_ptr<engine::Bundle> _stadiumBundle;
};

}  // namespace game
