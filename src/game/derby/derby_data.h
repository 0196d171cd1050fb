#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/data/enum.h"
#include "game/ball/hit/hit_records.h"
#include "game/derby/derby_results.h"

namespace game {

class DerbyConstants;
class HRDBracketSetupPlayerModelData;
class PlayerData;
struct DerbyTeamData;

/// What moving on to the next turn reports.
ENGINE_ENUM(DerbyTurnIncrementResult, eDerbyStarted, eNextTurn, eNextMatch, eNextRound, eDerbyFinished, Count);

/// The whole state of one derby: its contestants in seed order, the single-elimination bracket of rounds, matches and
/// turns, every turn's result and the champion. A derby lasts as long as its data.
class DerbyData {
public:
    using DerbyTurnIncrementResult = game::DerbyTurnIncrementResult;
    using DerbyTurnResult = game::DerbyTurnResult;
    using DerbyMatchResult = game::DerbyMatchResult;
    using LeaderboardStats = DerbyLeaderboardStats;
    using Contestant = std::shared_ptr<DerbyTeamData>;

    /// One contestant's turn in one match.
    struct DerbyTurnData {
        int numBonus = 0;
        /// Null while the slot waits for a winner of the round before.
        Contestant participant;
        std::vector<DerbyHitInfoData> hits;
        std::optional<float> longestHRDistance;
        std::optional<int> numberOfHRs;
        bool turnHasStarted = false;
        int seedValue = 0;
        std::optional<bool> isWinner;
    };

    struct DerbyMatchData {
        std::vector<DerbyTurnData> turns;
        int currentTurnNum = 0;
        std::vector<int> unseededTurnOrder;

        std::vector<DerbyTurnData>& GetTurns() { return turns; }
        DerbyTurnData* GetCurrentTurn();
        const DerbyTurnData* GetCurrentTurn() const;
        std::vector<Contestant> GetParticipants() const;
        /// False when every turn has its participant.
        bool AddParticipant(const Contestant& participant, int seedValue);
        std::vector<DerbyTurnResult> GetMatchResults() const;
        /// Index from 0; none for an index beyond the turns.
        std::optional<DerbyTurnResult> GetTurnResults(int turnNum, bool unseededOrder) const;
    };

    struct DerbyRoundData {
        std::vector<DerbyMatchData> matches;
        int currentMatchNum = 0;

        DerbyMatchData* GetCurrentMatch();
        const DerbyMatchData* GetCurrentMatch() const;
        /// Null, with a warning, for an index beyond the matches.
        DerbyMatchData* GetMatch(int index);
        const DerbyMatchData* GetMatch(int index) const;
    };

    /// `battersData` may be null; then the contestants are drawn from the derby's pool.
    DerbyData(std::shared_ptr<const DerbyConstants> derbyConstants, int numRoundsTotal, float startingTurnTime,
              const std::vector<std::shared_ptr<HRDBracketSetupPlayerModelData>>* battersData);

    Contestant winningDerbyTeam;
    const Contestant& WinningDerbyTeam() const { return winningDerbyTeam; }
    int currentRoundNum = 0;
    float timeRemainingInTurn = 0.0f;
    float startingTurnTime = 0.0f;
    int numRoundsTotal = 0;
    std::vector<Contestant> derbyTeamDatas;
    std::vector<DerbyRoundData> rounds;
    bool derbyStarted = false;
    /// Whether the derby's own music plays through its turns, as the player's option says.
    bool musicOn = true;
    const DerbyConstants& derbyConstants() const { return *_derbyConstants; }

    void SetInitialPlayerOrder(const DerbyConstants& derbyConstants);
    /// Clears, shuffles the contestants and pairs the first round again.
    void RerollSeeds();
    DerbyTurnIncrementResult StartNextTurn();
    DerbyTurnIncrementResult PeekNextTurn() const;
    void MatchStarted();
    void AddHit(const DerbyHitInfoData& hit);
    void CalculateMatchWinner(const DerbyConstants& derbyConstants);
    void ClearGameData();

    DerbyRoundData* GetCurrentRound();
    const DerbyRoundData* GetCurrentRound() const;
    DerbyMatchData* GetCurrentMatch();
    const DerbyMatchData* GetCurrentMatch() const;
    int currentMatchNum() const;
    int currentTurnNum() const;
    Contestant GetCurrentTurnParticipant() const;
    std::vector<Contestant> GetCurrentMatchParticipants() const;
    /// The seed, from 1; 0 for a contestant that is not in the derby.
    int GetSeedValueForTeam(const Contestant& contestant) const;
    int GetSeedValueForPlayer(const PlayerData& player) const;
    /// The long home runs of the current match's two turns.
    std::array<int, 2> GetNumBonusCurrentMatch() const;
    bool CheckIfGameOver() const { return winningDerbyTeam != nullptr; }
    bool IsUsingDefaultSettings() const;
    std::vector<std::shared_ptr<PlayerData>> GetCurrentMatchPitchers() const;

    // Results, by numbers from 1.
    std::vector<DerbyTurnResult> GetCurrentMatchResults() const;
    std::optional<DerbyMatchResult> GetResultsOfMatch(int roundNum, int matchNum) const;
    std::optional<DerbyTurnResult> GetResultsOfTurn(int roundNum, int matchNum, int turnNum, bool unseededOrder) const;
    /// None until the derby has a champion.
    std::optional<DerbyTurnResult> GetTeamResult(const Contestant& participant) const;
    std::optional<DerbyTurnResult> GetWinningTeamResult() const;
    /// None while a turn of that side has not started.
    std::optional<LeaderboardStats> GetLeaderboardStats(eDerbyPlayerType playerType) const;

    /// Plays three scripted derbies through the bracket and logs whether each came out as expected.
    static void TestHRDModeData(const DerbyConstants& derbyConstants);

private:
    DerbyTurnIncrementResult StartNextTurn(bool justPeeking);
    int TurnsPerMatch() const;
    /// One scripted derby of computer batters over that many rounds; true when it came out as expected.
    static bool RunScriptedDerby(const DerbyConstants& derbyConstants, int numRounds);

    std::shared_ptr<const DerbyConstants> _derbyConstants;
};

}  // namespace game
