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

    /// What one side did at bat and on the mound; strikeouts are those its pitchers threw.
    struct Line {
        int atBats = 0;
        int hits = 0;
        int doubles = 0;
        int triples = 0;
        int homeRuns = 0;
        int strikeouts = 0;
        int outs = 0;
        int earnedRuns = 0;
    };

    std::string player;
    std::string opponent;
    int runsFor = 0;
    int runsAgainst = 0;
    int rating = 0;
    int opponentRating = 0;
    Line own;
    Line theirs;

    bool IsWon() const { return runsFor > runsAgainst; }

    /// What the settings hold; a line that cannot be read is left out.
    static std::vector<RankedResult> Kept();
    static void Keep(const RankedResult& result);
};

}  // namespace game
