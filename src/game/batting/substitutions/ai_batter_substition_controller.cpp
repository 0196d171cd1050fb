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
constexpr int kPinchHitForAnybodyInning = 8;
constexpr float kPowerWeight = 0.33f;
constexpr float kContactWeight = 0.66f;

bool PitcherBatsWithin(int batters) {
    const BallGameModel& match = Match();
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

AIBatterSubstitionController::AIBatterSubstitionController() {
    _subscriptions.Add(Match().OnAiBatterReadyToListen, this, &AIBatterSubstitionController::OnAiBatterReadyToListen);
}

void AIBatterSubstitionController::Dispose() {
    _subscriptions.Clear();
}

void AIBatterSubstitionController::OnAiBatterReadyToListen() {
    BallGameModel& match = Match();
    const bool forced = std::exchange(_forceSubstitution, false);
    if (!match.GetCurrentBatter() ||
        (!forced && (match.CurrentAtBat()->WasPinchHitMade() || !ShouldSubstituteBatter()))) {
        return;
    }
    if (match.GetOffenseLineup()->GetAvailablePitchers().empty()) {
        return;
    }
    if (auto pinchHitter = ComputeBatterWhichWillSubstitute(forced)) {
        match.CurrentAtBat()->SetWasPinchHitMade(true);
        match.DispatchOnAiBatterSelect(std::move(pinchHitter));
    }
}

bool AIBatterSubstitionController::ShouldSubstituteBatter() {
    const BallGameModel& match = Match();
    const int lead = match.Score()->GetTotalTeamRuns(match.GetOffenseSide()) -
                     match.Score()->GetTotalTeamRuns(match.GetDefenseSide());
    if (lead >= 0) {
        return Explain(false, fmt::format("no pinch hitter: not behind (lead {})", lead));
    }
    return ZarvoTeamPositionExt::IsPitcher(match.GetCurrentBatter()->NaturalPosition()) ? ShouldHitForPitcher()
                                                                                        : ShouldHitForFielder(lead);
}

bool AIBatterSubstitionController::ShouldHitForPitcher() {
    const BallGameModel& match = Match();
    const bool mustSpareStaff =
        GlobalData::Instance()->RosterSize() == kClassicRosterSize && match.Inning() < kPinchHitForAnybodyInning;
    const int pitchers = static_cast<int>(std::ssize(match.GetOffenseLineup()->GetAvailablePitchers()));
    const bool hits = match.Inning() >= kPinchHitForPitcherInning && pitchers >= (mustSpareStaff ? 2 : 1);
    return Explain(hits, fmt::format("{} for the pitcher: inning {}, {} pitchers left",
                                     hits ? "pinch hit" : "no pinch hitter", match.Inning() + 1, pitchers));
}

bool AIBatterSubstitionController::ShouldHitForFielder(int lead) {
    const BallGameModel& match = Match();
    const int leadAfterHomeRun = lead + match.RunnerCollection()->ActiveRunners().Count();
    if (match.Inning() < kPinchHitForAnybodyInning || leadAfterHomeRun < -1) {
        return Explain(false, fmt::format("no pinch hitter: inning {}, lead after a home run {}", match.Inning() + 1,
                                          leadAfterHomeRun));
    }
    // The last man on the bench is kept for the pitcher's turn.
    const bool hits =
        match.GetOffenseLineup()->Bench().size() != 1 || !PitcherBatsWithin(match.OutsRemainingInHalfInning());
    return Explain(hits,
                   fmt::format("{}: lead after a home run {}, {} on the bench", hits ? "pinch hit" : "no pinch hitter",
                               leadAfterHomeRun, match.GetOffenseLineup()->Bench().size()));
}

bool AIBatterSubstitionController::Explain(bool answer, const std::string& reason) {
    // The developers' switch of the match puts the reason on the HUD and in the log.
    if (Match().ShowPitcherSubDebugInfo() && Presentation::ShowSubstitutionDebugText(reason)) {
        engine::WriteLog(engine::LogLevel::Info, engine::kEngineChannel, "[PITCHER DEBUG INFO]: " + reason, true);
    }
    return answer;
}

int AIBatterSubstitionController::BatterAggregate(const PlayerData& player, bool asPinchHitter) {
    using enum eAttributes;
    const auto ratings = PlayerDataManager::Instance()->GetPlayerBattingAttributes(player.Id());
    const float power =
        (ratings->GetAttribute(Pwr_Pull) + ratings->GetAttribute(Pwr_Center) + ratings->GetAttribute(Pwr_Opp)) / 3.0f;
    const float bonus =
        asPinchHitter ? ratings->HitConstants().SwingConstants().PinchHitterFirstAtBatPowerBonus() : 0.0f;
    return engine::TruncateToInt((1.0f + bonus) * power * kPowerWeight +
                                 ratings->GetAttribute(Contact) * kContactWeight);
}

std::shared_ptr<PlayerData> AIBatterSubstitionController::ComputeBatterWhichWillSubstitute(bool forced) {
    std::shared_ptr<PlayerData> best;
    int bestScore = 0;
    for (const auto& player : Match().GetOffenseLineup()->Bench()) {
        if (const int score = BatterAggregate(*player, true); score > bestScore || (forced && !best)) {
            best = player;
            bestScore = score;
        }
    }
    const int improvement = bestScore - BatterAggregate(*Match().GetCurrentBatter(), false);
    return forced || improvement >= Match().AttributeContext()->PinchHitterMinAggregateImprovement() ? best : nullptr;
}

}  // namespace game
