#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/lifetime/event.h"
#include "engine/core/lifetime/routine.h"

namespace engine {

class Asset;
class Bundle;

/// A load that is carried out at the start of the next frame.
class AsyncLoad {
public:
    /// An exception that leaves `work` fails the load.
    static std::shared_ptr<AsyncLoad> Start(std::function<void(AsyncLoad&)> work);
    /// For the frame loop.
    static void FinishPending();

    /// Also true after a failure.
    bool IsDone() const { return _isDone; }
    bool HasFailed() const { return !error.empty(); }
    float Progress() const { return _isDone ? 1.0f : 0.0f; }

    template <class T>
    std::shared_ptr<T> GetAsset() const {
        return std::dynamic_pointer_cast<T>(asset);
    }

    Event<> OnDone;
    std::shared_ptr<Asset> asset;
    std::shared_ptr<Bundle> bundle;
    std::string error;

private:
    std::function<void(AsyncLoad&)> _work;
    bool _isDone = false;
};

/// `co_await Loaded(load)`.
Wait Loaded(std::shared_ptr<AsyncLoad> load);

}  // namespace engine
