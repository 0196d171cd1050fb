#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/data/described.h"
#include "engine/core/lifetime/trackable.h"

namespace engine {

struct ClassFilter;

/// Content that is loaded once and shared, held by shared_ptr. A described subclass is a JSON file whose "type" names
/// it; other formats have an AssetLoader.
class Asset : public Trackable {
public:
    /// The file's name without folders and extension, unless it was set.
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// Empty for an asset that was made in code or written in place.
    const std::string& Path() const { return _path; }
    void SetPath(std::string path) { _path = std::move(path); }

    /// Reads the described fields. Override it for a JSON form of one's own.
    virtual void Read(const Json& json, ReadContext& context);
    /// Runs once the asset is read. Whatever it throws becomes an error that names the file.
    virtual void OnLoaded() {}
    /// For a file that holds several assets, named "file#part". An empty name asks for the first that fits.
    virtual std::shared_ptr<Asset> FindPart(std::string_view name, const ClassFilter& filter) { return nullptr; }

private:
    ENGINE_DESCRIBED(Asset);

    std::string _name;
    std::string _path;
};

/// The bytes of a file that no loader claims.
class TextAsset : public Asset {
public:
    explicit TextAsset(std::string text) : _text(std::move(text)) {}

    const std::string& Text() const { return _text; }

private:
    std::string _text;
};

}  // namespace engine
