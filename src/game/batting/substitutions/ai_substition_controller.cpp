/*
 * Finds replacements for injured players and either reports the injury or makes the change.
 * Runners and fielders are queued in one global slot, which holds a single injury at a time; the
 * match's event then takes that injury out, chooses a substitute by field position and clears the
 * slot. An injury dated on the day of the game is announced with the proposed man, while an older
 * one leads straight to the replacement. The search starts with men suited to the position and
 * widens step by step. The slot remembers the last player queued, so the same injury is not
 * accepted twice in a row.
 */
#include "game/match/lineup/ai_substition_controller.h"

#include "engine/core/global.h"
#include "engine/core/random.h"
#include "framework/core/log.h"
#include "game/batting/substitutions/ai_batter_substition_controller.h"
#include "game/data/injuries/player_injury.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_data.h"
#include "game/data/players/position_history_data.h"
#include "game/fielding/fielder.h"
#include "game/fielding/shortcuts.h"
#include "game/match/lineup/lineup_card.h"
#include "game/match/setup/game_setup.h"
#include "game/running/runner.h"

namespace game {

namespace {

/// The pause flow's notices of an injury.
constexpr int kInjuryPitcherNotice = 6;
// Notify sends these as plain integers, so the receiver of the event has to use the same
// numbering.
constexpr int kInjuryBatterNotice = 7;
constexpr int kInjuryFielderNotice = 8;
constexpr int kInjuryRunnerNotice = 9;

bool IsFit(int playerId) {
    return PlayerDataManager::Instance()->GetPlayerInjury(playerId) == nullptr;
}

// A player without any position history counts as never having played there.
bool HasPlayed(const PlayerData& player, eDefensePosition position) {
    return player.PositionHistoryData() && player.PositionHistoryData()->HasAnyHistoryAtPosition(position);
}

// The bench's own order decides between several matches; null means that nobody matches.
template <class Predicate>
std::shared_ptr<PlayerData> FirstOnBench(const LineupCard& lineupCard, Predicate matches) {
    const auto found = std::ranges::find_if(lineupCard.Bench(), [&](const auto& player) { return matches(*player); });
    return found != lineupCard.Bench().end() ? *found : nullptr;
}

// Compares calendar dates only, so the hour plays no part. A player with no injury record gives
// false.
bool HappenedInThisMatch(const PlayerData& injured) {
    const auto injury = PlayerDataManager::Instance()->GetPlayerInjury(injured.Id());
    return injury && injury->Date().Date() == GameSetup::Current().GetGameTime().Date();
}

}  // namespace

bool PendingInjury::IsInjuredInFranchise(const PlayerData& player) {
    return GameSetup::Current().GameMode() == eGameMode::Franchise && !IsFit(player.Id());
}

// Accepts and IsOnlyRepeating share their conditions and differ in the player's id, so they are
// never both true for the same player and state.
bool PendingInjury::Accepts(const BallGameModel& match, const PlayerData& player) const {
    return LastInjuredPlayerQueued != player.Id() && IsWaitingFor(match, player);
}

bool PendingInjury::IsOnlyRepeating(const BallGameModel& match, const PlayerData& player) const {
    return LastInjuredPlayerQueued == player.Id() && IsWaitingFor(match, player);
}

// Requires an empty slot and an active play whose ball has not been pitched yet, so a second
// injury has to wait until the first one is taken out.
bool PendingInjury::IsWaitingFor(const BallGameModel& match, const PlayerData& player) const {
    // Every fielder asks in every frame: the match's own state is read before the franchise's injuries are looked up.
    return !CurrentInjury && match.PlayActive() && !match.WasBallPitched() && IsInjuredInFranchise(player);
}

void PendingInjury::QueueRunner(Runner& runner, eBaseType base) {
    CurrentRunner = &runner;
    CurrentInjury = runner.PlayerData();
    LastInjuredPlayerQueued = CurrentInjury->Id();
    // The lineup is looked up by the id stored just above, so that assignment has to come first.
    const auto lineup = runner.Match().GetPlayerLineup(LastInjuredPlayerQueued);
    BattingPosition = lineup->GetPlayerBatterPosition(LastInjuredPlayerQueued);
    // A runner has no field position of his own at this moment. It is derived from his place in
    // the batting order, so that the substitute can be chosen for the position he would take over.
    DefensivePosition = ZarvoTeamPositionExt::GetDefensivePosition(lineup->GetZarvoPosForBattingPos(BattingPosition));
    RunnerBase = base;
}

void PendingInjury::QueueFielder(Fielder& fielder, int battingPosition, eDefensePosition position) {
    CurrentFielder = &fielder;
    CurrentInjury = fielder.PlayerData();
    LastInjuredPlayerQueued = CurrentInjury->Id();
    BattingPosition = battingPosition;
    DefensivePosition = position;
    // Marks the injury as not belonging to a base; only the runner's path stores a real one.
    RunnerBase = eBaseType::ke_None;
}

// Compares player ids and not objects, so another Runner standing for the same player is
// recognised too.
bool PendingInjury::HoldsRunner(const Runner& runner) const {
    return CurrentRunner && CurrentRunner->PlayerData()->Id() == runner.PlayerData()->Id();
}

bool PendingInjury::HoldsFielder(const Fielder& fielder) const {
    return CurrentFielder && CurrentFielder->PlayerData()->Id() == fielder.PlayerData()->Id();
}

// Resets everything but the last id. If player 41 was just handled, Accepts stays false for him
// and IsOnlyRepeating can be true, until another player is queued.
void PendingInjury::Clear() {
    *this = {.LastInjuredPlayerQueued = LastInjuredPlayerQueued};
}

AISubstitionController::AISubstitionController(BallGameModel& match) : _match(&match) {
    // The global slot outlives a controller, so a new one wipes it completely. Clear would not do,
    // as it would carry the last injured id over from the match before.
    Slot() = {};
    _subscriptions.Add(match.OnAiSubReadyToListen, this, &AISubstitionController::OnAiSubReadyToListen);
}

PendingInjury& AISubstitionController::Slot() {
    return engine::Global<PendingInjury>();
}

void AISubstitionController::Dispose() {
    _subscriptions.Clear();
}

void AISubstitionController::OnAiSubReadyToListen() {
    // Copied by value because the slot is cleared below, while the choice and the replacement
    // still need the player, position and base.
    const PendingInjury injury = Slot();
    // An injured runner belongs to the side at bat, anybody else to the side in the field. If the
    // injury or the lineup is missing, the return below leaves the slot untouched.
    const auto lineup = injury.CurrentRunner ? Match().GetOffenseLineup() : Match().GetDefenseLineup();
    if (!injury.CurrentInjury || !lineup) {
        return;
    }
    // Cleared before the search, so the slot is free again even when no substitute is found or a
    // handler queues the next injury.
    Slot().Clear();
    const auto substitute = ChooseSubstitute(*lineup, *injury.CurrentInjury, injury.DefensivePosition);
    if (!substitute) {
        framework::Log::Warning("Could not find sub for {0}", injury.CurrentInjury->ToString());
    } else if (HappenedInThisMatch(*injury.CurrentInjury)) {
        // An injury from this day is only announced, together with the proposed man; nothing is
        // replaced here.
        Notify(injury, substitute);
    } else {
        Replace(injury, substitute);
    }
}

std::shared_ptr<PlayerData> AISubstitionController::ChooseSubstitute(const LineupCard& lineupCard,
                                                                     const PlayerData& injured,
                                                                     eDefensePosition position) {
    const std::string name = injured.ToString();
    // Pitchers come from the bullpen alone: if that search fails, null is returned and the bench
    // is not tried.
    if (position == eDefensePosition::ke_Pitcher) {
        auto reliever = SelectBullpenSub(lineupCard);
        framework::Log::Warning(reliever != nullptr, "SelectBullpenSub failed for pitcher {0}", name);
        return reliever;
    }
    // The first search for other positions leaves out natural catchers, so a spare catcher is not
    // used up while another man fits.
    auto substitute = position == eDefensePosition::ke_Catcher ? SelectCatcherSub(lineupCard, name)
                                                               : SelectBenchSub(lineupCard, position, true);
    framework::Log::Warning(substitute != nullptr || position == eDefensePosition::ke_Catcher,
                            "No non-catcher bench sub for {0}", name);
    if (!substitute) {
        // The second search admits natural catchers. After a failed catcher search it is also the
        // first one to rank the candidates by batting.
        substitute = SelectBenchSub(lineupCard, position, false);
        framework::Log::Warning(substitute != nullptr, "SelectBenchSub failed for {0}", name);
    }
    if (!substitute) {
        // The last resort drops the position altogether and takes the first uninjured man on the
        // bench.
        substitute = FindSub(lineupCard);
        framework::Log::Warning(substitute != nullptr, "FindSub failed!");
    }
    return substitute;
}

void AISubstitionController::Notify(const PendingInjury& injury, const std::shared_ptr<PlayerData>& substitute) const {
    framework::Log::Info("For {0} -> subbing: {1}", injury.CurrentInjury->ToString(), substitute->ToString());
    int notice = injury.DefensivePosition == eDefensePosition::ke_Pitcher ? kInjuryPitcherNotice : kInjuryFielderNotice;
    if (injury.CurrentRunner) {
        // Being on the bases outranks the field position: a pitcher hurt at the plate gets the
        // batter's notice, and a catcher hurt on second base the runner's.
        notice = injury.RunnerBase == eBaseType::ke_HomePlate ? kInjuryBatterNotice : kInjuryRunnerNotice;
    }
    Match().DispatchOnInjuryNotification(notice, injury.CurrentInjury, injury.BattingPosition, injury.RunnerBase,
                                         substitute);
}

void AISubstitionController::Replace(const PendingInjury& injury, const std::shared_ptr<PlayerData>& substitute) const {
    BallGameModel& match = Match();
    // Every branch asks first whether a runner is held. A pitcher injured while batting therefore
    // goes through ReplaceBatter and not ReplacePitcher.
    if (!injury.CurrentRunner && injury.DefensivePosition == eDefensePosition::ke_Pitcher) {
        match.ReplacePitcher(substitute);
    } else if (!injury.CurrentRunner) {
        match.ReplaceFielder(injury.BattingPosition, substitute);
    } else if (injury.RunnerBase == eBaseType::ke_HomePlate) {
        match.ReplaceBatter(substitute);
    } else {
        match.ReplaceRunner(injury.RunnerBase, injury.BattingPosition, substitute);
    }
}

std::shared_ptr<PlayerData> AISubstitionController::SelectBullpenSub(const LineupCard& lineupCard) {
    std::vector<int> relievers;
    std::vector<int> others;
    for (const ZarvoTeam::PitcherInfo& pitcher : lineupCard.Bullpen()) {
        (pitcher.RotationPosition == ZarvoTeam::kReliefPitcherRotationPosition ? relievers : others)
            .push_back(pitcher.PlayerId);
    }
    if (!relievers.empty()) {
        // The shuffle makes the first fit man a random one. If all relievers are injured, the
        // first after the shuffle is still returned, and the closer is not considered.
        engine::PlayRandom().Shuffle(relievers);
        const auto fit = std::ranges::find_if(relievers, IsFit);
        return PlayerDataManager::Instance()->GetPlayerData(fit != relievers.end() ? *fit : relievers.front());
    }
    if (auto closer = lineupCard.GetCloserPitcher()) {
        return closer;
    }
    // Reached only without relievers and without a closer; one of the remaining pitchers is drawn
    // at random.
    return others.empty() ? nullptr : PlayerDataManager::Instance()->GetPlayerData(engine::PlayRandom().Pick(others));
}

std::shared_ptr<PlayerData> AISubstitionController::SelectCatcherSub(const LineupCard& lineupCard,
                                                                     const std::string& injured) {
    if (auto natural = FirstOnBench(lineupCard, [](const PlayerData& player) {
            return ZarvoTeamPositionExt::IsCatcher(player.NaturalPosition());
        })) {
        return natural;
    }
    framework::Log::Warning("No natural catchers found to sub for {0}", injured);
    // The second choice is a man who has caught before, whatever his natural position.
    auto experienced = FirstOnBench(
        lineupCard, [](const PlayerData& player) { return HasPlayed(player, eDefensePosition::ke_Catcher); });
    framework::Log::Warning(experienced != nullptr, "No bench players with any catching history to sub for {0}",
                            injured);
    return experienced;
}

std::shared_ptr<PlayerData> AISubstitionController::SelectBenchSub(const LineupCard& lineupCard,
                                                                   eDefensePosition position, bool excludeCatchers) {
    std::shared_ptr<PlayerData> best;
    int bestScore = 0;
    for (const auto& player : lineupCard.Bench()) {
        // Either a natural position that matches or some history there makes a man eligible;
        // injury then rules him out regardless.
        const bool canPlayThere = ZarvoTeamPositionExt::GetDefensivePosition(player->NaturalPosition()) == position ||
                                  HasPlayed(*player, position);
        if (!canPlayThere || !IsFit(player->Id()) ||
            (excludeCatchers && ZarvoTeamPositionExt::IsCatcher(player->NaturalPosition()))) {
            continue;
        }
        // Testing for an empty best lets the first eligible man in even with a score of 0. After
        // that only a higher score replaces him, so a tie keeps the earlier one.
        if (const int score = AIBatterSubstitionController::BatterAggregate(*player, true);
            !best || score > bestScore) {
            best = player;
            bestScore = score;
        }
    }
    return best;
}

std::shared_ptr<PlayerData> AISubstitionController::FindSub(const LineupCard& lineupCard) {
    return FirstOnBench(lineupCard, [](const PlayerData& player) { return IsFit(player.Id()); });
}

}  // namespace game
