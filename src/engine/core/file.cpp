#include "engine/core/file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "engine/core/environment.h"

namespace engine {
namespace {

constexpr mode_t kNewFileMode = 0644;
constexpr std::size_t kReadChunkBytes = 64 * 1024;
constexpr std::string_view kTemporaryPrefix = ".writing-";

[[noreturn]] void ThrowFileError(const std::string& action, const Path& path, int code = errno) {
    throw FileError("Cannot " + action + " " + path.string() + ": " + std::generic_category().message(code),
                    static_cast<std::errc>(code));
}

/// An open file that closes itself.
class OpenFile {
public:
    explicit OpenFile(int descriptor) : _descriptor(descriptor) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (IsOpen()) {
            ::close(_descriptor);
        }
    }

    bool IsOpen() const { return _descriptor >= 0; }
    int Descriptor() const { return _descriptor; }

    bool WriteAll(std::span<const std::uint8_t> bytes) const {
        while (!bytes.empty()) {
            const ssize_t written = ::write(_descriptor, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR) {
                return false;
            }
            bytes = bytes.subspan(std::max<ssize_t>(written, 0));
        }
        return true;
    }

private:
    int _descriptor;
};

void CreateParentFolder(const Path& path) {
    std::error_code error;
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path(), error);
    }
    if (error) {
        ThrowFileError("write", path, error.value());
    }
}

}  // namespace

/// A copy of `bytes` in the folder of `path`, under a temporary name. Its writer keeps it locked until it has been
/// moved into place, which is how a later run tells it from one abandoned by a writer that died. A copy that is never
/// moved into place is removed.
class TemporaryCopy {
public:
    TemporaryCopy(const Path& path, std::span<const std::uint8_t> bytes) : _path(path) {
        CreateParentFolder(path);
        while (!CreateLocked()) {
        }
        if (::fchmod(_file->Descriptor(), kNewFileMode) != 0 || !_file->WriteAll(bytes)) {
            Abandon("write", errno);
        }
    }
    TemporaryCopy(const TemporaryCopy&) = delete;
    TemporaryCopy& operator=(const TemporaryCopy&) = delete;
    ~TemporaryCopy() {
        if (!_isGone) {
            ::unlink(_name.c_str());
        }
    }

    /// Waits until the copy is on the disk.
    void Flush() {
        if (::fsync(_file->Descriptor()) != 0) {
            Abandon("write", errno);
        }
    }

    /// Moves the copy into place, or removes it. Returns the system's error code, 0 on success.
    int MoveIntoPlace(unsigned flags) {
        if (::renameat2(AT_FDCWD, _name.c_str(), AT_FDCWD, _path.c_str(), flags) == 0) {
            _isGone = true;
            return 0;
        }
        return errno;
    }

private:
    /// False when a clean-up removed the new file before its lock was taken, so that it must be made again.
    bool CreateLocked() {
        _name = (_path.parent_path() / kTemporaryPrefix).string() + "XXXXXX";
        _file.emplace(::mkostemp(_name.data(), O_CLOEXEC));
        struct stat status{};
        if (!_file->IsOpen() || ::flock(_file->Descriptor(), LOCK_EX) != 0 ||
            ::fstat(_file->Descriptor(), &status) != 0) {
            ThrowFileError("write", _path);
        }
        return status.st_nlink > 0;
    }

    [[noreturn]] void Abandon(const std::string& action, int code) {
        ::unlink(_name.c_str());
        _isGone = true;
        ThrowFileError(action, _path, code);
    }

    Path _path;
    std::string _name;
    std::optional<OpenFile> _file;
    bool _isGone = false;  // Moved into place or removed.
};

namespace {

/// Removes a temporary file of WriteFile whose writer has gone. A file that a live writer holds is left alone.
bool RemoveIfAbandoned(const Path& file) {
    const OpenFile opened(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    if (!opened.IsOpen() || ::flock(opened.Descriptor(), LOCK_EX | LOCK_NB) != 0) {
        return false;
    }
    // Only the file that was locked, and not one that has since taken its name.
    struct stat locked{};
    struct stat named{};
    const bool isSameFile = ::fstat(opened.Descriptor(), &locked) == 0 && ::lstat(file.c_str(), &named) == 0 &&
                            locked.st_dev == named.st_dev && locked.st_ino == named.st_ino;
    return isSameFile && ::unlink(file.c_str()) == 0;
}

/// The whole of a regular file, read straight into a buffer of bytes or into a text, so that a text is not read as
/// bytes first and then copied.
template <class Buffer>
Buffer ReadWhole(const Path& path, std::size_t maxBytes) {
    // Without O_NONBLOCK a pipe with no writer would hold the open for ever.
    const OpenFile file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat status{};
    if (!file.IsOpen() || ::fstat(file.Descriptor(), &status) != 0) {
        ThrowFileError("read", path);
    }
    if (!S_ISREG(status.st_mode)) {
        throw FileError("Cannot read " + path.string() + ": it is not a regular file", std::errc::invalid_argument);
    }
    const auto tooLarge = [&] {
        return FileError("Cannot read " + path.string() + ": it is larger than " + std::to_string(maxBytes) + " bytes",
                         std::errc::file_too_large);
    };
    if (static_cast<std::uintmax_t>(status.st_size) > maxBytes) {
        throw tooLarge();
    }

    // One byte spare, so that the read which finds the end needs no more room.
    Buffer bytes(static_cast<std::size_t>(status.st_size) + 1, 0);
    std::size_t filled = 0;
    while (true) {
        if (filled == bytes.size()) {
            bytes.resize(filled + kReadChunkBytes);
        }
        const ssize_t count = ::read(file.Descriptor(), bytes.data() + filled, bytes.size() - filled);
        if (count == 0) {
            bytes.resize(filled);
            return bytes;
        }
        if (count < 0 && errno != EINTR) {
            ThrowFileError("read", path);
        }
        filled += std::max<ssize_t>(count, 0);
        // A file that grows while it is read is held to the same limit.
        if (filled > maxBytes) {
            throw tooLarge();
        }
    }
}

}  // namespace

Bytes ReadFile(const Path& path, std::size_t maxBytes) {
    return ReadWhole<Bytes>(path, maxBytes);
}

std::string ReadTextFile(const Path& path) {
    return ReadWhole<std::string>(path, SIZE_MAX);
}

std::optional<Bytes> TryReadFile(const Path& path) {
    try {
        return ReadFile(path);
    } catch (const FileError&) {
        return std::nullopt;
    }
}

std::optional<std::string> TryReadTextFile(const Path& path) {
    try {
        return ReadTextFile(path);
    } catch (const FileError&) {
        return std::nullopt;
    }
}

void WriteFile(const Path& path, std::span<const std::uint8_t> bytes) {
    FileReplacement(path, bytes).Commit();
}

void WriteTextFile(const Path& path, std::string_view text) {
    WriteFile(path, AsBytes(text));
}

FileReplacement::FileReplacement(const Path& path, std::span<const std::uint8_t> bytes)
    : _path(path), _copy(std::make_unique<TemporaryCopy>(path, bytes)) {}

FileReplacement::FileReplacement(FileReplacement&&) noexcept = default;
FileReplacement& FileReplacement::operator=(FileReplacement&&) noexcept = default;
FileReplacement::~FileReplacement() = default;

void FileReplacement::Commit() {
    _copy->Flush();
    if (const int code = _copy->MoveIntoPlace(0); code != 0) {
        ThrowFileError("write", _path, code);
    }
}

bool WriteNewFile(const Path& path, std::span<const std::uint8_t> bytes) {
    TemporaryCopy copy(path, bytes);
    copy.Flush();
    const int code = copy.MoveIntoPlace(RENAME_NOREPLACE);
    if (code != 0 && code != EEXIST) {
        ThrowFileError("write", path, code);
    }
    return code == 0;
}

bool FileExists(const Path& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

bool RemoveFile(const Path& path) {
    if (::unlink(path.c_str()) == 0) {
        return true;
    }
    if (errno != ENOENT) {
        ThrowFileError("remove", path);
    }
    return false;
}

std::vector<std::string> ListFiles(const Path& folder) {
    std::vector<std::string> names;
    std::error_code missing;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, missing)) {
        if (entry.is_regular_file()) {
            names.push_back(entry.path().lexically_relative(folder).generic_string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool IsTemporaryFileName(std::string_view name) {
    return name.starts_with(kTemporaryPrefix);
}

int RemoveAbandonedTemporaryFiles(const Path& folder) {
    int removed = 0;
    std::error_code missing;
    for (const auto& entry : std::filesystem::directory_iterator(folder, missing)) {
        if (IsTemporaryFileName(entry.path().filename().string()) && RemoveIfAbandoned(entry.path())) {
            ++removed;
        }
    }
    return removed;
}

bool IsSafeRelativePath(std::string_view name) {
    if (name.find('\\') != name.npos || name.find('\0') != name.npos) {
        return false;
    }
    while (true) {
        const std::size_t slash = name.find('/');
        const std::string_view step = name.substr(0, slash);
        if (step.empty() || step == "." || step == "..") {
            return false;
        }
        if (slash == name.npos) {
            return true;
        }
        name.remove_prefix(slash + 1);
    }
}

Path DefaultUserFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome != nullptr && Path(dataHome).is_absolute()) {
        return Path(dataHome) / "zarvo";
    }
    const char* home = std::getenv("HOME");
    return Path(home != nullptr ? home : ".") / ".local" / "share" / "zarvo";
}

Path DefaultDataFolder() {
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "data";
}

Path UserFolder() {
    return GetEnvironment().userFolder;
}

Path DataFolder() {
    return GetEnvironment().dataFolder;
}

TemporaryFolder::TemporaryFolder() {
    std::string name = (std::filesystem::temp_directory_path() / "zarvo-XXXXXX").string();
    if (::mkdtemp(name.data()) == nullptr) {
        ThrowFileError("create", name);
    }
    _location = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_location, ignored);
}

}  // namespace engine
