/*
 * Lets generators read content and write baked files while keeping a record of what they read.
 * Read, Exists and List each pass a digest to NoteInput; IsCurrent later computes the digests
 * again through CurrentDigest and compares, which tells whether a run can be skipped. Both kinds
 * of output end in Write. NoteInput and Write share one mutex, since a generator may call them
 * from the threads of ParallelFor. The list of generators fills up while static objects are
 * initialised, and is read afterwards as a sorted copy.
 */
#include "bake/generator.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <thread>

#include "bake/digest.h"
#include "engine/core/hash.h"
#include "engine/core/text/strings.h"

namespace bake {
namespace {

// Takes the place of a digest, so a file that was absent and appears later makes the record
// outdated.
constexpr const char* kMissing = "missing";

// A static inside the function is built on first use. Generators register from static initialisers
// in other sources, whose order is not fixed, so a plain global vector could still be unbuilt
// then.
std::vector<Generator>& Generators() {
    static std::vector<Generator> generators;
    return generators;
}

/// A name that ends in a slash stands for the list of a folder's files.
std::string CurrentDigest(const engine::Path& contentFolder, const std::string& name) {
    if (name.ends_with('/')) {
        // Just the names count here: a file that is added, removed or renamed changes this digest,
        // an edit inside a file does not.
        return Digest(engine::Join(engine::ListFiles(contentFolder / name), "\n"));
    }
    const std::optional<std::string> content = engine::TryReadTextFile(contentFolder / name);
    return content ? Digest(*content) : kMissing;
}

}  // namespace

Context::Context(std::string generator, engine::Path contentFolder, engine::Path outputFolder)
    : _generator(std::move(generator)),
      _contentFolder(std::move(contentFolder)),
      _outputFolder(std::move(outputFolder)) {}

engine::Bytes Context::Read(const std::string& path) {
    engine::Bytes bytes = engine::ReadFile(_contentFolder / path);
    // Digests the bytes that are handed out instead of reading the file again, so the record fits
    // what the generator saw.
    NoteInput(path, Digest(engine::AsText(bytes)));
    return bytes;
}

std::string Context::ReadText(const std::string& path) {
    return std::string(engine::AsText(Read(path)));
}

engine::Json Context::ReadJson(const std::string& path) {
    try {
        return engine::Json::Parse(ReadText(path));
    } catch (const engine::JsonError& error) {
        throw engine::JsonError(path + ": " + error.what());
    }
}

bool Context::Exists(const std::string& path) {
    const std::string digest = CurrentDigest(_contentFolder, path);
    // Absence is noted too: the answer "no" is an input like any other.
    NoteInput(path, digest);
    return digest != kMissing;
}

std::vector<std::string> Context::List(const std::string& folder, std::string_view extension) {
    // The slash is what makes CurrentDigest treat the name as a folder: "emblems" is noted as
    // "emblems/".
    const std::string prefix = folder.ends_with('/') ? folder : folder + "/";
    // Notes the unfiltered list, so a new file with another extension also makes the generator run
    // again.
    NoteInput(prefix, CurrentDigest(_contentFolder, prefix));
    std::vector<std::string> paths;
    for (const std::string& name : engine::ListFiles(_contentFolder / prefix)) {
        if (name.ends_with(extension)) {
            paths.push_back(prefix + name);
        }
    }
    return paths;
}

void Context::WriteResource(const std::string& path, std::span<const std::uint8_t> bytes) {
    Write("resources/" + path, bytes);
}

void Context::WriteResource(const std::string& path, std::string_view text) {
    WriteResource(path, engine::AsBytes(text));
}

void Context::WriteToBundle(const std::string& bundle, const std::string& path, std::span<const std::uint8_t> bytes) {
    // A bundle is one folder until the installer packs it, even when its name has a slash.
    Write("bundles/" + engine::Replace(bundle, "/", "%2F") + "/" + path, bytes);
}

void Context::WriteToBundle(const std::string& bundle, const std::string& path, std::string_view text) {
    WriteToBundle(bundle, path, engine::AsBytes(text));
}

std::uint32_t Context::Seed(std::string_view purpose) const {
    // Hashes the name and purpose instead of drawing from shared state, so the order of calls does
    // not matter.
    return static_cast<std::uint32_t>(engine::NameHash(_generator + "/" + std::string(purpose)));
}

std::string Context::InputRecord() const {
    return engine::Join(std::vector(_inputs.begin(), _inputs.end()), "\n");
}

bool Context::IsCurrent(std::string_view inputRecord, const engine::Path& contentFolder) {
    return std::ranges::all_of(engine::SplitLines(inputRecord), [&](const std::string& line) {
        // The first blank ends the digest, so names may hold blanks: "missing icons/a b.svg" gives
        // "missing" and "icons/a b.svg".
        const std::size_t blank = line.find(' ');
        return line.substr(0, blank) == CurrentDigest(contentFolder, line.substr(blank + 1));
    });
}

void Context::NoteInput(const std::string& name, const std::string& digest) {
    const std::scoped_lock lock(_mutex);
    // The set drops repeats and sorts, so thread timing does not show in the record. A file that
    // changed between two reads leaves two lines, which cannot both match later.
    _inputs.insert(digest + " " + name);
}

void Context::Write(const std::string& output, std::span<const std::uint8_t> bytes) {
    if (!engine::IsSafeRelativePath(output)) {
        throw std::invalid_argument("Not a path inside the baked data: " + output);
    }
    const engine::Path file = _outputFolder / output;
    {
        // The lock covers claiming the name and making the folder. The bytes are written outside
        // it, so threads can write different files at once.
        const std::scoped_lock lock(_mutex);
        if (!_outputs.insert(output).second) {
            throw std::invalid_argument(output + " is written twice.");
        }
        std::filesystem::create_directories(file.parent_path());
    }
    // The whole folder is renamed into the cache at the end, so single files need no care.
    std::ofstream stream(file, std::ios::binary);
    // Flushing here brings a full disk to light; the stream's destructor would swallow that error.
    // A file that failed to open ends up here too.
    if (!(stream << engine::AsText(bytes) << std::flush)) {
        throw engine::FileError("Cannot write " + file.string());
    }
}

void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    std::atomic<bool> failed = false;
    std::exception_ptr failure;
    const auto drain = [&] {
        try {
            // The shared counter hands each index to one thread. After a failure no further index
            // is started, but calls already running finish.
            for (std::size_t index = next++; index < count && !failed; index = next++) {
                work(index);
            }
        } catch (...) {
            // The exchange lets one thread alone store its exception; later ones are dropped.
            if (!failed.exchange(true)) {
                failure = std::current_exception();
            }
        }
    };

    std::vector<std::thread> threads;
    // The 1 is the calling thread, which works as well: 3 items on 8 cores start 2 threads. If the
    // count is 0 or 1, or the number of cores is unknown and given as 0, it works alone.
    while (threads.size() + 1 < std::min<std::size_t>(count, std::thread::hardware_concurrency())) {
        threads.emplace_back(drain);
    }
    drain();
    for (std::thread& thread : threads) {
        thread.join();
    }
    // Comes after the joins because the threads use this function's locals, and because joining
    // makes `failure` visible here.
    if (failure) {
        std::rethrow_exception(failure);
    }
}

std::vector<Generator> RegisteredGenerators() {
    std::vector<Generator> sorted = Generators();
    std::ranges::sort(sorted, {}, &Generator::name);
    return sorted;
}

bool RegisterGenerator(std::string_view name, std::string_view file, void (*run)(Context&)) {
    // __FILE__ may hold an absolute path: "/src/tools/bake/emblems/emblems.cpp" is kept as
    // "tools/bake/emblems/emblems.cpp". Without a match the whole path stays.
    const std::size_t root = file.rfind("tools/bake/");
    Generators().push_back({std::string(name), std::string(file.substr(root == file.npos ? 0 : root)), run});
    return true;
}

}  // namespace bake
