/*
 * Wraps the level loader in tasks that a sequence can wait for. A scene task subscribes to
 * LevelLoadingFinished, starts its load, and drops the subscription when the event arrives. The
 * level tasks only build their sequences in the constructor, with the bundles around the scene.
 */
#include "game/boot/levels/level_tasks.h"

#include "engine/assets/assets.h"
#include "engine/assets/async_load.h"
#include "game/boot/boot_manager.h"
#include "game/boot/levels/level_loader.h"

namespace game {

void LoadSceneTask::DoStart() {
    LevelLoader& loader = LevelLoader::Instance();
    // Subscribing comes before the start, so an end announced early is still heard.
    _levelLoaded.Add(loader.LevelLoadingFinished, this, &LoadSceneTask::OnLevelLoaded);
    BootManager::Instance()->StartRoutine(loader.LoadLevelFromBuildTargetsCoro(levelName, allLevelsAdditive));
}

void LoadSceneTask::OnLevelLoaded(const std::string& /*level*/) {
    engine::ReleaseUnusedAssets();
    _levelLoaded.End(LevelLoader::Instance().LevelLoadingFinished);
    status = Status::Succeeded;
}

void UnloadSceneTask::DoStart() {
    _levelLoaded.Add(LevelLoader::Instance().LevelLoadingFinished, this, &UnloadSceneTask::OnLevelLoaded);
    LevelLoader::Instance().LoadLevelFromBuildTargets(Levels::kEmptyScene, false);
}

void UnloadSceneTask::OnLevelLoaded(const std::string& /*level*/) {
    _unloadUnusedAssets = engine::ReleaseUnusedAssets();
    _levelLoaded.End(LevelLoader::Instance().LevelLoadingFinished);
}

// The pointer is null until the empty scene has been announced, so the task waits first for the
// scene and then for the release of assets.
framework::Task::Status UnloadSceneTask::DoExecute(float /*deltaTime*/) {
    return _unloadUnusedAssets && _unloadUnusedAssets->IsDone() ? Status::Succeeded : Status::Running;
}

LoadLevelTask::LoadLevelTask(std::string levelName, const BundleList& bundles, bool allLevelsAdditive)
    : TaskSequence({}, /*continueOnFail=*/true) {
    for (const framework::BundlePath& bundle : bundles) {
        Add(std::make_shared<BundleLoadingTask>(bundle));
    }
    Add(std::make_shared<LoadSceneTask>(std::move(levelName), allLevelsAdditive));
}

UnloadLevelTask::UnloadLevelTask(const BundleList& bundles) {
    Add(std::make_shared<UnloadSceneTask>());
    // Bundles {a, b} are queued by LoadLevelTask as a, b and here as b, a, after the scene.
    for (auto bundle = bundles.rbegin(); bundle != bundles.rend(); ++bundle) {
        Add(std::make_shared<BundleUnloadingTask>(*bundle));
    }
}

}  // namespace game
