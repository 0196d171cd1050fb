#pragma once

namespace game {

/// What a side of a derby hands to the leaderboards once the derby is over.
struct DerbyLeaderboardStats {
    int numHRs = 0;
    int win = 0;
    float totalDistance = 0.0f;
};

}  // namespace game
