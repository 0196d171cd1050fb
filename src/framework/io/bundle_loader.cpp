#include "framework/io/bundle_loader.h"

#include <limits>

#include "engine/assets/bundle.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/file.h"
#include "framework/core/log.h"
#include "framework/io/archive.h"
#include "framework/io/file_requests.h"
#include "framework/io/global_storage.h"
#include "framework/io/jenkins96.h"

namespace framework {

ENGINE_TYPE(AssetBundleContent, engine::Asset) {
    ENGINE_FIELD(Content);
}

namespace {

/// What the steps of one bundle's load hand on to each other.
struct BundleInProgress {
    BundlePath path;
    std::string bytes;
    std::shared_ptr<engine::Bundle> bundle;
    AssetDictionary assets;
};

/// The hashed block of an archive's entry; empty when the archive is damaged or has no such entry.
std::span<const std::uint8_t> FindEntryBlock(const BytesPtr& file, const std::string& relativePath) {
    std::optional<Archive> archive;
    if (std::ssize(*file) > std::numeric_limits<int>::max() ||
        Archive::Create(file, static_cast<int>(file->size()), archive) != Archive::ErrorCode::Success) {
        return {};
    }
    const std::optional<Archive::FileInfo> entry = archive->FindFile(relativePath);
    if (!entry || entry->Offset < 0 || entry->Length < 0) {
        return {};
    }
    const auto offset = static_cast<std::size_t>(entry->Offset);
    const std::size_t size = Jenkins96::kHashSize + static_cast<std::size_t>(entry->Length);
    return offset + size <= file->size() ? std::span(*file).subspan(offset, size) : std::span<const std::uint8_t>();
}

bool IsStored(const std::string& fileName) {
    const std::optional<std::filesystem::path> path = GlobalStorage::PathOf(fileName);
    return path && engine::FileExists(*path);
}

/// Gets the bundle's bytes from a shipped file or from global storage, and checks their hash where they have one.
class FileLoadTask : public Task {
public:
    explicit FileLoadTask(BundleInProgress& load) : _load(load) {}

protected:
    void DoStart() override {
        const BundlePath& path = _load.path;
        if (path.LoadFromGlobalStorage() && path.SharedStorage() && !IsStored(path.FilePath())) {
            // A roster download stores pictures only for the clubs that the server had them for; the rest keep the
            // pictures that the game has, so a club without any is a load that fails, not a faulty file.
            Log::BundleRuntime("{0} was never downloaded", path.FilePath());
            _status = Status::Failed;
            return;
        }
        if (path.LoadFromGlobalStorage()) {
            _storageReader.Read(
                path.FilePath(), 0, GlobalStorage::Reader::kFullLength, path.DeviceID(),
                [this](const GlobalStorage::ReadResult& result) { OnFileRead(result.Buffer); }, path.SharedStorage());
        } else {
            _fileReader.Read(path.FilePath(), false,
                             [this](const FileReaderResult& result) { OnFileRead(result.Data); });
        }
    }

    Status DoExecute(float deltaTime) override {
        _storageReader.Execute(deltaTime);
        _fileReader.Execute(deltaTime);
        return _status;
    }

private:
    void OnFileRead(const BytesPtr& file) {
        _status = file && TakeBundleBytes(file) ? Status::Succeeded : Status::Failed;
    }

    bool TakeBundleBytes(const BytesPtr& file) {
        const BundlePath& path = _load.path;
        std::span<const std::uint8_t> bytes = *file;
        if (path.IsArchive()) {
            bytes = FindEntryBlock(file, path.BundleRelativePath());
        }
        if (path.IsArchive() || path.BundleRelativePath().ends_with(BundleConstants::kValidatedBundleExt)) {
            if (!Jenkins96::IsHashedBlock(bytes)) {
                return false;
            }
            bytes = bytes.subspan(Jenkins96::kHashSize);
        }
        _load.bytes = engine::AsText(bytes);
        return true;
    }

    BundleInProgress& _load;
    FileReader _fileReader;
    GlobalStorage::Reader _storageReader;
    Status _status = Status::Running;
};

/// Makes a bundle of the bytes.
class AssetBundleLoadTask : public Task {
public:
    explicit AssetBundleLoadTask(BundleInProgress& load) : _load(load) {}

protected:
    Status DoExecute(float /*deltaTime*/) override {
        try {
            _load.bundle = engine::Bundle::OpenBytes(_load.path.BundleRelativePath(), std::move(_load.bytes));
            return Status::Succeeded;
        } catch (const engine::ContentError& error) {
            Log::BundleRuntime("{0}", error.what());
            return Status::Failed;
        }
    }

private:
    BundleInProgress& _load;
};

/// Loads the bundle's content list, and then all the assets that it names, side by side.
class AssetsLoadTask : public Task {
public:
    explicit AssetsLoadTask(BundleInProgress& load) : _load(load) {}

protected:
    void DoStart() override {
        _contentLoad = _load.bundle->LoadAsync<AssetBundleContent>(BundleConstants::kMainAssetName);
    }

    Status DoExecute(float /*deltaTime*/) override {
        if (_contentLoad) {
            return ExecuteContentLoad();
        }
        for (const auto& [path, request] : _assetLoads) {
            if (!request->IsDone()) {
                return Status::Running;
            }
        }
        for (const auto& [path, request] : _assetLoads) {
            OnAssetLoaded(path, request->asset);
        }
        return Status::Succeeded;
    }

private:
    Status ExecuteContentLoad() {
        if (!_contentLoad->IsDone()) {
            return Status::Running;
        }
        if (const auto content = std::exchange(_contentLoad, nullptr)->GetAsset<AssetBundleContent>()) {
            for (const std::string& path : content->Content) {
                _assetLoads.emplace_back(path, _load.bundle->LoadAsync<engine::Asset>(path));
            }
        }
        return Status::Running;
    }

    void OnAssetLoaded(const std::string& path, const std::shared_ptr<engine::Asset>& asset) {
        if (!asset) {
            Log::Warning(
                "AssetLoadTask::OnAssetLoaded - asset is null for {0}\nThe bundle path is {1}\nTry to keep going "
                "without it, though we may crash in follow-on logic...",
                path, _load.path.FullPath());
            return;
        }
        std::shared_ptr<engine::Asset>& slot = _load.assets[path];
        if (slot) {
            Log::Warning(
                "AssetLoadTask::OnAssetLoaded - asset key {0} is already present. Overwriting!\n bundle path: {1} "
                "Prev asset: {2}",
                path, _load.path.FullPath(), slot->Name());
        }
        slot = asset;
    }

    BundleInProgress& _load;
    std::shared_ptr<engine::AsyncLoad> _contentLoad;
    std::vector<std::pair<std::string, std::shared_ptr<engine::AsyncLoad>>> _assetLoads;
};

class SingleBundleLoader : public RequestTask {
public:
    SingleBundleLoader(BundleLoader& owner, const BundlePath& path)
        : _owner(owner),
          _load{path, {}, nullptr, {}},
          _steps({std::make_shared<FileLoadTask>(_load), std::make_shared<AssetBundleLoadTask>(_load),
                  std::make_shared<AssetsLoadTask>(_load)}) {}

    void ReportResult() override {
        const bool succeeded = _status == Status::Succeeded;
        Log::Warning(succeeded, "Failed to load : {0} Assets set: {1}", _load.path.FullPath(),
                     _load.assets.empty() ? "False" : "True");
        _owner.OnLoaded.Raise(_load.path.FullPath(), _load.bundle, _load.assets,
                              succeeded ? BundleLoader::ErrorCode::Success : BundleLoader::ErrorCode::Failure);
    }

protected:
    Status DoExecute(float deltaTime) override {
        _status = _steps.Execute(deltaTime);
        return _status;
    }

private:
    BundleLoader& _owner;
    BundleInProgress _load;
    TaskSequence _steps;
    Status _status = Status::Running;
};

}  // namespace

void BundleLoader::LoadBundle(const BundlePath& bundlePath) {
    _pendingRequest.push_back(std::make_shared<SingleBundleLoader>(*this, bundlePath));
}

}  // namespace framework
