#pragma once

// Content names an asset by its path with the extension: "ui/logo.png", "figures/body.glb#Torso". A path is looked for
// in the bundle of the file that names it, then in the resources, then in the open bundles. "stadium_hrb:field.glb"
// looks in that shipped bundle, open or not.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/asset_loader.h"
#include "engine/assets/async_load.h"

namespace engine {

/// Throws a ContentError when the asset is missing, bad or of another class.
std::shared_ptr<Asset> LoadAsset(std::string_view path, const ClassFilter& filter);

template <class T>
std::shared_ptr<T> LoadAsset(std::string_view path) {
    return std::dynamic_pointer_cast<T>(LoadAsset(path, ClassFilter::Of<T>()));
}

/// Looks among the resources by a loose name: case, extension and folders may be left out. Null when there is no such
/// asset of that class; a bad one throws.
std::shared_ptr<Asset> FindResource(std::string_view name, const ClassFilter& filter);

template <class T>
std::shared_ptr<T> FindResource(std::string_view name) {
    return std::dynamic_pointer_cast<T>(FindResource(name, ClassFilter::Of<T>()));
}

/// As FindResource, going on to the open bundles.
std::shared_ptr<Asset> FindAsset(std::string_view name, const ClassFilter& filter);

template <class T>
std::shared_ptr<T> FindAsset(std::string_view name) {
    return std::dynamic_pointer_cast<T>(FindAsset(name, ClassFilter::Of<T>()));
}

/// The file that a path names; empty when there is none. `from` is the source of the file that names it.
AssetFile LocateFile(std::string_view path, const std::shared_ptr<AssetSource>& from = nullptr);
/// The paths of all resources, sorted.
const std::vector<std::string>& ResourcePaths();

/// Forgets the assets that nobody else holds. Templates stay until their bundle is unloaded.
std::shared_ptr<AsyncLoad> ReleaseUnusedAssets();

}  // namespace engine
