/*
 * Picks the form of a bundled asset that suits a platform, falling back to the one labelled
 * Default, and loads or releases bundles on demand. Lookups by name use the name of the running
 * platform's enum value as the label. The proxy keeps a requested and a loaded flag, so that
 * repeated calls and late answers do no harm.
 */
#include "game/boot/levels/asset_bundle_listing.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/text/strings.h"
#include "framework/core/log.h"
#include "game/boot/records/global_data.h"

namespace game {

namespace {

std::shared_ptr<engine::Asset> AssetOrDefault(const AssetBundleEntry& entry, std::string_view platform) {
    // A pair whose asset is null counts as missing, so it falls back just as an absent pair does.
    const auto asset = entry.GetAssetForPlatform(platform);
    return asset ? asset : entry.GetAssetForPlatform("Default");
}

}  // namespace

ENGINE_TYPE(PlatformAssetPair) {
    ENGINE_FIELD(platform);
    ENGINE_FIELD(asset);
}

ENGINE_TYPE(AssetBundleEntry) {
    ENGINE_FIELD(name);
    ENGINE_FIELD(platformToAsset);
}

ENGINE_TYPE(AssetBundleListing, engine::Asset) {
    ENGINE_FIELD(gatherDependencies);
    ENGINE_FIELD(compressed);
    ENGINE_FIELD(runtimeValidityCheck);
    ENGINE_FIELD(alwaysRebuild);
    ENGINE_FIELD(assets);
}

void AssetBundleEntry::Add(std::shared_ptr<engine::Asset> obj, const std::string& platform) {
    // An unnamed entry takes the name of the first asset added, which must not be null then; later
    // additions leave the name alone.
    if (name.empty()) {
        name = obj->Name();
    }
    // A second asset for the same platform replaces the first, so Add never makes a duplicate
    // pair.
    const auto pair = std::ranges::find(platformToAsset, platform, &PlatformAssetPair::platform);
    (pair != platformToAsset.end() ? *pair : platformToAsset.emplace_back()) = {platform, std::move(obj)};
}

std::shared_ptr<engine::Asset> AssetBundleEntry::GetAssetForPlatform(std::string_view platform) const {
    const auto pair = std::ranges::find(platformToAsset, platform, &PlatformAssetPair::platform);
    return pair != platformToAsset.end() ? pair->asset : nullptr;
}

std::vector<std::shared_ptr<engine::Asset>> AssetBundleListing::GetListingForPlatform(std::string_view platform) const {
    std::vector<std::shared_ptr<engine::Asset>> listing;
    for (const AssetBundleEntry& entry : assets) {
        // Nulls are kept, so slot i of the listing belongs to entry i of the assets.
        listing.push_back(AssetOrDefault(entry, platform));
    }
    return listing;
}

std::shared_ptr<engine::Asset> AssetBundleListing::GetAssetForTargetPlatform(std::string_view assetName) const {
    // The first entry with the name wins, and an unknown name gives null.
    const auto entry = std::ranges::find(assets, assetName, &AssetBundleEntry::name);
    return entry != assets.end() ? AssetOrDefault(*entry, engine::EnumName(GlobalData::Platform())) : nullptr;
}

void AssetBundleListing::ClearUnusedPlatformListings() {
    const std::string running = engine::EnumName(GlobalData::Platform());
    for (AssetBundleEntry& entry : assets) {
        for (PlatformAssetPair& pair : entry.platformToAsset) {
            // The label need only contain the running platform's name, and Default gets no
            // exception. The pair itself stays with a null asset.
            if (pair.asset && !engine::Contains(pair.platform, running)) {
                framework::Log::Info("[*] Gen4 asset found: {0} in {1}, clearing", pair.asset->Name(), entry.name);
                pair.asset = nullptr;
            }
        }
    }
    // This follows the loop because the pairs hold shared ownership of their assets until they are
    // cleared.
    engine::ReleaseUnusedAssets();
}

StreamedObjectProxy::StreamedObjectProxy(std::shared_ptr<framework::StreamedObject> streamedObject,
                                         framework::BundlePath bundlePath, Callback onObjectLoaded)
    : _streamedObject(std::move(streamedObject)),
      _bundlePath(std::move(bundlePath)),
      _onObjectLoaded(std::move(onObjectLoaded)) {}

void StreamedObjectProxy::Load() {
    // The flag is set before the request goes out, so a second Load while the first is pending
    // asks for nothing.
    if (!std::exchange(_isRequested, true)) {
        framework::ResourceStreamer::Instance()->RequestAssetBundle(
            _bundlePath, engine::Bind(this, &StreamedObjectProxy::OnBundleLoaded));
    }
}

void StreamedObjectProxy::OnBundleLoaded(const std::string& /*path*/, framework::RequestBundleResult result) {
    // An answer that arrives after Unload finds the request flag cleared and is ignored. After a
    // failure the flag stays set, so Load does nothing more until Unload is called.
    _isLoaded = _isRequested && result == framework::RequestBundleResult::Succeeded;
    if (_isLoaded && _onObjectLoaded) {
        _onObjectLoaded(*this);
    }
}

void StreamedObjectProxy::Unload() {
    _isLoaded = false;
    framework::ResourceStreamer* streamer = framework::ResourceStreamer::Instance();
    // The exchange comes first, so the flag is cleared even when the streamer is gone, and one
    // request is released at most once.
    if (std::exchange(_isRequested, false) && streamer != nullptr && streamer->IsBundleLoadedOrRequested(_bundlePath)) {
        streamer->ReleaseAssetBundle(_bundlePath);
    }
}

void StreamedObjectProxy::Dispose() {
    // Unload needs the bundle path, which the next line empties.
    Unload();
    _bundlePath = framework::BundlePath(std::string());
    _onObjectLoaded = nullptr;
    _streamedObject = nullptr;
}

}  // namespace game
