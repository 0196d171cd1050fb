/*
 * Asks the streamer to load or release a bundle and lets the callback write status, which
 * CallbackTask::DoExecute returns at each poll. Until then the task stays Running.
 */
#include "game/platform/bundle_tasks.h"

#include "framework/core/log.h"
#include "framework/io/resource_streamer.h"

namespace game {

void BundleLoadingTask::DoStart() {
    framework::ResourceStreamer::Instance()->RequestAssetBundle(
        bundleContainer, engine::Bind(this, [this](const std::string& /*path*/, framework::RequestBundleResult result) {
            status = result == framework::RequestBundleResult::Failed ? Status::Failed : Status::Succeeded;
        }));
}

void BundleUnloadingTask::DoStart() {
    framework::ResourceStreamer& streamer = *framework::ResourceStreamer::Instance();
    // Must end the task here: no release is requested on this path, so no callback would change
    // status.
    if (!streamer.IsBundleLoadedOrRequested(bundleContainer)) {
        framework::Log::Warning("Trying to unload a bundle that is not loaded : {0}", bundleContainer.FullPath());
        status = Status::Failed;
        return;
    }
    streamer.ReleaseAssetBundle(bundleContainer,
                                engine::Bind(this, [this](const std::string& /*path*/, framework::ReleaseBundleResult) {
                                    // The release result is not looked at; being called back
                                    // counts as success.
                                    status = Status::Succeeded;
                                }));
}

}  // namespace game
