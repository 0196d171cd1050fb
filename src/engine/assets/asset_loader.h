#pragma once

#include <memory>
#include <string>

#include "engine/assets/asset.h"
#include "engine/core/data/value_type.h"

namespace engine {

class AssetSource;

/// A file of the resources or of a bundle. A copy can be kept, to read the bytes only when they are needed.
class AssetFile {
public:
    AssetFile() = default;
    AssetFile(std::shared_ptr<AssetSource> source, std::string path);

    explicit operator bool() const { return _source != nullptr; }
    const std::string& Path() const { return _path; }
    /// The path with its bundle, as errors show it.
    std::string FullName() const;
    const std::shared_ptr<AssetSource>& Source() const { return _source; }
    /// Throws a ContentError.
    std::string ReadBytes() const;
    Json ReadJson() const;

private:
    std::shared_ptr<AssetSource> _source;
    std::string _path;
};

/// Reads the content of one file, and loads the assets that it names.
class AssetReadContext : public ReadContext {
public:
    explicit AssetReadContext(AssetFile file) : AssetReadContext(file, file.FullName()) {}
    AssetReadContext(AssetFile file, std::string nameInErrors);

    const AssetFile& GetFile() const { return _assetFile; }

    std::optional<Color> FindNamedColor(std::string_view text) override;
    std::shared_ptr<Trackable> ResolveAsset(const Json& json, const ClassFilter& filter) override;
    /// "x.json" is a template's root and "x.json#Path" a node inside it.
    Trackable* ResolveReference(std::string_view text, const ClassFilter& filter) override;

protected:
    /// Keeps a template of another file that the content read refers into loaded while that content lives.
    virtual void KeepReferred(std::shared_ptr<const Asset> referred);

private:
    AssetFile _assetFile;
};

/// Declared as a constant at namespace scope, it loads all files that end in `extension` (".png"). `load` throws for a
/// bad file.
struct AssetLoader {
    AssetLoader(const char* extension, std::shared_ptr<Asset> (*load)(const AssetFile& file));
};

}  // namespace engine
