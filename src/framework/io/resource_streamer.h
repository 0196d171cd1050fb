#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/data/enum.h"
#include "framework/core/containers.h"
#include "framework/core/singleton.h"
#include "framework/io/bundle_loader.h"

namespace framework {

ENGINE_ENUM(RequestBundleResult, Succeeded, Cancelled, Failed);
ENGINE_ENUM(ReleaseBundleResult, Succeeded, Failed);

/// The game's cache of loaded bundles. It loads each once, counts its holders, unloads it when the last has released
/// it, and knows every loaded asset by its path. Callbacks get the bundle's full path.
class ResourceStreamer : public ManagerSingleton<ResourceStreamer> {
public:
    using RequestCallback = std::function<void(const std::string&, RequestBundleResult)>;
    using ReleaseCallback = std::function<void(const std::string&, ReleaseBundleResult)>;

    /// A bundle that is already loaded calls back at once.
    void RequestAssetBundle(const BundlePath& bundlePath, RequestCallback onRequestCompleted);
    /// The last release of a bundle that is still loading calls back when that load has ended.
    void ReleaseAssetBundle(const BundlePath& bundlePath, ReleaseCallback onReleaseCompleted = {});
    bool IsBundleLoadedOrRequested(const BundlePath& bundlePath) const;

    /// Null when no loaded bundle has the asset, or it is of another class.
    std::shared_ptr<engine::Asset> GetAsset(const std::string& assetPath) const;
    template <class T>
    std::shared_ptr<T> GetAsset(const std::string& assetPath) const {
        return std::dynamic_pointer_cast<T>(GetAsset(assetPath));
    }
    template <class T>
    bool TryGetAsset(const std::string& assetPath, std::shared_ptr<T>& asset) const {
        asset = GetAsset<T>(assetPath);
        return asset != nullptr;
    }

    /// The folders of the shipped bundles and of shipped updates, each ending in a slash.
    static std::string GetBundlePath();
    static std::string GetUpdateBundlePath();

    void OnCreate() override;
    void OnUpdate() override;

private:
    ENGINE_DESCRIBED(ResourceStreamer);

    enum class eBundleStatus { Requested, Loaded, PendingDeletion };

    struct BundleInfo {
        eBundleStatus status = eBundleStatus::Requested;
        std::shared_ptr<engine::Bundle> bundle;
        AssetDictionary assets;
        std::vector<RequestCallback> onLoaded;
        std::vector<ReleaseCallback> onUnloaded;
    };

    void OnBundleLoaded(const std::string& fullBundlePath, const std::shared_ptr<engine::Bundle>& bundle,
                        const AssetDictionary& assets, BundleLoader::ErrorCode error);
    /// Forgets and unloads the bundle, and gives back what was known of it.
    BundleInfo Drop(const std::string& fullBundlePath);

    std::map<std::string, RefCounted<BundleInfo>> _loadedBundles;
    AssetDictionary _loadedAssets;
    BundleLoader _bundleLoader;
};

/// Refers to an asset of a streamed bundle by its path.
class StreamedObject : public engine::Asset {
public:
    /// Null while its bundle is not loaded.
    std::shared_ptr<engine::Asset> Object() const { return ResourceStreamer::Instance()->GetAsset(AssetPath); }

    std::string AssetPath;

private:
    ENGINE_DESCRIBED(StreamedObject);
};

}  // namespace framework
