/*
 * Brings the bundles on the device into line with the server's list, as one chain of queued tasks.
 * The constructor fetches that list; the local list is read next, entries that no longer match are
 * deleted, and missing bundles are fetched and written one at a time. `_bundleIndex` is the shared
 * cursor: the fetch, the checksum lookup and the progress figure all read it, and
 * `FetchNextBundle` alone moves it. When the server's list cannot be had, the local one is
 * published instead. Both ways end in `OnResult`.
 */
#include "game/platform/downloads/content_update_task.h"

#include <algorithm>

#include "engine/core/file.h"
#include "engine/core/global.h"
#include "engine/core/text/strings.h"
#include "framework/core/log.h"
#include "game/platform/downloads/roster_info.h"

namespace game {

namespace {

/// Stands for a checksum that cannot be read, and fails every bundle.
constexpr std::uint32_t kImpossibleCrc = 1;
/// A longer list is no list of ours: it would only keep the start waiting.
constexpr std::size_t kMostBundles = 1000;
/// What one update may write in all, in bytes; each file has the downloader's own limit as well.
constexpr std::size_t kMostBytesPerUpdate = std::size_t{128} << 20;

struct ContentUpdateEvents {
    engine::Event<> onResult;
    engine::Event<float> onProgress;
};

// Gives nothing for null bytes, unreadable text or an overlong list. The length is checked before
// the names are filtered, so 1001 entries are refused even if some would have been dropped. The
// server's list and the local one both pass through here, so an unacceptable name is neither
// fetched nor deleted on the word of either.
std::optional<BundleListing> ReadListing(const framework::BytesPtr& bytes) {
    if (!bytes) {
        return std::nullopt;
    }
    std::optional<BundleListing> listing = BundleListing::Parse(engine::AsText(*bytes));
    if (listing && listing->entries.size() > kMostBundles) {
        framework::Log::Warning("ContentUpdateTask: a list of {0} bundles is more than {1}", listing->entries.size(),
                                kMostBundles);
        return std::nullopt;
    }
    if (listing) {
        std::erase_if(listing->entries,
                      [](const auto& entry) { return !ContentUpdateTask::IsAcceptableName(entry.name); });
    } else {
        framework::Log::Warning("ContentUpdateTask: error parsing bundle dictionary");
    }
    return listing;
}

}  // namespace

eRosterServerType ContentUpdateTask::GetRosterServerType() {
    return GameContentAcessibilityManager::Instance().GetRosterServerType();
}

std::optional<engine::Path> ContentUpdateTask::GetFilePath(const std::string& fileName) {
    return engine::IsSafeRelativePath(fileName) ? framework::GlobalStorage::PathOf(fileName) : std::nullopt;
}

bool ContentUpdateTask::FindFile(const std::string& fileName) {
    const std::optional<engine::Path> path = GetFilePath(fileName);
    return path && engine::FileExists(*path);
}

bool ContentUpdateTask::DeleteFile(const std::string& fileName) {
    const std::optional<engine::Path> path = GetFilePath(fileName);
    return path && engine::RemoveFile(*path);
}

engine::Event<>& ContentUpdateTask::OnResult() {
    return engine::Global<ContentUpdateEvents>().onResult;
}

engine::Event<float>& ContentUpdateTask::OnProgress() {
    return engine::Global<ContentUpdateEvents>().onProgress;
}

// Refusing the list's own name keeps a bundle from overwriting the record of what is held. The
// `.archive` ending is the one that the roster and team picture files carry.
bool ContentUpdateTask::IsAcceptableName(const std::string& name) {
    return framework::GlobalStorage::PathOf(name) && engine::IsSafeRelativePath(name) &&
           name != BundleListing::kFileName && !name.ends_with(".archive");
}

ContentUpdateTask::ContentUpdateTask(BundleListing& dictionary) : _dictionary(dictionary) {
    Then<DownloadContentFileTask>(GetRosterServerType(), BundleListing::kFileName, 0,
                                  engine::Bind(this, &ContentUpdateTask::OnServerListDownloaded));
}

void ContentUpdateTask::OnServerListDownloaded(const DownloadFileTask::Result& download) {
    // On failure `_dictionary` is left alone and `_hasServerList` stays false, which later makes
    // `OnLocalListRead` copy the local list into it.
    if (const std::optional<BundleListing> listing = ReadListing(download.Data)) {
        _dictionary = *listing;
        _hasServerList = true;
    }
    if (!BundleFiles::HasUpdateBundle(BundleListing::kFileName)) {
        OnLocalListRead({});
        return;
    }
    Then<LoadLocalContentTask>(BundleListing::kFileName, framework::GlobalStorage::kInvalidDeviceID,
                               engine::Bind(this, &ContentUpdateTask::OnLocalListRead));
}

void ContentUpdateTask::OnLocalListRead(const LoadLocalContentTask::Result& read) {
    _tracked = ReadListing(read.Buffer).value_or(BundleListing());
    if (_hasServerList) {
        DropOutdatedBundles();
        // Queued and not called, so that the deletions added just above come first: if
        // `HasUpdateBundle` still saw an outdated bundle, its replacement would be skipped.
        Then<framework::DelegateTask>([this] { FetchNextBundle(); });
    } else {
        _dictionary = _tracked;
        Finish();
    }
}

void ContentUpdateTask::DropOutdatedBundles() {
    // The old entries are moved out and those still valid are put back. The whole entry is
    // compared and not just its name, so a bundle whose checksum has changed counts as outdated,
    // is deleted here and is fetched again later.
    for (const BundleListing::Entry& entry : std::exchange(_tracked.entries, {})) {
        if (std::ranges::count(_dictionary.entries, entry) > 0) {
            _tracked.entries.push_back(entry);
        } else {
            Then<DeleteLocalRosterTask>(entry.name, framework::GlobalStorage::kAnyDeviceID);
        }
    }
}

void ContentUpdateTask::FetchNextBundle() {
    // The index starts at -1, so the first step lands on entry 0. Each call resumes after the last
    // entry tried and returns once a download is queued; the callbacks call this again.
    while (++_bundleIndex < std::ssize(_dictionary.entries)) {
        if (const std::string& name = _dictionary.entries[_bundleIndex].name; !BundleFiles::HasUpdateBundle(name)) {
            // Without a checksum the download would not be checked at all.
            const std::uint32_t crc = Crc();
            if (crc == 0) {
                framework::Log::Warning("ContentUpdateTask: {0} has no checksum", name);
                continue;
            }
            ShowProgress();
            Then<DownloadContentFileTask>(GetRosterServerType(), name, crc,
                                          engine::Bind(this, &ContentUpdateTask::OnBundleDownloaded));
            return;
        }
    }
    SaveLocalList();
}

std::uint32_t ContentUpdateTask::Crc() const {
    const std::optional<std::int64_t> crc = engine::ParseInt64(_dictionary.entries[_bundleIndex].crc);
    // Covers text that is no number and numbers that do not fit 32 unsigned bits, such as -1 or
    // 4294967296. A written 0 passes through, and the caller skips that bundle.
    if (!crc || !std::in_range<std::uint32_t>(*crc)) {
        framework::Log::Warning("ContentUpdateTask: uint.Parse error ({0})", _bundleIndex);
        return kImpossibleCrc;
    }
    return static_cast<std::uint32_t>(*crc);
}

void ContentUpdateTask::OnBundleDownloaded(const DownloadFileTask::Result& download) {
    if (download.Error != DownloadFileTask::Result::ErrorCode::Success) {
        framework::Log::Warning("ContentUpdateTask: download error {0} ({1})", download.Url, download.Error);
        FetchNextBundle();
        return;
    }
    const BundleListing::Entry entry = _dictionary.entries[_bundleIndex];
    // `_bytesWritten` never exceeds the limit, which keeps the subtraction from wrapping. With 100
    // MiB counted, 28 MiB are left, so a 30 MiB bundle is passed over while a smaller one later in
    // the list can still fit.
    if (download.Data->size() > kMostBytesPerUpdate - _bytesWritten) {
        framework::Log::Warning("ContentUpdateTask: {0} would take the update past {1} bytes", download.Url,
                                kMostBytesPerUpdate);
        FetchNextBundle();
        return;
    }
    // Counted before the write, so a write that fails still uses up its share.
    _bytesWritten += download.Data->size();
    Then<WriteLocalContentTask>(entry.name, download.Data, [this, entry](const WriteLocalContentTask::Result& write) {
        if (!write.Suceeded) {
            framework::Log::Warning("ContentUpdateTask: write error {0}", write.Error);
        } else if (std::ranges::count(_tracked.entries, entry) == 0) {
            _tracked.entries.push_back(entry);
        }
        FetchNextBundle();
    });
}

void ContentUpdateTask::SaveLocalList() {
    // An empty list is removed and not written, so the next run finds no local list to read.
    if (_tracked.entries.empty()) {
        Then<DeleteLocalRosterTask>(BundleListing::kFileName, framework::GlobalStorage::kAnyDeviceID);
    } else {
        const std::string text = _tracked.ToText();
        Then<WriteLocalContentTask>(BundleListing::kFileName, framework::ShareBytes({text.begin(), text.end()}),
                                    [](const WriteLocalContentTask::Result& write) {
                                        framework::Log::Warning(write.Suceeded,
                                                                "ContentUpdateTask: save error {0} ({1})",
                                                                BundleListing::kFileName, write.Error);
                                    });
    }
    Then<framework::DelegateTask>([this] { Finish(); });
}

void ContentUpdateTask::ShowProgress() {
    // The half counts the current bundle as midway: with 4 entries the values are 0.125, 0.375,
    // 0.625 and 0.875. The list cannot be empty here, as the index already lies within it.
    OnProgress().Raise((static_cast<float>(_bundleIndex) + 0.5f) / static_cast<float>(_dictionary.entries.size()));
}

void ContentUpdateTask::Finish() {
    OnResult().Raise();
}

}  // namespace game
