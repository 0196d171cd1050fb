/*
 * Keeps the result of a match and answers questions about it from three sources. The winner and
 * the way the game ended are stored here, and a locally made change is also sent to the session in
 * a multiplayer game. Batting and pitching totals are computed on request from the side's lineup
 * card. Win, loss and save texts come from the match modes, and the team and pitcher records are
 * asked for only when the season check passes.
 */
#include "game/match/scoring/game_statistic.h"

#include <memory>
#include <optional>
#include <string>

#include "engine/core/data/enum.h"
#include "engine/net/remote_argument.h"
#include "framework/core/device.h"
#include "game/data/teams/team.h"
#include "game/data/teams/team_extension.h"
#include "game/match/lineup/lineup_card.h"
#include "game/match/match_link.h"
#include "game/match/match_modes.h"
#include "game/match/scoring/records/simulation_results.h"
#include "game/match/scoring/records/team_side.h"
#include "game/match/setup/game_setup.h"
#include "game/match/types/match_enums.h"

namespace game {

bool GameStatistic::IsMultiplayer() const {
    return GameSetup::Current().IsMultiplayer();
}

void GameStatistic::SetWinningTeamSide(TeamSide winningTeam, framework::Device device) {
    if (device != framework::Device::NetworkDevice && IsMultiplayer()) {
        MatchLink::SendToSession("RPC_GameStatistic_SetWinningTeamSide", engine::MakeRemoteArguments(winningTeam));
    }
    _winningTeamSide = winningTeam;
    // Anything but Away makes Away the loser: Home gives Away, and so does None. Both fields start
    // as Home, so they name opposite sides only once this has run.
    _losingTeamSide = winningTeam == TeamSide::Away ? TeamSide::Home : TeamSide::Away;
}

void GameStatistic::SetGameOverType(eGameOverType gameOverType, eForfeitType forfeitType, framework::Device device) {
    // A forfeit by disconnection is stored on this machine but not sent, whichever device reports
    // it.
    if (forfeitType != eForfeitType::Disconnected && device != framework::Device::NetworkDevice && IsMultiplayer()) {
        MatchLink::SendToSession("RPC_GameStatistic_SetGameOverType",
                                 engine::MakeRemoteArguments(gameOverType, forfeitType));
    }
    _gameOverType = gameOverType;
    _forfeitType = forfeitType;
}

const LineupCard* GameStatistic::Card(TeamSide side) const {
    // The check comes before the indexing, since None is no index into the two cards. The result
    // is also null for a valid side whose card has not been set.
    return TeamSideExt::IsValid(side) ? LineupCards[engine::ToInt(side)].get() : nullptr;
}

std::optional<BattingResults> GameStatistic::GetBattingResult(TeamSide side) const {
    // An empty result means that there is no card, which differs from a card whose totals are
    // zero.
    return Card(side) ? std::optional(Card(side)->GetTotalBattingResults()) : std::nullopt;
}

std::optional<PitchingResults> GameStatistic::GetPitchingResult(TeamSide side) const {
    return Card(side) ? std::optional(Card(side)->GetTotalPitchingResults()) : std::nullopt;
}

namespace {

/// The season keeps the records that a finished game's box shows.
MatchModes& ModesOfTheRecords() {
    return MatchModes::Required("The last game's records are read");
}

}  // namespace

bool GameStatistic::ShowWinLossRecords() const {
    // Only the home team is tested for being an all-star side.
    return GameSetup::Current().IsSeasonMode() && !eTeamExtension::IsAllStar(HomeTeam);
}

void GameStatistic::GetTeamRecords(std::string& homeRecord, std::string& awayRecord) const {
    // Cleared before the check, so that a caller reusing its strings gets empty ones, not the
    // previous game's, when no records are shown.
    homeRecord.clear();
    awayRecord.clear();
    if (!ShowWinLossRecords()) {
        return;
    }
    ModesOfTheRecords().LastGameTeamRecords(*this, homeRecord, awayRecord);
}

void GameStatistic::GetPitcherRecords(std::string& winRecord, std::string& lossRecord, std::string& saveCount) const {
    winRecord.clear();
    lossRecord.clear();
    saveCount.clear();
    if (!ShowWinLossRecords()) {
        return;
    }
    ModesOfTheRecords().LastGamePitcherRecords(*this, winRecord, lossRecord, saveCount);
}

std::string GameStatistic::GetPitcherBracketRecord(const PostseasonSeries& series, int pitcherId,
                                                   bool /*isWinningPitcher*/) {
    return ModesOfTheRecords().PitcherBracketRecord(series, pitcherId);
}

std::string GameStatistic::GetPitcherBracketSaves(const PostseasonSeries& series, int pitcherId) {
    return ModesOfTheRecords().PitcherBracketSaves(series, pitcherId);
}

}  // namespace game
