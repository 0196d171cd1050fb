/*
 * Keeps the official books of a game: plate appearances, hits, errors, steals, outs, runs and the
 * pitchers who win, lose or save it. Match events bring in outs, steals and pitching changes,
 * HandlePlayScoring settles the batter's turn, ScoreRuns the runs, and OnGameOver the decisions.
 * Notes on the play under way, such as the fielder at fault, the hit already awarded and the
 * steals still open, are shared by these paths and wiped by OnPlayReset. Leads are counted from
 * the fielding side, and the one noted when a pitcher came in later decides blown saves and saves.
 */
#include "game/match/scoring/official_scorer.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <span>
#include <utility>

#include "engine/core/data/enum.h"
#include "framework/core/log.h"
#include "game/data/players/player_data.h"
#include "game/data/stats/player_stats.h"
#include "game/fielding/base.h"
#include "game/match/ball_game_model.h"
#include "game/match/lineup/lineup_card.h"
#include "game/match/lineup/lineup_entries.h"
#include "game/match/play_recorder.h"
#include "game/match/scoring/at_bat.h"
#include "game/match/scoring/game_score.h"
#include "game/match/scoring/records/base_type.h"
#include "game/match/scoring/records/game_in_progress.h"
#include "game/match/scoring/records/simulation_results.h"
#include "game/match/scoring/records/team_side.h"
#include "game/match/scoring/run_info.h"
#include "game/match/setup/game_setup.h"
#include "game/match/types/match_enums.h"
#include "game/running/runner.h"
#include "game/running/runner_collection.h"

namespace game {

namespace {

using Batting = BattingResults::CumulativeStats;
using Pitching = PitchingResults::CumulativeStats;

constexpr float kInningsForStartersWin = 5.0f;
/// Besides the runners, the batter and the man on deck could tie the game.
constexpr int kMenDueUp = 2;

// Counts from one, so that taking a base off for an error can bring the count down to zero, which
// means no hit.
int BasesReachedAt(eBaseType base) {
    return engine::ToInt(base) + 1;
}

// The -1 stands for nobody wherever pitcher ids are handed on, to the model and to the client
// alike.
int IdOrNone(const std::shared_ptr<PitcherEntry>& pitcher) {
    return pitcher ? pitcher->PlayerId() : -1;
}

}  // namespace

OfficialScorer::OfficialScorer(BallGameModel& model, std::shared_ptr<GameScore> score)
    : _model(&model), _score(std::move(score)) {
    // All subscriptions go through _matchEvents, so that Dispose can drop them in one call. A
    // handler added past it would outlive Dispose.
    _matchEvents.Add(model.OnOut, this, &OfficialScorer::OnOut);
    _matchEvents.Add(model.OnStealAttempt, this, &OfficialScorer::OnStealAttempt);
    _matchEvents.Add(model.OnRunnerTouchedBase, this, &OfficialScorer::OnRunnerTouchedBase);
    _matchEvents.Add(model.OnPlayReset, this, &OfficialScorer::OnPlayReset);
    _matchEvents.Add(model.OnRestoreInProgressGame, this, &OfficialScorer::OnRestoreInProgressGame);
    _matchEvents.Add(model.OnPitcherSubstitution, this, &OfficialScorer::UpdateCurrentPitcherLead);
    _matchEvents.Add(model.OnHalfInningChanged, this, &OfficialScorer::OnHalfInningChanged);
}

void OfficialScorer::Dispose() {
    _stealAttempts.clear();
    _matchEvents.Clear();
    // Its handlers are passed over in a raise under way.
    Expire();
}

int OfficialScorer::WinningPitcherId() const {
    return IdOrNone(_winningPitcher);
}

int OfficialScorer::LosingPitcherId() const {
    return IdOrNone(_losingPitcher);
}

// Positive while the fielding side is ahead: 5 runs to the batters' 3 gives 2. The sign turns over
// when the sides change, so a stored lead has to be kept per team, as _currentPitchersInitialLead
// does.
int OfficialScorer::FieldingLead() const {
    return _score->GetTotalTeamRuns(_model->GetDefenseSide()) - _score->GetTotalTeamRuns(_model->GetOffenseSide());
}

// Each event goes into two books, the lineup card's counters and the game stats of the setup.
// Booking through here keeps them in step.
void OfficialScorer::BookBatter(BatterEntry& batter, Batting counter, eStats stat) {
    _model->GetOffenseLineup()->IncreaseBattingStat(batter, counter, 1);
    GameSetup::Current().IncreaseGameStat(_model->GetOffenseSide(), batter.PlayerId(), stat, 1);
}

// The side is passed in because OnGameOver books for both teams, whoever is in the field. A null
// pitcher still reaches the lineup card but gets no game stat, and a counter without a matching
// game stat is booked with nullopt.
void OfficialScorer::BookPitcher(TeamSide side, PitcherEntry* pitcher, Pitching counter, std::optional<eStats> stat) {
    _model->GetLineup(side)->IncreasePitchingStat(pitcher, counter, 1);
    if (pitcher && stat) {
        GameSetup::Current().IncreaseGameStat(side, pitcher->PlayerId(), *stat, 1);
    }
}

void OfficialScorer::OnPlayReset(bool /*newHalfInning*/, bool /*newBatter*/) {
    _fielderResponsibleForError = nullptr;
    _wasHitAwarded = false;
    _wasErrorCharged = false;
    _stealAttempts.clear();
}

// The batter's bases come first: BookPlateAppearance reads _wasHitAwarded to tell a sacrifice bunt
// from a bunt that became a hit.
void OfficialScorer::HandlePlayScoring() {
    CreditBatterRunner();
    if (_model->CurrentAtBat()->IsAtBatComplete()) {
        BookPlateAppearance();
    }
}

void OfficialScorer::CreditBatterRunner() {
    const int batterId = _model->GetCurrentBatter()->Id();
    for (const auto& runner : _model->RunnerCollection()->ActiveRunners()) {
        if (runner->PlayerData()->Id() != batterId || runner->IsBatting()) {
            continue;
        }
        // Noted however the batter got on, a walk included. Only a ball in play goes on to count
        // bases towards a hit.
        runner->SetResponsiblePitcher(_model->GetCurrentPitcherEntry());
        if (_model->CurrentAtBat()->Result() == AtBat::AtBatResult::BallInPlay) {
            const eBaseType base = runner->CurrentBase()->BaseType();
            // Home plate is where the batter starts as well as where he scores. With first base
            // next he has only set out and is counted for one base; otherwise home counts as the
            // full circuit, a home run.
            const bool isOnWayToFirst = base == eBaseType::ke_HomePlate && runner->NextBase() &&
                                        runner->NextBase()->BaseType() == eBaseType::ke_FirstBase;
            HandleBatterReachingBases(isOnWayToFirst ? 1 : BasesReachedAt(base));
        }
        return;
    }
}

void OfficialScorer::BookPlateAppearance() {
    BatterEntry& batter = *_model->GetCurrentBatterEntry();
    PitcherEntry* pitcher = _model->GetCurrentPitcherEntry().get();
    const TeamSide defense = _model->GetDefenseSide();
    // A strikeout leaves the switch with break and so still counts as an at-bat below. A walk and
    // a hit by pitch return at once, since neither is one.
    switch (_model->CurrentAtBat()->Result()) {
        case AtBat::AtBatResult::StrikeOut:
            BookBatter(batter, Batting::StrikeOut, eStats::StrikeOuts);
            BookPitcher(defense, pitcher, Pitching::StrikeOut, eStats::StrikeOutsThrown);
            break;
        case AtBat::AtBatResult::Walk:
            BookBatter(batter, Batting::Walk, eStats::Walks);
            BookPitcher(defense, pitcher, Pitching::Walk, eStats::WalksAgainst);
            return;
        case AtBat::AtBatResult::HitByPitch:
            BookBatter(batter, Batting::HitByPitch, eStats::HitByPitch);
            BookPitcher(defense, pitcher, Pitching::HitByPitch, std::nullopt);
            return;
        default:
            break;
    }
    // A sacrifice fly is no at-bat, and neither is a sacrifice bunt unless the batter was awarded
    // a hit on it.
    if (_model->SacrificeFly()) {
        GameSetup::Current().IncreaseGameStat(_model->GetOffenseSide(), batter.PlayerId(), eStats::SacFly, 1);
    } else if (!_model->SacrificeBunt() || _wasHitAwarded) {
        BookBatter(batter, Batting::AtBat, eStats::AtBats);
        if (pitcher) {
            GameSetup::Current().IncreaseGameStat(defense, pitcher->PlayerId(), eStats::AtBatsAgainst, 1);
        }
    }
}

// Can be reached several times in a play, from a tag out, from a run and from HandlePlayScoring.
// The two flags see to it that the error and the hit are each booked once, and the first call that
// awards a hit fixes its size. A batter on second with an error behind him gets 2 - 1 = 1, a
// single; on first he gets 0 and no hit.
void OfficialScorer::HandleBatterReachingBases(int numOfBasesReached) {
    if (_fielderResponsibleForError) {
        // Asked again in the same play, the base still comes off, but the fielder made one error.
        if (!std::exchange(_wasErrorCharged, true)) {
            _model->GetDefenseLineup()->IncreaseFieldingStat(*_fielderResponsibleForError,
                                                             FieldingResults::CumulativeStats::Error, 1);
            _score->AddError(_model->GetDefenseSide());
        }
        --numOfBasesReached;
    }
    // The exchange has to stay last: the flag may be set only once the other tests have passed, or
    // a fielder's choice would be marked as a hit and BookPlateAppearance would misread it.
    if (numOfBasesReached > 0 && !_model->WasFieldersChoice() && !std::exchange(_wasHitAwarded, true)) {
        AwardBaseHit(*_model->GetCurrentBatterEntry(), _model->GetCurrentPitcherEntry().get(), numOfBasesReached);
    }
}

// An extra-base hit is booked twice over, as a hit and as its kind, while a single has only the
// hit. The event is raised last, when the score and both players' books already hold the hit.
void OfficialScorer::AwardBaseHit(BatterEntry& batter, PitcherEntry* pitcher, int basesAwarded) {
    const TeamSide defense = _model->GetDefenseSide();
    _score->AddHit(_model->GetOffenseSide());
    BookBatter(batter, Batting::Hit, eStats::Hits);
    BookPitcher(defense, pitcher, Pitching::Hit, eStats::HitsAgainst);
    if (basesAwarded == BasesReachedAt(eBaseType::ke_SecondBase)) {
        BookBatter(batter, Batting::Double, eStats::Doubles);
        BookPitcher(defense, pitcher, Pitching::Double, std::nullopt);
    } else if (basesAwarded == BasesReachedAt(eBaseType::ke_ThirdBase)) {
        BookBatter(batter, Batting::Triple, eStats::Triples);
        BookPitcher(defense, pitcher, Pitching::Triple, std::nullopt);
    } else if (basesAwarded == BasesReachedAt(eBaseType::ke_HomePlate)) {
        BookBatter(batter, Batting::Homerun, eStats::HomeRuns);
        BookPitcher(defense, pitcher, Pitching::Homerun, eStats::HomeRunsAgainst);
        if (_model->ShowHRStatChangesDebug() && pitcher) {
            framework::Log::Error("Incrementing HR for {0}\nIncrementing HR Against for {1}",
                                  batter.PlayerData()->DisplayName(), pitcher->PlayerData()->DisplayName());
        }
    }
    _model->OnHitAwarded.Raise();
}

// The runner may be null, and then only the pitcher's out is booked. A runner with several open
// attempts is caught stealing once, because the search asks whether there is one and not how many.
void OfficialScorer::OnOut(Runner* runner, eOutType outType, int /*playOutCount*/) {
    if (runner && _model->StealAttemptOngoing() && !_model->IsBallDead() && !_model->WasBallHit()) {
        const auto isCaught = [runner](const StealAttemptInfo& attempt) {
            return !attempt.Succeeded && attempt.Runner.Get() == runner;
        };
        if (std::ranges::any_of(_stealAttempts, isCaught)) {
            GameSetup::Current().IncreaseGameStat(_model->GetOffenseSide(), runner->PlayerData()->Id(),
                                                  eStats::CaughtStealing, 1);
        }
    }
    BookPitcher(_model->GetDefenseSide(), _model->GetCurrentPitcherEntry().get(), Pitching::Out, eStats::OutsRecorded);

    // A batter thrown out stretching his hit keeps the bases that he had reached.
    if (runner && outType == eOutType::TagOut && _model->WasBallHit() &&
        runner->LineupEntry() == _model->GetCurrentBatterEntry() &&
        runner->CurrentBase()->BaseType() != eBaseType::ke_HomePlate) {
        HandleBatterReachingBases(BasesReachedAt(runner->CurrentBase()->BaseType()));
    }
}

// The same runner and base are entered once, however often the attempt is announced. A second
// entry would credit him with two stolen bases.
void OfficialScorer::OnStealAttempt(eBaseType baseType, Runner* runner) {
    const auto isKnown = [&](const StealAttemptInfo& attempt) {
        return attempt.Runner.Get() == runner && attempt.BaseType == baseType;
    };
    if (std::ranges::none_of(_stealAttempts, isKnown)) {
        _stealAttempts.push_back({runner, std::dynamic_pointer_cast<BatterEntry>(runner->LineupEntry()), baseType});
    }
}

// Steals are credited together. With two men running, the first to arrive is only marked, and both
// are booked when the second touches his base. If one is put out, his attempt stays open and the
// other gets no stolen base either.
void OfficialScorer::OnRunnerTouchedBase(Runner* runner, eBaseType baseType) {
    if (_model->IsBallDead() || _model->WasBallHit()) {
        return;
    }
    for (StealAttemptInfo& attempt : _stealAttempts) {
        attempt.Succeeded |= attempt.Runner.Get() == runner && attempt.BaseType == baseType;
    }
    if (std::ranges::all_of(_stealAttempts, &StealAttemptInfo::Succeeded)) {
        AwardStolenBases();
    }
}

void OfficialScorer::AwardStolenBases() {
    // The list is emptied as it is taken, so the next base touched in the play finds nothing left
    // to book.
    for (const StealAttemptInfo& attempt : std::exchange(_stealAttempts, {})) {
        BookBatter(*attempt.Entry, Batting::StolenBase, eStats::StolenBases);
    }
}

// The lead is taken on both sides of AddRunsToInning, as the comparisons below need the score
// before and after these runs. Losing the lead, even to a tie, may cost a save; only falling
// behind changes the pitchers of record.
void OfficialScorer::ScoreRuns(std::span<const RunInfo> scoredRunsInfo) {
    const int leadBefore = FieldingLead();
    _score->AddRunsToInning(static_cast<int>(scoredRunsInfo.size()), _model->Inning(), _model->GetOffenseSide());
    const int leadAfter = FieldingLead();
    for (const RunInfo& run : scoredRunsInfo) {
        ValidateRun(run);
    }
    if (leadBefore > 0 && leadAfter <= 0) {
        ChargeBlownSave();
    }
    if (leadBefore >= 0 && leadAfter < 0) {
        // The lead is also the index of the run that broke it, provided the runs stand in scoring
        // order. Ahead by 2 when 4 runs come in, the first two tie the game and scoredRunsInfo[2]
        // puts the batters ahead. The index is in range, since falling behind takes more runs than
        // the lead.
        const RunInfo& goAheadRun = scoredRunsInfo[leadBefore];
        ChangeWinningPitcher(_model->GetOffenseSide(), _model->GetOffenseLineup()->GetLastPitcherEntry(),
                             goAheadRun.ResponsiblePitcher, nullptr);
    }
    if (PlayRecorder* log = PlayRecorder::Active()) {
        log->AddScoringRecords(scoredRunsInfo);
    }
}

void OfficialScorer::ValidateRun(const RunInfo& run) {
    framework::Log::Error(run.ResponsiblePitcher != nullptr,
                          "ValidateRun: runInfo.ResponsiblePitcher is null - this should never happen");
    // The run counts for the runner and against the pitcher in any case. Being earned decides both
    // the run batted in and the earned run, so an earned run needs its ResponsibleBatter set.
    BookBatter(*run.Runner, Batting::Run, eStats::Runs);
    BookPitcher(_model->GetDefenseSide(), run.ResponsiblePitcher.get(), Pitching::Run, eStats::RunsAgainst);
    if (run.Earned) {
        BookBatter(*run.ResponsibleBatter, Batting::RunBattedIn, eStats::RunsBattedIn);
        BookPitcher(_model->GetDefenseSide(), run.ResponsiblePitcher.get(), Pitching::EarnedRun, eStats::EarnedRuns);
    }
    // A batter who drove himself in went all the way round. If his hit is already in the books,
    // the call adds none.
    if (run.Runner == run.ResponsibleBatter) {
        HandleBatterReachingBases(BasesReachedAt(eBaseType::ke_HomePlate));
    }
}

void OfficialScorer::ChargeBlownSave() {
    const auto pitcher = _model->GetCurrentPitcherEntry();
    // Only a pitcher who came in ahead has a save to lose, and he is charged at most once a game.
    const int entryLead = _currentPitchersInitialLead[engine::ToInt(_model->GetDefenseSide())];
    if (!pitcher || entryLead < 1 || pitcher->PitchingResults.BlownSaves() > 0) {
        return;
    }
    // Innings count from 0, hence the + 1. In the eighth, with 2 innings behind him, he came in at
    // 8 - 2 = 6, the start of the sixth. A lead too large for a short save still qualifies if he
    // came in early enough to have kMinSaveInningsPitched innings of the scheduled game ahead of
    // him.
    const float entryInning = static_cast<float>(_model->Inning() + 1) - pitcher->PitchingResults.InningsPitched();
    if (entryLead <= kMaxSaveLead ||
        entryInning <= static_cast<float>(GameSetup::Current().NbInnings() - kMinSaveInningsPitched)) {
        BookPitcher(_model->GetDefenseSide(), pitcher.get(), Pitching::BlownSave, std::nullopt);
    }
}

// Notes what the new pitcher takes over, for ChargeBlownSave and ChooseSaver. It handles the
// substitution event directly, which is why it takes two flags that it does not use.
void OfficialScorer::UpdateCurrentPitcherLead(bool /*forcedSubstitution*/, bool /*dueToInjury*/) {
    const int side = engine::ToInt(_model->GetDefenseSide());
    _currentPitchersInitialLead[side] = FieldingLead();
    // Between half innings the runners are the other side's, left on base.
    _currentPitchersInitialBaserunnerCount[side] =
        _model->SetupNewHalfInning() ? 0 : _model->RunnerCollection()->ActiveRunnersWithoutBatter().Count();
}

void OfficialScorer::OnHalfInningChanged() {
    // The note is cleared whichever side takes the field. A pitcher named while his team batted
    // gets his lead measured now, including the runs scored since he was named. The sides must
    // already have changed when the event is raised.
    if (std::exchange(_entersWithNextHalfInning, TeamSide::None) == _model->GetDefenseSide()) {
        UpdateCurrentPitcherLead(false, false);
    }
}

void OfficialScorer::OnGameOver(eGameOverType gameOverType, TeamSide winningSide, bool recordStats) {
    // Adds no runs, but gives the last inning its entry in the line score even if the batters were
    // shut out in it.
    _score->AddRunsToInning(0, _model->Inning(), _model->GetOffenseSide());
    // The winner must be settled before ChooseSaver, which refuses the save to the winning
    // pitcher. Without recordStats the books stay untouched, yet the decisions are still
    // published.
    ChoosePitchersOfRecord(gameOverType, winningSide);
    const std::shared_ptr<PitcherEntry> saver = ChooseSaver(winningSide);
    if (recordStats) {
        BookPitcher(winningSide, _winningPitcher.get(), Pitching::Win, eStats::Wins);
        BookPitcher(TeamSideExt::OtherSide(winningSide), _losingPitcher.get(), Pitching::Loss, eStats::Losses);
        BookPitcher(winningSide, saver.get(), Pitching::Save, eStats::Saves);
    }
    ChangeWinningPitcher(winningSide, _winningPitcher, _losingPitcher, saver);
}

void OfficialScorer::ChoosePitchersOfRecord(eGameOverType gameOverType, TeamSide winningSide) {
    const LineupCard& winners = *_model->GetLineup(winningSide);
    const LineupCard& losers = *_model->GetLineup(TeamSideExt::OtherSide(winningSide));
    const bool isForfeit = gameOverType == eGameOverType::ForfeitEnding;
    // The score does not decide a forfeit or a forced win, so the pitchers noted from it are
    // replaced by each side's last one.
    const bool isAwarded = isForfeit || _model->IsForceWinEnabled();
    if (isAwarded || !_winningPitcher) {
        _winningPitcher = winners.GetLastPitcherEntry();
    }
    if (isAwarded || !_losingPitcher) {
        _losingPitcher = losers.GetLastPitcherEntry();
    }

    // The five innings asked of a starter apply only to a game of at least the default length that
    // was not cut short. A starter with 4 innings then loses the win to a reliever, but keeps it
    // if the lineup finds none.
    const bool wentTheDistance = !isForfeit && gameOverType != eGameOverType::MercyEnding &&
                                 GameSetup::Current().NbInnings() >= GameSetup::kDefaultNbInnings;
    if (wentTheDistance && _winningPitcher == winners.GetFirstPitcherEntry() &&
        _winningPitcher->PitchingResults.InningsPitched() < kInningsForStartersWin) {
        if (auto reliever =
                winners.DetermineReliefWinnerForStarter(*GameSetup::Current().GetTeamPlayerStats(winningSide))) {
            _winningPitcher = std::move(reliever);
        }
    }
}

std::shared_ptr<PitcherEntry> OfficialScorer::ChooseSaver(TeamSide winningSide) const {
    if (_model->IsForceWinEnabled()) {
        return _winningPitcher;
    }
    const auto finisher = _model->GetLineup(winningSide)->GetLastPitcherEntry();
    // One who was named but never took the field has saved nothing.
    if (finisher == _winningPitcher || _entersWithNextHalfInning == winningSide) {
        return nullptr;
    }
    const int lead = _currentPitchersInitialLead[engine::ToInt(winningSide)];
    const float innings = finisher->PitchingResults.InningsPitched();
    // Three ways to a save: a small lead held for an inning, a long enough stint whatever the
    // lead, or the tying run close at hand. With 2 men on, a lead of 4 still qualifies for the
    // last, as 4 <= 2 + 2.
    const bool heldSmallLead = lead >= 1 && lead <= kMaxSaveLead && innings >= 1.0f;
    const bool facedTyingRun = lead <= _currentPitchersInitialBaserunnerCount[engine::ToInt(winningSide)] + kMenDueUp;
    return heldSmallLead || innings >= kMinSaveInningsPitched || facedTyingRun ? finisher : nullptr;
}

// Publishes the decisions as well as storing them, to the model and by RPC to the client. A lead
// change during play passes no saver, which sets the save id back to -1.
void OfficialScorer::ChangeWinningPitcher(TeamSide winningSide, std::shared_ptr<PitcherEntry> winning,
                                          std::shared_ptr<PitcherEntry> losing,
                                          const std::shared_ptr<PitcherEntry>& saving) {
    _winningPitcher = std::move(winning);
    _losingPitcher = std::move(losing);
    _model->SetWinPitcherId(WinningPitcherId());
    _model->SetLosePitcherId(LosingPitcherId());
    _model->SetSavePitcherId(IdOrNone(saving));
    _model->SendServerToClientRPC("RPC_ChangeWinningPitcher", winningSide, WinningPitcherId(), LosingPitcherId(),
                                  IdOrNone(saving));
}

void OfficialScorer::RestorePitcherResultData(const GameInProgressPitcherResultData& data) {
    // A reliever who has not yet got anybody out while his side bats was named in this half inning and has still to
    // take the field: every pitcher who finished a half inning in the field recorded its last out.
    const LineupCard& batting = *_model->GetOffenseLineup();
    // Settled before the test for a tie, as a pitcher can be waiting to take the field at any
    // score. The starter is left out: he may have no outs simply because his side has not fielded
    // yet.
    const auto named = batting.GetLastPitcherEntry();
    if (named && named != batting.GetFirstPitcherEntry() && named->PitchingResults.Outs() == 0) {
        _entersWithNextHalfInning = _model->GetOffenseSide();
    }
    if (IsScoreTied()) {
        return;
    }
    const TeamSide leader = FieldingLead() > 0 ? _model->GetDefenseSide() : _model->GetOffenseSide();
    // The saved ids do not say which team they belong to. The winner is looked up in the lineup of
    // the side now ahead, the loser in the other.
    _winningPitcher = _model->GetLineup(leader)->GetPitcherEntryByPlayerId(data.WinningPitcherId);
    _losingPitcher = _model->GetLineup(TeamSideExt::OtherSide(leader))->GetPitcherEntryByPlayerId(data.LosingPitcherId);
    _currentPitchersInitialLead = data.PitchersInitialLead;
    _currentPitchersInitialBaserunnerCount = data.PitchersInitialBaserunnerCount;
}

}  // namespace game
