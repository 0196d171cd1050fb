/*
 * Keeps ranked games as text in a single setting, one line for each game, and reads them back.
 * Keep loads the list through Kept, appends the new result, cuts the oldest and writes the whole
 * text again, so a line that Read refuses disappears from the setting at the next Keep. TextOf and
 * Read have to agree on the order of the figures.
 */
#include "game/online/ranked_results.h"

#include <algorithm>
#include <sstream>

#include "engine/core/global.h"
#include "engine/core/settings.h"

namespace game {

namespace {

// A line: the two scores and the two ratings, then the two names, each after a tab, since names hold blanks.
constexpr char kNameSeparator = '\t';
constexpr int kLongestName = 64;

// This order is part of the stored format, as both the writer and the reader walk it. Moving an
// entry would give the figures of lines already stored to the wrong fields.
constexpr int RankedResult::Line::* kLineFigures[] = {
    &RankedResult::Line::atBats,  &RankedResult::Line::hits,       &RankedResult::Line::doubles,
    &RankedResult::Line::triples, &RankedResult::Line::homeRuns,   &RankedResult::Line::strikeouts,
    &RankedResult::Line::outs,    &RankedResult::Line::earnedRuns,
};

std::string TextOf(const RankedResult& result) {
    std::ostringstream line;
    line << result.runsFor << ' ' << result.runsAgainst << ' ' << result.rating << ' ' << result.opponentRating;
    for (const RankedResult::Line* side : {&result.own, &result.theirs}) {
        for (const auto figure : kLineFigures) {
            line << ' ' << side->*figure;
        }
    }
    line << kNameSeparator << result.player.substr(0, kLongestName) << kNameSeparator
         << result.opponent.substr(0, kLongestName);
    return line.str();
}

bool Read(const std::string& line, RankedResult& result) {
    const std::size_t first = line.find(kNameSeparator);
    // Without a first tab the search is not repeated, because npos + 1 wraps to 0.
    const std::size_t second = first == std::string::npos ? first : line.find(kNameSeparator, first + 1);
    if (second == std::string::npos) {
        return false;
    }
    // Twenty figures are expected, four and then eight for each side. A missing one sets the
    // stream's fail state, which lasts, so one check at the end covers them all.
    std::istringstream figures(line.substr(0, first));
    figures >> result.runsFor >> result.runsAgainst >> result.rating >> result.opponentRating;
    for (RankedResult::Line* side : {&result.own, &result.theirs}) {
        for (const auto figure : kLineFigures) {
            figures >> side->*figure;
        }
    }
    result.player = line.substr(first + 1, second - first - 1);
    result.opponent = line.substr(second + 1);
    const auto isCount = [](const RankedResult::Line& side) {
        return std::ranges::all_of(kLineFigures, [&side](const auto figure) { return side.*figure >= 0; });
    };
    // Negative runs or counts refuse the line, while the ratings are not checked; an empty
    // opponent passes, an empty player does not.
    return !figures.fail() && result.runsFor >= 0 && result.runsAgainst >= 0 && isCount(result.own) &&
           isCount(result.theirs) && !result.player.empty();
}

}  // namespace

std::vector<RankedResult> RankedResult::Kept() {
    std::vector<RankedResult> kept;
    std::istringstream lines(engine::Global<engine::Settings>().GetString(kSetting, ""));
    for (std::string line; std::getline(lines, line);) {
        if (RankedResult result; Read(line, result)) {
            kept.push_back(std::move(result));
        }
    }
    return kept;
}

void RankedResult::Keep(const RankedResult& result) {
    std::vector<RankedResult> kept = Kept();
    kept.push_back(result);
    if (kept.size() > kMostKept) {
        // With 201 results the first one goes, which is the oldest since new ones are appended.
        kept.erase(kept.begin(), kept.end() - static_cast<std::ptrdiff_t>(kMostKept));
    }
    std::string text;
    for (const RankedResult& each : kept) {
        text += TextOf(each) + "\n";
    }
    engine::Global<engine::Settings>().SetString(kSetting, text);
}

}  // namespace game
