/*
 * Decides whether the computer sends up a pinch hitter, and who he is. The match's event starts
 * the decision: the rules first judge the score, the inning and the men left, then the bench is
 * searched for the best hitter, and the choice goes back to the match as another event. Pitchers
 * and fielders at bat are judged by separate rules, which record their reason through a common
 * helper. A mark on the at-bat keeps unforced changes to one, and a one-time force flag skips both
 * that mark and the rules.
 */
#include "game/batting/substitutions/ai_batter_substition_controller.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "game/ball/types/hit_constants.h"
#include "game/ball/types/swing_constants.h"
#include "game/boot/records/global_data.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_attributes.h"
#include "game/data/players/player_data.h"
#include "game/fielding/shortcuts.h"
#include "game/match/lineup/lineup_card.h"
#include "game/match/presentation.h"
#include "game/match/scoring/at_bat.h"
#include "game/match/scoring/game_score.h"
#include "game/match/tuning/attribute_editor_context.h"
#include "game/running/runner_collection.h"

namespace game {

namespace {

// Innings count from 0.
constexpr int kPinchHitForPitcherInning = 6;
// The index 8 is the ninth inning, as the 6 above is the seventh; the debug texts add 1 before
// showing an inning.
constexpr int kPinchHitForAnybodyInning = 8;
constexpr float kPowerWeight = 0.33f;
constexpr float kContactWeight = 0.66f;

// Looks at the men who follow the current batter, not at the batter himself, and wraps round the
// end of the order. In an order of nine, index 7 with two batters ahead checks indices 8 and 0. A
// count of zero gives false.
bool PitcherBatsWithin(const BallGameModel& match, int batters) {
    const int current = match.GetTeamBatterIndex(match.GetOffenseSide());
    for (int ahead = 1; ahead <= batters; ++ahead) {
        if (ZarvoTeamPositionExt::IsPitcher(
                match.GetBatterEntry((current + ahead) % LineupCard::kBatterCount)->PlayerData()->NaturalPosition())) {
            return true;
        }
    }
    return false;
}

}  // namespace

AIBatterSubstitionController::AIBatterSubstitionController(BallGameModel& match) : _match(&match) {
    _subscriptions.Add(match.OnAiBatterReadyToListen, this, &AIBatterSubstitionController::OnAiBatterReadyToListen);
}

void AIBatterSubstitionController::Dispose() {
    _subscriptions.Clear();
}

void AIBatterSubstitionController::OnAiBatterReadyToListen() {
    BallGameModel& match = Match();
    // The force flag is used up here, even if one of the checks below ends the request without a
    // change.
    const bool forced = std::exchange(_forceSubstitution, false);
    // Forcing skips the once-per-at-bat mark and the rules, but not the need for a current batter.
    if (!match.GetCurrentBatter() ||
        (!forced && (match.CurrentAtBat()->WasPinchHitMade() || !ShouldSubstituteBatter()))) {
        return;
    }
    // Holds for forced requests too: the side needs both an available pitcher and an available
    // batter.
    if (const LineupCard& lineup = *match.GetOffenseLineup();
        lineup.GetAvailablePitchers().empty() || lineup.GetAvailableBatters().empty()) {
        return;
    }
    if (auto pinchHitter = ComputeBatterWhichWillSubstitute(forced)) {
        // Marked before the event goes out, so a handler that asks again during this at-bat finds
        // the change already made. When no hitter is found the mark stays unset and the question
        // can come again.
        match.CurrentAtBat()->SetWasPinchHitMade(true);
        match.DispatchOnAiBatterSelect(std::move(pinchHitter));
    }
}

bool AIBatterSubstitionController::ShouldSubstituteBatter() const {
    const BallGameModel& match = Match();
    // Negative when the batting side trails. Both rule methods refuse at 0 or more, so a tie
    // brings no pinch hitter.
    const int lead = match.Score()->GetTotalTeamRuns(match.GetOffenseSide()) -
                     match.Score()->GetTotalTeamRuns(match.GetDefenseSide());
    return ZarvoTeamPositionExt::IsPitcher(match.GetCurrentBatter()->NaturalPosition()) ? ShouldHitForPitcher(lead)
                                                                                        : ShouldHitForFielder(lead);
}

bool AIBatterSubstitionController::ShouldHitForPitcher(int lead) const {
    const BallGameModel& match = Match();
    if (lead >= 0 || match.Inning() < kPinchHitForPitcherInning) {
        return Explain(false, fmt::format("NO SUB\nInning: {}\nBatting Team Lead: {}", match.Inning() + 1, lead));
    }
    const int pitchers = static_cast<int>(std::ssize(match.GetOffenseLineup()->GetAvailablePitchers()));
    // With a roster of any other size than the classic one, a single available pitcher is enough
    // from the seventh inning on.
    if (GlobalData::Instance()->RosterSize() != kClassicRosterSize) {
        return pitchers >= 1 ? Explain(true, "Full Roster - DO SUB\n7th+ inning and have available pitcher.")
                             : Explain(false, fmt::format("Full Roster - NO SUB\n7th+ inning and have {} available "
                                                          "pitchers.",
                                                          pitchers));
    }
    // A short staff keeps a second arm for the mound until the last inning.
    if (match.Inning() >= kPinchHitForAnybodyInning && pitchers >= 1) {
        return Explain(true, "Classic Roster - DO SUB\n9th+ inning and have available pitcher.");
    }
    // With one pitcher left, a classic roster refuses at index 7, the eighth inning, and agrees at
    // index 8. With two left it agrees in both.
    if (match.Inning() < kPinchHitForAnybodyInning && pitchers >= 2) {
        return Explain(true, "Classic Roster - DO SUB\n7th or 8th inning with 2 or more available pitchers.");
    }
    return Explain(false, fmt::format("NO SUB\nInning: {}\nBatting Team Lead: {}", match.Inning() + 1, lead));
}

bool AIBatterSubstitionController::ShouldHitForFielder(int lead) const {
    const BallGameModel& match = Match();
    // Adds the active runners to the lead. Trailing by 3 with a count of 2 gives -1, which still
    // passes the test below; a count of 1 gives -2 and is refused.
    const int leadAfterHomeRun = lead + match.RunnerCollection()->ActiveRunners().Count();
    const std::string noSub = fmt::format("NO SUB\nInning: {}\nBatting team lead: {}\nRuns diff if HR: {}",
                                          match.Inning() + 1, lead, leadAfterHomeRun);
    if (lead >= 0 || match.Inning() < kPinchHitForAnybodyInning || leadAfterHomeRun < -1) {
        return Explain(false, noSub);
    }
    if (match.GetOffenseLineup()->Bench().size() != 1) {
        return Explain(true, "SUB\nNot last pinch hitter");
    }
    // The last man on the bench is kept for the pitcher's turn.
    const int battersLeft = match.OutsRemainingInHalfInning();
    if (battersLeft <= 0) {
        return Explain(true, "SUB\nLast pinch hitter\nNo remaining outs this inning for pitcher to get at bat");
    }
    if (PitcherBatsWithin(match, battersLeft)) {
        return Explain(false, noSub);
    }
    return Explain(true, fmt::format("SUB\nLast pinch hitter\nPitcher not within the next {} batters", battersLeft));
}

// Returns the answer it was given, so each rule can end with its verdict and its reason in one
// statement. The log line is written only if the on-screen text reports success.
bool AIBatterSubstitionController::Explain(bool answer, const std::string& reason) const {
    // The developers' switch of the match puts the reason on the HUD and in the log.
    if (Match().ShowPitcherSubDebugInfo() && Presentation::ShowSubstitutionDebugText(reason)) {
        engine::WriteLog(engine::LogLevel::Info, engine::kEngineChannel, "[PITCHER DEBUG INFO]: " + reason, true);
    }
    return answer;
}

// Also used by the injury substitutions to rank the bench, so a change of formula alters those
// choices as well.
int AIBatterSubstitionController::BatterAggregate(const PlayerData& player, bool asPinchHitter) {
    using enum eAttributes;
    const auto ratings = PlayerDataManager::Instance()->GetPlayerBattingAttributes(player.Id());
    const float power =
        (ratings->GetAttribute(Pwr_Pull) + ratings->GetAttribute(Pwr_Center) + ratings->GetAttribute(Pwr_Opp)) / 3.0f;
    const float bonus =
        asPinchHitter ? ratings->HitConstants().SwingConstants().PinchHitterFirstAtBatPowerBonus() : 0.0f;
    // The bonus raises the power share only, and the sum is cut down to a whole number. Power 80
    // and contact 70 give 26.4 + 46.2 = 72.6, so 72; with a bonus of 0.1 the power share is 29.04
    // and the result 75.
    return engine::TruncateToInt((1.0f + bonus) * power * kPowerWeight +
                                 ratings->GetAttribute(Contact) * kContactWeight);
}

std::shared_ptr<PlayerData> AIBatterSubstitionController::ComputeBatterWhichWillSubstitute(bool forced) const {
    std::shared_ptr<PlayerData> best;
    int bestScore = 0;
    for (const auto& player : Match().GetOffenseLineup()->Bench()) {
        // The strict comparison keeps the earlier man on a tie. A forced search takes the first
        // man whatever his score, so it returns null only for an empty bench.
        if (const int score = BatterAggregate(*player, true); score > bestScore || (forced && !best)) {
            best = player;
            bestScore = score;
        }
    }
    // The bench man is scored with the pinch-hit bonus and the current batter without it. Scores
    // of 75 and 70 give an improvement of 5, enough if the required minimum is 5 or less.
    const int improvement = bestScore - BatterAggregate(*Match().GetCurrentBatter(), false);
    return forced || improvement >= Match().AttributeContext()->PinchHitterMinAggregateImprovement() ? best : nullptr;
}

}  // namespace game
