/*
 * Describes the difficulty records to the engine's data system and answers questions about them
 * once they are loaded. `OnLoaded` checks the list of records through `GetCurrentDifficultyData`,
 * the same search that picks a record by difficulty and by who controls the side. `GetValue` then
 * turns a constant's enumerator into a number from that record. `ConcernsBattingSide` looks at no
 * record: it tells from the enumerator alone which side a constant belongs to, and so whose
 * control type should go into the search.
 */
#include "game/match/tuning/difficulty_constants.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/assets/asset.h"
#include "engine/core/data/enum.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "game/match/records/game_mode.h"
#include "game/match/types/match_enums.h"

namespace game {

ENGINE_TYPE(AIRunnerDecisions) {
    ENGINE_FIELD(AdvancePlaySafeLimit);
    ENGINE_FIELD(AdvancePlayOutLimit);
    ENGINE_FIELD(ClosePlaySafeLimit);
    ENGINE_FIELD(ClosePlayOutLimit);
    ENGINE_FIELD(TurnAroundDelay);
    ENGINE_FIELD(OnHitReactionDelay);
}

ENGINE_TYPE(ThrowDecisionInfo) {
    ENGINE_FIELD(OutOpportunityThrowCloseSafeTime);
    ENGINE_FIELD(OutOpportunityThrowCloseOutTime);
    ENGINE_FIELD(OutOpportunityThrowToHomeCloseSafeTime);
    ENGINE_FIELD(OutOpportunityThrowToHomeCloseOutTime);
    ENGINE_FIELD(ChanceOfThrowingToHomeOnCloseCalls);
    ENGINE_FIELD(PriorityToProtectHomePlateForThisManyLastInnings);
}

ENGINE_TYPE(DifficultyData) {
    // This field and the next form the key that `GetCurrentDifficultyData` searches by. Their
    // defaults are Easy and User, so a record whose data leaves both out counts as the one for a
    // person's side at Easy.
    ENGINE_FIELD(_aiDifficulty);
    ENGINE_FIELD(_teamControlType);
    ENGINE_FIELD(_globalAiFieldingReactionDelay);
    ENGINE_FIELD(_pitcherReactionDelay);
    ENGINE_FIELD(_globalAiDivingCatchFactor);
    ENGINE_FIELD(_globalAiFieldingSpeedFactor);
    ENGINE_FIELD(_globalAiThrowingSpeedFactor);
    ENGINE_FIELD(_globalAiRunningSpeedFactor);
    ENGINE_FIELD(_aiRunnerDecisions);
    ENGINE_FIELD(_throwDecisionInfo);
    ENGINE_FIELD(_stealJumpWindowQuick);
    ENGINE_FIELD(_stealJumpWindowSlow);
    ENGINE_FIELD(_globalAiZoneFactor);
    ENGINE_FIELD(_pitchToOppositeSidePourcentage);
    ENGINE_FIELD(_pitchGlobalHardPourcentage);
    ENGINE_FIELD(_pitcherStatsDividerToGetPourcentage);
    ENGINE_FIELD(_globalAiZSwingFactor);
    ENGINE_FIELD(_globalAiOSwingFactor);
    ENGINE_FIELD(_globalAiSpeedOffBatFactor);
    ENGINE_FIELD(_positioningOffsetStandardDeviation);
    ENGINE_FIELD(_swingTimingOffsetStandardDeviation);
    ENGINE_FIELD(_battingSweetspotModifier);
    ENGINE_FIELD(_pitchingCurveMin);
    ENGINE_FIELD(_pitchingCurveMax);
    ENGINE_FIELD(_pitchingSpeedMin);
    ENGINE_FIELD(_pitchingSpeedMax);
    ENGINE_FIELD(_pitchingDropPercent);
    ENGINE_FIELD(_fieldingThrowAccuracy);
    ENGINE_FIELD(_swingGoodHitWindowTiming);
    ENGINE_FIELD(_pitchingDoubleCurveChance);
}

ENGINE_TYPE(DifficultyConstants, engine::Asset) {
    // The order of the records matters only when two share a difficulty and a control type, since
    // the search stops at the first.
    ENGINE_FIELD(_difficultyDataList);
}

// Maps each enumerator to one field, directly or inside one of the two nested structs. The value
// comes back exactly as stored, with no clamping or change of unit, so the caller must know
// whether it holds seconds, a chance, a multiplier or a number of innings.
float DifficultyData::GetValue(eDifficultyConstantType type) const {
    using enum eDifficultyConstantType;
    switch (type) {
        // Despite the `Factor` in the enumerator's name, this is a delay in seconds, not something
        // to multiply by.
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
        // A number of innings held as a float, 3.0 by default.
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
        // The enumerator says chance, but the field is in per cent: its default of 1.0 means one
        // per cent, not certainty.
        case ePitchingDropChance:
            return _pitchingDropPercent;
        case eThrowAccuracy:
            return _fieldingThrowAccuracy;
        case eSwingGoodHitWindowTiming:
            return _swingGoodHitWindowTiming;
        case eDoubleCurveChance:
            return _pitchingDoubleCurveChance;
        // An enumerator without a case ends up here silently, so a new constant needs its own case
        // or its field is never returned. As a multiplier 1 changes nothing, a speed of 20 staying
        // 20, but read as a delay it would be a whole second.
        default:
            return 1.0f;
    }
}

// Depends on the declaration order of `eDifficultyConstantType`, because two groups are tested as
// ranges with both ends included. An enumerator added or moved between the ends of a range becomes
// a batting constant, and one moved out goes to the fielding side, with no error from the
// compiler.
bool DifficultyConstants::ConcernsBattingSide(eDifficultyConstantType type) {
    using enum eDifficultyConstantType;
    const bool isRunning = type >= eGlobalAiBaserunningSpeedFactor && type <= eTurnAroundDelay;
    const bool isSwingOrSteal = type >= eGlobalAiZSwingFactor && type <= eRunnerStealJumpTimeSlowFactor;
    // The last two are matched by name, apart from the ranges. Whatever matches none of the four
    // tests counts as the fielding side's, including an enumerator for which `GetValue` has no
    // case.
    return isRunning || isSwingOrSteal || type == eBattingSweetspotModifier || type == eSwingGoodHitWindowTiming;
}

// Searches from the front and returns the first record where both parts of the key match, or null
// when there is none. The pointer leads into the vector's own storage, so it must not be kept
// beyond a change to the list or the life of the asset.
const DifficultyData* DifficultyConstants::GetCurrentDifficultyData(eAiDifficulty aiDifficulty,
                                                                    eTeamControl teamControl) const {
    for (const DifficultyData& data : _difficultyDataList) {
        if (data.AiDifficulty() == aiDifficulty && data.TeamControlType() == teamControl) {
            return &data;
        }
    }
    return nullptr;
}

// Once this returns, a search for Easy, Medium or Hard with User or AI finds a record as long as
// the list stays as it is. Duplicates and additional records pass unnoticed, and the values inside
// a record are not checked.
void DifficultyConstants::OnLoaded() {
    for (const eAiDifficulty difficulty : {eAiDifficulty::Easy, eAiDifficulty::Medium, eAiDifficulty::Hard}) {
        if (!GetCurrentDifficultyData(difficulty, eTeamControl::User) ||
            !GetCurrentDifficultyData(difficulty, eTeamControl::AI)) {
            // Stops at the first gap and names the difficulty but not the control type. If only
            // the Medium record for AI is absent, Easy passes, the User search for Medium
            // succeeds, the AI search gives null and the message names Medium; Hard is not looked
            // at.
            throw std::runtime_error(
                fmt::format("A difficulty record is missing for {}", engine::EnumName(difficulty)));
        }
    }
}

}  // namespace game
