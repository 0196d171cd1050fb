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
