#pragma once

#include <vector>

namespace engine {
class RandomStream;
}  // namespace engine

namespace game {

class DerbyConstants;
class DerbyData;
class PlayerData;

/// The home runs of one simulated computer turn.
struct DerbySimRoundResults {
    int numHRs = 0;
    std::vector<float> hrDistances;
    bool gotBonus = false;
};

/// Where a simulated turn lies in the derby, each number counted from 1.
struct RoundMatchTurn {
    int roundNum = 0;
    int matchNum = 0;
    int turnNum = 0;
};

/// Computer contestants do not bat on the field: their turns are drawn from their power.
class DerbyRoundSimulator {
public:
    static DerbySimRoundResults SimulateRound(const PlayerData& playerData, const DerbyData& settings,
                                              const DerbyConstants& consts);
    /// The same, from a given stream of numbers.
    static DerbySimRoundResults SimulateRound(float pullPower, float startingTurnTime, const DerbyConstants& consts,
                                              engine::RandomStream& random);
};

}  // namespace game
