// A pitcher's decisions in a series of the postseason, which the box of its last game shows.

#include <algorithm>
#include <cstddef>
#include <string>

#include <fmt/format.h>

#include "game/match/scoring/game_statistic.h"
#include "game/season/postseason/postseason_series.h"

namespace game {

namespace {

std::string WinsAndLosses(std::ptrdiff_t wins, std::ptrdiff_t losses) {
    return fmt::format("{}-{}", wins, losses);
}

}  // namespace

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
