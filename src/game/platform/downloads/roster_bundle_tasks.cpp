/*
 * Loads roster bundles that are already on the device and puts their contents to use. At boot
 * `BootLoadDownloadedRosterTask` looks for the roster file, queues a `RosterBundleLoadTask` when
 * it exists, and installs the roster from that task's callback. The load task first releases a
 * copy that is already loaded or requested, and its chain stands still until the release is
 * reported.
 */
#include "game/platform/downloads/roster_bundle_tasks.h"

#include "framework/core/log.h"
#include "framework/io/resource_streamer.h"
#include "game/data/roster/roster_utils.h"
#include "game/data/simulation_data_manager.h"
#include "game/derby/derby_player_list.h"
#include "game/platform/bundle_tasks.h"
#include "game/platform/downloads/bundle_utils.h"
#include "game/platform/downloads/storage_tasks.h"

namespace game {

void RosterBundleLoadTask::AddBundle(const framework::BundlePath& path) {
    if (loadedRosterBundles.insert(path.FullPath()).second) {
        Then<BundleLoadingTask>(path);
    }
}

void RosterBundleLoadTask::DoStart() {
    framework::ResourceStreamer& streamer = *framework::ResourceStreamer::Instance();
    // Set before the release is asked for, so that a callback that comes at once can clear it.
    _isReleasing = streamer.IsBundleLoadedOrRequested(_desiredRosterBundle);
    if (!_isReleasing) {
        AddBundle(_desiredRosterBundle);
        return;
    }
    streamer.ReleaseAssetBundle(_desiredRosterBundle,
                                engine::Bind(this, [this](const std::string& /*path*/, framework::ReleaseBundleResult) {
                                    _isReleasing = false;
                                    AddBundle(_desiredRosterBundle);
                                }));
}

framework::Task::Status RosterBundleLoadTask::DoExecute(float deltaTime) {
    // During the release the wanted bundle is not queued yet, and running the chain could end the
    // task before it is.
    const Status status = _isReleasing ? Status::Running : TaskChain::DoExecute(deltaTime);
    if (status != Status::Running && _resultCallback) {
        // The callback is emptied before it is called, so it runs just once; it runs for any final
        // status, a failure included.
        std::exchange(_resultCallback, nullptr)();
    }
    return status;
}

void BootLoadDownloadedRosterTask::DoStart() {
    // A roster's file names need the database, which is not there yet when this task is made.
    _rosterInfo = _isDerbyRoster ? RosterInfo::DerbyRosterInfo() : RosterInfo::StandardRosterInfo();
    Then<CheckLocalRosterTask>(_rosterInfo.rosterFileName,
                               engine::Bind(this, &BootLoadDownloadedRosterTask::OnSearched));
}

void BootLoadDownloadedRosterTask::OnSearched(bool exists, int /*deviceID*/) {
    // Written for a missing file as well, which sets the flag to false; a derby roster leaves it
    // alone.
    if (_rosterInfo.IsStandard()) {
        RosterUtils::SetHasDownloadableRoster(exists);
    }
    if (exists) {
        Then<RosterBundleLoadTask>(BundleUtils::GetUpdatedRosterTeamInfo(_rosterInfo), [this] { Install(); });
    }
}

void BootLoadDownloadedRosterTask::Install() const {
    if (_rosterInfo.IsStandard()) {
        SimulationDataManager::Instance()->UpdateUpdatedTeamList();
    } else {
        InstallDownloadedDerbyPool(_rosterInfo);
    }
}

void InstallDownloadedDerbyPool(const RosterInfo& rosterInfo) {
    const auto pool =
        framework::ResourceStreamer::Instance()->GetAsset<ZarvoHomeRunDerbyPlayerList>(rosterInfo.pathToOriginalAsset);
    // A bundle without its pool, or with an empty one, leaves the derby the batters that it ships with.
    if (pool == nullptr || pool->HRDPlayerList.empty()) {
        framework::Log::Warning("The downloaded derby roster holds no batters at {0}", rosterInfo.pathToOriginalAsset);
        return;
    }
    // The list is copied, so the derby's pool does not depend on the asset that the streamer
    // holds.
    ZarvoHomeRunDerbyPlayerList::SetHRDPlayerList(
        std::make_shared<std::vector<ZarvoHomeRunDerbyPlayerList::HRDPlayerElement>>(pool->HRDPlayerList));
}

}  // namespace game
