#include "game/match/scoring/game_statistic.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "engine/core/data/enum.h"
#include "engine/net/remote_argument.h"
#include "framework/core/device.h"
#include "game/data/player_data_manager.h"
#include "game/data/stats/player_stats.h"
#include "game/data/teams/team.h"
#include "game/data/teams/team_extension.h"
#include "game/match/lineup/lineup_card.h"
#include "game/match/match_link.h"
#include "game/match/scoring/simulation_results.h"
#include "game/match/setup/game_setup.h"
#include "game/match/team_side.h"
#include "game/match/types/match_enums.h"
#include "game/save/game_progress.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/season/franchise/franchise.h"
#include "game/season/postseason/postseason.h"
#include "game/season/season.h"

namespace game {

namespace {

std::string WinsAndLosses(std::ptrdiff_t wins, std::ptrdiff_t losses) {
    return fmt::format("{}-{}", wins, losses);
}

std::shared_ptr<PlayerStats> SeasonStatsOf(int pitcherId) {
    return pitcherId == -1 ? nullptr : PlayerDataManager::Instance()->GetPlayerStats(pitcherId);
}

std::string SeasonRecordOf(int pitcherId) {
    const auto stats = SeasonStatsOf(pitcherId);
    return stats ? WinsAndLosses(stats->GetTotalStat(eStats::Wins), stats->GetTotalStat(eStats::Losses))
                 : std::string();
}

std::shared_ptr<Postseason> PostseasonOfLastGame() {
    return Session::Current().MainUser()->GameProgress()->GetActivePostseason(true);
}

}  // namespace

bool GameStatistic::IsMultiplayer() const {
    return GameSetup::Current().IsMultiplayer();
}

void GameStatistic::SetWinningTeamSide(TeamSide winningTeam, framework::Device device) {
    if (device != framework::Device::NetworkDevice && IsMultiplayer()) {
        MatchLink::SendToSession("RPC_GameStatistic_SetWinningTeamSide", engine::MakeRemoteArguments(winningTeam));
    }
    _winningTeamSide = winningTeam;
    _losingTeamSide = winningTeam == TeamSide::Away ? TeamSide::Home : TeamSide::Away;
}

void GameStatistic::SetGameOverType(eGameOverType gameOverType, eForfeitType forfeitType, framework::Device device) {
    if (forfeitType != eForfeitType::Disconnected && device != framework::Device::NetworkDevice && IsMultiplayer()) {
        MatchLink::SendToSession("RPC_GameStatistic_SetGameOverType",
                                 engine::MakeRemoteArguments(gameOverType, forfeitType));
    }
    _gameOverType = gameOverType;
    _forfeitType = forfeitType;
}

const LineupCard* GameStatistic::Card(TeamSide side) const {
    return TeamSideExt::IsValid(side) ? LineupCards[engine::ToInt(side)].get() : nullptr;
}

std::optional<BattingResults> GameStatistic::GetBattingResult(TeamSide side) const {
    return Card(side) ? std::optional(Card(side)->GetTotalBattingResults()) : std::nullopt;
}

std::optional<PitchingResults> GameStatistic::GetPitchingResult(TeamSide side) const {
    return Card(side) ? std::optional(Card(side)->GetTotalPitchingResults()) : std::nullopt;
}

bool GameStatistic::ShowWinLossRecords() const {
    return GameSetup::Current().IsSeasonMode() && !eTeamExtension::IsAllStar(HomeTeam);
}

void GameStatistic::GetTeamRecords(std::string& homeRecord, std::string& awayRecord) const {
    homeRecord.clear();
    awayRecord.clear();
    if (!ShowWinLossRecords()) {
        return;
    }
    if (const auto postseason = PostseasonOfLastGame()) {
        const auto series = postseason->GetUserSeries();
        homeRecord = WinsAndLosses(series->GetWins(HomeTeam), series->GetWins(AwayTeam));
        awayRecord = WinsAndLosses(series->GetWins(AwayTeam), series->GetWins(HomeTeam));
        return;
    }
    const auto season = Session::Current().MainUser()->GameProgress()->Franchise()->CurrentSeason();
    const auto recordOf = [&season](eTeam team) {
        const auto& record = season->GetWinLossRecord(team);
        return WinsAndLosses(record.Wins(), record.Losses());
    };
    homeRecord = recordOf(HomeTeam);
    awayRecord = recordOf(AwayTeam);
}

void GameStatistic::GetPitcherRecords(std::string& winRecord, std::string& lossRecord, std::string& saveCount) const {
    winRecord.clear();
    lossRecord.clear();
    saveCount.clear();
    if (!ShowWinLossRecords()) {
        return;
    }
    if (const auto postseason = PostseasonOfLastGame()) {
        const auto series = postseason->GetUserSeries();
        winRecord = GetPitcherBracketRecord(*series, WinPitcherId);
        lossRecord = GetPitcherBracketRecord(*series, LosePitcherId);
        saveCount = GetPitcherBracketSaves(*series, SavePitcherId);
        return;
    }
    winRecord = SeasonRecordOf(WinPitcherId);
    lossRecord = SeasonRecordOf(LosePitcherId);
    if (const auto saver = SeasonStatsOf(SavePitcherId)) {
        saveCount = std::to_string(saver->GetTotalStat(eStats::Saves));
    }
}

std::string GameStatistic::GetPitcherBracketRecord(const PostseasonSeries& series, int pitcherId) {
    if (pitcherId == -1) {
        return {};
    }
    return WinsAndLosses(std::ranges::count(series.WinPitcherIds(), pitcherId),
                         std::ranges::count(series.LossPitcherIds(), pitcherId));
}

std::string GameStatistic::GetPitcherBracketSaves(const PostseasonSeries& series, int pitcherId) {
    return pitcherId == -1 ? std::string() : std::to_string(std::ranges::count(series.SavePitcherIds(), pitcherId));
}

}  // namespace game
