#include "game/match/tuning/difficulty_constants.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/assets/asset.h"
#include "engine/core/data/enum.h"
#include "engine/core/data/registry.h"
#include "game/match/game_mode.h"
#include "game/match/match_enums.h"

namespace game {

ENGINE_TYPE(AIRunnerDecisions) {
    type.Field("AdvancePlaySafeLimit", &AIRunnerDecisions::AdvancePlaySafeLimit);
    type.Field("AdvancePlayOutLimit", &AIRunnerDecisions::AdvancePlayOutLimit);
    type.Field("ClosePlaySafeLimit", &AIRunnerDecisions::ClosePlaySafeLimit);
    type.Field("ClosePlayOutLimit", &AIRunnerDecisions::ClosePlayOutLimit);
    type.Field("TurnAroundDelay", &AIRunnerDecisions::TurnAroundDelay);
    type.Field("OnHitReactionDelay", &AIRunnerDecisions::OnHitReactionDelay);
}

ENGINE_TYPE(ThrowDecisionInfo) {
    type.Field("OutOpportunityThrowCloseSafeTime", &ThrowDecisionInfo::OutOpportunityThrowCloseSafeTime);
    type.Field("OutOpportunityThrowCloseOutTime", &ThrowDecisionInfo::OutOpportunityThrowCloseOutTime);
    type.Field("OutOpportunityThrowToHomeCloseSafeTime", &ThrowDecisionInfo::OutOpportunityThrowToHomeCloseSafeTime);
    type.Field("OutOpportunityThrowToHomeCloseOutTime", &ThrowDecisionInfo::OutOpportunityThrowToHomeCloseOutTime);
    type.Field("ChanceOfThrowingToHomeOnCloseCalls", &ThrowDecisionInfo::ChanceOfThrowingToHomeOnCloseCalls);
    type.Field("PriorityToProtectHomePlateForThisManyLastInnings",
               &ThrowDecisionInfo::PriorityToProtectHomePlateForThisManyLastInnings);
}

ENGINE_TYPE(DifficultyData) {
    type.Field("_aiDifficulty", &DifficultyData::_aiDifficulty);
    type.Field("_teamControlType", &DifficultyData::_teamControlType);
    type.Field("_globalAiFieldingReactionDelay", &DifficultyData::_globalAiFieldingReactionDelay);
    type.Field("_pitcherReactionDelay", &DifficultyData::_pitcherReactionDelay);
    type.Field("_globalAiDivingCatchFactor", &DifficultyData::_globalAiDivingCatchFactor);
    type.Field("_globalAiFieldingSpeedFactor", &DifficultyData::_globalAiFieldingSpeedFactor);
    type.Field("_globalAiThrowingSpeedFactor", &DifficultyData::_globalAiThrowingSpeedFactor);
    type.Field("_globalAiRunningSpeedFactor", &DifficultyData::_globalAiRunningSpeedFactor);
    type.Field("_aiRunnerDecisions", &DifficultyData::_aiRunnerDecisions);
    type.Field("_throwDecisionInfo", &DifficultyData::_throwDecisionInfo);
    type.Field("_stealJumpWindowQuick", &DifficultyData::_stealJumpWindowQuick);
    type.Field("_stealJumpWindowSlow", &DifficultyData::_stealJumpWindowSlow);
    type.Field("_globalAiZoneFactor", &DifficultyData::_globalAiZoneFactor);
    type.Field("_pitchToOppositeSidePourcentage", &DifficultyData::_pitchToOppositeSidePourcentage);
    type.Field("_pitchGlobalHardPourcentage", &DifficultyData::_pitchGlobalHardPourcentage);
    type.Field("_pitcherStatsDividerToGetPourcentage", &DifficultyData::_pitcherStatsDividerToGetPourcentage);
    type.Field("_globalAiZSwingFactor", &DifficultyData::_globalAiZSwingFactor);
    type.Field("_globalAiOSwingFactor", &DifficultyData::_globalAiOSwingFactor);
    type.Field("_globalAiSpeedOffBatFactor", &DifficultyData::_globalAiSpeedOffBatFactor);
    type.Field("_positioningOffsetStandardDeviation", &DifficultyData::_positioningOffsetStandardDeviation);
    type.Field("_swingTimingOffsetStandardDeviation", &DifficultyData::_swingTimingOffsetStandardDeviation);
    type.Field("_battingSweetspotModifier", &DifficultyData::_battingSweetspotModifier);
    type.Field("_pitchingCurveMin", &DifficultyData::_pitchingCurveMin);
    type.Field("_pitchingCurveMax", &DifficultyData::_pitchingCurveMax);
    type.Field("_pitchingSpeedMin", &DifficultyData::_pitchingSpeedMin);
    type.Field("_pitchingSpeedMax", &DifficultyData::_pitchingSpeedMax);
    type.Field("_pitchingDropPercent", &DifficultyData::_pitchingDropPercent);
    type.Field("_fieldingThrowAccuracy", &DifficultyData::_fieldingThrowAccuracy);
    type.Field("_swingGoodHitWindowTiming", &DifficultyData::_swingGoodHitWindowTiming);
    type.Field("_pitchingDoubleCurveChance", &DifficultyData::_pitchingDoubleCurveChance);
}

ENGINE_TYPE(DifficultyConstants, engine::Asset) {
    type.Field("_difficultyDataList", &DifficultyConstants::_difficultyDataList);
}

float DifficultyData::GetValue(eDifficultyConstantType type) const {
    using enum eDifficultyConstantType;
    switch (type) {
        case eGlobalAiFieldingReactionDelayFactor:
            return _globalAiFieldingReactionDelay;
        case eGlobalAiDivingCatchFactor:
            return _globalAiDivingCatchFactor;
        case eGlobalAiFieldingSpeedFactor:
            return _globalAiFieldingSpeedFactor;
        case eGlobalAiThrowingSpeedFactor:
            return _globalAiThrowingSpeedFactor;
        case eGlobalAiBaserunningSpeedFactor:
            return _globalAiRunningSpeedFactor;
        case eRunnerOnHitReactionDelay:
            return _aiRunnerDecisions.OnHitReactionDelay;
        case eAdvancePlaySafeLimit:
            return _aiRunnerDecisions.AdvancePlaySafeLimit;
        case eAdvancePlayOutLimit:
            return _aiRunnerDecisions.AdvancePlayOutLimit;
        case eClosePlaySafeLimit:
            return _aiRunnerDecisions.ClosePlaySafeLimit;
        case eClosePlayOutLimit:
            return _aiRunnerDecisions.ClosePlayOutLimit;
        case eTurnAroundDelay:
            return _aiRunnerDecisions.TurnAroundDelay;
        case eOutOpportunityThrowCloseSafeTime:
            return _throwDecisionInfo.OutOpportunityThrowCloseSafeTime;
        case eOutOpportunityThrowCloseOutTime:
            return _throwDecisionInfo.OutOpportunityThrowCloseOutTime;
        case eOutOpportunityThrowToHomeCloseSafeTime:
            return _throwDecisionInfo.OutOpportunityThrowToHomeCloseSafeTime;
        case eOutOpportunityThrowToHomeCloseOutTime:
            return _throwDecisionInfo.OutOpportunityThrowToHomeCloseOutTime;
        case eChanceOfThrowingToHomeOnCloseCalls:
            return _throwDecisionInfo.ChanceOfThrowingToHomeOnCloseCalls;
        case ePriorityToProtectHomePlateForThisManyLastInnings:
            return _throwDecisionInfo.PriorityToProtectHomePlateForThisManyLastInnings;
        case eGlobalAiZoneFactor:
            return _globalAiZoneFactor;
        case eGlobalAiZSwingFactor:
            return _globalAiZSwingFactor;
        case eGlobalAiOSwingFactor:
            return _globalAiOSwingFactor;
        case eGlobalAiSpeedOffBatFactor:
            return _globalAiSpeedOffBatFactor;
        case ePositioningOffsetStandardDeviation:
            return _positioningOffsetStandardDeviation;
        case eSwingTimingOffsetStandardDeviation:
            return _swingTimingOffsetStandardDeviation;
        case eRunnerStealJumpTimeQuickFactor:
            return _stealJumpWindowQuick;
        case eRunnerStealJumpTimeSlowFactor:
            return _stealJumpWindowSlow;
        case ePitcherReactionDelay:
            return _pitcherReactionDelay;
        case ePitchToOppositeSidePourcentage:
            return _pitchToOppositeSidePourcentage;
        case ePitchGlobalHardPourcentage:
            return _pitchGlobalHardPourcentage;
        case ePitcherStatsDividerToGetPourcentage:
            return _pitcherStatsDividerToGetPourcentage;
        case eBattingSweetspotModifier:
            return _battingSweetspotModifier;
        case ePitchingCurveMin:
            return _pitchingCurveMin;
        case ePitchingCurveMax:
            return _pitchingCurveMax;
        case ePitchingSpeedMin:
            return _pitchingSpeedMin;
        case ePitchingSpeedMax:
            return _pitchingSpeedMax;
        case ePitchingDropChance:
            return _pitchingDropPercent;
        case eThrowAccuracy:
            return _fieldingThrowAccuracy;
        case eSwingGoodHitWindowTiming:
            return _swingGoodHitWindowTiming;
        case eDoubleCurveChance:
            return _pitchingDoubleCurveChance;
        default:
            return 1.0f;
    }
}

bool DifficultyConstants::ConcernsBattingSide(eDifficultyConstantType type) {
    using enum eDifficultyConstantType;
    const bool isRunning = type >= eGlobalAiBaserunningSpeedFactor && type <= eTurnAroundDelay;
    const bool isSwingOrSteal = type >= eGlobalAiZSwingFactor && type <= eRunnerStealJumpTimeSlowFactor;
    return isRunning || isSwingOrSteal || type == eBattingSweetspotModifier || type == eSwingGoodHitWindowTiming;
}

const DifficultyData* DifficultyConstants::GetCurrentDifficultyData(eAiDifficulty aiDifficulty,
                                                                    eTeamControl teamControl) const {
    for (const DifficultyData& data : _difficultyDataList) {
        if (data.AiDifficulty() == aiDifficulty && data.TeamControlType() == teamControl) {
            return &data;
        }
    }
    return nullptr;
}

void DifficultyConstants::OnLoaded() {
    for (const eAiDifficulty difficulty : {eAiDifficulty::Easy, eAiDifficulty::Medium, eAiDifficulty::Hard}) {
        if (!GetCurrentDifficultyData(difficulty, eTeamControl::User) ||
            !GetCurrentDifficultyData(difficulty, eTeamControl::AI)) {
            throw std::runtime_error(
                fmt::format("A difficulty record is missing for {}", engine::EnumName(difficulty)));
        }
    }
}

}  // namespace game
