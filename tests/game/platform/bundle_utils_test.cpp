#include "game/platform/downloads/bundle_utils.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/platform/downloads/roster_info.h"
#include "support/game/database_test.h"

namespace game {
namespace {

using MatchBundles = support::DatabaseTest;

bool HoldsTheDownloadedRoster(const BundleUtils::Bundles& bundles) {
    const std::string roster = BundleUtils::GetUpdatedRosterTeamInfo(RosterInfo::StandardRosterInfo()).FullPath();
    return std::ranges::any_of(bundles,
                               [&roster](const framework::BundlePath& path) { return path.FullPath() == roster; });
}

void SetRosterAllowed(bool isAllowed) {
    GameContentAcessibilityManager::Instance().OnRosterUpdateResult(
        isAllowed ? eRosterUpdateResult::NoUpdateNeeded : eRosterUpdateResult::Error, eRosterUpdateError::None,
        isAllowed, -1, isAllowed ? 3 : -1, false);
}

// A match that asks for the downloaded roster while it may not have it is told so once, not at every load, and told
// again only after the roster was allowed in between.
TEST_F(MatchBundles, ADisallowedDownloadedRosterIsReportedOnceUntilItIsAllowedAgain) {
    ExpectError("! IsUpdatedRosterAllowed");
    int reports = 0;
    const engine::LogSink sink([&reports](const engine::LogEntry& entry) {
        reports +=
            entry.level == engine::LogLevel::Error && entry.text.find("! IsUpdatedRosterAllowed") != std::string::npos;
    });
    const auto load = [] { return BundleUtils::GetRosterAssetsBundles(eRosterType::Current, eRosterType::Original); };

    SetRosterAllowed(false);
    EXPECT_FALSE(HoldsTheDownloadedRoster(load()));
    EXPECT_FALSE(HoldsTheDownloadedRoster(load()));
    EXPECT_EQ(reports, 1);

    SetRosterAllowed(true);
    EXPECT_TRUE(HoldsTheDownloadedRoster(load()));
    EXPECT_EQ(reports, 1);

    SetRosterAllowed(false);
    EXPECT_FALSE(HoldsTheDownloadedRoster(load()));
    EXPECT_EQ(reports, 2);
}

}  // namespace
}  // namespace game
