#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/environment.h"
#include "engine/core/file.h"
#include "probe/content_check.h"
#include "probe/harness/harness.h"

namespace probe {
namespace {

constexpr std::string_view kTeamsTable = "resources/GameConstants/SimulationData/VexaTeamsInfo.bytes";

std::string ShippedDataFolder() {
    const Harness shipped;
    return engine::GetEnvironment().dataFolder;
}

/// The shipped content, linked rather than copied, with a table of clubs edited as a modder might.
void WriteContentWithClubs(const engine::Path& shipped, const engine::Path& copy, std::string_view from,
                           std::string_view to) {
    std::error_code isElsewhere;
    std::filesystem::copy(shipped, copy,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::create_hard_links,
                          isElsewhere);
    // Where the temporary folder lies on another file system, as a /tmp in memory does, it is a copy.
    if (isElsewhere) {
        std::filesystem::remove_all(copy);
        std::filesystem::copy(shipped, copy, std::filesystem::copy_options::recursive);
    }
    std::string teams = engine::ReadTextFile(shipped / kTeamsTable);
    const std::size_t at = teams.find(from);
    ASSERT_NE(at, std::string::npos);
    teams.replace(at, from.size(), to);
    // The link is taken away first, or the shipped table would be written through it.
    std::filesystem::remove(copy / kTeamsTable);
    std::ofstream(copy / kTeamsTable, std::ios::binary) << teams;
}

std::vector<std::string> CheckClubs(const engine::Path& dataFolder) {
    Findings findings;
    Harness harness({.dataFolder = dataFolder});
    ContentCheck::Find("clubs")->run(harness, findings);
    harness.Finish();
    return findings.Problems();
}

TEST(ClubsCheck, FailsOnAClubThatTheContentNamesOtherwiseThanTheCode) {
    const engine::Path shipped = ShippedDataFolder();
    EXPECT_THAT(CheckClubs(shipped), testing::IsEmpty());

    const engine::TemporaryFolder folder;
    WriteContentWithClubs(shipped, folder / "renamed", R"("place":"Harborview","nickname":"Beacons")",
                          R"("place":"Harbourview","nickname":"Lamplighters")");
    EXPECT_THAT(CheckClubs(folder / "renamed"),
                testing::UnorderedElementsAre(testing::HasSubstr("HRB has the name \"Beacons\" in the code and "
                                                                 "\"Lamplighters\" in the content"),
                                              testing::HasSubstr("HRB has the place \"Harborview\"")));
}

}  // namespace
}  // namespace probe
