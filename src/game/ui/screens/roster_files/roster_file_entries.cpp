/*
 * Works out which entries the roster file list holds and in what order. RosterGroupPositionsFor
 * gives each kind its first position for the mode; CreateRosterNameList takes those positions,
 * fills the list with the saved files and then inserts the fixed entries in front of them. Both
 * need the same mode, since a position of -1 leaves its entry out.
 */
#include "game/ui/screens/roster_files/roster_file_entries.h"

#include <algorithm>

#include "game/data/roster/roster_utils.h"

namespace game {

RosterGroupPositions RosterGroupPositionsFor(eRosterListMode mode, bool hasDownloadedRoster) {
    using enum eRosterGroupType;
    RosterGroupPositions positions;
    positions.fill(-1);
    const auto at = [&positions](eRosterGroupType type, int position) { positions[engine::ToInt(type)] = position; };
    switch (mode) {
        case eRosterListMode::LoadDelete:
        case eRosterListMode::Select:
        case eRosterListMode::InitialRosterCheck:
            at(DefaultRoster, 0);
            if (hasDownloadedRoster) {
                at(DownloadedRoster, 1);
            }
            // The files follow the fixed entries: with a downloaded roster they start at 2,
            // otherwise at 1.
            at(UserRosters, hasDownloadedRoster ? 2 : 1);
            break;
        case eRosterListMode::Save:
            at(CreateNewRoster, 0);
            at(UserRosters, 1);
            break;
        default:
            at(UserRosters, 0);
            break;
    }
    return positions;
}

std::vector<RosterData> CreateRosterNameList(eRosterListMode mode, const RosterGroupPositions& positions,
                                             const std::vector<SavedRosterFile>& files, const std::string& activeName,
                                             const RosterListTexts& texts) {
    using enum eRosterGroupType;
    std::vector<RosterData> entries;
    for (const SavedRosterFile& file : files) {
        // An empty active name stands for the shipped roster, which is marked as current further
        // down, so no file may match it.
        const bool isCurrent = !activeName.empty() && RosterUtils::IsSameRosterName(file.fileName, activeName);
        entries.emplace_back(ConvertRosterFileNameToDisplayName(file.fileName, texts.customRoster), file.fileName,
                             isCurrent, file.saveDate.value_or(engine::DateTime()), UserRosters);
    }
    const auto insertAt = [&entries](int position, RosterData entry) {
        // Inserting past the end of a vector is undefined, so the position is capped at the size:
        // position 1 in an empty list becomes 0.
        const auto place = std::min<std::ptrdiff_t>(position, std::ssize(entries));
        entries.insert(entries.begin() + place, std::move(entry));
    };
    const int defaultAt = positions[engine::ToInt(DefaultRoster)];
    const int downloadedAt = positions[engine::ToInt(DownloadedRoster)];
    const int createNewAt = positions[engine::ToInt(CreateNewRoster)];
    if (mode == eRosterListMode::Save) {
        if (createNewAt >= 0) {
            insertAt(createNewAt, RosterData(texts.createNew, texts.createNew, CreateNewRoster));
        }
        return entries;
    }
    if (mode == eRosterListMode::None) {
        return entries;
    }
    // The shipped roster goes in before the downloaded one, since position 1 counts it. Files A
    // and B end up as shipped, downloaded, A, B, which puts A at 2.
    if (defaultAt >= 0) {
        insertAt(defaultAt, RosterData(texts.original, texts.original, activeName.empty(), DefaultRoster));
    }
    // The downloaded roster is kept under a name that no language changes; it is shown in the words of the one in use.
    if (downloadedAt >= 0) {
        insertAt(downloadedAt, RosterData(texts.downloaded, std::string(RosterUtils::kDownloadedRosterName),
                                          RosterUtils::IsDownloadedRosterName(activeName), DownloadedRoster));
    }
    return entries;
}

std::string ConvertRosterFileNameToDisplayName(const std::string& fileName, const std::string& customRosterText) {
    const std::string prefix(RosterUtils::CustomRosterPrefix);
    const std::string replacement = customRosterText + " ";
    std::string name = fileName;
    // The search resumes behind the inserted words, so a replacement that itself contains the
    // prefix cannot make the loop run forever.
    for (std::size_t at = name.find(prefix); at != std::string::npos; at = name.find(prefix, at + replacement.size())) {
        name.replace(at, prefix.size(), replacement);
    }
    return name;
}

}  // namespace game
