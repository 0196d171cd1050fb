#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/data/described.h"
#include "game/match/records/game_mode.h"
#include "game/match/types/match_enums.h"

namespace game {

/// The margins, in seconds, by which a computer runner judges whether he will be safe.
struct AIRunnerDecisions {
    ENGINE_DESCRIBED(AIRunnerDecisions);

public:
    // A computer-run runner goes on only while he would reach the next base more than a margin ahead of the ball. The
    // margin is drawn between the two limits of a pair for each play, or is the out limit when the running tuning
    // does not randomise it.

    /// Seconds: the cautious end of the margin of a runner whom a person could take over.
    float AdvancePlaySafeLimit = 0.5f;
    /// Seconds: the bold end of that margin; below 0 he goes although the ball would be there first by that much.
    float AdvancePlayOutLimit = -0.25f;
    /// Seconds: the cautious end of the margin of a runner whom no person could take over.
    float ClosePlaySafeLimit = 0.5f;
    /// Seconds: the bold end of that margin.
    float ClosePlayOutLimit = -0.25f;
    /// Not read.
    float TurnAroundDelay = 0.2f;
    /// Seconds that a runner on base waits after the hit before he reacts; the batter does not wait.
    float OnHitReactionDelay = 0.0f;
};

/// The margins, in seconds, by which the defence judges whether a throw is worth making.
struct ThrowDecisionInfo {
    ENGINE_DESCRIBED(ThrowDecisionInfo);

public:
    // An out at a base is a close call when the fielder's run or throw there would arrive within these margins of the
    // runner: later than him by less than the safe time, or earlier by less than the out time.

    /// Seconds: how much later than the runner the ball may reach a base for the play to count as close.
    float OutOpportunityThrowCloseSafeTime = 0.6f;
    /// Seconds, below 0: how much earlier than him it may arrive.
    float OutOpportunityThrowCloseOutTime = -0.3f;
    /// Seconds: the same as the safe time, at home plate.
    float OutOpportunityThrowToHomeCloseSafeTime = 0.6f;
    /// Seconds: the same as the out time, at home plate.
    float OutOpportunityThrowToHomeCloseOutTime = -0.3f;
    /// The chance, 0 to 1, that a fielder guarding home plate throws there when the play at home is a close call.
    float ChanceOfThrowingToHomeOnCloseCalls = 0.75f;
    /// Innings: in this many last innings of the game, with the score tied or the fielding side one run ahead, the
    /// fielders put the runner heading home first.
    float PriorityToProtectHomePlateForThisManyLastInnings = 3.0f;
};

/// How a side plays at one difficulty, when a person or the computer controls it.
class DifficultyData {
    ENGINE_DESCRIBED(DifficultyData);

public:
    eAiDifficulty AiDifficulty() const { return _aiDifficulty; }
    eTeamControl TeamControlType() const { return _teamControlType; }
    float GlobalAiFieldingReactionDelay() const { return _globalAiFieldingReactionDelay; }
    float PitcherReactionDelay() const { return _pitcherReactionDelay; }
    float GlobalAiDivingCatchFactor() const { return _globalAiDivingCatchFactor; }
    float GlobalAiFieldingSpeedFactor() const { return _globalAiFieldingSpeedFactor; }
    float GlobalAiThrowingSpeedFactor() const { return _globalAiThrowingSpeedFactor; }
    float GlobalAiRunningSpeedFactor() const { return _globalAiRunningSpeedFactor; }
    const game::AIRunnerDecisions& AIRunnerDecisions() const { return _aiRunnerDecisions; }
    const game::ThrowDecisionInfo& ThrowDecisionInfo() const { return _throwDecisionInfo; }
    float StealJumpWindowQuick() const { return _stealJumpWindowQuick; }
    float StealJumpWindowSlow() const { return _stealJumpWindowSlow; }
    float GlobalAiZoneFactor() const { return _globalAiZoneFactor; }
    float PitchToOppositeSidePourcentage() const { return _pitchToOppositeSidePourcentage; }
    float PitchGlobalHardPourcentage() const { return _pitchGlobalHardPourcentage; }
    float PitcherStatsDividerToGetPourcentage() const { return _pitcherStatsDividerToGetPourcentage; }
    float GlobalAiZSwingFactor() const { return _globalAiZSwingFactor; }
    float GlobalAiOSwingFactor() const { return _globalAiOSwingFactor; }
    float GlobalAiSpeedOffBatFactor() const { return _globalAiSpeedOffBatFactor; }
    float PositioningOffsetStandardDeviation() const { return _positioningOffsetStandardDeviation; }
    float SwingTimingOffsetStandardDeviation() const { return _swingTimingOffsetStandardDeviation; }
    float BattingSweetspotModifier() const { return _battingSweetspotModifier; }
    float PitchingCurveMin() const { return _pitchingCurveMin; }
    float PitchingCurveMax() const { return _pitchingCurveMax; }
    float PitchingSpeedMin() const { return _pitchingSpeedMin; }
    float PitchingSpeedMax() const { return _pitchingSpeedMax; }
    float PitchingDropPercent() const { return _pitchingDropPercent; }
    float FieldingThrowAccuracy() const { return _fieldingThrowAccuracy; }
    float SwingGoodHitWindowTiming() const { return _swingGoodHitWindowTiming; }
    float PitchingDoubleCurveChance() const { return _pitchingDoubleCurveChance; }

    /// 1 for a constant that no field stands for.
    float GetValue(eDifficultyConstantType type) const;

private:
    // The asset's data sets each record; the defaults stand for what a record leaves out. A value is read through
    // `GetValue`, from the record of the main user's difficulty and of the control (a person or the computer) of the
    // side that it concerns: the side at bat for the running, the swing, the steal and the batting values, the side
    // in the field for the others.

    /// The computer's difficulty that this record is for.
    eAiDifficulty _aiDifficulty = eAiDifficulty::Easy;
    /// Whether this record is for a side that a person or the computer controls.
    eTeamControl _teamControlType = eTeamControl::User;
    /// Seconds that a fielder of the best ability waits before he reacts to a ball in play; one of less ability waits
    /// longer, along the attribute mapping. The pitcher has `_pitcherReactionDelay` instead.
    float _globalAiFieldingReactionDelay = 0.0f;
    /// Seconds: the same for the pitcher.
    float _pitcherReactionDelay = 0.0f;
    /// Not read.
    float _globalAiDivingCatchFactor = 0.0f;
    /// Times the fielders' running speed.
    float _globalAiFieldingSpeedFactor = 0.0f;
    /// Times the fielders' throwing speed.
    float _globalAiThrowingSpeedFactor = 0.0f;
    /// Times the runners' speed on the bases.
    float _globalAiRunningSpeedFactor = 0.0f;
    /// When a computer-run runner goes for the next base.
    game::AIRunnerDecisions _aiRunnerDecisions;
    /// Which throws the defence takes for close calls.
    game::ThrowDecisionInfo _throwDecisionInfo;
    /// Share of a pitch from the stretch: the jump on a steal of a runner with the best steal rating, before the
    /// rating's luck.
    float _stealJumpWindowQuick = 0.0f;
    /// The same for a runner with a steal rating of 0.
    float _stealJumpWindowSlow = 0.0f;
    /// The chance, 0 to 1, that the computer's pitcher aims inside the strike zone, before the count's own factors.
    float _globalAiZoneFactor = 0.7f;
    /// The chance, 0 to 1, that the computer's pitcher aims at the side away from his throwing arm.
    float _pitchToOppositeSidePourcentage = 0.3f;
    /// Where the computer's pitcher draws the zone from a normal spread (the pitcher's tuning says so): a draw about
    /// 0.5 that lies within this share of either end, 0 or 1, makes a pitch that is hard to hit.
    float _pitchGlobalHardPourcentage = 0.3f;
    /// What a pitcher's strike probability is divided by: 1 less the quotient is his chance, 0 to 1, of a pitch that
    /// is hard to hit, and the width of the normal spread where that is drawn.
    float _pitcherStatsDividerToGetPourcentage = 10.0f;
    /// Times the computer batter's rating for swinging at pitches in the zone, giving his chance of a swing.
    float _globalAiZSwingFactor = 0.0f;
    /// Times his rating for swinging at pitches outside it.
    float _globalAiOSwingFactor = 0.0f;
    /// Not read.
    float _globalAiSpeedOffBatFactor = 0.0f;
    /// Times the computer batter's spread of where he puts the bat.
    float _positioningOffsetStandardDeviation = 0.0f;
    /// Not read.
    float _swingTimingOffsetStandardDeviation = 0.0f;
    /// Only shown on the hit's debug page.
    float _battingSweetspotModifier = 1.0f;
    /// Times the least curve of a pitch, from the pitcher's weakest curve rating.
    float _pitchingCurveMin = 1.0f;
    /// Times the most curve, from the best rating.
    float _pitchingCurveMax = 1.0f;
    /// Times the slowest pitch speed, from the weakest speed rating; the speed shown on the screen follows it.
    float _pitchingSpeedMin = 1.0f;
    /// Times the fastest pitch speed, from the best rating.
    float _pitchingSpeedMax = 1.0f;
    /// Per cent added to a pitcher's chance, from his sink rating, that a pitch drops.
    float _pitchingDropPercent = 1.0f;
    /// Times a fielder's throwing accuracy, his chance of a throw that goes where it is aimed.
    float _fieldingThrowAccuracy = 1.0f;
    /// Times the half width of a swing's window of good timing.
    float _swingGoodHitWindowTiming = 1.0f;
    /// Added to the chance, 0 to 1, that a pitcher whose curve rating is high enough throws a pitch that curves twice.
    float _pitchingDoubleCurveChance = 0.0f;
};

/// The skill of both sides at every difficulty.
class DifficultyConstants : public engine::Asset {
    ENGINE_DESCRIBED(DifficultyConstants);

public:
    /// Whether the constant belongs to the side at bat rather than the side in the field.
    static bool ConcernsBattingSide(eDifficultyConstantType type);

    const DifficultyData* GetCurrentDifficultyData(eAiDifficulty aiDifficulty, eTeamControl teamControl) const;

    /// Refuses an asset that lacks one of the six records.
    void OnLoaded() override;

private:
    std::vector<DifficultyData> _difficultyDataList;
};

}  // namespace game
