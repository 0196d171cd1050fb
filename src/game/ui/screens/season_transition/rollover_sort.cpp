#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <tuple>

#include "game/ui/screens/season_transition/rollover_player_list_variables.h"

namespace game {

namespace {

constexpr std::string_view kSortInfinite = "INF";
constexpr int kSortOutsPerInning = 3;
/// Pitching columns where lower is better: earned run average, WHIP and the average against.
constexpr int kSortEraColumn = 8;
constexpr int kSortWhipColumn = 9;
constexpr int kSortAverageAgainstColumn = 14;

}  // namespace

double RolloverSort::ParseFigure(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    if (text == kSortInfinite) {
        return std::numeric_limits<double>::infinity();
    }
    // Averages are written without their leading nought (".305"), and some languages write a comma for the point.
    std::string figure(text);
    for (char& c : figure) {
        if (c == ',') {
            c = '.';
        }
    }
    if (!figure.empty() && figure.front() == '.') {
        figure.insert(figure.begin(), '0');
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(figure.data(), figure.data() + figure.size(), value);
    return error == std::errc{} && std::isfinite(value) ? value : 0.0;
}

int RolloverSort::Outs(std::string_view inningsPitched) {
    const std::size_t point = inningsPitched.find_first_of(".,");
    const std::string_view whole = inningsPitched.substr(0, point);
    const std::string_view rest =
        point == std::string_view::npos ? std::string_view{} : inningsPitched.substr(point + 1);
    int innings = 0;
    int outs = 0;
    std::from_chars(whole.data(), whole.data() + whole.size(), innings);
    std::from_chars(rest.data(), rest.data() + rest.size(), outs);
    return std::max(innings, 0) * kSortOutsPerInning + std::max(outs, 0);
}

bool RolloverSort::IsLowerBetter(bool pitching, int column) {
    return pitching && (column == kSortEraColumn || column == kSortWhipColumn || column == kSortAverageAgainstColumn);
}

bool RolloverSort::Before(const Row& x, const Row& y, bool pitching, int column, bool defaultOrder) {
    // Each row gets a key, and the rows go by their keys, so that the order is a strict weak one whichever way round.
    const auto key = [&](const Row& row) {
        const double value = ParseFigure(row.text);
        if (!IsLowerBetter(pitching, column)) {
            return std::tuple(0, -value);
        }
        const bool hasOuts = row.gamesPlayed >= 1 && Outs(row.inningsPitched) > 0;
        const bool infinite = row.gamesPlayed >= 1 && row.text == kSortInfinite;
        // An average that has no end comes after every real one, and a pitcher who got no out at all, whose
        // figure means nothing, after both.
        if (infinite) {
            return std::tuple(1, 0.0);
        }
        if (!hasOuts) {
            return std::tuple(2, 0.0);
        }
        return std::tuple(0, value);
    };
    return defaultOrder ? key(x) < key(y) : key(y) < key(x);
}

}  // namespace game
