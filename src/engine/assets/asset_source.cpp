/*
 * Finds, loads and caches assets from folders and zip bundles. An AssetSource lists its paths
 * once, when built, and indexes them by lower-case stem; LoadLoosely goes through Match to Load
 * and LoadFile, which picks a loader and keeps the result in `_assets` by path. AssetStore shares
 * the sources: it finds bundles by a key made from their file or bytes, counts how often each is
 * open, and lets go of assets and bundles that are no longer used.
 */
#include "engine/assets/asset_source.h"

#include <zip.h>

#include <algorithm>
#include <cctype>

#include "engine/assets/template.h"
#include "engine/core/data/registry.h"
#include "engine/core/environment.h"
#include "engine/core/file.h"
#include "engine/core/global.h"

namespace engine {
namespace {

// 256 MiB. An entry that declares more makes ListEntries refuse the whole archive, before
// ReadBytes could allocate that size.
constexpr zip_uint64_t kLargestEntryBytes = 256ull << 20;

using LoadFunction = std::shared_ptr<Asset> (*)(const AssetFile&);

/// Filled before main.
std::map<std::string, LoadFunction>& LoadersByExtension() {
    // Built at the first call, so AssetLoader constants in other source files can register
    // whatever order their files are initialised in.
    static std::map<std::string, LoadFunction> loaders;
    return loaders;
}

/// The loader with the longest extension that fits, so that ".clip.json" can go before ".json".
LoadFunction LoaderOf(const std::string& path) {
    // For "ui/door.clip.json" this looks up ".clip.json" and then ".json". The lookup is
    // case-sensitive.
    for (size_t dot = path.find('.'); dot != std::string::npos; dot = path.find('.', dot + 1)) {
        if (const auto found = LoadersByExtension().find(path.substr(dot)); found != LoadersByExtension().end()) {
            return found->second;
        }
    }
    return nullptr;
}

std::string AsciiLowered(std::string_view text) {
    std::string lower(text);
    // The parameter is unsigned because std::tolower is undefined for the negative values that a
    // plain char may hold.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

std::string_view FileNameOf(std::string_view path) {
    // Without a slash, rfind gives npos, and npos + 1 wraps to 0, which keeps the whole path.
    return path.substr(path.rfind('/') + 1);
}

std::string_view WithoutExtension(std::string_view path) {
    // Looking for either character tells a dot in a folder from an extension: "a.b/door" stops at
    // the slash and stays whole, while "door.clip.json" becomes "door.clip".
    const size_t dot = path.find_last_of("./");
    return dot != std::string_view::npos && path[dot] == '.' ? path.substr(0, dot) : path;
}

bool EndsWithSteps(std::string_view path, std::string_view steps) {
    // Only whole steps count: "doors/red" ends with "red", but "doors/darkred" does not. The first
    // test takes equal lengths, so the index in the second cannot fall below 0.
    return path == steps || (path.ends_with(steps) && path[path.size() - steps.size() - 1] == '/');
}

class FolderSource final : public AssetSource {
public:
    // An empty folder name gives a source without files. The listing is made once, so a file added
    // later is not found by Has or Match.
    explicit FolderSource(const std::string& folder)
        : AssetSource("", folder.empty() ? std::vector<std::string>() : ListFiles(folder)), _folder(folder) {}

    std::string ReadBytes(const std::string& path) override {
        try {
            return ReadTextFile(_folder / path);
        } catch (const FileError& error) {
            throw ContentError(error.what());
        }
    }

private:
    std::filesystem::path _folder;
};

using ZipHandle = std::unique_ptr<zip_t, decltype(&zip_discard)>;

// The base class is built first, so the entries are listed while the constructor's `archive` still
// owns the handle, before it moves into the member.
class ZipSource final : public AssetSource {
public:
    /// `bytes` is what the archive reads from, unless that is a file.
    ZipSource(const std::string& name, std::unique_ptr<std::string> bytes, ZipHandle archive)
        : AssetSource(name, ListEntries(name, archive.get())), _bytes(std::move(bytes)), _archive(std::move(archive)) {}

    // Expects an `error` that the caller has initialised, and finishes it on either outcome. An
    // opened archive takes over the source; after a failure it is still ours to free. A null
    // source means that creating it failed, and `error` already says why.
    static ZipHandle OpenArchive(const std::string& name, zip_source_t* source, zip_error_t& error) {
        zip_t* archive = source != nullptr ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error) : nullptr;
        // Copied into a string first, because zip_error_fini may free the text that
        // zip_error_strerror returns.
        const std::string reason = zip_error_strerror(&error);
        zip_error_fini(&error);
        if (archive == nullptr) {
            zip_source_free(source);
            throw ContentError(fmt::format("{}: cannot be opened as a bundle: {}", name, reason));
        }
        return {archive, &zip_discard};
    }

    std::string ReadBytes(const std::string& path) override {
        zip_stat_t stat{};
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen(_archive.get(), path.c_str(), 0),
                                                                       &zip_fclose);
        if (entry && zip_stat(_archive.get(), path.c_str(), 0, &stat) == 0) {
            std::string bytes(stat.size, '\0');
            // The checksum is only compared by a read that meets the end.
            char beyond = 0;
            // A failed checksum makes the second read return -1 instead of 0, which leads to the
            // throw below. An empty entry passes, as both reads give 0.
            if (zip_fread(entry.get(), bytes.data(), bytes.size()) == std::ssize(bytes) &&
                zip_fread(entry.get(), &beyond, 1) == 0) {
                return bytes;
            }
        }
        throw ContentError(fmt::format("{}:{}: the entry is damaged", Name(), path));
    }

private:
    static std::vector<std::string> ListEntries(const std::string& name, zip_t* archive) {
        std::vector<std::string> paths;
        for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
            zip_stat_t stat{};
            // One bad entry refuses the whole bundle when it is opened, not later when the entry
            // is read.
            if (zip_stat_index(archive, i, 0, &stat) != 0 || stat.size > kLargestEntryBytes) {
                throw ContentError(fmt::format("{}: entry {} is damaged", name, i));
            }
            const std::string_view path = stat.name;
            // A folder entry such as "ui/" is checked without its slash and then left out, since
            // only files are listed.
            const bool isFolder = path.ends_with('/');
            if (!IsSafeRelativePath(path.substr(0, path.size() - (isFolder ? 1 : 0)))) {
                throw ContentError(fmt::format("{}: the entry \"{}\" points outside the bundle", name, path));
            }
            if (!isFolder) {
                paths.emplace_back(path);
            }
        }
        return paths;
    }

    // Declared before `_archive`, so that it is destroyed after it: the archive reads from this
    // buffer until it is discarded.
    std::unique_ptr<std::string> _bytes;
    ZipHandle _archive;
};

}  // namespace

AssetLoader::AssetLoader(const char* extension, LoadFunction load) {
    // A second loader for the same extension replaces the first.
    LoadersByExtension()[extension] = load;
}

std::shared_ptr<AssetSource> AssetSource::FromFolder(const std::string& folder) {
    return std::make_shared<FolderSource>(folder);
}

std::shared_ptr<AssetSource> AssetSource::FromZipFile(const std::string& path) {
    zip_error_t error;
    zip_error_init(&error);
    // Errors from opening show the full path, while the source itself is named by the file name
    // alone. The 0 and -1 take the file from its start to its end.
    ZipHandle archive = ZipSource::OpenArchive(path, zip_source_file_create(path.c_str(), 0, -1, &error), error);
    return std::make_shared<ZipSource>(std::string(FileNameOf(path)), nullptr, std::move(archive));
}

std::shared_ptr<AssetSource> AssetSource::FromZipBytes(std::string name, std::string bytes) {
    if (bytes.empty()) {
        throw ContentError(fmt::format("{}: cannot be opened as a bundle: it is empty", name));
    }
    // The string lives on the heap because libzip keeps the pointer to its bytes. Moving the
    // unique_ptr leaves them in place, whereas moving a short string itself could change their
    // address.
    auto owned = std::make_unique<std::string>(std::move(bytes));
    zip_error_t error;
    zip_error_init(&error);
    ZipHandle archive =
        ZipSource::OpenArchive(name, zip_source_buffer_create(owned->data(), owned->size(), 0, &error), error);
    return std::make_shared<ZipSource>(name, std::move(owned), std::move(archive));
}

AssetSource::AssetSource(std::string name, std::vector<std::string> paths)
    : _name(std::move(name)), _paths(std::move(paths)) {
    // Must come before the index is built: `_byStem` stores positions in `_paths`, and Has
    // searches it by halves.
    std::ranges::sort(_paths);
    for (size_t i = 0; i < _paths.size(); ++i) {
        // "UI/Door.Clip.json" is filed under "door.clip".
        _byStem[AsciiLowered(WithoutExtension(FileNameOf(_paths[i])))].push_back(i);
    }
}

bool AssetSource::Has(std::string_view path) const {
    // Needs the exact path, case included, unlike Match.
    return std::binary_search(_paths.begin(), _paths.end(), path);
}

std::vector<std::string> AssetSource::Match(std::string_view name) const {
    const std::string wanted = AsciiLowered(name);
    std::vector<std::string> matches;
    // The name is tried first with its last dot as the start of an extension, then as a name
    // without one. "door.clip" finds nothing as "door" with extension ".clip" if only
    // "door.clip.json" exists, but the second pass finds that file.
    for (const bool hasExtension : {true, false}) {
        const std::string_view fileName = FileNameOf(wanted);
        const auto sameStem = _byStem.find(std::string(hasExtension ? WithoutExtension(fileName) : fileName));
        if (sameStem == _byStem.end()) {
            continue;
        }
        for (const size_t index : sameStem->second) {
            const std::string path = AsciiLowered(_paths[index]);
            if (EndsWithSteps(hasExtension ? path : WithoutExtension(path), wanted)) {
                matches.push_back(_paths[index]);
            }
        }
    }
    // Files in fewer folders go first, so "door.png" precedes "ui/door.png". A stable sort keeps
    // matches with the extension ahead of the others at the same depth.
    std::ranges::stable_sort(matches, {}, [](const std::string& path) { return std::ranges::count(path, '/'); });
    return matches;
}

// Parses a file once for all callers. The reference holds only until ReleaseUnused or ReleaseAll
// clears the table.
const Json& AssetSource::SharedJson(const std::string& path) {
    auto found = _sharedJson.find(path);
    if (found == _sharedJson.end()) {
        found = _sharedJson.emplace(path, AssetFile(shared_from_this(), path).ReadJson()).first;
    }
    return found->second;
}

std::shared_ptr<Asset> AssetSource::LoadDescribed(const AssetFile& file) {
    const Json json = file.ReadJson();
    AssetReadContext context(file);
    const std::string typeName = json.At("type").AsString();
    const std::shared_ptr<Asset> asset = CreateByName<Asset>(typeName);
    if (!asset) {
        context.Fail(fmt::format("type: \"{}\" is no known kind of asset", typeName));
    }
    asset->SetName(std::string(WithoutExtension(FileNameOf(file.Path()))));
    // Known before it is read, so that two files may name each other.
    _assets[file.Path()] = asset;
    // A file met during this read that names this one back gets the asset from `_assets` with its
    // fields still incomplete and OnLoaded not yet run.
    asset->Read(json, context);
    return asset;
}

std::shared_ptr<Asset> AssetSource::LoadFile(const std::string& path) {
    if (const auto found = _assets.find(path); found != _assets.end()) {
        return found->second;
    }
    const AssetFile file(shared_from_this(), path);
    try {
        std::shared_ptr<Asset> asset;
        // Registered loaders go before the described form, so one for ".clip.json" takes such a
        // file away from LoadDescribed. Any other extension ends up as text.
        if (const LoadFunction load = LoaderOf(path)) {
            asset = load(file);
        } else if (path.ends_with(".json")) {
            asset = LoadDescribed(file);
        } else {
            asset = std::make_shared<TextAsset>(file.ReadBytes());
        }
        if (asset->Name().empty()) {
            asset->SetName(std::string(WithoutExtension(FileNameOf(path))));
        }
        asset->SetPath(path);
        _assets[path] = asset;
        asset->OnLoaded();
        return asset;
    } catch (const std::exception& error) {
        // LoadDescribed or the lines above may have stored the asset already. Removing it makes
        // the next request read the file again instead of returning a half-loaded asset.
        _assets.erase(path);
        _keptWithFile.erase(path);
        const std::string name = file.FullName();
        // Keeps an error that already begins with this file's name from getting it twice. One from
        // a file loaded within this one gains the outer name in front.
        const bool namesFile = std::string_view(error.what()).starts_with(name);
        throw ContentError(namesFile ? error.what() : fmt::format("{}: {}", name, error.what()));
    }
}

// The file's own asset answers when no part is named and the filter accepts it; otherwise FindPart
// is asked. Nothing fitting gives null, while a file that cannot be read throws.
std::shared_ptr<Asset> AssetSource::Load(const std::string& path, std::string_view part, const ClassFilter& filter) {
    std::shared_ptr<Asset> asset = LoadFile(path);
    if (!part.empty() || !filter.accepts(asset.get())) {
        asset = asset->FindPart(part, filter);
    }
    return asset && filter.accepts(asset.get()) ? asset : nullptr;
}

std::shared_ptr<Asset> AssetSource::LoadLoosely(std::string_view name, const ClassFilter& filter) {
    const size_t hash = name.find('#');
    const std::string_view part = hash == std::string_view::npos ? "" : name.substr(hash + 1);
    // A match of the wrong kind is passed over for the next one, but a match that fails to load
    // throws and ends the search.
    for (const std::string& path : Match(name.substr(0, hash))) {
        if (std::shared_ptr<Asset> asset = Load(path, part, filter)) {
            return asset;
        }
    }
    return nullptr;
}

// What is kept lives until the file's asset is released or a load of that path fails.
void AssetSource::KeepWithFile(const std::string& path, std::shared_ptr<const Asset> kept) {
    _keptWithFile[path].push_back(std::move(kept));
}

bool AssetSource::ReleaseUnused() {
    _sharedJson.clear();
    // A Ref into a template's nodes is held by a copy of it, or by content that keeps the template loaded.
    const auto isUnused = [](const std::shared_ptr<Asset>& asset) {
        const auto* prototype = dynamic_cast<const Template*>(asset.get());
        // A count of 1 means that only `_assets` still holds it.
        return asset.use_count() == 1 && (prototype == nullptr || !prototype->HasCopies());
    };
    bool releasedAny = false;
    for (auto entry = _assets.begin(); entry != _assets.end();) {
        if (isUnused(entry->second)) {
            // Goes before the erase below, which destroys the key used here. Dropping the kept
            // assets may leave them unused in turn, for a later pass to find.
            _keptWithFile.erase(entry->first);
            entry = _assets.erase(entry);
            releasedAny = true;
        } else {
            ++entry;
        }
    }
    return releasedAny;
}

// Drops this source's own references only; an asset that is held elsewhere lives on.
void AssetSource::ReleaseAll() {
    _sharedJson.clear();
    _keptWithFile.clear();
    _assets.clear();
}

AssetStore::~AssetStore() {
    // An asset may hold its file, and so its source.
    for (const auto& [key, source] : _bundles) {
        // Clearing the tables breaks the ring of shared_ptrs from source to asset and back, which
        // would otherwise keep both alive.
        source->ReleaseAll();
    }
    if (_resources) {
        _resources->ReleaseAll();
    }
}

AssetStore& AssetStore::Get() {
    return Global<AssetStore>();
}

const std::shared_ptr<AssetSource>& AssetStore::Resources() {
    if (!_resources) {
        const std::string& data = GetEnvironment().dataFolder;
        // Without a data folder this is a source with no files, so callers get a source and not
        // null.
        _resources = AssetSource::FromFolder(data.empty() ? "" : data + "/resources");
    }
    return _resources;
}

std::vector<std::shared_ptr<AssetSource>> AssetStore::OpenBundles() const {
    // Returns a copy, so a loop over it is not disturbed by an Open or Close.
    return _open;
}

std::shared_ptr<AssetSource> AssetStore::SourceOfFile(const std::string& path) {
    std::error_code ignored;
    // Size and modification time are in the key, so a changed file is opened as a new source. With
    // the error_code overloads a missing file does not throw here; opening it below reports the
    // failure.
    const std::string key = fmt::format("{} {} {}", path, std::filesystem::file_size(path, ignored),
                                        std::filesystem::last_write_time(path, ignored).time_since_epoch().count());
    if (!_bundles.contains(key)) {
        _bundles.emplace(key, AssetSource::FromZipFile(path));
    }
    return _bundles.at(key);
}

std::shared_ptr<AssetSource> AssetStore::SourceOfBytes(std::string name, std::string bytes) {
    // Made before the name and bytes are moved from. Equal bytes under another name become a
    // separate source.
    const std::string key = fmt::format("{} {} #{}", name, bytes.size(), std::hash<std::string>()(bytes));
    if (!_bundles.contains(key)) {
        _bundles.emplace(key, AssetSource::FromZipBytes(std::move(name), std::move(bytes)));
    }
    return _bundles.at(key);
}

void AssetStore::Open(const std::shared_ptr<AssetSource>& source) {
    // Opens are counted, and only the first one lists the source, so each Open needs its own
    // Close.
    if (source->openCount++ == 0) {
        _open.push_back(source);
    }
}

void AssetStore::Close(const std::shared_ptr<AssetSource>& source, bool withAssets) {
    if (--source->openCount > 0) {
        return;
    }
    std::erase(_open, source);
    if (withAssets && !source->isPinned) {
        source->ReleaseAll();
    }
    // A closed source that still holds assets stays in `_bundles`, where opening the same bundle
    // finds them again. ReleaseUnused drops it once they are gone.
    if (!source->HoldsAssets()) {
        std::erase_if(_bundles, [&source](const auto& entry) { return entry.second == source; });
    }
}

void AssetStore::ReleaseUnused() {
    // Dropping one asset may leave those that it held unused.
    for (bool releasedAny = true; releasedAny;) {
        releasedAny = Resources()->ReleaseUnused();
        for (const auto& [key, source] : _bundles) {
            // Unlike ||, this does not short-circuit, so each source is asked even after one has
            // released something.
            releasedAny |= source->ReleaseUnused();
        }
    }
    // Done last, when the passes have emptied what they can. An open bundle stays even without
    // assets.
    std::erase_if(_bundles,
                  [](const auto& entry) { return entry.second->openCount == 0 && !entry.second->HoldsAssets(); });
}

}  // namespace engine
