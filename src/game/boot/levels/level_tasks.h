#pragma once

#include <string>
#include <vector>

#include "engine/core/lifetime/subscriptions.h"
#include "engine/core/lifetime/trackable.h"
#include "framework/async/task.h"
#include "framework/io/bundle_path.h"
#include "game/platform/bundle_tasks.h"

namespace engine {
class AsyncLoad;
}  // namespace engine

namespace game {

class LoadSceneTask : public CallbackTask {
public:
    LoadSceneTask(std::string level, bool additive) : levelName(std::move(level)), allLevelsAdditive(additive) {}

protected:
    void DoStart() override;

private:
    void OnLevelLoaded(const std::string& level);

    std::string levelName;
    bool allLevelsAdditive;
    /// The loader's end of the level, until it is heard.
    engine::Subscriptions _levelLoaded;
};

/// Puts the empty scene in the place of all others, and frees what they used.
class UnloadSceneTask : public framework::Task, public engine::Trackable {
protected:
    void DoStart() override;
    Status DoExecute(float deltaTime) override;

private:
    void OnLevelLoaded(const std::string& level);

    std::shared_ptr<engine::AsyncLoad> _unloadUnusedAssets;
    /// The loader's end of the empty scene, until it is heard.
    engine::Subscriptions _levelLoaded;
};

/// Loads the bundles and then the level, even when a bundle fails.
class LoadLevelTask : public framework::TaskSequence {
public:
    LoadLevelTask(std::string levelName, const BundleList& bundles, bool allLevelsAdditive);
    LoadLevelTask(std::string levelName, bool allLevelsAdditive)
        : LoadLevelTask(std::move(levelName), {}, allLevelsAdditive) {}
};

/// Unloads the scenes, and then the bundles from the last to the first.
class UnloadLevelTask : public framework::TaskSequence {
public:
    explicit UnloadLevelTask(const BundleList& bundles = {});
};

}  // namespace game
