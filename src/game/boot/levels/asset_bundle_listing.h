#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "framework/io/resource_streamer.h"

namespace game {

struct PlatformAssetPair {
    ENGINE_DESCRIBED(PlatformAssetPair);

    /// A platform's name, or "Default".
    std::string platform;
    std::shared_ptr<engine::Asset> asset;
};

/// One asset of a bundle, in each platform's form.
struct AssetBundleEntry {
    ENGINE_DESCRIBED(AssetBundleEntry);

    void Add(std::shared_ptr<engine::Asset> obj, const std::string& platform);
    std::shared_ptr<engine::Asset> GetAssetForPlatform(std::string_view platform) const;

    std::string name;
    std::vector<PlatformAssetPair> platformToAsset;
};

/// Describes a bundle to the tools that build it.
class AssetBundleListing : public engine::Asset {
    ENGINE_DESCRIBED(AssetBundleListing);

public:
    /// A slot for each entry: its asset for the platform, else its default one, else null.
    std::vector<std::shared_ptr<engine::Asset>> GetListingForPlatform(std::string_view platform) const;
    std::shared_ptr<engine::Asset> GetAssetForTargetPlatform(std::string_view assetName) const;
    /// Lets go of every asset that is not listed for the running platform.
    void ClearUnusedPlatformListings();

    /// The bake gathers each asset's dependencies into its bundle. Not read by the game.
    bool gatherDependencies = true;
    /// The bundles are compressed. Not read by the game.
    bool compressed = true;
    /// The bundles are checked when they load. Not read by the game.
    bool runtimeValidityCheck = false;
    /// The bake rebuilds the bundles every time. Not read by the game.
    bool alwaysRebuild = false;
    std::vector<AssetBundleEntry> assets;
};

/// Loads the bundle of one streamed asset on demand.
class StreamedObjectProxy : public engine::Trackable {
public:
    using Callback = std::function<void(StreamedObjectProxy&)>;

    StreamedObjectProxy(std::shared_ptr<framework::StreamedObject> streamedObject, framework::BundlePath bundlePath,
                        Callback onObjectLoaded);

    void Load();
    void Unload();
    virtual void Dispose();

    virtual std::shared_ptr<engine::Asset> Object() const {
        return _streamedObject ? _streamedObject->Object() : nullptr;
    }
    std::string objectPath() const { return _streamedObject ? _streamedObject->AssetPath : ""; }
    bool IsRequested() const { return _isRequested; }
    bool IsLoaded() const { return _isLoaded; }

private:
    void OnBundleLoaded(const std::string& path, framework::RequestBundleResult result);

    std::shared_ptr<framework::StreamedObject> _streamedObject;
    framework::BundlePath _bundlePath;
    Callback _onObjectLoaded;
    bool _isRequested = false;
    bool _isLoaded = false;
};

}  // namespace game
