#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The names of bundles with their checksums, as "bundles.txt" holds them on the server and on the device.
struct BundleListing {
    struct Entry {
        bool operator==(const Entry&) const = default;

        std::string name;
        std::string crc;
    };

    static constexpr const char* kFileName = "bundles.txt";

    /// Nothing for a text with a broken or repeated record.
    static std::optional<BundleListing> Parse(std::string_view text);
    std::string ToText() const;

    std::vector<Entry> entries;
};

/// Where a bundle is read from: the copy that a content update downloaded into the player's folder, or else the
/// shipped file.
struct BundleFiles {
    /// The downloaded copy's file; empty when there is none.
    static std::string GetUpdateBundlePath(std::string_view name);
    static bool HasUpdateBundle(std::string_view name) { return !GetUpdateBundlePath(name).empty(); }
    /// The downloaded copy if there is one, else the shipped file.
    static std::string GetBundlePath(std::string_view name);
};

}  // namespace game
