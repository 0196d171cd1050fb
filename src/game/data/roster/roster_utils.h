#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/data/roster_type.h"

namespace game {

class ZarvoRoster;

/// Wraps the shipped or the updated team list into named rosters, and finds names for new ones.
class RosterUtils {
public:
    using Names = std::vector<std::string>;

    static constexpr std::string_view CustomRosterPrefix = "Custom Roster ";
    /// The active roster name of the downloaded roster, which no change of language alters.
    static constexpr std::string_view kDownloadedRosterName = "#DownloadedRoster";

    /// The downloaded roster's name, also as older saves wrote it: in the words of the language then in use.
    static bool IsDownloadedRosterName(const std::string& name);
    /// A name that has been through a file has lost whatever was not ASCII.
    static bool IsSameRosterName(const std::string& first, const std::string& second);

    static bool HasDownloadableRoster();
    static void SetHasDownloadableRoster(bool hasRoster);

    static std::string GetCurrentDateString();
    static std::string CreateUniqueName(const Names& rosterNames);
    static bool IsNameUnique(const std::string& name, const Names& rosterNames) {
        return IsUniqueInList(name, rosterNames);
    }
    template <typename T>
    static bool IsUniqueInList(const T& value, const std::vector<T>& list) {
        return std::ranges::find(list, value) == list.end();
    }

    // These share a live list of the database.
    static std::shared_ptr<ZarvoRoster> GetRosterFromCurrentList(const std::string& rosterName, eRosterType rosterType);
    static std::shared_ptr<ZarvoRoster> GetCurrentRoster();

    // These hold copies of the shipped teams.
    static std::shared_ptr<ZarvoRoster> GetDefaultRoster();
    static std::shared_ptr<ZarvoRoster> CreateRoster(const Names& rosterNames);
    static std::shared_ptr<ZarvoRoster> CreateRoster(const std::string& name, const Names& rosterNames);

    static std::shared_ptr<ZarvoRoster> CopyRoster(const ZarvoRoster& rosterToCopy, const Names& rosterNames);
};

}  // namespace game
