#include <algorithm>
#include <iterator>

#include "game/batting/substitutions/pitcher_substitution_utility.h"
#include "game/data/injuries/player_injury.h"
#include "game/data/roster/roster_lookup.h"
#include "game/season/simulation/sim_scoreboard.h"

namespace game {
namespace {

using Bullpen = PitcherSubstitutionUtility::Pitchers;

constexpr int kLargestSaveLead = 3;
constexpr int kTyingRunOnDeck = 2;  // Beyond the runners: the batter and the man on deck.
constexpr int kOutsForAStartersWin = 15;
constexpr int kOutsForALongSave = 9;
/// A pitcher's stamina lies in his record of the game, and a pitcher who comes in takes none on the card.
constexpr bool kStaminaInRecords = false;

bool IsReliever(const ZarvoTeam::PitcherInfo& pitcher) {
    return pitcher.RotationPosition == ZarvoTeam::kReliefPitcherRotationPosition;
}

/// Keeps the healthy or, when there are none, the least badly hurt.
void DropTheInjured(const SimScoreboard& board, Bullpen& candidates, Bullpen& relievers) {
    eInjurySeverity lowest = eInjurySeverity::Severe;
    for (Bullpen* list : {&candidates, &relievers}) {
        for (auto& pitcher : *list) {
            const auto& injury = board.InjuryOf(pitcher.PlayerId);
            pitcher.SetInjurySeverity(injury ? injury->Severity() : eInjurySeverity::None);
            lowest = std::min(lowest, pitcher.InjurySeverity());
        }
    }
    for (Bullpen* list : {&candidates, &relievers}) {
        std::erase_if(*list, [lowest](const auto& pitcher) { return pitcher.InjurySeverity() > lowest; });
    }
}

/// The choice of a pitcher reads his ratings as the game has them, and finds the man it chooses among his side's.
class GameRatings final : public PitcherSubstitutionUtility::SimulatedRatings {
public:
    GameRatings(const SimScoreboard& board, TeamSide side) : _board(board), _side(side) {}

    float PitchingRating(int playerId, eAttributes attribute) const override {
        return _board.PitchingRating(playerId, attribute);
    }

    std::shared_ptr<PlayerData> Player(int playerId) const override { return _board.ManOf(_side, playerId); }

private:
    const SimScoreboard& _board;
    TeamSide _side;
};

}  // namespace

float SimScoreboard::MaxStaminaOf(const SimPlayerInfo& pitcher) const {
    return _simData.UseDebugStats ? static_cast<float>(_simData.PitcherStaminaStat) : pitcher.stats->MaxStamina();
}

bool SimScoreboard::ShouldSubForCloser() const {
    const bool show = _simData.DisplaySimPitcherSubInfo;
    const int lead = DefenseScore() - OffenseScore();
    // Before the ninth, or without a lead, no closer comes in: the search for him waits until then.
    if (!show && (_inning < kInnings || lead < 1)) {
        return false;
    }
    const LineupCard& card = LineupCardDefense();
    // The closer is asked for every batter of the ninth: his id is enough, his record is left unread.
    const int closerId = card.GetCloserPitcherId();
    if (closerId < 0) {
        _log.PrintIf(show, "Closer has already entered the game");
        return false;
    }
    if (_inning < kInnings || lead < 1 || card.GetPitcherEntryByPlayerId(closerId) ||
        !CanPitcherCompleteGame(closerId)) {
        return false;
    }
    // An injured closer would be taken out again after one batter, and be credited with a game that he should miss.
    if (IsInjured(closerId)) {
        return false;
    }
    const bool isSave = (lead <= kLargestSaveLead && _outs == 0) || lead <= NumRunnersOnBase() + kTyingRunOnDeck;
    _log.PrintIf(show, isSave ? "Save situation, bring in the closer." : "Not a save situation, no need for closer.");
    return isSave;
}

void SimScoreboard::SubInCloser() {
    LineupCard& card = LineupCardDefense();
    const int closerId = card.GetCloserPitcherId();
    card.ReplacePitcher(closerId < 0 ? nullptr : ManOf(GetDefenseSide(), closerId), kStaminaInRecords);
    UpdatePitcherEntryData();
}

bool SimScoreboard::CanPitcherCompleteGame(int pitcherId) const {
    const int inningsLeft = kInnings + 1 - _inning;
    const float needed =
        static_cast<float>(_simData.AvgPitchesPerInning) * _avgPitchStaminaCost * static_cast<float>(inningsLeft);
    const float stamina = StatsDefense().GetPlayerStatsRecord(pitcherId)->SavedStamina();
    if (_simData.DisplaySimPitcherSubSelectInfo) {
        if (const PlayerPtr pitcher = roster::Player(pitcherId)) {
            _log.Print("Checking if {0} has enough stamina to finish the game:", FullName{*pitcher});
        }
        _log.Print(
            "\t\tCurrent inning is {0}. AvgPitches per inning ({1}) * AvgPitchCost ({2}) *  remaining innings ({3})",
            _inning, _simData.AvgPitchesPerInning, _avgPitchStaminaCost, inningsLeft);
        _log.Print("\t\tStamina needed to finish game: {0}  Pitcher's current stamina: {1}", needed, stamina);
        _log.Print(stamina >= needed ? "\t\tAble to complete game" : "\t\tUnable to complete game");
    }
    return stamina >= needed;
}

bool SimScoreboard::PitcherStaminaSubCheck(const SimPlayerInfo& pitcher) {
    return PitcherSubstitutionUtility::ShouldPitcherSubstituteBasedOnRAT(
               pitcher.stats->SavedStamina(), MaxStaminaOf(pitcher), pitcher.stats->GetTotalStat(eStats::EarnedRuns)) &&
           SubstitutePitcher(GetDefenseSide());
}

bool SimScoreboard::PitcherInjurySubCheck(const SimPlayerInfo& pitcher) {
    return IsInjured(pitcher.Id()) && SubstitutePitcher(GetDefenseSide());
}

bool SimScoreboard::SubstitutePitcher(TeamSide side) {
    framework::Log::Error(side == GetDefenseSide(), "SubstitutePitcher() expected on-mound team side.");
    const bool show = _simData.DisplaySimPitcherSubInfo;
    const PlayerPtr sub = FindSubstitutePitcher(side);
    if (!sub) {
        _log.PrintIf(show, "Failed to find/select a sub for on-mound pitcher {0}", GetCurrentPitcher());
        return false;
    }
    _log.PrintIf(show, "Selected on-mound pitcher sub {0}", *sub);
    (*this)[side].ReplacePitcher(sub, kStaminaInRecords);
    UpdatePitcherEntryData();
    return true;
}

void SimScoreboard::UpdatePitcherEntryData() {
    SideState& side = Side(GetDefenseSide());
    side.pitchersInitialLead = DefenseScore() - OffenseScore();
    side.pitchersInitialBaserunnerCount = NumRunnersOnBase();
}

PlayerPtr SimScoreboard::FindSubstitutePitcher(TeamSide teamSide) const {
    const Bullpen& bullpen = (*this)[teamSide].GetAvailablePitchers();
    if (bullpen.empty()) {
        _log.PrintIf(_simData.DisplaySimPitcherSubInfo, "No pitchers left in the bullpen!");
        return nullptr;
    }
    const TeamPlayerStats& stats = Stats(teamSide);
    const int deficit = Score(Opponent(teamSide)) - Score(teamSide);
    // The candidates and the relievers are listed into the room that the choices before this one left, where new
    // lists would be made at every choice; each is written over whole each time.
    Bullpen& candidates = _candidateRoom;
    PitcherSubstitutionUtility::FilterPitchersByStaminaThreshold(bullpen, stats, candidates);
    Bullpen& relievers = _relieverRoom;
    if (_rosterSize == kClassicRosterSize) {
        relievers = candidates;
    } else {
        relievers.clear();
        std::ranges::copy_if(bullpen, std::back_inserter(relievers), IsReliever);
    }
    DropTheInjured(*this, candidates, relievers);

    const GameRatings ratings(*this, teamSide);
    if (candidates.empty()) {
        return PitcherSubstitutionUtility::SelectFinalPitcher(relievers, stats, std::max(kInnings - _inning, 1),
                                                              deficit, &ratings);
    }
    if (_rosterSize == kFullRosterSize) {
        std::erase_if(candidates, [](const auto& pitcher) { return !IsReliever(pitcher); });
    }
    return candidates.empty() ? nullptr
                              : PitcherSubstitutionUtility::SelectSubstitutePitcher(candidates, relievers, stats,
                                                                                    deficit, _inning, &ratings);
}

bool SimScoreboard::DoOffensePitcherSubstitution(LineupCard& lineupCard, const PlayerData& pitcher,
                                                 const PlayerPtr& sub) {
    if (&lineupCard != &LineupCardOffense()) {
        framework::Log::Error("DoOffensePitcherSubstitution() don't call this for defense! {0} pitcher: {1}  sub: {2}",
                              lineupCard.Team(), pitcher.ToString(), sub->ToString());
    }
    lineupCard.ReplacePitcher(sub, kStaminaInRecords);
    // He takes the mound as the next half begins, with the bases empty: his save is judged by his side's lead as he
    // comes in, not by the one that the man before him came in with.
    SideState& batting = Side(lineupCard.TeamSide());
    batting.pitchersInitialLead = Score(lineupCard.TeamSide()) - Score(Opponent(lineupCard.TeamSide()));
    batting.pitchersInitialBaserunnerCount = 0;
    const SimPlayerInfo info = InfoOf(GetOffenseSide(), sub);
    info.Mark(eStats::PitcherGames);
    if (!lineupCard.UseDesignatedHitter()) {
        info.Mark(eStats::BatterGames);
    }
    return ReplaceRunner(pitcher.Id(), sub);
}

void SimScoreboard::SetPostGameStats() {
    const TeamSide winner = HomeLead() > 0 ? TeamSide::Home : TeamSide::Away;
    if (_winningPitcherId != -1) {
        const SimPlayerInfo starter = InfoOf(winner, (*this)[winner].UsedPitchers().front()->PlayerData());
        const bool leftEarly = starter.stats->GetTotalStat(eStats::OutsRecorded) < kOutsForAStartersWin;
        if (starter.Id() == _winningPitcherId && leftEarly && _gameOverType != eGameOverType::MercyEnding) {
            if (const auto reliever = (*this)[winner].DetermineReliefWinnerForStarter(Stats(winner))) {
                _winningPitcherId = reliever->PlayerData()->Id();
            }
        }
        InfoOf(winner, ManOf(winner, _winningPitcherId)).Count(eStats::Wins);
    }
    if (_losingPitcherId != -1) {
        InfoOf(Opponent(winner), ManOf(Opponent(winner), _losingPitcherId)).Count(eStats::Losses);
    }
    BookSave(winner);
}

void SimScoreboard::BookSave(TeamSide winner) {
    const SideState& side = Side(winner);
    const SimPlayerInfo finisher = InfoOf(winner, side.card->UsedPitchers().back()->PlayerData());
    const int outs = finisher.stats->GetTotalStat(eStats::OutsRecorded);
    const int lead = side.pitchersInitialLead;
    const bool heldAnInning = lead >= 1 && lead <= kLargestSaveLead && outs >= kOutsPerHalf;
    const bool facedTheTyingRun = lead <= side.pitchersInitialBaserunnerCount + kTyingRunOnDeck;
    if (finisher.Id() != _winningPitcherId && outs > 0 &&
        (heldAnInning || facedTheTyingRun || outs >= kOutsForALongSave)) {
        finisher.Count(eStats::Saves);
    }
}

}  // namespace game
