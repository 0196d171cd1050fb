#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/ui/screens/roster_files/roster_data.h"

namespace game {

/// The list position of the first entry of each kind, -1 for a kind that the list leaves out.
using RosterGroupPositions = std::array<int, engine::ToInt(eRosterGroupType::Count)>;

/// A roster file as the user's collection holds it.
struct SavedRosterFile {
    std::string fileName;
    std::optional<engine::DateTime> saveDate;
};

/// The names that the fixed entries show, in the language in use.
struct RosterListTexts {
    std::string original;
    std::string downloaded;
    std::string createNew;
    /// Shown in place of the prefix of the names that the game gives new files.
    std::string customRoster;
};

/// The shipped roster first; the downloaded one next when there is one; in a save the new file first; then the files.
RosterGroupPositions RosterGroupPositionsFor(eRosterListMode mode, bool hasDownloadedRoster);

/// The entries in the order of the list. The active name is the one that the game progress keeps.
std::vector<RosterData> CreateRosterNameList(eRosterListMode mode, const RosterGroupPositions& positions,
                                             const std::vector<SavedRosterFile>& files, const std::string& activeName,
                                             const RosterListTexts& texts);

/// A name that the game gave a new file shows the words of the language in use in place of its prefix.
std::string ConvertRosterFileNameToDisplayName(const std::string& fileName, const std::string& customRosterText);

}  // namespace game
