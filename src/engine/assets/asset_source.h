#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/asset_loader.h"

namespace engine {

/// The files of the resources folder or of one bundle, with the assets that have been loaded from them.
class AssetSource : public std::enable_shared_from_this<AssetSource> {
public:
    static std::shared_ptr<AssetSource> FromFolder(const std::string& folder);
    /// These throw a ContentError for a bad zip file.
    static std::shared_ptr<AssetSource> FromZipFile(const std::string& path);
    static std::shared_ptr<AssetSource> FromZipBytes(std::string name, std::string bytes);

    virtual ~AssetSource() = default;

    /// Empty for the resources.
    const std::string& Name() const { return _name; }
    /// Sorted.
    const std::vector<std::string>& Paths() const { return _paths; }
    bool Has(std::string_view path) const;
    /// The paths that a loose name may mean, those with the fewest folders left out first.
    std::vector<std::string> Match(std::string_view name) const;

    virtual std::string ReadBytes(const std::string& path) = 0;
    /// For files that many others include.
    const Json& SharedJson(const std::string& path);

    /// The file's asset or the named part of it; null when that is not of the class asked for.
    std::shared_ptr<Asset> Load(const std::string& path, std::string_view part, const ClassFilter& filter);
    std::shared_ptr<Asset> LoadLoosely(std::string_view name, const ClassFilter& filter);

    /// Keeps an asset loaded for as long as the one of this file is.
    void KeepWithFile(const std::string& path, std::shared_ptr<const Asset> kept);

    /// Forgets the assets that nothing else holds; a template stays while a copy of it lives. Returns whether it
    /// forgot anything.
    bool ReleaseUnused();
    void ReleaseAll();
    bool HoldsAssets() const { return !_assets.empty(); }

    /// How many Bundle objects have it open.
    int openCount = 0;
    /// Set once other content refers into one of its templates, which must then outlast any unloading.
    bool isPinned = false;

protected:
    AssetSource(std::string name, std::vector<std::string> paths);

private:
    std::shared_ptr<Asset> LoadFile(const std::string& path);
    std::shared_ptr<Asset> LoadDescribed(const AssetFile& file);

    std::string _name;
    std::vector<std::string> _paths;
    /// By lower-case file name without its extension.
    std::unordered_map<std::string, std::vector<size_t>> _byStem;
    std::map<std::string, std::shared_ptr<Asset>> _assets;
    std::map<std::string, Json> _sharedJson;
    /// By the path of the asset that they go with.
    std::map<std::string, std::vector<std::shared_ptr<const Asset>>> _keptWithFile;
};

/// All sources of a run.
class AssetStore : public Trackable {
public:
    ~AssetStore() override;

    static AssetStore& Get();

    const std::shared_ptr<AssetSource>& Resources();
    /// In the order in which they were opened.
    std::vector<std::shared_ptr<AssetSource>> OpenBundles() const;
    /// A bundle that is opened again shares what is still loaded from it.
    std::shared_ptr<AssetSource> SourceOfFile(const std::string& path);
    std::shared_ptr<AssetSource> SourceOfBytes(std::string name, std::string bytes);
    void Open(const std::shared_ptr<AssetSource>& source);
    void Close(const std::shared_ptr<AssetSource>& source, bool withAssets);
    void ReleaseUnused();

private:
    std::shared_ptr<AssetSource> _resources;
    /// By a key that changes with the contents.
    std::map<std::string, std::shared_ptr<AssetSource>> _bundles;
    std::vector<std::shared_ptr<AssetSource>> _open;
};

}  // namespace engine
