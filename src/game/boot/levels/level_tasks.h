#pragma once

#include <string>
#include <vector>

#include "engine/core/lifetime/trackable.h"
#include "framework/async/task.h"
#include "framework/io/bundle_path.h"

namespace engine {
class AsyncLoad;
}  // namespace engine

namespace game {

using BundleList = std::vector<framework::BundlePath>;

/// A polled task that ends when something calls it back.
class CallbackTask : public framework::Task, public engine::Trackable {
protected:
    Status DoExecute(float /*deltaTime*/) override { return status; }

    Status status = Status::Running;
};

/// Takes a reference to a bundle, loading it if need be.
class BundleLoadingTask : public CallbackTask {
public:
    explicit BundleLoadingTask(framework::BundlePath bundle) : bundleContainer(std::move(bundle)) {}

protected:
    void DoStart() override;

    framework::BundlePath bundleContainer;
};

/// Gives a reference to a bundle back. It fails for a bundle that nobody holds.
class BundleUnloadingTask : public CallbackTask {
public:
    explicit BundleUnloadingTask(framework::BundlePath bundle) : bundleContainer(std::move(bundle)) {}

protected:
    void DoStart() override;

private:
    framework::BundlePath bundleContainer;
};

class LoadSceneTask : public CallbackTask {
public:
    LoadSceneTask(std::string level, bool additive) : levelName(std::move(level)), allLevelsAdditive(additive) {}

protected:
    void DoStart() override;

private:
    void OnLevelLoaded(const std::string& level);

    std::string levelName;
    bool allLevelsAdditive;
};

/// Puts the empty scene in the place of all others, and frees what they used.
class UnloadSceneTask : public framework::Task, public engine::Trackable {
protected:
    void DoStart() override;
    Status DoExecute(float deltaTime) override;

private:
    void OnLevelLoaded(const std::string& level);

    std::shared_ptr<engine::AsyncLoad> _unloadUnusedAssets;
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
