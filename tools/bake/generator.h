#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/data/json.h"
#include "engine/core/file.h"

namespace bake {

/// A generator's way to its inputs and outputs. It notes what is read, so the generator runs again only when that or
/// its own sources change: read nothing behind its back. Every member may be called from several threads.
class Context {
public:
    Context(std::string generator, engine::Path contentFolder, engine::Path outputFolder);

    /// Paths are relative to content/, or absolute for a file of a system package.
    engine::Bytes Read(const std::string& path);
    std::string ReadText(const std::string& path);
    engine::Json ReadJson(const std::string& path);
    bool Exists(const std::string& path);
    /// The files at any depth under a folder of content/, in name order, as paths that Read takes.
    std::vector<std::string> List(const std::string& folder, std::string_view extension = {});

    /// Adds a built-in resource. Writing one path twice, from any generators, is an error.
    void WriteResource(const std::string& path, std::span<const std::uint8_t> bytes);
    void WriteResource(const std::string& path, std::string_view text);
    /// Adds a file to a bundle, which other generators and content/bundles/ may add to as well.
    void WriteToBundle(const std::string& bundle, const std::string& path, std::span<const std::uint8_t> bytes);
    void WriteToBundle(const std::string& bundle, const std::string& path, std::string_view text);

    /// The same on every run; it depends on the generator's name and on `purpose`.
    std::uint32_t Seed(std::string_view purpose = {}) const;

    /// A line for each thing read: its digest, a blank, its name.
    std::string InputRecord() const;
    /// Whether everything in such a record still is as it was.
    static bool IsCurrent(std::string_view inputRecord, const engine::Path& contentFolder);

private:
    void NoteInput(const std::string& name, const std::string& digest);
    void Write(const std::string& output, std::span<const std::uint8_t> bytes);

    std::string _generator;
    engine::Path _contentFolder;
    engine::Path _outputFolder;
    std::mutex _mutex;
    std::set<std::string> _inputs;
    std::set<std::string> _outputs;
};

/// Calls `work` with 0 to count - 1 on all cores, and passes on the first exception.
void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

/// One step of the bake. It runs in a process of its own, and reports bad content by throwing.
struct Generator {
    std::string name;
    /// Its file, from the project's root.
    std::string source;
    void (*run)(Context&) = nullptr;
};

/// Every generator in the program, by name.
std::vector<Generator> RegisteredGenerators();
bool RegisterGenerator(std::string_view name, std::string_view file, void (*run)(Context&));

}  // namespace bake

/// Defines a generator, in a source under tools/bake/<topic>/:
///
///     BAKE_GENERATOR(emblems) {
///         for (const std::string& path : context.List("emblems", ".svg")) {
///             context.WriteResource(LogoPath(path), RenderSvg(context.ReadText(path), 512, 512).EncodePng());
///         }
///     }
#define BAKE_GENERATOR(name)                                                                            \
    static void Generate_##name(::bake::Context& context);                                              \
    static const bool kGenerator_##name = ::bake::RegisterGenerator(#name, __FILE__, &Generate_##name); \
    static void Generate_##name(::bake::Context& context)
