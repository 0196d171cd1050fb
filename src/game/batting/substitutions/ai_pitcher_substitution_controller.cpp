/*
 * Decides when the computer changes its pitcher and picks the man to come in. A request arrives
 * either as a question, which must pass the substitution rules, or as a forced event, which skips
 * them; both then take the same path through the choice of closer or reliever to the announcement.
 * The closer is tried first when a late lead must be saved, and the bullpen is filtered by health,
 * rest and role after that. The match, its lineup and the fielding side's statistics are read
 * afresh on each request, so no decision is stored here; only the at-bat remembers that a change
 * was made.
 */
#include "game/batting/substitutions/ai_pitcher_substitution_controller.h"

#include <string>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "game/batting/substitutions/pitcher_substitution_utility.h"
#include "game/boot/records/global_data.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_data.h"
#include "game/data/stats/team_player_stats.h"
#include "game/data/teams/team_extension.h"
#include "game/data/teams/team_roster.h"
#include "game/fielding/shortcuts.h"
#include "game/match/lineup/ai_substition_controller.h"
#include "game/match/lineup/lineup_card.h"
#include "game/match/scoring/at_bat.h"
#include "game/match/scoring/game_score.h"
#include "game/match/setup/game_setup.h"
#include "game/match/tuning/attribute_editor_context.h"
#include "game/running/runner_collection.h"

namespace game {

namespace {

using Rules = PitcherSubstitutionUtility;

/// Innings count from 0.
constexpr int kNinthInning = 8;
// The largest lead that counts as a save with nobody out, whoever is on base.
constexpr int kLargestSaveLead = 3;

int RunsOfSideAtBat(const BallGameModel& match) {
    return match.Score()->GetTotalTeamRuns(match.GetOffenseSide());
}

// Seen from the fielding side: 5 runs against 3 gives 2. The selection utility is handed the
// negated value, here -2.
int FieldingSideLead(const BallGameModel& match) {
    return match.Score()->GetTotalTeamRuns(match.GetDefenseSide()) - RunsOfSideAtBat(match);
}

const TeamPlayerStats& FieldingSideStats(const BallGameModel& match) {
    return *GameSetup::Current().GetTeamPlayerStats(match.GetDefenseSide());
}

// Looks only for an injury record, whatever the game mode. IsPitcherInjured is narrower, as it
// counts injuries in a franchise alone.
bool IsHealthy(int playerId) {
    return PlayerDataManager::Instance()->GetPlayerInjury(playerId) == nullptr;
}

bool IsReliever(const ZarvoTeam::PitcherInfo& pitcher) {
    return pitcher.RotationPosition == ZarvoTeam::kReliefPitcherRotationPosition;
}

// Searches the club's whole staff and not the men still available, so the closer is recognised
// even while he is pitching. A staff without a closer gives false.
bool IsClubCloser(const LineupCard& lineup, int playerId) {
    const auto& staff = lineup.TeamRosterData()->Pitchers();
    const auto closer =
        std::ranges::find(staff, ZarvoTeam::kCloserPitcherRotationPosition, &ZarvoTeam::PitcherInfo::RotationPosition);
    return closer != staff.end() && closer->PlayerId == playerId;
}

}  // namespace

AIPitcherSubstitutionController::AIPitcherSubstitutionController(BallGameModel& match) : _match(&match) {
    _subscriptions.Add(match.OnForceAIPitcherSelect, this, &AIPitcherSubstitutionController::OnForceAIPitcherSelect);
}

void AIPitcherSubstitutionController::Dispose() {
    _subscriptions.Clear();
}

bool AIPitcherSubstitutionController::IsPitcherInjured() const {
    return PendingInjury::IsInjuredInFranchise(*Match().GetCurrentPitcher());
}

bool AIPitcherSubstitutionController::IsSaveSituation() const {
    const int lead = FieldingSideLead(Match());
    // A lead of 3 with nobody out qualifies at once. After the first out it needs a count of at
    // least 2 active runners, since 2 + 1 >= 3. A lead of 5 needs a count of 4, whatever the outs.
    return lead >= 1 && ((lead <= kLargestSaveLead && Match().Outs() == 0) ||
                         Match().RunnerCollection()->ActiveRunners().Count() + 1 >= lead);
}

bool AIPitcherSubstitutionController::ShouldSubstitutePitcher() const {
    const BallGameModel& match = Match();
    // A change is considered only before the at-bat starts.
    if (match.CurrentAtBat()->Started()) {
        return false;
    }
    const auto lineup = match.GetDefenseLineup();
    const auto pitcher = match.GetCurrentPitcherEntry();
    const auto record = FieldingSideStats(Match()).GetPlayerStatsRecord(pitcher->PlayerId());
    // True in the ninth inning alone. From index 9 on, the shutout and closer tests below are
    // passed over and the stamina rule decides.
    const bool isNinth = match.Inning() == kNinthInning;
    // The first pitcher is protected before closer or fatigue is considered. He stays while he has
    // allowed no hit and his side leads, or in the ninth while the other side has no runs. Without
    // a lead, a hitless game does not keep him in by the first of these.
    if (pitcher == lineup->GetFirstPitcherEntry()) {
        const bool hasNoHitter = record->GetTotalStat(eStats::HitsAgainst) == 0 && FieldingSideLead(Match()) > 0;
        if (hasNoHitter || (isNinth && RunsOfSideAtBat(Match()) == 0)) {
            return false;
        }
    }
    if (isNinth && IsSaveSituation()) {
        // False only if the lineup offers no closer and the man on the mound is the club's closer
        // himself; otherwise the save calls for a change.
        return lineup->GetCloserPitcher() || !IsClubCloser(*lineup, pitcher->PlayerId());
    }
    // The ordinary case weighs the pitcher's present stamina against his maximum, together with
    // his earned runs.
    return Rules::ShouldPitcherSubstituteBasedOnRAT(pitcher->GameData()->Stamina(), record->MaxStamina(),
                                                    record->GetTotalStat(eStats::EarnedRuns));
}

bool AIPitcherSubstitutionController::OnReadyToSwitch() {
    // Evaluated from left to right: a change already made in this at-bat ends the question before
    // the rules run, and nothing is announced unless they agree.
    return !Match().CurrentAtBat()->WasAIPitcherSubMade() && ShouldSubstitutePitcher() && AnnounceChange(false);
}

void AIPitcherSubstitutionController::OnForceAIPitcherSelect() {
    // The forced path does not look at the at-bat's mark, so it can bring a second change in the
    // same at-bat.
    AnnounceChange(true);
}

bool AIPitcherSubstitutionController::AnnounceChange(bool forced) const {
    BallGameModel& match = Match();
    // ChooseCloser may return null here as well, for an injured or tired closer; the reliever
    // search then takes over.
    auto choice = match.Inning() >= kNinthInning && IsSaveSituation() ? ChooseCloser() : nullptr;
    if (!choice) {
        choice = ChooseReliever();
    }
    // An unforced request gives up when both searches fail. A forced one takes the first man in
    // the bullpen, without testing his health or stamina.
    if (!choice && forced) {
        // With nobody left, the last pitcher goes on.
        const auto lineup = match.GetDefenseLineup();
        choice = lineup->Bullpen().empty()
                     ? lineup->GetLastPitcherEntry()->PlayerData()
                     : PlayerDataManager::Instance()->GetPlayerData(lineup->Bullpen().front().PlayerId);
    }
    if (!choice) {
        return false;
    }
    // Set before the event is sent, so a handler that calls OnReadyToSwitch again gets false
    // instead of announcing a second man.
    match.CurrentAtBat()->SetWasAIPitcherSubMade(true);
    match.DispatchOnAiPitcherSelect(choice);
    return true;
}

std::shared_ptr<PlayerData> AIPitcherSubstitutionController::ChooseCloser() const {
    const auto lineup = Match().GetDefenseLineup();
    const auto closer = lineup->GetCloserPitcher();
    if (!closer || !IsHealthy(closer->Id())) {
        return nullptr;
    }
    // In a season the closer's own stored statistics decide, except for an all-star team; there,
    // and in other modes, the record comes from the fielding side's statistics.
    const bool carriesFatigue = GameSetup::Current().IsSeasonMode() && !eTeamExtension::IsAllStar(lineup->Team());
    const auto record = carriesFatigue ? PlayerDataManager::Instance()->GetPlayerStats(closer->Id())
                                       : FieldingSideStats(Match()).GetPlayerStatsRecord(closer->Id());
    // The comparison is strict: a closer exactly at the minimum percentage is passed over.
    return Rules::StaminaPercentage(*record) >
                   static_cast<float>(Match().AttributeContext()->SubPitcherMinStaminaPercent())
               ? closer
               : nullptr;
}

std::shared_ptr<PlayerData> AIPitcherSubstitutionController::ChooseReliever() const {
    const TeamPlayerStats& stats = FieldingSideStats(Match());
    const int inning = Match().Inning();
    const bool isShortStaff = GlobalData::Instance()->RosterSize() == kClassicRosterSize;
    const Rules::Pitchers healthy = Rules::FilterPitchersByPredicate(
        Match().GetDefenseLineup()->Bullpen(), [](const auto& pitcher) { return IsHealthy(pitcher.PlayerId); });
    // Rested is drawn from healthy, so an injured man cannot return through the stamina filter.
    const Rules::Pitchers rested = Rules::FilterPitchersByStaminaThreshold(healthy, stats);
    // On a full roster this list ignores rest, so the fallback below can still choose among tired
    // relievers.
    const Rules::Pitchers relievers = isShortStaff ? rested : Rules::FilterPitchersByPredicate(healthy, IsReliever);
    if (rested.empty()) {
        // Passes the innings left, the current one included, and never less than 1: index 6 gives
        // 9 - 6 = 3, and index 10 gives 1 where the plain difference would be -1.
        auto fallBack = Rules::SelectFinalPitcher(relievers, stats, std::max(1, kNinthInning + 1 - inning),
                                                  -FieldingSideLead(Match()), nullptr);
        if (Match().ShowPitcherSubDebugInfo()) {
            engine::WriteLog(engine::LogLevel::Info, engine::kEngineChannel,
                             fallBack ? fmt::format("[PITCHER DEBUG INFO]: There was no pitcher in our list that met "
                                                    "the stamina requirements to be eligable for substitution, pitcher "
                                                    "with id: {} is the best pitcher for substituion",
                                                    fallBack->Id())
                                      : std::string("[PITCHER DEBUG INFO]: No valid pitcher for substitution"),
                             true);
        }
        return fallBack;
    }
    // On a full roster the rested men may include no reliever. The result is then null, and an
    // unforced request ends without a change.
    const Rules::Pitchers candidates = isShortStaff ? rested : Rules::FilterPitchersByPredicate(rested, IsReliever);
    return candidates.empty() ? nullptr
                              : Rules::SelectSubstitutePitcher(candidates, relievers, stats, -FieldingSideLead(Match()),
                                                               inning, nullptr);
}

}  // namespace game
