/*
 * Declares the component through which the online peer's calls reach the local match. Arguments
 * are plain numbers, flags and one vector, and no call returns anything, so a caller learns
 * nothing of whether its call was dropped. Sides, stats, hit types and positions arrive as `int`,
 * so a value may name no member of its enum. The single-count score calls go through their plural
 * forms, and the match is reached through one reference, which `Match()` dereferences.
 */
#pragma once

#include "engine/core/data/described.h"
#include "engine/core/lifetime/ref.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace game {

// Declared only, since this header holds the match through a reference and uses none of its
// members.
class BallGameModel;

/// Receives the online peer's calls to the match object beside it on the match's node; each is a described method of
/// the call's name. A call with a value that is out of range, or that comes while that match is not set up, is dropped.
class BallGameRemoteCalls : public engine::Component {
    ENGINE_DESCRIBED(BallGameRemoteCalls);

public:
    void OnCreate() override;

    // The flow of the match.
    void StartPlay();
    void RPC_ResetWipe(bool doWipeReset);
    void RPC_TransitionCamera(bool isBatCutoff);
    void RPC_ResetPlay(bool newHalfInning, bool newBatter, bool isHomeRun);
    void RPC_RestoreInProgressGame(bool newHalfInning, bool newBatter);
    void RPC_ClientReceivedSyncPacket();
    void EndHalfInning();
    void RPC_ChangeHalfInning();
    void DispatchBetweenHalfInningStarted();
    void RPC_TriggerScreenWipeOnClient();
    void TransitionOutScoreboard();
    void RPC_DispatchPlayHomeRunSequence(int runsScored);
    // Three floats in a row: the compiler does not notice two that change places.
    void RPC_HomeRunSequenceView_SetHRStats(float distance, float launchAngle, float exitVelocity);
    void TriggerForfeit(int side, int forfeitType);
    void SetEndGameType(int gameOverType);
    void SyncScoreboard();
    void StopTimer();
    void RPC_HudView_ShowEndOfGameScoreboard();
    void DispatchLeaveGame();

    // The play.
    void RPC_SetCurrentPitcherHasFacedOneBatter(bool value);
    void RPC_SetStealAttemptOngoing(bool value);
    void RPC_SetDuringPickOffPlay(bool value);
    void RPC_SetWasBallPitched(bool value);
    void RPC_SetHitType(int hitType);
    void RPC_SetHitQuality(int hitQuality);
    void RPC_ResetDropBat();
    void RPCBestCatcherChanged(int position);
    void RPCBallHasTouchedGround();
    void RPC_EnableFieldingMode(bool enable, bool stealing, bool isLowBall);
    void DispatchBallThrownAttemptResult(int thrower, int receiver, int throwType, float catchTime);
    void RPC_BallGameModel_DispatchOverthrow(int location, engine::Vec3 velocity);

    // The score and the statistics.
    void RPC_Score_AddRunsToInning(int runs, int inning, int side);
    // One hit is the plural call with a count of 1: side 0 becomes `RPC_Score_AddHits(1, 0)`, so a
    // change to the plural form holds for both.
    void RPC_Score_AddHit(int side) { RPC_Score_AddHits(1, side); }
    void RPC_Score_AddHits(int hits, int side);
    void RPC_Score_AddError(int side) { RPC_Score_AddErrors(1, side); }
    void RPC_Score_AddErrors(int errors, int side);
    // The stat calls take four ints in one order: player, stat, quantity, side. Keep that order in
    // a new one, since swapped arguments still compile.
    void RPC_LineupCard_IncreaseBattingStat(int playerId, int stat, int quantity, int side);
    void RPC_LineupCard_IncreasePitchingStat(int playerId, int stat, int quantity, int side);
    void RPC_LineupCard_IncreaseFieldingStat(int playerId, int stat, int quantity, int side);
    void RPC_Stats_IncreaseNormalGameStat(int playerId, int stat, int quantity, int side);
    void RPC_Stats_SetGameStat(int playerId, int stat, int quantity, int side);
    void RPC_ChangeWinningPitcher(int winningSide, int winningId, int losingId, int savingId);
    void RPC_UpdateCurrentPitcherStamina(int playerId, float stamina);

    // Substitutions.
    void RPC_ReplaceBatter(int playerId);
    void RPC_ReplaceBatterWithPitcher(int playerId);
    void RPC_ReplacePitcher(int playerId);
    void RPC_ReplacePitcherWhileOnOffense(int playerId);
    void RPC_ReplaceFielder(int battingPos, int playerId);
    void RPC_ReplaceFielderWithPitcher(int battingPos, int playerId);
    void RPC_ReplaceBattingLineupEntry(int battingPos, int playerId);
    void RPC_ReplaceBattingLineupEntryWithPitcher(int battingPos, int playerId);
    // The base comes first here, which makes the batting place the second argument; in the fielder
    // calls it is the first.
    void RPC_ReplaceRunner(int baseType, int battingPos, int playerId);
    void RPC_ReplaceRunnerWithPitcher(int baseType, int battingPos, int playerId);
    // Names its side, which the Replace calls above do not.
    void RPC_SwitchPlayerFieldPositions(int side, int position1, int position2, bool useDH);
    void RPC_SetPlayerInjury(int playerId, int side, int injury, int bodySide, int severity, float days, int gameYear,
                             int gameMonth, int gameDay);

private:
    /// The match that these calls are bound to.
    BallGameModel& Match() const { return *_match; }
    // `Match()` itself asks nothing, so this is the question to put before using it.
    bool IsMatchSetUp() const;

    engine::Ref<BallGameModel> _match;
};

}  // namespace game
