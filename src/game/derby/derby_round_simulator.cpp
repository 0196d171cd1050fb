/*
 * Draws a computer contestant's turn from random numbers. The batter's pull power becomes a share
 * p from 0 to 1, which sets the range of seconds per home run and the range of distances. The turn
 * time divided by the drawn pace gives a first batch of home runs, and long ones in that batch can
 * earn time for a second. One overload looks up the power and the random stream, the other does
 * the arithmetic.
 */
#include "game/derby/derby_round_simulator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_attributes.h"
#include "game/data/players/player_data.h"
#include "game/derby/derby_constants.h"
#include "game/derby/derby_data.h"
#include "game/derby/derby_game.h"

namespace game {

namespace {

// A draw above this takes the full distance range; the other 85 percent stay in its lower half.
constexpr float kUpperRangeChance = 0.85f;
constexpr float kDebugDistance = 1.0f;

float PullPower(const PlayerData& playerData) {
    const engine::Ref<PlayerDataManager> players = PlayerDataManager::Instance();
    const auto batting = players ? players->GetPlayerBattingAttributes(playerData.Id()) : nullptr;
    return batting ? batting->GetAttribute(eAttributes::Pwr_Pull) : 0.0f;
}

}  // namespace

DerbySimRoundResults DerbyRoundSimulator::SimulateRound(const PlayerData& playerData, const DerbyData& settings,
                                                        const DerbyConstants& consts) {
    DerbySimRoundResults results =
        SimulateRound(PullPower(playerData), settings.startingTurnTime, consts, engine::NamedRandom("derby"));
    const engine::Ref<DerbyGame> derby = DerbyGame::Instance();
    if (DerbyGame::DebugFlag() && derby && derby->derbyConstants().TenSecondAutoWin) {
        results = {1, {kDebugDistance}, false};
    }
    return results;
}

DerbySimRoundResults DerbyRoundSimulator::SimulateRound(float pullPower, float startingTurnTime,
                                                        const DerbyConstants& consts, engine::RandomStream& random) {
    const float span = consts.maxPowerRating - consts.minPowerRating;
    const float power = std::clamp(pullPower, consts.minPowerRating, consts.maxPowerRating);
    // A constants asset without a range treats every batter as the weakest.
    const float p = span > 0.0f ? (power - consts.minPowerRating) / span : 0.0f;
    const float paceLow = consts.lowSecondsPerHRMin + p * (consts.lowSecondsPerHRMax - consts.lowSecondsPerHRMin);
    const float paceHigh = consts.highSecondsPerHRMin + p * (consts.highSecondsPerHRMax - consts.highSecondsPerHRMin);
    const float s = random.Range(paceLow, paceHigh);
    const float dMin = consts.lowHRDistMin + p * (consts.highHRDistMin - consts.lowHRDistMin);
    const float dMax = consts.lowHRDistMax + p * (consts.highHRDistMax - consts.lowHRDistMax);
    const float dMid = dMin + (dMax - dMin) * 0.5f;

    DerbySimRoundResults results;
    // Guards the divisions by s below: a pace of zero or less gives a turn without home runs.
    if (s <= 0.0f) {
        return results;
    }
    const auto drawDistance = [&] {
        const float v = random.Value();
        return v > kUpperRangeChance ? random.Range(dMin, dMax) : random.Range(dMin, dMid);
    };
    // With 100 seconds and s = 30, n is 3 and rest is 10, so a fourth home run comes with a chance
    // of one third.
    int n = static_cast<int>(std::floor(startingTurnTime / s));
    float rest = startingTurnTime - s * static_cast<float>(n);
    if (random.Value() < rest / s) {
        ++n;
    }
    int longOnes = 0;
    for (int i = 0; i < n; ++i) {
        const float distance = drawDistance();
        results.hrDistances.push_back(distance);
        // The test for exactly 2 adds the time once, however many long home runs follow.
        if (distance > consts.BonusTimeHRDistance && ++longOnes == 2) {
            rest += consts.BonusTimeHRTimeAdded;
        }
    }
    int m = static_cast<int>(std::floor(rest / s));
    if (random.Value() < (rest - s * static_cast<float>(m)) / s) {
        ++m;
    }
    // Distances of this batch are not counted in longOnes, so added time cannot earn more time.
    for (int i = 0; i < m; ++i) {
        results.hrDistances.push_back(drawDistance());
    }
    results.numHRs = n + m;
    results.gotBonus = longOnes > 1;
    return results;
}

}  // namespace game
