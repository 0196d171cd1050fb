/*
 * Carries out substitutions, position swaps and injuries on the lineup cards, in the current
 * at-bat and in the play log. Many public methods send an RPC carrying player ids and then call a
 * Do method, which makes the change locally without sending. Changes to the batting order mostly
 * pass through BringIn, which logs, updates the card and marks the newcomer as having played.
 * Where figures on the field are affected, an event follows once the card is up to date. Whatever
 * concerns the outgoing player has to be read before the card or at-bat changes, and the order of
 * steps throughout depends on that.
 */
#include "game/match/ball_game_model.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/data/enum.h"
#include "engine/core/time/date_time.h"
#include "engine/scene/scene.h"
#include "framework/core/log.h"
#include "game/ball/vozazezi.h"
#include "game/data/injuries/team_player_injuries.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_data.h"
#include "game/data/players/positions.h"
#include "game/data/stats/player_stats.h"
#include "game/fielding/base.h"
#include "game/fielding/fielder.h"
#include "game/fielding/trees/pitcher_bt.h"
#include "game/match/lineup/lineup_card.h"
#include "game/match/play_recorder.h"
#include "game/match/play_replay.h"
#include "game/match/scoring/at_bat.h"
#include "game/match/scoring/official_scorer.h"
#include "game/match/scoring/records/base_type.h"
#include "game/match/scoring/records/team_side.h"
#include "game/match/setup/game_setup.h"
#include "game/running/runner.h"

namespace game {

namespace {

using Place = PlayReplay::PositionType;

// Null counts as uninjured, so callers can pass a batter or pitcher who may be missing.
bool HasInjury(const PlayerData* player) {
    return player && PlayerDataManager::Instance()->GetPlayerInjury(player->Id());
}

// The replaced player may be null, as when a pitcher comes in for nobody. Without an active
// recorder nothing is written.
void LogSubstitution(const PlayerData* replaced, const PlayerData& newcomer, Place place) {
    if (PlayRecorder* log = PlayRecorder::Active()) {
        log->AddSubRecord(replaced, newcomer, place);
    }
}

// A player without a statistics record on that side is passed over silently.
void MarkAsPlayed(TeamSide side, const PlayerData& player) {
    if (const auto record = GameSetup::Current().GetPlayerStatRecord(side, player.Id())) {
        record->SetPlayerStat(eStats::BatterGames, eStatUpdateMode::eNormal, 1);
    }
}

// Answers for the card as it stands now, so it has to be asked before a substitution if the
// outgoing man's position is wanted.
eDefensePosition FieldPositionAt(const LineupCard& card, int battingPos) {
    return ZarvoTeamPositionExt::GetDefensivePosition(card.GetZarvoPosForBattingPos(battingPos));
}

/// Returns the man who leaves.
std::shared_ptr<PlayerData> BringIn(LineupCard& card, int battingPos, const std::shared_ptr<PlayerData>& newcomer,
                                    bool isPitcher, Place place) {
    // Fetched before the card changes; afterwards this batting place would yield the newcomer.
    const std::shared_ptr<PlayerData> replaced = card.GetCurrentBatterEntry(battingPos)->PlayerData();
    LogSubstitution(replaced.get(), *newcomer, place);
    // A pitcher entering the order is appended at the batting place; another player is taken from
    // the bench.
    if (isPitcher) {
        card.AppendBatter(battingPos, newcomer);
    } else {
        card.ReplaceBatterFromBench(battingPos, newcomer);
    }
    MarkAsPlayed(card.TeamSide(), *newcomer);
    return replaced;
}

}  // namespace

void BallGameModel::ReplaceBatter(std::shared_ptr<PlayerData> replacementBatter) {
    SendServerToClientRPC("RPC_ReplaceBatter", replacementBatter->Id());
    // The place in the order is that of the batting side's current batter, so this replaces the
    // man at the plate.
    BringIn(*GetOffenseLineup(), GetTeamBatterIndex(GetOffenseSide()), replacementBatter, false, Place::Batter);
    ReplaceBatterInPlay(replacementBatter);
}

// Does not go through BringIn: the newcomer enters by way of the card's pitcher replacement, and
// the scorer is told that he is waiting to enter. The outgoing batter is logged first, while he is
// still the current one.
void BallGameModel::ReplaceBatterWithPitcher(std::shared_ptr<PlayerData> replacementBatter) {
    SendServerToClientRPC("RPC_ReplaceBatterWithPitcher", replacementBatter->Id());
    LogSubstitution(GetCurrentBatter().get(), *replacementBatter, Place::Batter);
    GetOffenseLineup()->ReplacePitcher(replacementBatter);
    _officialScorer->OnPitcherWaitingToEnter(GetOffenseSide());
    MarkAsPlayed(GetOffenseSide(), *replacementBatter);
    ReplaceBatterInPlay(replacementBatter);
}

void BallGameModel::ReplaceBatterInPlay(const std::shared_ptr<PlayerData>& newcomer) {
    // Read before SetBatter, or the check would fall on the newcomer. An at-bat must be under way,
    // since it is used without a test.
    const bool isInjured = HasInjury(_currentAtBat->Batter().get());
    _currentAtBat->SetBatter(newcomer);
    _currentAtBat->SetIsPinchHitter(true);
    OnBatterSubstitution.Raise(isInjured);
    // The park's scoreboard shows the newcomer by itself; a park without one is worth a line in the log.
    if (!engine::FindNode("StadiumScoreboard")) {
        framework::Log::Error("[*] BallGameModel.DoPinchHitterSwap() ::: scoreboard is null");
    }
    // The figure is rebuilt last, when the at-bat already names the newcomer.
    RecreateBatter();
}

void BallGameModel::ReplacePitcher(std::shared_ptr<PlayerData> replacementPitcher) {
    const std::shared_ptr<PlayerData> current = GetCurrentPitcher();
    const bool isInjured = HasInjury(current.get());
    // An empty mound counts as forced just like an injury, but is reported to listeners as not
    // injured.
    const bool isForced = !current || isInjured;
    // The simulating device makes a forced change, the fielding side's own device any other.
    if (isForced != _isNetworkObserver) {
        // Forced with _isNetworkObserver false sends, and so does unforced with it true; the other
        // two combinations stay silent. The change below is made locally in all four cases.
        SendRPC("RPC_ReplacePitcher", replacementPitcher->Id());
    }
    // After the pitcher was batted for there is nobody to replace, and the log says so.
    LogSubstitution(current.get(), *replacementPitcher, Place::Pitcher);
    GetDefenseLineup()->ReplacePitcher(replacementPitcher);
    // There may be no at-bat at this point; the card then carries the change alone.
    if (_currentAtBat) {
        _currentAtBat->SetPitcher(replacementPitcher);
    }
    // The ball must not go with the old figure's hand.
    if (_vozazezi && _vozazezi->Owner()) {
        // Detached before the event is raised, because listeners may respond to it by replacing
        // the figure.
        _vozazezi->GetNode().SetParent(nullptr);
    }
    OnPitcherSubstitution.Raise(isForced, isInjured);
    // The newcomer has yet to face a batter. Listeners to the event above still see the flag of
    // the man before him.
    SetCurrentPitcherHasFacedOneBatter(false);
}

// Changes the pitcher of the side now batting. The current at-bat belongs to the other side's
// pitcher, so neither it nor a figure is touched.
void BallGameModel::ReplacePitcherWhileOnOffense(std::shared_ptr<PlayerData> replacementPitcher) {
    SendRPC("RPC_ReplacePitcherWhileOnOffense", replacementPitcher->Id());
    DoReplacePitcherWhileOnOffense(replacementPitcher);
}

// No event is raised; the scorer just notes that the new pitcher is waiting to enter.
void BallGameModel::DoReplacePitcherWhileOnOffense(const std::shared_ptr<PlayerData>& newcomer) {
    LogSubstitution(GetOffenseLineup()->GetCurrentPitcherData().get(), *newcomer, Place::Pitcher);
    GetOffenseLineup()->ReplacePitcher(newcomer);
    _officialScorer->OnPitcherWaitingToEnter(GetOffenseSide());
}

void BallGameModel::ReplaceFielder(int battingPos, std::shared_ptr<PlayerData> replacementFielder) {
    SendRPC("RPC_ReplaceFielder", battingPos, replacementFielder->Id());
    DoReplaceFielder(battingPos, replacementFielder, false);
}

void BallGameModel::ReplaceFielderWithPitcher(int battingPos, std::shared_ptr<PlayerData> replacementFielder) {
    SendRPC("RPC_ReplaceFielderWithPitcher", battingPos, replacementFielder->Id());
    DoReplaceFielder(battingPos, replacementFielder, true);
}

void BallGameModel::DoReplaceFielder(int battingPos, const std::shared_ptr<PlayerData>& newcomer, bool isPitcher) {
    // Taken before BringIn so that log and event name the position the outgoing man held.
    const eDefensePosition position = FieldPositionAt(*GetDefenseLineup(), battingPos);
    const auto replaced =
        BringIn(*GetDefenseLineup(), battingPos, newcomer, isPitcher, PlayRecorder::PositionOf(position));
    // The injury flag describes the man who left, not the newcomer.
    OnFielderSubstitution.Raise(position, HasInjury(replaced.get()));
}

void BallGameModel::ReplaceBattingLineupEntry(int battingPos, std::shared_ptr<PlayerData> replacementBatter) {
    SendRPC("RPC_ReplaceBattingLineupEntry", battingPos, replacementBatter->Id());
    DoReplaceBattingLineupEntry(battingPos, replacementBatter, false);
}

void BallGameModel::ReplaceBattingLineupEntryWithPitcher(int battingPos,
                                                         std::shared_ptr<PlayerData> replacementBatter) {
    SendRPC("RPC_ReplaceBattingLineupEntryWithPitcher", battingPos, replacementBatter->Id());
    DoReplaceBattingLineupEntry(battingPos, replacementBatter, true);
}

void BallGameModel::DoReplaceBattingLineupEntry(int battingPos, const std::shared_ptr<PlayerData>& newcomer,
                                                bool isPitcher) {
    // The position is worked out before BringIn starts, so it comes from the card with the
    // outgoing man still on it. Unlike a runner or fielder change, this raises no event: it
    // touches card, log and statistics.
    BringIn(*GetOffenseLineup(), battingPos, newcomer, isPitcher,
            PlayRecorder::PositionOf(FieldPositionAt(*GetOffenseLineup(), battingPos)));
}

void BallGameModel::ReplaceRunner(eBaseType baseType, int battingPos, std::shared_ptr<PlayerData> replacement) {
    SendRPC("RPC_ReplaceRunner", baseType, battingPos, replacement->Id());
    DoReplaceRunner(baseType, battingPos, replacement, false);
}

void BallGameModel::ReplaceRunnerWithPitcher(eBaseType baseType, int battingPos,
                                             std::shared_ptr<PlayerData> replacement) {
    SendRPC("RPC_ReplaceRunnerWithPitcher", baseType, battingPos, replacement->Id());
    DoReplaceRunner(baseType, battingPos, replacement, true);
}

// battingPos has to be the batting place of the man standing on baseType, as nothing here compares
// them: the card follows battingPos, while the log entry follows baseType.
void BallGameModel::DoReplaceRunner(eBaseType baseType, int battingPos, const std::shared_ptr<PlayerData>& newcomer,
                                    bool isPitcher) {
    const auto replaced =
        BringIn(*GetOffenseLineup(), battingPos, newcomer, isPitcher, PlayRecorder::PositionOf(baseType));
    // The event passes on the id of the man who left, since the card now gives the newcomer for
    // that place.
    OnRunnerSubstitution.Raise(baseType, battingPos, replaced->Id());
}

void BallGameModel::SwitchPlayerFieldPositions(TeamSide sideSwapping, eZarvoTeamPosition player1,
                                               eZarvoTeamPosition player2, bool useDH) {
    SendRPC("RPC_SwitchPlayerFieldPositions", sideSwapping, player1, player2, useDH);
    DoSwitchPlayerFieldPositions(sideSwapping, player1, player2, useDH);
}

void BallGameModel::DoSwitchPlayerFieldPositions(TeamSide sideSwapping, eZarvoTeamPosition player1,
                                                 eZarvoTeamPosition player2, bool useDH) {
    LineupCard& card = *GetLineup(sideSwapping);
    // The designated hitter is given up before the swap. This works one way: passing useDH as true
    // does not bring back one already given up.
    if (!useDH && card.UseDesignatedHitter()) {
        card.DisableDHPosition();
    }
    card.SwitchPlayerFieldPositions(player1, player2);
    // Figures need updating just for the side in the field, once for each of the two positions.
    // For the batting side the card alone changes.
    if (sideSwapping == GetDefenseSide()) {
        OnFielderSubstitution.Raise(ZarvoTeamPositionExt::GetDefensivePosition(player1), false);
        OnFielderSubstitution.Raise(ZarvoTeamPositionExt::GetDefensivePosition(player2), false);
    }
}

void BallGameModel::SetPlayerInjury(TeamSide side, std::shared_ptr<PlayerInjury> fromGame) {
    const engine::DateTime date = fromGame->Date();
    // The injury travels as plain numbers, with its date split into year, month and day, so a time
    // of day would not arrive. A new field on the injury needs its own argument here and at the
    // receiving end.
    SendServerToClientRPC("RPC_SetPlayerInjury", fromGame->Id(), engine::ToInt(side),
                          engine::ToInt(fromGame->InjuryType()), engine::ToInt(fromGame->BodySide()),
                          engine::ToInt(fromGame->Severity()), fromGame->Days(), date.Year(), date.Month(), date.Day());
    DoSetPlayerInjury(side, fromGame);
}

void BallGameModel::DoSetPlayerInjury(TeamSide side, const std::shared_ptr<PlayerInjury>& fromGame) {
    const int id = fromGame->Id();
    // A second injury replaces the first; the warning is the trace that remains of the old one in
    // the log.
    if (const auto old = GameSetup::Current().GetPlayerInjury(side, id)) {
        framework::Log::Warning(
            "GameSetup::DoSetPlayerInjury() player {0} is already injured with {1}. Overwriting with {2}", id,
            engine::EnumName(old->InjuryType()), engine::EnumName(fromGame->InjuryType()));
    }
    // Without an injury list for the side nothing is stored, yet the icons below are still shown.
    if (const auto& injuries = GameSetup::Current().GetTeamPlayerInjuries(side)) {
        injuries->ReplacePlayerInjury(fromGame);
    }
    // Only the first figure of the player shows it.
    const auto isInjured = [id](const auto* figure) {
        // A figure may have no player assigned, and then it does not match.
        return figure->PlayerData() && figure->PlayerData()->Id() == id;
    };
    const auto show = [](auto& figure, Place place) {
        figure.ShowInjuryIcon();
        if (PlayRecorder* log = PlayRecorder::Active()) {
            log->AddInjuryRecord(*figure.PlayerData(), place);
        }
    };
    const std::vector<Runner*> runners = AllRunners();
    // Runners and fielders are searched separately, so a player found in both groups shows the
    // icon, and is logged, twice. A runner without a current base is logged with the place None.
    if (const auto runner = std::ranges::find_if(runners, isInjured); runner != runners.end()) {
        const auto& base = (*runner)->CurrentBase();
        show(**runner, base ? PlayRecorder::PositionOf(base->BaseType()) : Place::None);
    }
    const std::vector<Fielder*> fielders = AllFielders();
    if (const auto fielder = std::ranges::find_if(fielders, isInjured); fielder != fielders.end()) {
        show(**fielder, PlayRecorder::PositionOf((*fielder)->DefensivePosition()));
    }
}

void BallGameModel::DispatchOnInjuryNotification(int contextUid, std::shared_ptr<PlayerData> injured,
                                                 int battingPosition, eBaseType runnerBase,
                                                 std::shared_ptr<PlayerData> playerToUse) {
    // Set before the event so that listeners already see the notification as active.
    // OnAiInjuryNotificationDismissed takes it back.
    _play.activatedInjuryNotification = true;
    OnInjuryNotification.Raise(contextUid, std::move(injured), battingPosition, runnerBase, std::move(playerToUse));
}

// Unlike the notification above, this leaves activatedInjuryNotification alone, so no dismissal is
// needed to clear it.
void BallGameModel::DispatchOnInjuryQuickSub(int contextUid, std::shared_ptr<PlayerData> injured, int battingPosition,
                                             eBaseType runnerBase) {
    OnInjuryQuickSub.Raise(contextUid, std::move(injured), battingPosition, runnerBase);
}

void BallGameModel::OnAiInjuryNotificationDismissed() {
    framework::Log::Info("BallGameModel.OnAiInjuryNotificationDismissed");
    // The flag is cleared before the pitcher's behaviour is enabled again, so he does not resume
    // with the notification still marked active. Without a pitcher on the field, clearing it is
    // the whole effect.
    _play.activatedInjuryNotification = false;
    if (const engine::Ref<Fielder> pitcher = GetFielder(eDefensePosition::ke_Pitcher)) {
        pitcher->PitcherBT()->EnablePitchingBehavior();
    }
}

}  // namespace game
