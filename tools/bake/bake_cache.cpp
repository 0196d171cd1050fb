/*
 * Keeps each generator's output in folders named after the digests of its sources and of the
 * inputs it read. Fill writes into a hidden folder under a lock and renames it when complete, so
 * Find, which takes no lock, does not meet half-written work. An entry's modification time records
 * its last use, which decides both the search order and what gets removed.
 */
#include "bake/bake_cache.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <map>

#include "bake/digest.h"
#include "bake/generator.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kEntriesKept = 12;
constexpr const char* kInputRecordName = "inputs.txt";

/// Keeps other processes out of a folder while it lives.
class FolderLock {
public:
    // Waits until any other holder is done. The lock belongs to the open descriptor, so closing it
    // in the destructor releases it, and so does the end of the process.
    explicit FolderLock(const engine::Path& folder) : _descriptor(::open(folder.c_str(), O_RDONLY | O_CLOEXEC)) {
        if (_descriptor < 0 || ::flock(_descriptor, LOCK_EX) != 0) {
            throw engine::FileError("Cannot lock " + folder.string());
        }
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock() { ::close(_descriptor); }

private:
    int _descriptor;
};

}  // namespace

BakeCache::BakeCache(const engine::Path& cacheFolder, const Generator& generator, std::string sourceDigest,
                     engine::Path contentFolder)
    : _folder(cacheFolder / generator.name),
      _generator(generator),
      _sourceDigest(std::move(sourceDigest)),
      _contentFolder(std::move(contentFolder)) {}

std::optional<engine::Path> BakeCache::Find() const {
    for (const engine::Path& entry : EntriesByLastUse()) {
        // Entries made from the same sources can differ in their inputs, so the record of each is
        // compared with the content folder. One without a record is passed over.
        if (!entry.filename().string().starts_with(_sourceDigest)) {
            continue;
        }
        const std::optional<std::string> record = engine::TryReadTextFile(entry / kInputRecordName);
        if (record && Context::IsCurrent(*record, _contentFolder)) {
            // Marks the entry as just used, which protects it from RemoveOldEntries.
            fs::last_write_time(entry, fs::file_time_type::clock::now());
            return entry;
        }
    }
    return std::nullopt;
}

std::optional<engine::Path> BakeCache::FindLatest() const {
    const std::vector<engine::Path> entries = EntriesByLastUse();
    return entries.empty() ? std::nullopt : std::optional(entries.front());
}

void BakeCache::Fill(bool force) const {
    fs::create_directories(_folder);
    const FolderLock lock(_folder);
    // Looks again now that the lock is held: a process that waited here finds what the first one
    // baked and returns.
    if (!force && Find()) {
        return;
    }

    // The leading dot hides the folder from EntriesByLastUse. Whatever an interrupted run left in
    // it is deleted first.
    const engine::Path unfinished = _folder / ".unfinished";
    fs::remove_all(unfinished);
    Context context(_generator.name, _contentFolder, unfinished);
    _generator.run(context);

    const std::string record = context.InputRecord();
    engine::WriteTextFile(unfinished / kInputRecordName, record);
    const engine::Path entry = _folder / (_sourceDigest + "-" + Digest(record));
    // A forced run with unchanged inputs arrives at the same name, and a folder cannot be renamed
    // onto one that has files in it.
    fs::remove_all(entry);
    fs::rename(unfinished, entry);
    RemoveOldEntries();
}

std::vector<engine::Path> BakeCache::EntriesByLastUse() const {
    // Newest first; a multimap, since two entries may have the same time. A cache folder that does
    // not exist yet gives an empty list.
    std::multimap<fs::file_time_type, engine::Path, std::greater<>> byTime;
    std::error_code gone;
    for (const auto& entry : fs::directory_iterator(_folder, gone)) {
        if (!entry.path().filename().string().starts_with('.')) {
            byTime.emplace(entry.last_write_time(gone), entry.path());
        }
    }
    std::vector<engine::Path> entries;
    for (const auto& [time, entry] : byTime) {
        entries.push_back(entry);
    }
    return entries;
}

void BakeCache::RemoveOldEntries() const {
    const std::vector<engine::Path> entries = EntriesByLastUse();
    for (std::size_t index = kEntriesKept; index < entries.size(); ++index) {
        // Without its record the entry is no longer found, even if the removal is cut short.
        fs::remove(entries[index] / kInputRecordName);
        fs::remove_all(entries[index]);
    }
}

}  // namespace bake
