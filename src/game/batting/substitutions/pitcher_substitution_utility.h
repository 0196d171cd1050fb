#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/data/players/player_attributes.h"
#include "game/data/teams/zarvo_team.h"

namespace game {

class PlayerData;
class PlayerStats;
class TeamPlayerStats;

/// The rules by which the computer changes pitchers, in played and in simulated games. A deficit is the runs by which
/// the pitching side trails, and innings count from 0. A selection that finds nobody gives null.
struct PitcherSubstitutionUtility {
    using Pitchers = std::vector<ZarvoTeam::PitcherInfo>;

    /// Where a simulated game reads the ratings of the pitchers it chooses among: as the game has read them already,
    /// rather than from the records of each. The choices of a played match pass none and read the records.
    class SimulatedRatings {
    public:
        virtual float PitchingRating(int playerId, eAttributes attribute) const = 0;
        /// The record of the man chosen, as `PlayerDataManager::GetPlayerData` finds him.
        virtual std::shared_ptr<PlayerData> Player(int playerId) const;

    protected:
        ~SimulatedRatings() = default;
    };

    /// By the thresholds of runs allowed. Draws a random number.
    static bool ShouldPitcherSubstituteBasedOnRAT(float currentStamina, float maxStamina, int runsAllowed);

    static Pitchers FilterPitchersByPredicate(const Pitchers& pitchers,
                                              const std::function<bool(const ZarvoTeam::PitcherInfo&)>& predicate);
    /// Lowers the bar until two have passed. Who passed a higher one is listed again.
    static Pitchers FilterPitchersByStaminaThreshold(const Pitchers& pitchers, const TeamPlayerStats& stats);
    /// The same, written over `passed` whole in the room it has, which must not be `pitchers`.
    static void FilterPitchersByStaminaThreshold(const Pitchers& pitchers, const TeamPlayerStats& stats,
                                                 Pitchers& passed);
    static Pitchers FilterPitchersByStaminaToFinishGame(const Pitchers& pitchers, const TeamPlayerStats& stats,
                                                        int inning);
    static Pitchers SelectPitchersWithHighestStaminaPercentage(const Pitchers& pitchers, const TeamPlayerStats& stats);

    static std::shared_ptr<PlayerData> SelectSubstitutePitcher(const Pitchers& candidates, const Pitchers& allRelievers,
                                                               const TeamPlayerStats& stats, int deficit, int inning,
                                                               const SimulatedRatings* simulation);
    static std::shared_ptr<PlayerData> SelectFinalPitcher(const Pitchers& pitchers, const TeamPlayerStats& stats,
                                                          int inningsRemaining, int deficit,
                                                          const SimulatedRatings* simulation);
    /// Ties go to the later pitcher.
    static std::shared_ptr<PlayerData> SelectPitcherByAggregate(const Pitchers& pitchers, const TeamPlayerStats& stats,
                                                                bool best, const SimulatedRatings* simulation);
    static std::shared_ptr<PlayerData> SelectFreshestPitcher(const Pitchers& pitchers, const TeamPlayerStats& stats,
                                                             const SimulatedRatings* simulation);

    /// In a played match, for the match's batter and the pitcher's stamina in it.
    static int CalculatePitcherAggregate(const PlayerData& pitcherData);
    /// In a simulated game: his ratings alone.
    static int CalculatePitcherAggregate(int playerId, const SimulatedRatings& simulation);
    static float GetAvergePitchCost(int rosterSize);
    static float StaminaPercentage(const PlayerStats& record);
};

}  // namespace game
