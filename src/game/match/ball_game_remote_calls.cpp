/*
 * Takes calls that arrive by name from the other side of a match and passes them on to the
 * BallGameModel. The type table ties each name to a handler, OnCreate looks up the model, and each
 * handler asks IsMatchSetUp, so a call that comes too early is dropped and not kept for later.
 * Numbers sent for enums, places and amounts are range-checked before they are cast, and player
 * ids are looked up before a substitution. A call that fails a check changes nothing and reports
 * nothing.
 */
#include "game/match/ball_game_remote_calls.h"

#include <cmath>
#include <memory>

#include "engine/core/data/enum.h"
#include "engine/core/data/registry.h"
#include "engine/core/lifetime/event.h"
#include "engine/core/math.h"
#include "engine/core/time/date_time.h"
#include "engine/scene/component.h"
#include "game/data/injuries/injury_enums.h"
#include "game/data/injuries/player_injury.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/hit_type.h"
#include "game/data/players/injury_severity.h"
#include "game/data/players/player_data.h"
#include "game/data/players/positions.h"
#include "game/data/stats/player_stats.h"
#include "game/match/ball_game_model.h"
#include "game/match/lineup/lineup_card.h"
#include "game/match/presentation.h"
#include "game/match/scoring/game_score.h"
#include "game/match/scoring/official_scorer.h"
#include "game/match/scoring/records/base_type.h"
#include "game/match/scoring/records/simulation_results.h"
#include "game/match/scoring/records/team_side.h"
#include "game/match/setup/game_setup.h"
#include "game/match/types/match_enums.h"

namespace game {

namespace {

// Limits one sent amount, not the total that such amounts add up to: 999 passes, 1000 is refused.
constexpr int kLargestBooking = 999;
/// No injury keeps a player out for longer than a few seasons.
constexpr float kLongestInjuryDays = 1000.0f;
constexpr int kFirstGameYear = 1900;
constexpr int kLastGameYear = 9999;

// Tests the raw number before it is cast. The last value is included, so 0 through last pass and
// -1 does not. For an enum this works only while its values run from 0 without gaps and last names
// the highest; a value added after it is refused until the callers name the new one.
template <class T>
bool IsUpTo(int value, T last) {
    return value >= 0 && value <= static_cast<int>(last);
}

// Relies on Away having the highest number in TeamSide; reordering that enum would change which
// sides are let in.
bool IsSide(int side) {
    return IsUpTo(side, TeamSide::Away);
}

bool IsFielder(int position) {
    return IsUpTo(position, eDefensePosition::ke_RightField);
}

bool IsBattingPlace(int battingPos) {
    return IsUpTo(battingPos, LineupCard::kBatterCount - 1);
}

// An amount of 0 passes and a negative one does not, so a call meant to add cannot be used to
// subtract.
bool IsBooking(int quantity, int side) {
    return IsUpTo(quantity, kLargestBooking) && IsSide(side);
}

// Comes back empty when the id gives no player, which IsAtBat and IsInField test for. The handlers
// look the player up again once the check has passed.
std::shared_ptr<PlayerData> SentPlayer(int playerId) {
    return PlayerDataManager::Instance()->GetPlayerData(playerId);
}

// Goes by who is on offense when the call arrives, not when it was sent, so a late call can fail
// once the sides have swapped. Being on the lineup card is enough; the player need not be the
// current batter.
bool IsAtBat(const BallGameModel& model, int playerId) {
    return model.GetOffenseLineup()->HasPlayer(playerId) && SentPlayer(playerId);
}

bool IsInField(const BallGameModel& model, int playerId) {
    return model.GetDefenseLineup()->HasPlayer(playerId) && SentPlayer(playerId);
}

// Both flags are stored before InitNextAtBat runs, so it can already see the new values. With
// newHalfInning true and newBatter false, only the flags are written and no at-bat is set up.
void TakeOverReset(BallGameModel& model, bool newHalfInning, bool newBatter) {
    model.SetSetupNewHalfInning(newHalfInning);
    model.SetSetupNewBatter(newBatter);
    if (newBatter) {
        model.InitNextAtBat();
    }
}

}  // namespace

// The quoted names are what a caller sends, as SendRPC does with RPC_ClientReceivedSyncPacket
// after reading a match record. Changing a string cuts off callers that still use the old one,
// while renaming only the method does not. Not every name has the RPC prefix, so take it from this
// table.
ENGINE_TYPE(BallGameRemoteCalls, engine::Component) {
    type.Method("StartPlay", &BallGameRemoteCalls::StartPlay);
    type.Method("RPC_ResetWipe", &BallGameRemoteCalls::RPC_ResetWipe);
    type.Method("RPC_TransitionCamera", &BallGameRemoteCalls::RPC_TransitionCamera);
    type.Method("RPC_ResetPlay", &BallGameRemoteCalls::RPC_ResetPlay);
    type.Method("RPC_RestoreInProgressGame", &BallGameRemoteCalls::RPC_RestoreInProgressGame);
    type.Method("RPC_ClientReceivedSyncPacket", &BallGameRemoteCalls::RPC_ClientReceivedSyncPacket);
    type.Method("EndHalfInning", &BallGameRemoteCalls::EndHalfInning);
    type.Method("RPC_ChangeHalfInning", &BallGameRemoteCalls::RPC_ChangeHalfInning);
    type.Method("DispatchBetweenHalfInningStarted", &BallGameRemoteCalls::DispatchBetweenHalfInningStarted);
    type.Method("RPC_TriggerScreenWipeOnClient", &BallGameRemoteCalls::RPC_TriggerScreenWipeOnClient);
    type.Method("TransitionOutScoreboard", &BallGameRemoteCalls::TransitionOutScoreboard);
    type.Method("RPC_DispatchPlayHomeRunSequence", &BallGameRemoteCalls::RPC_DispatchPlayHomeRunSequence);
    type.Method("RPC_HomeRunSequenceView_SetHRStats", &BallGameRemoteCalls::RPC_HomeRunSequenceView_SetHRStats);
    type.Method("TriggerForfeit", &BallGameRemoteCalls::TriggerForfeit);
    type.Method("SetEndGameType", &BallGameRemoteCalls::SetEndGameType);
    type.Method("SyncScoreboard", &BallGameRemoteCalls::SyncScoreboard);
    type.Method("StopTimer", &BallGameRemoteCalls::StopTimer);
    type.Method("RPC_HudView_ShowEndOfGameScoreboard", &BallGameRemoteCalls::RPC_HudView_ShowEndOfGameScoreboard);
    type.Method("DispatchLeaveGame", &BallGameRemoteCalls::DispatchLeaveGame);
    type.Method("RPC_SetCurrentPitcherHasFacedOneBatter", &BallGameRemoteCalls::RPC_SetCurrentPitcherHasFacedOneBatter);
    type.Method("RPC_SetStealAttemptOngoing", &BallGameRemoteCalls::RPC_SetStealAttemptOngoing);
    type.Method("RPC_SetDuringPickOffPlay", &BallGameRemoteCalls::RPC_SetDuringPickOffPlay);
    type.Method("RPC_SetWasBallPitched", &BallGameRemoteCalls::RPC_SetWasBallPitched);
    type.Method("RPC_SetHitType", &BallGameRemoteCalls::RPC_SetHitType);
    type.Method("RPC_SetHitQuality", &BallGameRemoteCalls::RPC_SetHitQuality);
    type.Method("RPC_ResetDropBat", &BallGameRemoteCalls::RPC_ResetDropBat);
    type.Method("RPCBestCatcherChanged", &BallGameRemoteCalls::RPCBestCatcherChanged);
    type.Method("RPCBallHasTouchedGround", &BallGameRemoteCalls::RPCBallHasTouchedGround);
    type.Method("RPC_EnableFieldingMode", &BallGameRemoteCalls::RPC_EnableFieldingMode);
    type.Method("DispatchBallThrownAttemptResult", &BallGameRemoteCalls::DispatchBallThrownAttemptResult);
    type.Method("RPC_BallGameModel_DispatchOverthrow", &BallGameRemoteCalls::RPC_BallGameModel_DispatchOverthrow);
    type.Method("RPC_Score_AddRunsToInning", &BallGameRemoteCalls::RPC_Score_AddRunsToInning);
    type.Method("RPC_Score_AddHit", &BallGameRemoteCalls::RPC_Score_AddHit);
    type.Method("RPC_Score_AddHits", &BallGameRemoteCalls::RPC_Score_AddHits);
    type.Method("RPC_Score_AddError", &BallGameRemoteCalls::RPC_Score_AddError);
    type.Method("RPC_Score_AddErrors", &BallGameRemoteCalls::RPC_Score_AddErrors);
    type.Method("RPC_LineupCard_IncreaseBattingStat", &BallGameRemoteCalls::RPC_LineupCard_IncreaseBattingStat);
    type.Method("RPC_LineupCard_IncreasePitchingStat", &BallGameRemoteCalls::RPC_LineupCard_IncreasePitchingStat);
    type.Method("RPC_LineupCard_IncreaseFieldingStat", &BallGameRemoteCalls::RPC_LineupCard_IncreaseFieldingStat);
    type.Method("RPC_Stats_IncreaseNormalGameStat", &BallGameRemoteCalls::RPC_Stats_IncreaseNormalGameStat);
    type.Method("RPC_Stats_SetGameStat", &BallGameRemoteCalls::RPC_Stats_SetGameStat);
    type.Method("RPC_ChangeWinningPitcher", &BallGameRemoteCalls::RPC_ChangeWinningPitcher);
    type.Method("RPC_UpdateCurrentPitcherStamina", &BallGameRemoteCalls::RPC_UpdateCurrentPitcherStamina);
    type.Method("RPC_ReplaceBatter", &BallGameRemoteCalls::RPC_ReplaceBatter);
    type.Method("RPC_ReplaceBatterWithPitcher", &BallGameRemoteCalls::RPC_ReplaceBatterWithPitcher);
    type.Method("RPC_ReplacePitcher", &BallGameRemoteCalls::RPC_ReplacePitcher);
    type.Method("RPC_ReplacePitcherWhileOnOffense", &BallGameRemoteCalls::RPC_ReplacePitcherWhileOnOffense);
    type.Method("RPC_ReplaceFielder", &BallGameRemoteCalls::RPC_ReplaceFielder);
    type.Method("RPC_ReplaceFielderWithPitcher", &BallGameRemoteCalls::RPC_ReplaceFielderWithPitcher);
    type.Method("RPC_ReplaceBattingLineupEntry", &BallGameRemoteCalls::RPC_ReplaceBattingLineupEntry);
    type.Method("RPC_ReplaceBattingLineupEntryWithPitcher",
                &BallGameRemoteCalls::RPC_ReplaceBattingLineupEntryWithPitcher);
    type.Method("RPC_ReplaceRunner", &BallGameRemoteCalls::RPC_ReplaceRunner);
    type.Method("RPC_ReplaceRunnerWithPitcher", &BallGameRemoteCalls::RPC_ReplaceRunnerWithPitcher);
    type.Method("RPC_SwitchPlayerFieldPositions", &BallGameRemoteCalls::RPC_SwitchPlayerFieldPositions);
    type.Method("RPC_SetPlayerInjury", &BallGameRemoteCalls::RPC_SetPlayerInjury);
}

void BallGameRemoteCalls::OnCreate() {
    _match = GetComponent<BallGameModel>();
}

// A model alone is not enough: handlers such as RPC_Score_AddHits dereference Score() without a
// test of their own. That is why this check comes first in their conditions.
bool BallGameRemoteCalls::IsMatchSetUp() const {
    const BallGameModel* match = _match.Get();
    return match != nullptr && match->Score();
}

void BallGameRemoteCalls::StartPlay() {
    if (IsMatchSetUp()) {
        Match().StartPlay();
    }
}

void BallGameRemoteCalls::RPC_ResetWipe(bool doWipeReset) {
    if (IsMatchSetUp()) {
        Match().ResetWipe(doWipeReset);
    }
}

void BallGameRemoteCalls::RPC_TransitionCamera(bool isBatCutoff) {
    if (IsMatchSetUp()) {
        Match().TransitionCamera(isBatCutoff);
    }
}

// The sent flags are written after ClearPlayFlags, and the barrier is opened last, when this
// side's flags and next at-bat are in place. Opening it earlier could let the match go on with old
// values.
void BallGameRemoteCalls::RPC_ResetPlay(bool newHalfInning, bool newBatter, bool isHomeRun) {
    if (IsMatchSetUp()) {
        BallGameModel& model = Match();
        model.BeginReset(eBallGameState::Reset);
        model.ClearPlayFlags();
        TakeOverReset(model, newHalfInning, newBatter);
        model.OpenResetPlayBarrier(isHomeRun);
    }
}

// Unlike RPC_ResetPlay, this does not call ClearPlayFlags, and it has its own state and barrier.
// The flags and the at-bat are taken over in the same way.
void BallGameRemoteCalls::RPC_RestoreInProgressGame(bool newHalfInning, bool newBatter) {
    if (IsMatchSetUp()) {
        BallGameModel& model = Match();
        model.BeginReset(eBallGameState::RestoreInProgressGame);
        TakeOverReset(model, newHalfInning, newBatter);
        model.OpenRestoreBarrier();
    }
}

// Clears the field that SerializeNetworkView sends as waitsForReply, so records written after this
// stop asking until the field is set again.
void BallGameRemoteCalls::RPC_ClientReceivedSyncPacket() {
    if (IsMatchSetUp()) {
        Match()._waitForClientSync = false;
    }
}

void BallGameRemoteCalls::EndHalfInning() {
    if (IsMatchSetUp()) {
        Match().EndHalfInning();
    }
}

void BallGameRemoteCalls::RPC_ChangeHalfInning() {
    if (IsMatchSetUp()) {
        // Set first, so that ChangeHalfInning already finds the new half inning marked.
        Match().SetSetupNewHalfInning(true);
        Match().ChangeHalfInning();
    }
}

void BallGameRemoteCalls::DispatchBetweenHalfInningStarted() {
    if (IsMatchSetUp()) {
        Match().DispatchBetweenHalfInningStarted();
    }
}

void BallGameRemoteCalls::RPC_TriggerScreenWipeOnClient() {
    if (IsMatchSetUp()) {
        Match().SetIsSubstitutionButtonPressAllowed(false);
        // The figures are lowered inside the callback given to CloseWipe, and only then is the
        // wipe opened again with the scoreboard intro. Moving LowerFigures out of the callback
        // would no longer tie it to the closing wipe.
        Presentation::CloseWipe(engine::Bind(this, [this] {
            Match().LowerFigures(true);
            Presentation::OpenWipe(0.0f, &Presentation::PlayMidInningScoreboardIntro);
        }));
    }
}

void BallGameRemoteCalls::TransitionOutScoreboard() {
    if (IsMatchSetUp()) {
        Match().TransitionOutScoreboard();
    }
}

void BallGameRemoteCalls::RPC_DispatchPlayHomeRunSequence(int runsScored) {
    if (IsMatchSetUp() && IsUpTo(runsScored, kBaseCount)) {
        // The total and the RBIs must both be stored before the dispatch, or the sequence could
        // start from the numbers of an earlier home run.
        Match().SetCurrentHomeRunTotal(runsScored);
        // The runs of the home run, which this side's scoreboard counts up from; this side did not run the play.
        Match().mostRecentHomeRunRBIs = runsScored;
        Match().DispatchPlayHomeRunSequence();
    }
}

void BallGameRemoteCalls::RPC_HomeRunSequenceView_SetHRStats(float distance, float launchAngle, float exitVelocity) {
    // One test covers three numbers: a NaN or infinity in any of them makes the sum non-finite,
    // even when plus and minus infinity meet, since that gives NaN.
    if (IsMatchSetUp() && std::isfinite(distance + launchAngle + exitVelocity)) {
        Presentation::SetHomeRunStats(distance, launchAngle, exitVelocity);
    }
}

void BallGameRemoteCalls::TriggerForfeit(int side, int forfeitType) {
    // The checks have to come before the casts, because a braced cast to such an enum accepts any
    // int, including one that matches no named value.
    if (IsMatchSetUp() && IsSide(side) && IsUpTo(forfeitType, eForfeitType::Disconnected)) {
        Match().TriggerForfeit(TeamSide{side}, eForfeitType{forfeitType});
    }
}

void BallGameRemoteCalls::SetEndGameType(int gameOverType) {
    // IsUpTo lets 0 through, so 0 needs its own test; what remains is 1 up to QuitGame.
    if (IsMatchSetUp() && gameOverType != 0 && IsUpTo(gameOverType, eGameOverType::QuitGame)) {
        Match().EndGame(eGameOverType{gameOverType});
    }
}

void BallGameRemoteCalls::SyncScoreboard() {
    if (IsMatchSetUp()) {
        Match().SyncScoreboard();
    }
}

void BallGameRemoteCalls::StopTimer() {
    if (IsMatchSetUp()) {
        Match().StopTimer();
    }
}

void BallGameRemoteCalls::RPC_HudView_ShowEndOfGameScoreboard() {
    if (IsMatchSetUp()) {
        Match().ShowEndOfGameScoreboard();
    }
}

void BallGameRemoteCalls::DispatchLeaveGame() {
    if (IsMatchSetUp()) {
        Match().DispatchLeaveGame();
    }
}

void BallGameRemoteCalls::RPC_SetCurrentPitcherHasFacedOneBatter(bool value) {
    if (IsMatchSetUp()) {
        Match().SetCurrentPitcherHasFacedOneBatter(value);
    }
}

void BallGameRemoteCalls::RPC_SetStealAttemptOngoing(bool value) {
    if (IsMatchSetUp()) {
        Match().SetStealAttemptOngoing(value);
    }
}

void BallGameRemoteCalls::RPC_SetDuringPickOffPlay(bool value) {
    if (IsMatchSetUp()) {
        Match().SetDuringPickOffPlay(value);
    }
}

void BallGameRemoteCalls::RPC_SetWasBallPitched(bool value) {
    if (IsMatchSetUp()) {
        Match().SetWasBallPitched(value);
    }
}

void BallGameRemoteCalls::RPC_SetHitType(int hitType) {
    // -1 is let in by name, since IsUpTo refuses negatives; -2 and anything above Bunt are
    // dropped.
    if (IsMatchSetUp() && (hitType == -1 || IsUpTo(hitType, eHitType::Bunt))) {
        Match().SetHitType(eHitType{hitType});
    }
}

void BallGameRemoteCalls::RPC_SetHitQuality(int hitQuality) {
    if (IsMatchSetUp() && IsUpTo(hitQuality, HitQuality::Good)) {
        Match().SetHitQuality(HitQuality{hitQuality});
    }
}

void BallGameRemoteCalls::RPC_ResetDropBat() {
    if (IsMatchSetUp()) {
        Match().ResetDropBat();
    }
}

void BallGameRemoteCalls::RPCBestCatcherChanged(int position) {
    if (IsMatchSetUp() && IsFielder(position)) {
        BallGameModel& model = Match();
        // Position and catcher are both written before the event is raised, so a listener that
        // reads the model finds a matching pair.
        model.SetBestCatcherPosition(eDefensePosition{position});
        model.SetBestCatcher(model.GetFielder(eDefensePosition{position}));
        model.OnBestCatcherChanged.Raise();
    }
}

void BallGameRemoteCalls::RPCBallHasTouchedGround() {
    if (IsMatchSetUp()) {
        Match().OnBallHasTouchedGround.Raise();
    }
}

void BallGameRemoteCalls::RPC_EnableFieldingMode(bool enable, bool stealing, bool isLowBall) {
    if (IsMatchSetUp()) {
        Match().EnableFieldingMode(enable, stealing, isLowBall, false);
    }
}

void BallGameRemoteCalls::DispatchBallThrownAttemptResult(int thrower, int receiver, int throwType, float catchTime) {
    // The receiver may be -1, which goes on to the model as that enum value. The thrower has no
    // such exception: -1 there drops the call.
    if (IsMatchSetUp() && IsFielder(thrower) && (receiver == -1 || IsFielder(receiver)) &&
        IsUpTo(throwType, eThrowType::FakeThrow) && std::isfinite(catchTime)) {
        Match().DispatchBallThrownAttemptResult(eDefensePosition{thrower}, eDefensePosition{receiver},
                                                eThrowType{throwType}, catchTime);
    }
}

void BallGameRemoteCalls::RPC_BallGameModel_DispatchOverthrow(int location, engine::Vec3 velocity) {
    // The squared length takes in each component, so a single NaN or infinity refuses the
    // velocity. Finite components so large that their square overflows are refused too.
    if (IsMatchSetUp() && IsUpTo(location, eThrowLocation::ke_PitchOut) && std::isfinite(engine::SqrLength(velocity))) {
        Match().OnOverthrow.Raise(eThrowLocation{location}, velocity);
    }
}

void BallGameRemoteCalls::RPC_Score_AddRunsToInning(int runs, int inning, int side) {
    // One inning beyond the current number is allowed: with Inning() at 3, inning 4 is accepted
    // and 5 is dropped. IsMatchSetUp must stand first, because Match() is used in the same
    // condition.
    if (IsMatchSetUp() && IsBooking(runs, side) && IsUpTo(inning, Match().Inning() + 1)) {
        Match().Score()->AddRunsToInning(runs, inning, TeamSide{side});
    }
}

void BallGameRemoteCalls::RPC_Score_AddHits(int hits, int side) {
    if (IsMatchSetUp() && IsBooking(hits, side)) {
        Match().Score()->AddHits(hits, TeamSide{side});
    }
}

void BallGameRemoteCalls::RPC_Score_AddErrors(int errors, int side) {
    if (IsMatchSetUp() && IsBooking(errors, side)) {
        Match().Score()->AddErrors(errors, TeamSide{side});
    }
}

void BallGameRemoteCalls::RPC_LineupCard_IncreaseBattingStat(int playerId, int stat, int quantity, int side) {
    if (IsMatchSetUp() && IsBooking(quantity, side) && IsUpTo(stat, BattingResults::CumulativeStats::StolenBase)) {
        LineupCard& card = *Match().GetLineup(TeamSide{side});
        // The card is that of the side sent, whichever team is batting now. An id without a batter
        // entry on it is ignored and nothing is booked.
        if (const auto entry = card.GetBatterEntryByPlayerId(playerId)) {
            card.IncreaseBattingStat(*entry, BattingResults::CumulativeStats{stat}, quantity);
        }
    }
}

void BallGameRemoteCalls::RPC_LineupCard_IncreasePitchingStat(int playerId, int stat, int quantity, int side) {
    if (IsMatchSetUp() && IsBooking(quantity, side) && IsUpTo(stat, PitchingResults::CumulativeStats::HitByPitch)) {
        LineupCard& card = *Match().GetLineup(TeamSide{side});
        if (const auto entry = card.GetPitcherEntryByPlayerId(playerId)) {
            card.IncreasePitchingStat(entry.get(), PitchingResults::CumulativeStats{stat}, quantity);
        }
    }
}

void BallGameRemoteCalls::RPC_LineupCard_IncreaseFieldingStat(int playerId, int stat, int quantity, int side) {
    if (IsMatchSetUp() && IsBooking(quantity, side) && IsUpTo(stat, FieldingResults::CumulativeStats::Error)) {
        LineupCard& card = *Match().GetLineup(TeamSide{side});
        if (const auto entry = card.GetPlayerEntryByPlayerId(playerId)) {
            card.IncreaseFieldingStat(*entry, FieldingResults::CumulativeStats{stat}, quantity);
        }
    }
}

void BallGameRemoteCalls::RPC_Stats_IncreaseNormalGameStat(int playerId, int stat, int quantity, int side) {
    if (IsMatchSetUp() && IsBooking(quantity, side) && IsUpTo(stat, eStats::Saves)) {
        GameSetup::Current().IncreaseGameStat(TeamSide{side}, playerId, eStats{stat}, quantity);
    }
}

// Passes the same checks as the increase but hands over a value to set, so the limit of 999
// applies here to the stat itself and not to a step.
void BallGameRemoteCalls::RPC_Stats_SetGameStat(int playerId, int stat, int quantity, int side) {
    if (IsMatchSetUp() && IsBooking(quantity, side) && IsUpTo(stat, eStats::Saves)) {
        GameSetup::Current().SetGameStat(TeamSide{side}, playerId, eStats{stat}, quantity);
    }
}

void BallGameRemoteCalls::RPC_ChangeWinningPitcher(int winningSide, int winningId, int losingId, int savingId) {
    if (IsMatchSetUp() && IsSide(winningSide)) {
        BallGameModel& model = Match();
        const LineupCard& winners = *model.GetLineup(TeamSide{winningSide});
        const LineupCard& losers = *model.GetLineup(TeamSideExt::OtherSide(TeamSide{winningSide}));
        // Win and save are looked up on the winners' card, the loss on the other side's. An id
        // that is not found gives an empty entry, which is passed on as it is, so the scorer may
        // be handed no pitcher for a role.
        model.OfficialScorer()->ChangeWinningPitcher(
            TeamSide{winningSide}, winners.GetPitcherEntryByPlayerId(winningId),
            losers.GetPitcherEntryByPlayerId(losingId), winners.GetPitcherEntryByPlayerId(savingId));
    }
}

void BallGameRemoteCalls::RPC_UpdateCurrentPitcherStamina(int playerId, float stamina) {
    if (IsMatchSetUp() && std::isfinite(stamina)) {
        // Only the defense card is searched, so a stamina call that arrives after the sides have
        // changed finds no entry there and is dropped.
        if (const auto pitcher = Match().GetDefenseLineup()->GetPitcherEntryByPlayerId(playerId)) {
            pitcher->GameData()->SetStamina(stamina);
        }
    }
}

void BallGameRemoteCalls::RPC_ReplaceBatter(int playerId) {
    // The new batter must already be on the offense card, and there must be a current at-bat for
    // him to enter.
    if (IsMatchSetUp() && IsAtBat(Match(), playerId) && Match().CurrentAtBat()) {
        Match().ReplaceBatter(SentPlayer(playerId));
    }
}

void BallGameRemoteCalls::RPC_ReplaceBatterWithPitcher(int playerId) {
    if (IsMatchSetUp() && IsAtBat(Match(), playerId) && Match().CurrentAtBat()) {
        Match().ReplaceBatterWithPitcher(SentPlayer(playerId));
    }
}

void BallGameRemoteCalls::RPC_ReplacePitcher(int playerId) {
    // The pitcher belongs to the fielding team, so the id is checked against the defense card.
    // RPC_ReplacePitcherWhileOnOffense covers a change made while that team bats, and so checks
    // the offense card.
    if (IsMatchSetUp() && IsInField(Match(), playerId)) {
        Match().ReplacePitcher(SentPlayer(playerId));
    }
}

void BallGameRemoteCalls::RPC_ReplacePitcherWhileOnOffense(int playerId) {
    if (IsMatchSetUp() && IsAtBat(Match(), playerId)) {
        Match().DoReplacePitcherWhileOnOffense(SentPlayer(playerId));
    }
}

void BallGameRemoteCalls::RPC_ReplaceFielder(int battingPos, int playerId) {
    if (IsMatchSetUp() && IsInField(Match(), playerId) && IsBattingPlace(battingPos)) {
        // battingPos is a place in the batting order, counted from 0, not a field position. The
        // final argument tells the two variants apart: false here, true in
        // RPC_ReplaceFielderWithPitcher, after the same checks.
        Match().DoReplaceFielder(battingPos, SentPlayer(playerId), false);
    }
}

void BallGameRemoteCalls::RPC_ReplaceFielderWithPitcher(int battingPos, int playerId) {
    if (IsMatchSetUp() && IsInField(Match(), playerId) && IsBattingPlace(battingPos)) {
        Match().DoReplaceFielder(battingPos, SentPlayer(playerId), true);
    }
}

void BallGameRemoteCalls::RPC_ReplaceBattingLineupEntry(int battingPos, int playerId) {
    if (IsMatchSetUp() && IsAtBat(Match(), playerId) && IsBattingPlace(battingPos)) {
        Match().DoReplaceBattingLineupEntry(battingPos, SentPlayer(playerId), false);
    }
}

void BallGameRemoteCalls::RPC_ReplaceBattingLineupEntryWithPitcher(int battingPos, int playerId) {
    if (IsMatchSetUp() && IsAtBat(Match(), playerId) && IsBattingPlace(battingPos)) {
        Match().DoReplaceBattingLineupEntry(battingPos, SentPlayer(playerId), true);
    }
}

// Player, batting place and base must all pass or no runner is changed; ke_HomePlate is the
// highest base accepted.
void BallGameRemoteCalls::RPC_ReplaceRunner(int baseType, int battingPos, int playerId) {
    if (IsMatchSetUp() && IsAtBat(Match(), playerId) && IsBattingPlace(battingPos) &&
        IsUpTo(baseType, eBaseType::ke_HomePlate)) {
        Match().DoReplaceRunner(eBaseType{baseType}, battingPos, SentPlayer(playerId), false);
    }
}

void BallGameRemoteCalls::RPC_ReplaceRunnerWithPitcher(int baseType, int battingPos, int playerId) {
    if (IsMatchSetUp() && IsAtBat(Match(), playerId) && IsBattingPlace(battingPos) &&
        IsUpTo(baseType, eBaseType::ke_HomePlate)) {
        Match().DoReplaceRunner(eBaseType{baseType}, battingPos, SentPlayer(playerId), true);
    }
}

void BallGameRemoteCalls::RPC_SwitchPlayerFieldPositions(int side, int position1, int position2, bool useDH) {
    // Two different positions are needed: 2 and 3 go on, 3 and 3 are dropped. The range comes from
    // eDefensePosition while the casts are to eZarvoTeamPosition, so the two enums have to number
    // the fielders alike.
    if (IsMatchSetUp() && IsSide(side) && IsFielder(position1) && IsFielder(position2) && position1 != position2) {
        Match().DoSwitchPlayerFieldPositions(TeamSide{side}, eZarvoTeamPosition{position1},
                                             eZarvoTeamPosition{position2}, useDH);
    }
}

void BallGameRemoteCalls::RPC_SetPlayerInjury(int playerId, int side, int injury, int bodySide, int severity,
                                              float days, int gameYear, int gameMonth, int gameDay) {
    // The month is tested before DaysInMonth, and && stops there, so that call never gets a month
    // such as 13. 29 February 2023 fails because the month has 28 days; 29 February 2024 passes.
    const bool isRealDate = gameYear >= kFirstGameYear && gameYear <= kLastGameYear && gameMonth >= 1 &&
                            gameMonth <= 12 && gameDay >= 1 &&
                            gameDay <= engine::DateTime::DaysInMonth(gameYear, gameMonth);
    // Count lies one past the last value of each enum, hence the - 1. The isfinite test is needed
    // beside the two comparisons: with NaN, both days < 0 and days > 1000 are false, so it would
    // slip through. Exactly 0 and exactly 1000 days are accepted.
    if (!IsMatchSetUp() || !IsSide(side) || !Match().GetLineup(TeamSide{side})->HasPlayer(playerId) ||
        !SentPlayer(playerId) || !IsUpTo(injury, engine::ToInt(eInjury::Count) - 1) ||
        !IsUpTo(bodySide, engine::ToInt(eBodySide::Count) - 1) ||
        !IsUpTo(severity, engine::ToInt(eInjurySeverity::Count) - 1) || !std::isfinite(days) || days < 0.0f ||
        days > kLongestInjuryDays || !isRealDate) {
        return;
    }
    // Built only now, so that the casts and the DateTime work on numbers already known to be in
    // range.
    Match().DoSetPlayerInjury(
        TeamSide{side},
        std::make_shared<PlayerInjury>(playerId, eInjury{injury}, eBodySide{bodySide}, eInjurySeverity{severity}, days,
                                       engine::DateTime(gameYear, gameMonth, gameDay)));
}

}  // namespace game
