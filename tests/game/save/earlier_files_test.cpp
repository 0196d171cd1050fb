#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "common/project_paths.h"
#include "game/data/teams/zarvo_roster.h"
#include "game/match/scoring/records/game_in_progress.h"
#include "game/save/exhibition.h"
#include "game/save/format/record_file.h"
#include "game/save/game_progress.h"
#include "game/save/options.h"
#include "game/season/franchise/franchise.h"
#include "game/season/franchise/franchise_seasonal_data.h"
#include "game/season/postseason/postseason.h"
#include "support/game/database_test.h"

namespace game {
namespace {

using Recode = std::function<std::vector<std::uint8_t>(std::span<const std::uint8_t>)>;

template <SavedRecord T>
Recode RecodeAs() {
    return [](std::span<const std::uint8_t> bytes) { return EncodeRecord(*DecodeRecord<T>(bytes)); };
}

/// The record that each file of a player's folder holds, by the file's name.
Recode RecodeFor(const std::string& name) {
    static const std::map<std::string, Recode> kinds = {
        {"options", RecodeAs<Options>()},         {"zarvo", RecodeAs<GameProgress>()},
        {"exhibition", RecodeAs<Exhibition>()},   {"rosters", RecodeAs<RosterCollection>()},
        {"franchisecore", RecodeAs<Franchise>()}, {"franchiseseasonal", RecodeAs<FranchiseSeasonalData>()},
        {"postseason", RecodeAs<Postseason>()},
    };
    if (const auto found = kinds.find(name); found != kinds.end()) {
        return found->second;
    }
    // An unfinished match of any mode.
    return name.ends_with("gip") ? RecodeAs<GameInProgress>() : Recode{};
}

std::vector<std::uint8_t> BytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// Files written by an earlier build of the game: the unfinished matches of an exhibition, a stand-alone postseason
/// and a franchise, the exhibition's own file, the options, the progress and a saved roster.
class FilesOfAnEarlierBuild : public DatabaseTest {};

TEST_F(FilesOfAnEarlierBuild, AreReadAndWrittenAgainToTheSameBytes) {
    SignIn();
    const std::filesystem::path folder = project::SourceFolder() / "tests" / "game" / "save" / "earlier_files";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const Recode recode = RecodeFor(entry.path().filename().string());
        if (!entry.is_regular_file() || !recode) {
            continue;
        }
        SCOPED_TRACE(entry.path().filename().string());
        const std::vector<std::uint8_t> bytes = BytesOf(entry.path());
        ASSERT_FALSE(bytes.empty());
        const std::vector<std::uint8_t> again = recode(bytes);
        ASSERT_EQ(again.size(), bytes.size());
        const auto [first, ignored] = std::ranges::mismatch(again, bytes);
        EXPECT_EQ(first, again.end()) << "first differing byte at " << (first - again.begin());
        ++files;
    }
    EXPECT_EQ(files, 7);
}

}  // namespace
}  // namespace game
