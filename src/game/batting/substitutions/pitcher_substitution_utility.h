#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/data/teams/zarvo_team.h"

namespace game {

class PlayerData;
class PlayerStats;
class TeamPlayerStats;

/// The rules by which the computer changes pitchers, in played and in simulated games. A deficit is the runs by which
/// the pitching side trails, and innings count from 0. A selection that finds nobody gives null.
struct PitcherSubstitutionUtility {
    using Pitchers = std::vector<ZarvoTeam::PitcherInfo>;

    /// By the thresholds of runs allowed. Draws a random number.
    static bool ShouldPitcherSubstituteBasedOnRAT(float currentStamina, float maxStamina, int runsAllowed);

    static Pitchers FilterPitchersByPredicate(const Pitchers& pitchers,
                                              const std::function<bool(const ZarvoTeam::PitcherInfo&)>& predicate);
    /// Lowers the bar until two have passed. Who passed a higher one is listed again.
    static Pitchers FilterPitchersByStaminaThreshold(const Pitchers& pitchers, const TeamPlayerStats& stats);
    static Pitchers FilterPitchersByStaminaToFinishGame(const Pitchers& pitchers, const TeamPlayerStats& stats,
                                                        int inning);
    static Pitchers SelectPitchersWithHighestStaminaPercentage(const Pitchers& pitchers, const TeamPlayerStats& stats);

    static std::shared_ptr<PlayerData> SelectSubstitutePitcher(const Pitchers& candidates, const Pitchers& allRelievers,
                                                               const TeamPlayerStats& stats, int deficit, int inning,
                                                               bool simulation);
    static std::shared_ptr<PlayerData> SelectFinalPitcher(const Pitchers& pitchers, const TeamPlayerStats& stats,
                                                          int inningsRemaining, int deficit, bool simulation);
    /// Ties go to the later pitcher.
    static std::shared_ptr<PlayerData> SelectPitcherByAggregate(const Pitchers& pitchers, const TeamPlayerStats& stats,
                                                                bool best, bool simulation);
    static std::shared_ptr<PlayerData> SelectFreshestPitcher(const Pitchers& pitchers, const TeamPlayerStats& stats,
                                                             bool simulation);

    static int CalculatePitcherAggregate(const PlayerData& pitcherData, bool simulation);
    static float GetAvergePitchCost(int rosterSize);
    static float StaminaPercentage(const PlayerStats& record);
};

}  // namespace game
