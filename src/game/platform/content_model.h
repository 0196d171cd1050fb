#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/lifetime/routine.h"
#include "game/ui/models/model.h"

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

/// Knows which bundles have been replaced by a download, and runs the update that fetches them.
class ContentModel : public Model {
public:
    /// The downloaded copy's file; empty when there is none.
    static std::string GetUpdateBundlePath(std::string_view name);
    static bool HasUpdateBundle(std::string_view name) { return !GetUpdateBundlePath(name).empty(); }
    /// The downloaded copy if there is one, else the shipped file.
    static std::string GetBundlePath(std::string_view name);

    /// Calls neither callback unless the update is due.
    void ExecuteContentUpdate(std::function<void()> onStart, std::function<void()> onComplete);
    bool ResultReceived() const { return _resultReceived; }

    /// The server's list, or the device's when the server's could not be had.
    BundleListing Dictionary;

private:
    engine::Routine Update(std::function<void()> onComplete);

    bool _resultReceived = false;
};

}  // namespace game
