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
    float AdvancePlaySafeLimit = 0.5f;
    float AdvancePlayOutLimit = -0.25f;
    float ClosePlaySafeLimit = 0.5f;
    float ClosePlayOutLimit = -0.25f;
    float TurnAroundDelay = 0.2f;
    float OnHitReactionDelay = 0.0f;
};

/// The margins, in seconds, by which the defence judges whether a throw is worth making.
struct ThrowDecisionInfo {
    ENGINE_DESCRIBED(ThrowDecisionInfo);

public:
    float OutOpportunityThrowCloseSafeTime = 0.6f;
    float OutOpportunityThrowCloseOutTime = -0.3f;
    float OutOpportunityThrowToHomeCloseSafeTime = 0.6f;
    float OutOpportunityThrowToHomeCloseOutTime = -0.3f;
    float ChanceOfThrowingToHomeOnCloseCalls = 0.75f;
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
    eAiDifficulty _aiDifficulty = eAiDifficulty::Easy;
    eTeamControl _teamControlType = eTeamControl::User;
    float _globalAiFieldingReactionDelay = 0.0f;
    float _pitcherReactionDelay = 0.0f;
    float _globalAiDivingCatchFactor = 0.0f;
    float _globalAiFieldingSpeedFactor = 0.0f;
    float _globalAiThrowingSpeedFactor = 0.0f;
    float _globalAiRunningSpeedFactor = 0.0f;
    game::AIRunnerDecisions _aiRunnerDecisions;
    game::ThrowDecisionInfo _throwDecisionInfo;
    float _stealJumpWindowQuick = 0.0f;
    float _stealJumpWindowSlow = 0.0f;
    float _globalAiZoneFactor = 0.7f;
    float _pitchToOppositeSidePourcentage = 0.3f;
    float _pitchGlobalHardPourcentage = 0.3f;
    float _pitcherStatsDividerToGetPourcentage = 10.0f;
    float _globalAiZSwingFactor = 0.0f;
    float _globalAiOSwingFactor = 0.0f;
    float _globalAiSpeedOffBatFactor = 0.0f;
    float _positioningOffsetStandardDeviation = 0.0f;
    float _swingTimingOffsetStandardDeviation = 0.0f;
    float _battingSweetspotModifier = 1.0f;
    float _pitchingCurveMin = 1.0f;
    float _pitchingCurveMax = 1.0f;
    float _pitchingSpeedMin = 1.0f;
    float _pitchingSpeedMax = 1.0f;
    float _pitchingDropPercent = 1.0f;
    float _fieldingThrowAccuracy = 1.0f;
    float _swingGoodHitWindowTiming = 1.0f;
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
