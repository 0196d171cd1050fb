/*
 * Checks how the list of roster files is put together and how its rows are worded. Fixed entries
 * come from the mode and from whether a downloaded roster exists; RosterGroupPositionsFor works
 * out their places, and CreateRosterNameList then adds the saved files and marks the roster in
 * use. Further tests cover the prefix shown in the player's language and the name and time texts
 * of a row.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/text/text_table.h"
#include "game/data/roster/roster_utils.h"
#include "game/ui/screens/roster_files/roster_data.h"
#include "game/ui/screens/roster_files/roster_file_entries.h"

namespace game {
namespace {

using enum eRosterGroupType;

// The last text stands in for the "Custom Roster" prefix of file names, so "Custom Roster 1 May"
// is listed as "My Roster 1 May".
const RosterListTexts kTexts{"Original Roster", "Downloaded Roster", "New Roster", "My Roster"};

// Folds the in-use mark into the name as a trailing "*", so one list of strings checks order,
// wording and mark together.
std::vector<std::string> Names(const std::vector<RosterData>& entries) {
    std::vector<std::string> names;
    for (const RosterData& entry : entries) {
        names.push_back(entry.RosterName() + (entry.CurrentRoster() ? "*" : ""));
    }
    return names;
}

TEST(RosterFileList, ListsTheFixedEntriesOfEachModeBeforeTheFiles) {
    using Texts = std::vector<std::string>;
    struct Case {
        eRosterListMode mode;
        bool hasDownloaded;
        std::vector<SavedRosterFile> files;
        Texts expected;
    };
    const std::vector<SavedRosterFile> two{{"Custom Roster 1 May", {}}, {"Spring", {}}};
    for (const Case& test : {
             // The active name is empty throughout this test, which marks the original roster.
             // Save mode lists neither the original nor the downloaded roster, even when one
             // exists, and so marks nothing.
             Case{eRosterListMode::LoadDelete, false, {}, {"Original Roster*"}},
             Case{eRosterListMode::Select, false, {}, {"Original Roster*"}},
             Case{eRosterListMode::InitialRosterCheck, false, {}, {"Original Roster*"}},
             Case{eRosterListMode::Save, false, {}, {"New Roster"}},
             Case{eRosterListMode::LoadDelete,
                  true,
                  two,
                  {"Original Roster*", "Downloaded Roster", "My Roster 1 May", "Spring"}},
             Case{eRosterListMode::Select, false, two, {"Original Roster*", "My Roster 1 May", "Spring"}},
             Case{eRosterListMode::Save, true, two, {"New Roster", "My Roster 1 May", "Spring"}},
         }) {
        // The positions depend on the mode, so both calls must be given the same one.
        const RosterGroupPositions positions = RosterGroupPositionsFor(test.mode, test.hasDownloaded);
        EXPECT_EQ(Names(CreateRosterNameList(test.mode, positions, test.files, "", kTexts)), test.expected)
            << engine::EnumName(test.mode) << " " << test.hasDownloaded;
    }
}

TEST(RosterFileList, MarksTheRosterInUseByTheActiveName) {
    const std::vector<SavedRosterFile> files{{"Custom Roster 1 May", {}}, {"Spring", {}}};
    const RosterGroupPositions positions = RosterGroupPositionsFor(eRosterListMode::LoadDelete, true);
    // Mode, positions and files stay fixed, so the active name alone moves the mark.
    const auto current = [&](const std::string& active) {
        return Names(CreateRosterNameList(eRosterListMode::LoadDelete, positions, files, active, kTexts));
    };
    EXPECT_EQ(current("Spring"),
              (std::vector<std::string>{"Original Roster", "Downloaded Roster", "My Roster 1 May", "Spring*"}));
    // The downloaded roster is matched by its constant file name, not by the text shown in the
    // list.
    EXPECT_EQ(current(std::string(RosterUtils::kDownloadedRosterName)),
              (std::vector<std::string>{"Original Roster", "Downloaded Roster*", "My Roster 1 May", "Spring"}));
    // A save of an older version kept the downloaded roster under its name in the language of the day.
    EXPECT_EQ(current(engine::Localize("DownloadedRosterName")),
              (std::vector<std::string>{"Original Roster", "Downloaded Roster*", "My Roster 1 May", "Spring"}));
}

TEST(RosterFileList, KeepsTheDownloadedRosterUnderANameThatNoLanguageChanges) {
    const RosterGroupPositions positions = RosterGroupPositionsFor(eRosterListMode::Select, true);
    // No files are passed, so the list holds just the original roster at index 0 and the
    // downloaded one at index 1.
    const std::vector<RosterData> french = CreateRosterNameList(
        eRosterListMode::Select, positions, {}, "", {"Effectif d'origine", "Effectif téléchargé", "Nouveau", "Perso"});
    ASSERT_EQ(french.size(), 2u);
    EXPECT_EQ(french[1].Type(), DownloadedRoster);
    EXPECT_EQ(french[1].RosterName(), "Effectif téléchargé");
    // The shown name follows the language while the file name stays constant, so a roster chosen
    // in one language is still recognised in another.
    EXPECT_EQ(french[1].RosterFileName(), RosterUtils::kDownloadedRosterName);
    EXPECT_TRUE(RosterUtils::IsDownloadedRosterName(french[1].RosterFileName()));
}

TEST(RosterFileList, ShowsTheGameGivenPrefixInTheWordsOfTheLanguage) {
    EXPECT_EQ(ConvertRosterFileNameToDisplayName("Custom Roster 12/05/2026", "Mon effectif"),
              "Mon effectif 12/05/2026");
    // The prefix is replaced in the middle of a name as well, and a name without it comes back
    // unchanged.
    EXPECT_EQ(ConvertRosterFileNameToDisplayName("Spring Custom Roster x", "Mine"), "Spring Mine x");
    EXPECT_EQ(ConvertRosterFileNameToDisplayName("Spring", "Mine"), "Spring");
    // The replacement may itself hold the prefix without being replaced again.
    EXPECT_EQ(ConvertRosterFileNameToDisplayName("Custom Roster 1", "Custom Roster"), "Custom Roster 1");
}

TEST(RosterFileRow, MarksTheRosterInUseAndDatesOnlyTheDownloadedOne) {
    // Same name as the row checked first below, which is not in use and therefore shows the bare
    // name.
    const RosterData inUse("Spring", "Spring", true, engine::DateTime(), UserRosters);
    const RosterData downloaded("Downloaded Roster", "#", false, DownloadedRoster);
    EXPECT_EQ(RosterDataRenderer::NameText(RosterData("Spring", "Spring", false, engine::DateTime(), UserRosters)),
              "Spring");
    // The wording inside the parentheses is left open; only the name, the two spaces and the
    // brackets are fixed.
    EXPECT_TRUE(RosterDataRenderer::NameText(inUse).starts_with("Spring  ("));
    EXPECT_TRUE(RosterDataRenderer::NameText(inUse).ends_with(")"));
    // An empty name stays empty even for the roster in use, so no lone mark is shown.
    EXPECT_EQ(RosterDataRenderer::NameText(RosterData("", "", true, DefaultRoster)), "");
    EXPECT_EQ(RosterDataRenderer::TimeText(downloaded, "3 May 2026"), "3 May 2026");
    EXPECT_EQ(RosterDataRenderer::TimeText(downloaded, ""), "");
    // The type decides, not the date passed in: a user's roster shows no time even when a date is
    // given.
    EXPECT_EQ(RosterDataRenderer::TimeText(inUse, "3 May 2026"), "");
}

}  // namespace
}  // namespace game
