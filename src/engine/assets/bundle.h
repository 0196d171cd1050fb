#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/asset_loader.h"
#include "engine/assets/async_load.h"

namespace engine {

class AssetStore;

/// A zip file of assets. It is open, and other content can use its assets, until it is unloaded or dropped.
class Bundle {
public:
    /// These throw a ContentError for what is no whole zip file, or has an entry that points outside it.
    static std::shared_ptr<Bundle> OpenFile(const std::string& path);
    static std::shared_ptr<Bundle> OpenBytes(std::string name, std::string bytes);
    /// The same on the next frame: the load's `bundle` or its `error` is set.
    static std::shared_ptr<AsyncLoad> OpenFileAsync(std::string path);
    static std::shared_ptr<AsyncLoad> OpenBytesAsync(std::string name, std::string bytes);
    /// The file of the shipped bundle with this name.
    static std::string ShippedPath(std::string_view name);

    explicit Bundle(std::shared_ptr<AssetSource> source);
    Bundle(const Bundle&) = delete;
    Bundle& operator=(const Bundle&) = delete;
    ~Bundle();

    const std::string& Name() const { return _name; }
    bool IsOpen() const { return _source != nullptr; }
    /// Sorted.
    std::vector<std::string> Paths() const;

    // Assets are asked for by a loose name: case, extension and folders may be left out. The answer is null when there
    // is no such asset of that class; a bad one throws.

    bool Contains(std::string_view name) const;
    std::shared_ptr<Asset> Load(std::string_view name, const ClassFilter& filter);
    std::shared_ptr<AsyncLoad> LoadAsync(std::string name, const ClassFilter& filter);
    std::vector<std::shared_ptr<Asset>> LoadAll(const ClassFilter& filter);

    template <class T>
    std::shared_ptr<T> Load(std::string_view name) {
        return std::dynamic_pointer_cast<T>(Load(name, ClassFilter::Of<T>()));
    }

    template <class T>
    std::shared_ptr<AsyncLoad> LoadAsync(std::string name) {
        return LoadAsync(std::move(name), ClassFilter::Of<T>());
    }

    template <class T>
    std::vector<std::shared_ptr<T>> LoadAll() {
        std::vector<std::shared_ptr<T>> all;
        for (const std::shared_ptr<Asset>& asset : LoadAll(ClassFilter::Of<T>())) {
            all.push_back(std::dynamic_pointer_cast<T>(asset));
        }
        return all;
    }

    /// Closes the bundle. Assets that somebody holds live on. Without `withAssets`, its templates also stay for the
    /// rest of the run, for those who only have a Ref into them.
    void Unload(bool withAssets);

private:
    std::string _name;
    /// A bundle may outlive its run.
    Ref<AssetStore> _store;
    std::shared_ptr<AssetSource> _source;
};

}  // namespace engine
