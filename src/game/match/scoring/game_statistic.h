#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "framework/core/device.h"
#include "game/data/teams/team.h"
#include "game/match/records/game_mode.h"
#include "game/match/scoring/records/simulation_results.h"
#include "game/match/scoring/records/team_side.h"
#include "game/match/types/match_enums.h"

namespace game {

class GameScore;
class LineupCard;
class PostseasonSeries;

/// The record of the match that has just ended, for the outro and the post-game screens.
class GameStatistic {
public:
    bool IsMultiplayer() const;

    eTeam GetTeam(TeamSide side) const { return side == TeamSide::Home ? HomeTeam : AwayTeam; }
    eTeam GetWinningTeam() const { return GetTeam(_winningTeamSide); }
    eTeam GetLosingTeam() const { return GetTeam(_losingTeamSide); }
    TeamSide GetWinningTeamSide() const { return _winningTeamSide; }
    TeamSide GetLosingTeamSide() const { return _losingTeamSide; }
    eGameOverType GetGameOverType() const { return _gameOverType; }
    eForfeitType GetForfeitType() const { return _forfeitType; }

    /// `device` tells where the value came from: one from the network is not sent back.
    void SetWinningTeamSide(TeamSide winningTeam, framework::Device device);
    void SetGameOverType(eGameOverType gameOverType, eForfeitType forfeitType, framework::Device device);

    std::optional<BattingResults> GetBattingResult(TeamSide side) const;
    std::optional<PitchingResults> GetPitchingResult(TeamSide side) const;

    bool ShowWinLossRecords() const;
    void GetTeamRecords(std::string& homeRecord, std::string& awayRecord) const;
    void GetPitcherRecords(std::string& winRecord, std::string& lossRecord, std::string& saveCount) const;
    /// The pitcher's wins and losses in the series, "W-L"; empty for no pitcher. Whether he is the game's winner does
    /// not change it.
    static std::string GetPitcherBracketRecord(const PostseasonSeries& series, int pitcherId, bool isWinningPitcher);
    static std::string GetPitcherBracketSaves(const PostseasonSeries& series, int pitcherId);

    eTeam mainUserTeam = eTeam::None;
    eTeam HomeTeam = eTeam::None;
    eTeam AwayTeam = eTeam::None;
    eTeam stadiumOverrideTeam = eTeam::None;
    eGameMode gameMode = eGameMode::None;
    std::shared_ptr<GameScore> Score;
    std::array<std::shared_ptr<LineupCard>, 2> LineupCards;  // by side
    bool UserEliminatedFromPostseason = false;
    int WinPitcherId = 0;  // -1 when there is none
    int LosePitcherId = 0;
    int SavePitcherId = 0;

private:
    const LineupCard* Card(TeamSide side) const;

    TeamSide _winningTeamSide = TeamSide::Home;
    TeamSide _losingTeamSide = TeamSide::Home;
    eGameOverType _gameOverType = eGameOverType::GameIsNotOver;
    eForfeitType _forfeitType = eForfeitType::NotForfeit;
};

}  // namespace game
