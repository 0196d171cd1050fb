/*
 * Brings the data folder in line with the folders given to Add. Each Add sorts files into a map
 * from output path to sources, where a resource has one source and a bundle may gather many from
 * several folders. Install then removes outputs that are no longer provided, and copies or zips
 * those whose stamp has changed. Add must therefore have run for every folder before Install, or
 * the files of a folder left out count as stale and are removed.
 */
#include "bake/installer.h"

#include <fmt/core.h>
#include <zip.h>

#include <memory>
#include <set>

#include "bake/digest.h"
#include "engine/core/text/strings.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

// Lies outside "resources/" and "bundles/", so it is not taken for a stale output.
constexpr const char* kStampsName = "installed.txt";
/// 1 January 2000 in the zip format's own terms, so that the same files always give the same bundle.
constexpr zip_uint16_t kZipDate = (20 << 9) | (1 << 5) | 1;

// Judges by path, size and modification time without opening the files, which keeps an unchanged
// install quick. The map's order makes the result independent of the order of the Add calls.
std::string StampOf(const std::map<std::string, engine::Path>& sources) {
    std::string facts;
    for (const auto& [name, file] : sources) {
        facts += fmt::format("{} {} {} {}\n", name, file.string(), fs::file_size(file),
                             fs::last_write_time(file).time_since_epoch().count());
    }
    return Digest(facts);
}

/// Entries are stored as they are: most are compressed already, and the rest load faster.
void WriteZip(const engine::Path& path, const std::map<std::string, engine::Path>& sources) {
    // ZIP_TRUNCATE starts from an empty archive, so entries of an earlier install do not linger.
    // Until the release below, a throw makes the guard discard the archive.
    std::unique_ptr<zip_t, decltype(&zip_discard)> zip(zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr),
                                                       zip_discard);
    if (!zip) {
        throw engine::FileError("Cannot create " + path.string());
    }
    for (const auto& [name, file] : sources) {
        zip_source_t* source = zip_source_file(zip.get(), file.c_str(), 0, 0);
        const zip_int64_t index = zip_file_add(zip.get(), name.c_str(), source, ZIP_FL_ENC_UTF_8);
        // The archive takes over the source only when adding succeeds, so it must be freed here
        // and nowhere else.
        if (index < 0) {
            zip_source_free(source);
            throw engine::FileError(fmt::format("Cannot pack {}: {}", file.string(), zip_strerror(zip.get())));
        }
        zip_set_file_compression(zip.get(), index, ZIP_CM_STORE, 0);
        // Otherwise the entry would carry its source file's time, and equal contents could give
        // different bundles.
        zip_file_set_dostime(zip.get(), index, 0, kZipDate, 0);
    }
    // The sources are read and the archive is written here, so an unreadable file can first show
    // up at this point. On failure the archive stays open and the guard discards it.
    if (zip_close(zip.get()) != 0) {
        throw engine::FileError(fmt::format("Cannot write {}: {}", path.string(), zip_strerror(zip.get())));
    }
    // zip_close has already freed the archive; without the release the guard would free it again.
    static_cast<void>(zip.release());
}

}  // namespace

void Installer::Add(const engine::Path& folder) {
    for (const std::string& name : engine::ListFiles(folder / "resources")) {
        AddSource("resources/" + name, "", folder / "resources" / name);
    }
    for (const std::string& name : engine::ListFiles(folder / "bundles")) {
        const engine::Path file = folder / "bundles" / name;
        const std::size_t slash = name.find('/');
        if (slash == name.npos) {
            throw std::invalid_argument(file.string() + " must lie in the folder of a bundle.");
        }
        // Undoes the folder name made by Context::WriteToBundle: "teams%2Fred/logo.png" becomes
        // the entry "logo.png" of "bundles/teams/red".
        AddSource("bundles/" + engine::Replace(name.substr(0, slash), "%2F", "/"), name.substr(slash + 1), file);
    }
}

void Installer::AddSource(const std::string& output, const std::string& name, const engine::Path& file) {
    // emplace leaves an existing entry alone and returns it, so the message can name both files.
    // Resources share the name "", so a second file for the same output always collides.
    const auto [known, isNew] = _outputs[output].emplace(name, file);
    if (!isNew) {
        throw std::invalid_argument(
            fmt::format("{} and {} have the same name.", known->second.string(), file.string()));
    }
}

int Installer::Install() const {
    const engine::Path stampsFile = _dataFolder / kStampsName;
    const std::vector<std::string> lines = engine::SplitLines(engine::TryReadTextFile(stampsFile).value_or(""));
    const std::set<std::string> oldStamps(lines.begin(), lines.end());
    // An install that is cut short must not leave stamps that vouch for files it has replaced.
    engine::RemoveFile(stampsFile);

    int changes = 0;
    // Removal comes before writing, since an old file "bundles/a" would stand in the way of a new
    // folder "bundles/a/".
    for (const std::string& name : engine::ListFiles(_dataFolder)) {
        if ((name.starts_with("resources/") || name.starts_with("bundles/")) && !_outputs.contains(name)) {
            engine::RemoveFile(_dataFolder / name);
            ++changes;
        }
    }

    std::string stamps;
    for (const auto& [output, sources] : _outputs) {
        const engine::Path file = _dataFolder / output;
        const std::string stamp = StampOf(sources) + " " + output;
        // Added before the skip below, so that untouched outputs keep their stamps for the next
        // run.
        stamps += stamp + "\n";
        // The stamp tells about the sources only, so an output that was deleted by hand needs its
        // own test.
        if (oldStamps.contains(stamp) && engine::FileExists(file)) {
            continue;
        }
        fs::create_directories(file.parent_path());
        if (sources.contains("")) {
            fs::copy_file(sources.at(""), file, fs::copy_options::overwrite_existing);
        } else {
            WriteZip(file, sources);
        }
        ++changes;
    }
    // Written last, when each output is in place.
    engine::WriteTextFile(stampsFile, stamps);
    return changes;
}

}  // namespace bake
