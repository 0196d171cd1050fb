// The last game's records in its season or postseason, which the heads-up display and the box score show, are
// defined with the season that they ask.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "game/data/player_data_manager.h"
#include "game/data/stats/player_stats.h"
#include "game/match/scoring/game_statistic.h"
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
