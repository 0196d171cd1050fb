/*
 * Builds one club's standings row from values worked out by the caller, and turns it into a line
 * of text.
 */
#include "game/season/standings/standings_entry.h"

#include <algorithm>

#include "engine/core/text/text_format.h"

namespace game {

// The latest game must come first in lastGamesResults, because LastGameResult reads the front
// element.
StandingsEntry::StandingsEntry(eTeam team, WinLossRecord record, float gamesBehindDivision, float gamesBehindWildCard,
                               std::vector<bool> lastGamesResults, int streakLength, eClinchingStatus clinchingStatus)
    : _team(team),
      _record(std::move(record)),
      _gamesBehindDivision(gamesBehindDivision),
      _gamesBehindWildCard(gamesBehindWildCard),
      _lastGamesResults(std::move(lastGamesResults)),
      _streakLength(streakLength),
      _clinchingStatus(clinchingStatus) {}

// Losses are the false entries, so wins and losses together equal the number of stored results.
int StandingsEntry::GetLastGamesResultsCount(bool win) const {
    return static_cast<int>(std::ranges::count(_lastGamesResults, win));
}

std::string StandingsEntry::ToString() const {
    // A streak of 3 after a win prints as "3W STRK"; without any stored results the letter is L.
    return engine::FormatText("{0}, {1}W-{2}L, {3}, {4} GB, {5} WCGB, {6}-{7} L10, {8}{9} STRK",
                              engine::EnumName(_team), _record.Wins(), _record.Losses(), _record.WinPercentage(),
                              _gamesBehindDivision, _gamesBehindWildCard, LastGamesWins(), LastGamesLosses(),
                              _streakLength, LastGameResult() ? "W" : "L");
}

}  // namespace game
