#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/lifetime/ref.h"
#include "engine/core/lifetime/subscriptions.h"
#include "engine/core/lifetime/trackable.h"
#include "game/data/stats/player_stats.h"
#include "game/match/scoring/records/base_type.h"
#include "game/match/scoring/records/simulation_results.h"
#include "game/match/scoring/records/team_side.h"
#include "game/match/types/match_enums.h"

namespace game {

class BallGameModel;
class BatterEntry;
struct GameInProgressPitcherResultData;
class GameScore;
class PitcherEntry;
class PlayerEntry;
struct RunInfo;
class Runner;

/// Turns what happens on the field into the box score, and names the pitchers of record. It keeps no counters: it
/// books into the lineup cards, the match's statistics and the line score. Declared with the match, which the runner
/// dispatcher reads, and defined above the roles (match/roles/official_scorer.cpp), since it asks the runners.
class OfficialScorer : public engine::Trackable {
public:
    static constexpr int kMaxSaveLead = 3;
    static constexpr int kMinSaveInningsPitched = 3;

    OfficialScorer(BallGameModel& model, std::shared_ptr<GameScore> score);
    void Dispose();

    /// Books the play that has just ended.
    void HandlePlayScoring();
    void ScoreRuns(std::span<const RunInfo> scoredRunsInfo);
    /// A later error of the same play takes the place of the earlier one, and is charged in its turn.
    void RecordError(std::shared_ptr<PlayerEntry> fielder) {
        _fielderResponsibleForError = std::move(fielder);
        _wasErrorCharged = false;
    }
    bool ErrorRecorded() const { return _fielderResponsibleForError != nullptr; }
    /// Credits the batter with the bases that he reached on his own.
    void HandleBatterReachingBases(int numOfBasesReached);

    /// Without `recordStats` the pitchers are named but nothing is booked.
    void OnGameOver(eGameOverType gameOverType, TeamSide winningSide, bool recordStats);
    void ChangeWinningPitcher(TeamSide winningSide, std::shared_ptr<PitcherEntry> winning,
                              std::shared_ptr<PitcherEntry> losing, const std::shared_ptr<PitcherEntry>& saving);
    void RestorePitcherResultData(const GameInProgressPitcherResultData& data);
    /// The side's new pitcher came in while it was batting: his lead is the one with which he takes the field.
    void OnPitcherWaitingToEnter(TeamSide side) { _entersWithNextHalfInning = side; }

    int WinningPitcherId() const;
    int LosingPitcherId() const;
    /// By side: its lead when its current pitcher came in.
    const std::array<int, 2>& CurrentPitchersInitialLead() const { return _currentPitchersInitialLead; }
    const std::array<int, 2>& CurrentPitchersInitialBaserunnerCount() const {
        return _currentPitchersInitialBaserunnerCount;
    }

    bool IsScoreTied() const { return FieldingLead() == 0; }
    bool IsFieldingTeamWinningByOne() const { return FieldingLead() == 1; }

private:
    struct StealAttemptInfo {
        engine::Ref<game::Runner> Runner;
        std::shared_ptr<BatterEntry> Entry;
        eBaseType BaseType = eBaseType::ke_None;
        bool Succeeded = false;
    };

    void OnOut(Runner* runner, eOutType outType, int playOutCount);
    void OnStealAttempt(eBaseType baseType, Runner* runner);
    void OnRunnerTouchedBase(Runner* runner, eBaseType baseType);
    void OnPlayReset(bool newHalfInning, bool newBatter);
    void OnRestoreInProgressGame() { OnPlayReset(false, false); }
    void OnHalfInningChanged();
    void UpdateCurrentPitcherLead(bool forcedSubstitution, bool dueToInjury);

    void CreditBatterRunner();
    void BookPlateAppearance();
    void AwardBaseHit(BatterEntry& batter, PitcherEntry* pitcher, int basesAwarded);
    void AwardStolenBases();
    void ValidateRun(const RunInfo& run);
    void ChargeBlownSave();
    void ChoosePitchersOfRecord(eGameOverType gameOverType, TeamSide winningSide);
    std::shared_ptr<PitcherEntry> ChooseSaver(TeamSide winningSide) const;
    int FieldingLead() const;

    void BookBatter(BatterEntry& batter, BattingResults::CumulativeStats counter, PlayerStats::eStats stat);
    void BookPitcher(TeamSide side, PitcherEntry* pitcher, PitchingResults::CumulativeStats counter,
                     std::optional<PlayerStats::eStats> stat);

    engine::Ref<BallGameModel> _model;
    /// Until Dispose.
    engine::Subscriptions _matchEvents;
    std::shared_ptr<GameScore> _score;
    std::shared_ptr<PitcherEntry> _winningPitcher;
    std::shared_ptr<PitcherEntry> _losingPitcher;
    std::shared_ptr<PlayerEntry> _fielderResponsibleForError;
    std::vector<StealAttemptInfo> _stealAttempts;
    bool _wasHitAwarded = false;    // in this play
    bool _wasErrorCharged = false;  // in this play
    TeamSide _entersWithNextHalfInning = TeamSide::None;
    std::array<int, 2> _currentPitchersInitialLead = {};
    std::array<int, 2> _currentPitchersInitialBaserunnerCount = {};
};

}  // namespace game
