/*
 * Keeps one counted entry per full bundle path and moves it through requested, loaded and pending
 * deletion. Requests and releases change the count, and the loader, which is stepped from
 * OnUpdate, hands each outcome to OnBundleLoaded. That method either publishes the bundle's assets
 * in the table that GetAsset searches or drops the entry. Callbacks can re-enter this class, so
 * the maps are brought up to date before callbacks run.
 */
#include "framework/io/resource_streamer.h"

#include "engine/assets/bundle.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/environment.h"
#include "engine/core/time/clocks.h"
#include "engine/scene/scene.h"
#include "framework/core/log.h"

namespace framework {
namespace {

// Empty callbacks are skipped, so callers may pass none. The list must not live inside a map
// entry, because a callback may cause that entry to be erased during the loop.
template <class Callback, class Result>
void NotifyAll(const std::vector<Callback>& callbacks, const std::string& fullBundlePath, Result result) {
    for (const Callback& callback : callbacks) {
        if (callback) {
            callback(fullBundlePath, result);
        }
    }
}

}  // namespace

ENGINE_TYPE(ResourceStreamer, engine::Component) {}

ENGINE_TYPE(StreamedObject, engine::Asset) {
    ENGINE_FIELD(AssetPath);
}

void ResourceStreamer::OnCreate() {
    ManagerSingleton::OnCreate();
    engine::KeepAcrossLoads(GetNode());
    _bundleLoader.OnLoaded.Add(this, &ResourceStreamer::OnBundleLoaded);
}

void ResourceStreamer::OnUpdate() {
    _bundleLoader.Execute(engine::Time::Delta());
}

void ResourceStreamer::RequestAssetBundle(const BundlePath& bundlePath, RequestCallback onRequestCompleted) {
    const std::string key = bundlePath.FullPath();
    // Only a repeated request acquires explicitly; a new entry relies on the count it is created
    // with to stand for its first holder.
    const auto [entry, isNew] = _loadedBundles.try_emplace(key, BundleInfo());
    BundleInfo& info = entry->second.Object();
    if (isNew) {
        _bundleLoader.LoadBundle(bundlePath);
    } else {
        entry->second.Acquire();
    }
    if (info.status == eBundleStatus::Loaded) {
        NotifyAll(std::vector{std::move(onRequestCompleted)}, key, RequestBundleResult::Succeeded);
        return;
    }
    // This also revives an entry that was pending deletion. If its only holder released it during
    // the load, the count went from 1 to 0; the new request brings it back to 1, and the running
    // load is kept without starting another.
    info.status = eBundleStatus::Requested;
    info.onLoaded.push_back(std::move(onRequestCompleted));
}

void ResourceStreamer::ReleaseAssetBundle(const BundlePath& bundlePath, ReleaseCallback onReleaseCompleted) {
    const std::string key = bundlePath.FullPath();
    // A release of a bundle that nobody holds, or that others still hold, succeeds at once. With
    // two holders, the first release leaves a count of 1 and just calls back; the second reaches 0
    // and drops the bundle.
    std::vector<ReleaseCallback> due = {std::move(onReleaseCompleted)};
    if (IsBundleLoadedOrRequested(bundlePath)) {
        RefCounted<BundleInfo>& holders = _loadedBundles.at(key);
        holders.Release();
        if (holders.Count() == 0) {
            BundleInfo& info = holders.Object();
            info.onUnloaded.push_back(std::move(due.front()));
            // The entry has to stay until the load ends: OnBundleLoaded needs it to find the
            // waiting callbacks, and a new request can still take it over.
            if (info.status == eBundleStatus::Requested) {
                info.status = eBundleStatus::PendingDeletion;
                return;
            }
            due = Drop(key).onUnloaded;
        }
    }
    NotifyAll(due, key, ReleaseBundleResult::Succeeded);
}

bool ResourceStreamer::IsBundleLoadedOrRequested(const BundlePath& bundlePath) const {
    const auto entry = _loadedBundles.find(bundlePath.FullPath());
    // Pending deletion counts as not held, so a surplus release during the load does not lower a
    // count that is already 0.
    return entry != _loadedBundles.end() && entry->second.Object().status != eBundleStatus::PendingDeletion;
}

std::shared_ptr<engine::Asset> ResourceStreamer::GetAsset(const std::string& assetPath) const {
    const auto entry = _loadedAssets.find(assetPath);
    return entry == _loadedAssets.end() ? nullptr : entry->second;
}

void ResourceStreamer::OnBundleLoaded(const std::string& fullBundlePath, const std::shared_ptr<engine::Bundle>& bundle,
                                      const AssetDictionary& assets, BundleLoader::ErrorCode error) {
    const auto entry = _loadedBundles.find(fullBundlePath);
    if (entry == _loadedBundles.end()) {
        // Nobody holds it, so nobody will ever release it.
        if (bundle) {
            bundle->Unload(true);
        }
        return;
    }
    BundleInfo& info = entry->second.Object();
    info.bundle = bundle;
    // The books are settled before anybody is called, because a callback may request or release the same bundle.
    if (error == BundleLoader::ErrorCode::Success && info.status == eBundleStatus::Requested) {
        info.status = eBundleStatus::Loaded;
        info.assets = assets;
        for (const auto& [path, asset] : assets) {
            _loadedAssets[path] = asset;
        }
        // The callbacks are moved out of the entry first, since one of them may release the last
        // holder and destroy the entry. For the same reason, info must not be used after this
        // call.
        NotifyAll(std::exchange(info.onLoaded, {}), fullBundlePath, RequestBundleResult::Succeeded);
        return;
    }

    // A successful load also gets here when its last holder left in the meantime: its requesters
    // then hear Cancelled and its releasers Succeeded. After a failed load the requesters hear
    // Failed, and the entry goes, so a later request starts a fresh load.
    const bool failed = error == BundleLoader::ErrorCode::Failure;
    Log::Warning(!failed, "Error occurred while loading bundle : {0}", fullBundlePath);
    const BundleInfo dropped = Drop(fullBundlePath);
    NotifyAll(dropped.onLoaded, fullBundlePath, failed ? RequestBundleResult::Failed : RequestBundleResult::Cancelled);
    NotifyAll(dropped.onUnloaded, fullBundlePath, ReleaseBundleResult::Succeeded);
}

ResourceStreamer::BundleInfo ResourceStreamer::Drop(const std::string& fullBundlePath) {
    // The path must be in the map, as an empty node has no mapped value. Extracting it takes the
    // entry out of the map before the bundle is unloaded.
    BundleInfo info = std::move(_loadedBundles.extract(fullBundlePath).mapped().Object());
    // An entry that never reached the loaded state has no assets, so nothing leaves the table for
    // it.
    DictionaryExt::Remove(_loadedAssets, std::exchange(info.assets, {}));
    if (info.bundle) {
        info.bundle->Unload(true);
    }
    return info;
}

std::string ResourceStreamer::GetBundlePath() {
    return engine::GetEnvironment().dataFolder + "/bundles/";
}

std::string ResourceStreamer::GetUpdateBundlePath() {
    return engine::GetEnvironment().dataFolder + "/updated_bundles/";
}

}  // namespace framework
