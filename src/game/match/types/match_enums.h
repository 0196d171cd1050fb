/*
 * Names the states, outcomes and tuning constants that a match uses, as plain enums with no logic.
 * Members without a number count up from the one before, so a place in the list is a value, and
 * inserting or moving a member renumbers those after it.
 */
#pragma once

#include "engine/core/data/enum.h"

namespace game {

/// The phase of the match, as every other module reads it.
ENGINE_ENUM(eBallGameState, Uninitialized, Play, Instantiation, Intro, Outro, BetweenHalfInning, BetweenInning, Reset,
            RestoreInProgressGame, Destruction, Over);

// Travels together with eForfeitType in RPC_GameStatistic_SetGameOverType.
ENGINE_ENUM(eGameOverType, GameIsNotOver, NormalEnding, MercyEnding, ForfeitEnding, QuitGame);

// NotForfeit is -1, so the real reasons run from 0 to 2 and Count is 3.
ENGINE_ENUM(eForfeitType, NotForfeit = -1, ExceedAutomaticPitchLimit, ExceedPauseTimerLimit, Disconnected, Count);

/// The outcome of one pitch.
ENGINE_ENUM(PlayResult, Strike, Foul, Ball, BallInPlay, HitByPitch);

// Shares names with other enums but not values: HomeRun is 1 here and 5 in eOffenseEvent, so
// convert by name, not by cast.
ENGINE_ENUM(eDeadBallType, None = -1, Foul, HomeRun, GroundRuleDouble, HitByPitch);

ENGINE_ENUM(eStrikeCountChange, None, Strike, Ball);

ENGINE_ENUM(eOffenseEvent, None, Walk, Single, Double, Triple, HomeRun, GroundRuleDouble, HitByPitch, GrandSlam);

// None is -1, so a zeroed value means ForceOut, not the lack of an out.
ENGINE_ENUM(eOutType, None = -1, ForceOut, TagOut, FlyOut, StrikeOut, InfieldFlyOut);

ENGINE_ENUM(HitQuality, Bad, Okay, Good, Count);

// eNone is -1 and the constants count from 0. There is no Count member, so code that needs the
// size must take it from elsewhere.
ENGINE_ENUM(eDifficultyConstantType, eNone = -1, eGlobalAiFieldingReactionDelayFactor, eGlobalAiDivingCatchFactor,
            eGlobalAiFieldingSpeedFactor, eGlobalAiThrowingSpeedFactor, eGlobalAiBaserunningSpeedFactor,
            eRunnerOnHitReactionDelay, eAdvancePlaySafeLimit, eAdvancePlayOutLimit, eClosePlaySafeLimit,
            eClosePlayOutLimit, eTurnAroundDelay, eOutOpportunityThrowCloseSafeTime, eOutOpportunityThrowCloseOutTime,
            eOutOpportunityThrowToHomeCloseSafeTime, eOutOpportunityThrowToHomeCloseOutTime,
            eChanceOfThrowingToHomeOnCloseCalls, ePriorityToProtectHomePlateForThisManyLastInnings,
            eGlobalStealFrequency, eGlobalAiZoneFactor, eGlobalAiZSwingFactor, eGlobalAiOSwingFactor,
            eGlobalAiSpeedOffBatFactor, ePositioningOffsetStandardDeviation, eSwingTimingOffsetStandardDeviation,
            eRunnerStealJumpTimeQuickFactor, eRunnerStealJumpTimeSlowFactor, ePitcherReactionDelay,
            ePitchToOppositeSidePourcentage, ePitchGlobalHardPourcentage, ePitcherStatsDividerToGetPourcentage,
            eBattingSweetspotModifier, ePitchingCurveMin, ePitchingCurveMax, ePitchingSpeedMin, ePitchingSpeedMax,
            ePitchingDropChance, eThrowAccuracy, eSwingGoodHitWindowTiming, eDoubleCurveChance);

}  // namespace game
