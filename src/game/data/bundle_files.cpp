/*
 * Converts the bundle listing between text and entries, and decides which file a bundle is read
 * from. Parse takes or rejects a text as a whole, and ToText writes the line form that Parse
 * reads. GetBundlePath uses the empty string from GetUpdateBundlePath as its signal to fall back
 * to the shipped file.
 */
#include "game/data/bundle_files.h"

#include <algorithm>

#include "engine/assets/bundle.h"
#include "engine/core/file.h"
#include "engine/core/text/strings.h"
#include "framework/io/global_storage.h"

namespace game {

std::optional<BundleListing> BundleListing::Parse(std::string_view text) {
    BundleListing listing;
    if (!engine::Contains(text, ",")) {
        return engine::IsBlank(text) ? std::optional(listing) : std::nullopt;
    }
    // The pair "\r\n" has to go first, or one line end would become two separators.
    // "a,1\r\nb,2\r\n" turns into "a,1;b,2;", and the next step cuts the last semicolon.
    std::string records = engine::Replace(engine::Replace(engine::Replace(text, "\r\n", ";"), "\n", ";"), "\r", ";");
    records.erase(records.find_last_not_of(';') + 1);
    for (const std::string& record : engine::Split(records, ';')) {
        const std::vector<std::string> fields = engine::Split(record, ',');
        // Fields after the second are ignored.
        if (fields.size() < 2 || std::ranges::count(listing.entries, fields[0], &Entry::name) > 0) {
            return std::nullopt;
        }
        listing.entries.push_back({fields[0], fields[1]});
    }
    return listing;
}

std::string BundleListing::ToText() const {
    std::string text;
    for (const Entry& entry : entries) {
        text += entry.name + "," + entry.crc + "\r\n";
    }
    return text;
}

std::string BundleFiles::GetUpdateBundlePath(std::string_view name) {
    const auto path = framework::GlobalStorage::PathOf(std::string(name));
    return path && engine::FileExists(*path) ? path->string() : std::string();
}

std::string BundleFiles::GetBundlePath(std::string_view name) {
    const std::string downloaded = GetUpdateBundlePath(name);
    return downloaded.empty() ? engine::Bundle::ShippedPath(name) : downloaded;
}

}  // namespace game
