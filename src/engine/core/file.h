#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// Whole-file reads, writes that never leave half a file behind, and the folders that the game uses.
namespace engine {

using Path = std::filesystem::path;
using Bytes = std::vector<std::uint8_t>;

/// Its message names the file and the system's reason.
class FileError : public std::runtime_error {
public:
    explicit FileError(const std::string& message, std::errc code = std::errc::io_error)
        : std::runtime_error(message), _code(code) {}

    std::errc Code() const { return _code; }

private:
    std::errc _code;
};

/// These throw FileError. Only regular files are read: a pipe, a device or a folder is refused, and so is a file of
/// more than `maxBytes`.
Bytes ReadFile(const Path& path, std::size_t maxBytes = SIZE_MAX);
std::string ReadTextFile(const Path& path);

/// Nothing when the file is missing or cannot be read.
std::optional<Bytes> TryReadFile(const Path& path);
std::optional<std::string> TryReadTextFile(const Path& path);

/// Writes to a temporary name, flushes and renames, so the old contents survive any failure. Creates missing folders.
/// Throws FileError. May be called from any thread.
void WriteFile(const Path& path, std::span<const std::uint8_t> bytes);
void WriteTextFile(const Path& path, std::string_view text);
/// As WriteFile, but returns false and changes nothing when the file exists.
bool WriteNewFile(const Path& path, std::span<const std::uint8_t> bytes);

class TemporaryCopy;

/// WriteFile in two steps, for a writer that tells when it holds the bytes before it waits for the disk: the
/// constructor writes them to a temporary copy beside `path`, and `Commit` flushes the copy to the disk and moves it
/// over the file. Both throw FileError. A copy that is not committed is removed, and the file stays as it was.
class FileReplacement {
public:
    FileReplacement(const Path& path, std::span<const std::uint8_t> bytes);
    FileReplacement(FileReplacement&&) noexcept;
    FileReplacement& operator=(FileReplacement&&) noexcept;
    ~FileReplacement();

    void Commit();

private:
    Path _path;
    std::unique_ptr<TemporaryCopy> _copy;
};

bool FileExists(const Path& path);
/// Whether there was a file to remove. Throws FileError when it cannot be removed.
bool RemoveFile(const Path& path);
/// The files at any depth under `folder`, relative to it, in name order. Empty when the folder is missing.
std::vector<std::string> ListFiles(const Path& folder);

/// Whether a file name is one that WriteFile gives its copy before moving it into place. No such file is ever read.
bool IsTemporaryFileName(std::string_view name);
/// Removes the temporary files of writers that died before they had moved them into place, as a kill leaves them.
/// Those of writers still at work, in this process or another, stay. Returns how many went.
int RemoveAbandonedTemporaryFiles(const Path& folder);

/// Whether a name from outside stays inside the folder that it is joined to: relative, with no "." or ".." step.
bool IsSafeRelativePath(std::string_view name);

inline std::span<const std::uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsText(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// This run's folders, as its Environment gives them. The first write creates the player's.
Path UserFolder();
Path DataFolder();

/// $XDG_DATA_HOME/zarvo.
Path DefaultUserFolder();
/// "data" beside the program's own folder.
Path DefaultDataFolder();

/// A new, empty folder that is removed with everything in it when this object goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const Path& Location() const { return _location; }
    Path operator/(const Path& name) const { return _location / name; }

private:
    Path _location;
};

}  // namespace engine
