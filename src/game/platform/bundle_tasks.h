#pragma once

#include <vector>

#include "engine/core/lifetime/trackable.h"
#include "framework/async/task.h"
#include "framework/io/bundle_path.h"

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

}  // namespace game
