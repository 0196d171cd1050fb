/*
 * Gives callers a handle that keeps an AssetSource open. The constructor opens the source in the
 * AssetStore, and Unload, or else the destructor, closes it once. From then on the source pointer
 * is null and lookups answer as for an empty bundle. The async variants queue the same work on
 * AsyncLoad.
 */
#include "engine/assets/bundle.h"

#include "engine/assets/asset_source.h"
#include "engine/core/environment.h"
#include "engine/core/log.h"

namespace engine {

std::shared_ptr<Bundle> Bundle::OpenFile(const std::string& path) {
    return std::make_shared<Bundle>(AssetStore::Get().SourceOfFile(path));
}

std::shared_ptr<Bundle> Bundle::OpenBytes(std::string name, std::string bytes) {
    return std::make_shared<Bundle>(AssetStore::Get().SourceOfBytes(std::move(name), std::move(bytes)));
}

std::shared_ptr<AsyncLoad> Bundle::OpenFileAsync(std::string path) {
    return AsyncLoad::Start([path = std::move(path)](AsyncLoad& load) { load.bundle = OpenFile(path); });
}

std::shared_ptr<AsyncLoad> Bundle::OpenBytesAsync(std::string name, std::string bytes) {
    return AsyncLoad::Start([name = std::move(name), bytes = std::move(bytes)](AsyncLoad& load) mutable {
        load.bundle = OpenBytes(std::move(name), std::move(bytes));
    });
}

std::string Bundle::ShippedPath(std::string_view name) {
    return fmt::format("{}/bundles/{}", GetEnvironment().dataFolder, name);
}

// Members are initialised in the order of their declaration, so the name is read before the source
// is moved away.
Bundle::Bundle(std::shared_ptr<AssetSource> source)
    : _name(source->Name()), _store(&AssetStore::Get()), _source(std::move(source)) {
    _store->Open(_source);
}

Bundle::~Bundle() {
    Unload(false);
}

std::vector<std::string> Bundle::Paths() const {
    return _source ? _source->Paths() : std::vector<std::string>();
}

bool Bundle::Contains(std::string_view name) const {
    return _source && !_source->Match(name).empty();
}

std::shared_ptr<Asset> Bundle::Load(std::string_view name, const ClassFilter& filter) {
    return _source ? _source->LoadLoosely(name, filter) : nullptr;
}

std::shared_ptr<AsyncLoad> Bundle::LoadAsync(std::string name, const ClassFilter& filter) {
    // The weak pointer keeps a waiting load from holding the source. If no Bundle has it open by
    // then, the load ends with neither an asset nor an error.
    return AsyncLoad::Start([source = std::weak_ptr(_source), name = std::move(name), filter](AsyncLoad& load) {
        const std::shared_ptr<AssetSource> open = source.lock();
        try {
            load.asset = open && open->openCount > 0 ? open->LoadLoosely(name, filter) : nullptr;
        } catch (const ContentError& error) {
            // Callers tend to take a null asset for a missing one.
            LogError("{}", error.what());
            throw;
        }
    });
}

std::vector<std::shared_ptr<Asset>> Bundle::LoadAll(const ClassFilter& filter) {
    std::vector<std::shared_ptr<Asset>> assets;
    // After Unload there are no paths, so the null source is not touched.
    for (const std::string& path : Paths()) {
        if (std::shared_ptr<Asset> asset = _source->Load(path, "", filter)) {
            assets.push_back(std::move(asset));
        }
    }
    return assets;
}

void Bundle::Unload(bool withAssets) {
    // Clearing the source first makes a second call do nothing, such as the destructor's after an
    // explicit Unload.
    const std::shared_ptr<AssetSource> source = std::exchange(_source, nullptr);
    if (source && _store) {
        _store->Close(source, withAssets);
    }
}

}  // namespace engine
