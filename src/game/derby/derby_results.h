#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/ball/hit/hit_records.h"
#include "game/platform/leaderboards/derby_leaderboard_stats.h"

namespace game {

class DerbyData;
class DerbyHitInfoData;
struct DerbyTeamData;

/// One contestant's result: of a turn, of a match, or over the whole derby. Every query builds a new one.
struct DerbyTurnResult {
    DerbyTurnResult() = default;
    DerbyTurnResult(std::shared_ptr<DerbyTeamData> team, std::optional<int> numberOfHRs, std::optional<float> longestHR,
                    std::optional<float> totalDistance, bool turnHasStarted, std::optional<bool> turnIsWinner);

    std::shared_ptr<DerbyTeamData> team;
    std::optional<int> numberOfHRs;
    std::optional<float> longestHR;
    /// Only the whole-derby result sums the distances.
    std::optional<float> totalDistance;
    bool turnHasStarted = false;
    std::optional<bool> turnIsWinner;
    /// Counted from 1; only the result of one turn names its place.
    int roundNum = 0;
    int matchNum = 0;
    int turnNum = 0;
};

/// The results of one match, a turn each, in batting order.
struct DerbyMatchResult {
    std::vector<DerbyTurnResult> results;
};

/// Hands the statistics of the person's side to the leaderboards once a derby with the regulation settings is over.
class DerbyStatsSaver {
public:
    static void SaveStats(const DerbyData& settings);
};

/// A list of a derby's hits, kept for statistics of a whole game.
class DerbyGameStats {
public:
    void CollectHitStats(const DerbyHitInfoData& hit);
    const std::vector<DerbyHitInfoData>& turnResults() const { return _turnResults; }

private:
    std::vector<DerbyHitInfoData> _turnResults;
};

}  // namespace game
