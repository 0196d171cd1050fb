/*
 * Turns the text by which content names an asset into a file of some source, and that into a
 * loaded asset. LocateFile picks the source; LoadAssetFrom splits off the part and has the source
 * load it. While a file is read, its AssetReadContext resolves nested names in the same way, but
 * starts from that file's own source. Loose names skip LocateFile and go to the sources directly.
 */
#include "engine/assets/assets.h"

#include "engine/assets/asset_source.h"
#include "engine/assets/bundle.h"
#include "engine/assets/template.h"
#include "engine/assets/template_reader.h"
#include "engine/core/data/registry.h"
#include "engine/core/file.h"
#include "engine/core/log.h"

namespace engine {
namespace {

std::shared_ptr<Asset> LoadAssetFrom(std::string_view path, const ClassFilter& filter,
                                     const std::shared_ptr<AssetSource>& from) {
    // "figures/body.glb#Torso" has its '#' at 16, so the file is "figures/body.glb" and the part
    // "Torso". Without a '#', substr takes the whole text and the part is empty.
    const size_t hash = path.find('#');
    const AssetFile file = LocateFile(path.substr(0, hash), from);
    if (!file) {
        throw ContentError(fmt::format("there is no asset \"{}\"", path));
    }
    const std::string_view part = hash == std::string_view::npos ? "" : path.substr(hash + 1);
    std::shared_ptr<Asset> asset = file.Source()->Load(file.Path(), part, filter);
    if (!asset) {
        throw ContentError(fmt::format("\"{}\" is no {}", path, ClassName(*filter.type)));
    }
    return asset;
}

}  // namespace

AssetFile::AssetFile(std::shared_ptr<AssetSource> source, std::string path)
    : _source(std::move(source)), _path(std::move(path)) {}

std::string AssetFile::FullName() const {
    return _source && !_source->Name().empty() ? _source->Name() + ":" + _path : _path;
}

std::string AssetFile::ReadBytes() const {
    if (!_source) {
        throw ContentError("a file that is not there cannot be read");
    }
    return _source->ReadBytes(_path);
}

Json AssetFile::ReadJson() const {
    try {
        return Json::Parse(ReadBytes());
    } catch (const JsonError& error) {
        throw ContentError(fmt::format("{}: {}", FullName(), error.what()));
    }
}

AssetReadContext::AssetReadContext(AssetFile file, std::string nameInErrors)
    : ReadContext(std::move(nameInErrors)), _assetFile(std::move(file)) {}

std::shared_ptr<Trackable> AssetReadContext::ResolveAsset(const Json& json, const ClassFilter& filter) {
    if (json.IsString()) {
        try {
            return LoadAssetFrom(json.AsString(), filter, _assetFile.Source());
        } catch (const ContentError& error) {
            // Failing again through this context ties the error to the file that names the asset.
            Fail(error.what());
        }
    }
    if (!json.IsObject()) {
        Fail("expected the path of an asset");
    }
    // An object describes the asset in place. Without a "type" it is of the class asked for; a
    // type that is given must pass the filter before anything is read. Paths inside it are
    // resolved from the same file, as it is read with this context.
    const std::string typeName = json.Get("type", ClassName(*filter.type).c_str());
    const std::shared_ptr<Asset> asset = CreateByName<Asset>(typeName);
    if (!asset || !filter.accepts(asset.get())) {
        Fail(fmt::format("\"{}\" is no known kind of {}", typeName, ClassName(*filter.type)));
    }
    asset->Read(json, *this);
    asset->OnLoaded();
    return asset;
}

Trackable* AssetReadContext::ResolveReference(std::string_view text, const ClassFilter& filter) {
    const size_t end = std::min(text.find_first_of("#@"), text.size());
    const std::string_view path = text.substr(0, end);
    const auto target = std::static_pointer_cast<Template>(ResolveAsset(path, ClassFilter::Of<Template>()));
    // The lookup is repeated to learn which source the template came from. One from another source
    // is also pinned. A reference into the file itself keeps nothing, since the asset would then
    // hold itself.
    if (const AssetFile file = LocateFile(path, _assetFile.Source()); file.Source() != _assetFile.Source()) {
        file.Source()->isPinned = true;
        KeepReferred(target);
    } else if (file.Path() != _assetFile.Path()) {
        KeepReferred(target);
    }
    // "x.json#A/B" is a path from the root, or else begins with a name at any depth.
    std::string_view inside = text.substr(end);
    // For "x.json#A/B@C", `inside` is "#A/B@C" and "A/B" is tried from the root; if it is found,
    // the '#' is dropped. Without an '@', npos - 1 is still large enough to take all the rest.
    if (inside.starts_with('#') && target->Root().Find(inside.substr(1, inside.find('@') - 1)) != nullptr) {
        inside.remove_prefix(1);
    }
    return ResolveFromNode(target->Root(), inside, filter, *this);
}

void AssetReadContext::KeepReferred(std::shared_ptr<const Asset> referred) {
    if (const std::shared_ptr<AssetSource>& source = _assetFile.Source()) {
        source->KeepWithFile(_assetFile.Path(), std::move(referred));
    }
}

std::shared_ptr<Asset> LoadAsset(std::string_view path, const ClassFilter& filter) {
    return LoadAssetFrom(path, filter, nullptr);
}

std::shared_ptr<Asset> FindResource(std::string_view name, const ClassFilter& filter) {
    return AssetStore::Get().Resources()->LoadLoosely(name, filter);
}

std::shared_ptr<Asset> FindAsset(std::string_view name, const ClassFilter& filter) {
    std::shared_ptr<Asset> asset = FindResource(name, filter);
    // The first hit wins, so a resource hides an asset of the same name in a bundle.
    for (const std::shared_ptr<AssetSource>& bundle : AssetStore::Get().OpenBundles()) {
        if (!asset) {
            asset = bundle->LoadLoosely(name, filter);
        }
    }
    return asset;
}

AssetFile LocateFile(std::string_view path, const std::shared_ptr<AssetSource>& from) {
    AssetStore& store = AssetStore::Get();
    std::vector<std::shared_ptr<AssetSource>> sources;
    if (const size_t colon = path.find(':'); colon != std::string_view::npos) {
        const std::string_view bundle = path.substr(0, colon);
        // A bundle name that fails the path check or has no file leaves `sources` empty: the
        // search does not fall back to the resources.
        if (IsSafeRelativePath(bundle) && FileExists(Bundle::ShippedPath(bundle))) {
            sources = {store.SourceOfFile(Bundle::ShippedPath(bundle))};
        }
        path.remove_prefix(colon + 1);
    } else {
        sources = store.OpenBundles();
        sources.insert(sources.begin(), {from, store.Resources()});
    }
    for (const std::shared_ptr<AssetSource>& source : sources) {
        // `from` is null for a name that comes from no file.
        if (source && source->Has(path)) {
            return {source, std::string(path)};
        }
    }
    return {};
}

const std::vector<std::string>& ResourcePaths() {
    return AssetStore::Get().Resources()->Paths();
}

std::shared_ptr<AsyncLoad> ReleaseUnusedAssets() {
    return AsyncLoad::Start([](AsyncLoad&) { AssetStore::Get().ReleaseUnused(); });
}

}  // namespace engine
