#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/boot/records/substitution_thresholds.h"
#include "game/data/injuries/injury_tunables.h"

namespace game {

ENGINE_ENUM(eFranchiseGradeFinalPlayoffResult, WC_eliminated, DS_eliminated, CS_eliminated, VS_Loss, VS_Win);

/// The letter grade from a share of 100 points on. Lists ascend.
struct FranchiseGradeThreshold {
    ENGINE_DESCRIBED(FranchiseGradeThreshold);

public:
    std::string GradeText;
    /// The share of the points, from 0 to 1, from which this grade is given.
    float ThresholdPct = 0.0f;
};

/// The points of a season that ended in the postseason.
struct FranchiseGradeFinalPlayoffAward {
    ENGINE_DESCRIBED(FranchiseGradeFinalPlayoffAward);

public:
    eFranchiseGradeFinalPlayoffResult GradeText = {};
    /// Points for a season that ended this way.
    int Points = 0;
    /// Points added when the club won its division rather than a wild card.
    int DivisionChampBonusPoints = 0;
};

/// How a finished franchise is graded.
struct FranchiseGradingTunables {
    ENGINE_DESCRIBED(FranchiseGradingTunables);

public:
    std::vector<FranchiseGradeThreshold> GradeThresholds;
    std::vector<FranchiseGradeFinalPlayoffAward> PlayoffPointAwards;
    /// Points for a season without the postseason, scaled by the share of games won.
    int DidNotAdvanceMaxPoints = 0;
};

/// Every number of the simulation of unplayed games. The defaults do not give baseball; the shipped asset does.
class SimDataContext : public engine::Asset {
    ENGINE_DESCRIBED(SimDataContext);

public:
    using QualityWeights = std::array<int, static_cast<std::size_t>(HitQualityTypes::Count)>;
    using ResultWeights = std::array<int, static_cast<std::size_t>(HitResultType::Count)>;

    /// The one that the global data holds, or the shipped one in a run that has set none.
    static const SimDataContext& Current();

    /// Turning the log off turns off every display but the minimal one.
    void SetShowDebugSimInfo(bool show);

    // The log.
    bool ShowDebugSimInfo = false;
    /// Logs each simulated game's result.
    bool DisplaySimGameResults = false;
    /// Logs the pitchers' stamina and their substitutions.
    bool DisplaySimPitcherSubInfo = false;
    /// Logs the choice of a relief pitcher.
    bool DisplaySimPitcherSubSelectInfo = false;
    /// Logs the game's state and what happens in each plate appearance.
    bool DisplayGameState = false;
    /// Logs each plate appearance's result in one line.
    bool DisplaySimHitResultMinimal = false;
    /// Logs how each result was drawn.
    bool DisplaySimHitResultInfo = false;
    /// Logs the steal checks.
    bool DisplaySimStealInfo = false;
    /// Logs the checks of runners taking an extra base.
    bool DisplaySimAdvanceRunnerInfo = false;

    // Errors and base running. A chance passes when it is at least a draw from 0 to 99.
    float ErrorChancePercent = 5.0f;
    /// Stealing rating from which a runner tries with the first attempt percentage.
    int StealAttributeThreshold1 = 95;
    /// Stealing rating from which he tries with the second.
    int StealAttributeThreshold2 = 75;
    /// Stealing rating from which he tries with the third; below it he never tries.
    int StealAttributeThreshold3 = 60;
    /// Percent of the rating that the attempt check needs, for the best stealers.
    float StealAttemptPercent1 = 55.0f;
    /// The same for the second tier.
    float StealAttemptPercent2 = 30.0f;
    /// The same for the third tier.
    float StealAttemptPercent3 = 10.0f;
    /// Percent of the rating that a steal attempt needs to succeed.
    float StealSuccessPercent = 25.0f;
    float AdvanceAttemptPercent = 5.0f;  // Times the speed, not divided by 100.
    /// Times the speed: the check that a runner's extra base needs to succeed.
    float AdvanceSuccessPercent = 25.0f;
    /// Whether the batter himself may take an extra base.
    bool CanBatterAdvance = true;

    // Long innings and tired pitchers.
    int MaxPitcherSubsPerGame = 3;
    /// Plate appearances of an inning after which the pitcher's poor and okay weights drop.
    int AtBatsBeforeWeightChange = 3;
    /// How much those weights drop.
    int PitcherWeightChange = 5;
    /// The fewest pitches of a plate appearance, drawn for the stamina it costs.
    int MinAvgPitchCount = 3;
    int MaxAvgPitchCount = 5;  // Never drawn.
    /// Hits of an inning after which every plate appearance is an out.
    int MaxHitsPerInning = 9;
    /// Pitches an inning, for whether a pitcher has the stamina to finish the game.
    int AvgPitchesPerInning = 17;
    std::vector<float> StaminaFilterThresholds;
    /// Inning before which the finish-the-game filter applies to relievers.
    float PitcherSubInningsRemainingCheck = 0.0f;
    /// Runs behind per inning left from which a game counts as lost and goes to the weakest arm.
    float PitcherSubLosingRunsMultiplier = 0.0f;
    std::vector<StaminaSubThreshold> StaminaSubThresholds;
    std::vector<RunsAllowedThreshold> RunsAllowedThresholds;

    // The ratings that everyone has while `UseDebugStats` is on.
    bool UseDebugStats = true;
    /// Every pitcher's stamina.
    int PitcherStaminaStat = 60;
    /// Every pitcher's number in the check.
    int PitcherHitCheckStat = 86;
    /// Every batter's number in the check.
    int BatterHitCheckStat = 75;
    /// Every runner's stealing rating.
    int BatterStealStat = 75;
    /// Every batter's power.
    int BatterPowerStat = 75;
    /// Every batter's speed.
    int BatterSpeedStat = 75;

    // What power and speed add to the weights of extra-base hits.
    float BatterPowerThreshold1 = 95.0f;
    /// Power rating of the second tier.
    float BatterPowerThreshold2 = 85.0f;
    /// Power rating of the third tier; below it nothing is added.
    float BatterPowerThreshold3 = 75.0f;
    /// Weight added to doubles at the first power tier.
    int BatterPowerDoubleBoost1 = 15;
    /// At the second.
    int BatterPowerDoubleBoost2 = 10;
    /// At the third.
    int BatterPowerDoubleBoost3 = 5;
    /// Weight added to home runs at the first power tier.
    int BatterPowerHRBoost1 = 15;
    /// At the second.
    int BatterPowerHRBoost2 = 10;
    /// At the third.
    int BatterPowerHRBoost3 = 5;
    /// Speed rating of the first, best, tier.
    float BatterSpeedThreshold1 = 95.0f;
    /// Speed rating of the second tier.
    float BatterSpeedThreshold2 = 85.0f;
    /// Speed rating of the third tier.
    float BatterSpeedThreshold3 = 75.0f;
    /// Weight added to doubles at the first speed tier.
    int BatterSpeedDoubleBoost1 = 15;
    /// At the second.
    int BatterSpeedDoubleBoost2 = 10;
    /// At the third.
    int BatterSpeedDoubleBoost3 = 5;
    /// Weight added to triples at the first speed tier.
    int BatterSpeedTripleBoost1 = 15;
    /// At the second.
    int BatterSpeedTripleBoost2 = 10;
    /// At the third.
    int BatterSpeedTripleBoost3 = 5;

    // The hit table, by who won the check and whether anyone is on base.
    QualityWeights PitcherWithRunnersWeights = {33, 33, 34};
    QualityWeights PitcherNoRunnersWeights = {33, 33, 34};
    QualityWeights BatterWithRunnersWeights = {33, 33, 34};
    QualityWeights BatterNoRunnersWeights = {33, 33, 34};
    ResultWeights PitcherWithRunnersPoorResults = {14, 5, 0, 0, 10, 15, 24, 5, 0, 15, 10, 0};
    ResultWeights PitcherWithRunnersOkResults = {9, 2, 0, 0, 15, 15, 15, 8, 0, 10, 20, 0};
    ResultWeights PitcherWithRunnersGoodResults = {0, 0, 0, 0, 20, 15, 10, 10, 0, 3, 30, 0};
    ResultWeights PitcherNoRunnersPoorResults = {14, 5, 0, 0, 15, 20, 20, 0, 0, 15, 10, 0};
    ResultWeights PitcherNoRunnersOkResults = {9, 2, 0, 0, 20, 20, 18, 0, 0, 10, 20, 0};
    ResultWeights PitcherNoRunnersGoodResults = {0, 0, 0, 0, 25, 20, 10, 0, 0, 3, 30, 0};
    ResultWeights BatterWithRunnersPoorResults = {64, 10, 0, 0, 5, 10, 5, 5, 0, 0, 0, 0};
    ResultWeights BatterWithRunnersOkResults = {54, 20, 0, 9, 5, 4, 5, 3, 0, 0, 0, 0};
    ResultWeights BatterWithRunnersGoodResults = {50, 25, 2, 11, 3, 4, 5, 0, 0, 0, 0, 0};
    ResultWeights BatterNoRunnersPoorResults = {64, 10, 0, 0, 5, 10, 10, 0, 0, 0, 0, 0};
    ResultWeights BatterNoRunnersOkResults = {54, 20, 0, 9, 5, 4, 7, 0, 0, 0, 0, 0};
    ResultWeights BatterNoRunnersGoodResults = {50, 25, 2, 11, 3, 4, 4, 0, 0, 0, 0, 0};

    // How ratings add up to the two numbers of the check.
    float BatterPullAggregatePercent = 0.11f;
    /// Share of the centre power rating in the batter's number.
    float BatterCenterAggregatePercent = 0.11f;
    /// Share of the opposite-field power rating.
    float BatterOppositeAggregatePercent = 0.11f;
    /// Share of the contact rating.
    float BatterContactAggregatePercent = 0.67f;
    /// Share of the change-of-speed rating in the pitcher's number.
    float PitcherSpeedDiffAggregatePercent = 0.25f;
    /// Share of the curve rating.
    float PitcherCurveAggregatePercent = 0.25f;
    /// Share of the sink rating.
    float PitcherSinkAggregatePercent = 0.25f;
    /// Share of the fastball rating.
    float PitcherFastAggregatePercent = 0.25f;

    game::InjuryTunables InjuryTunables;
    game::FranchiseGradingTunables FranchiseGradingTunables;
};

}  // namespace game
