#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace game {

/// A ranked game played on this machine, as it ended for this machine's player. No service keeps them on this
/// platform, so they are kept in the settings, oldest first, for the leaderboards to show.
struct RankedResult {
    static constexpr const char* kSetting = "RankedResults";
    /// Past this many, the oldest is forgotten.
    static constexpr std::size_t kMostKept = 200;

    std::string player;
    std::string opponent;
    int runsFor = 0;
    int runsAgainst = 0;
    int rating = 0;
    int opponentRating = 0;

    bool IsWon() const { return runsFor > runsAgainst; }

    /// What the settings hold; a line that cannot be read is left out.
    static std::vector<RankedResult> Kept();
    static void Keep(const RankedResult& result);
};

}  // namespace game
