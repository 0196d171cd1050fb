#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/lifetime/event.h"
#include "framework/io/bundle_path.h"
#include "framework/io/request_queue.h"

namespace engine {
class Bundle;
}

namespace framework {

/// The main asset of a bundle: the paths of the assets to load from it, in order.
class AssetBundleContent : public engine::Asset {
public:
    std::vector<std::string> Content;

private:
    ENGINE_DESCRIBED(AssetBundleContent);
};

using AssetDictionary = std::map<std::string, std::shared_ptr<engine::Asset>>;

/// Loads bundles one at a time, in the order asked: the bytes, then the bundle, then every asset that it lists.
class BundleLoader : public RequestQueue {
public:
    enum class ErrorCode { Success, Failure };

    /// The bundle's full path, the bundle and its assets; null and empty after a failure.
    engine::Event<const std::string&, const std::shared_ptr<engine::Bundle>&, const AssetDictionary&, ErrorCode>
        OnLoaded;

    void LoadBundle(const BundlePath& bundlePath);
};

}  // namespace framework
