#pragma once

#include <string>
#include <vector>

#include "game/season/standings/win_loss_record.h"

namespace game {

ENGINE_ENUM(eClinchingStatus, Division, WildCard, DivisionOrWildCard, None, Eliminated);

/// One club's row in the standings, as they were when it was made.
class StandingsEntry {
public:
    StandingsEntry() = default;
    StandingsEntry(eTeam team, WinLossRecord record, float gamesBehindDivision, float gamesBehindWildCard,
                   std::vector<bool> lastGamesResults, int streakLength, eClinchingStatus clinchingStatus);

    eTeam Team() const { return _team; }
    const WinLossRecord& Record() const { return _record; }
    float GamesBehindDivision() const { return _gamesBehindDivision; }
    /// Negative for a club ahead of the second wild card.
    float GamesBehindWildCard() const { return _gamesBehindWildCard; }
    int StreakLength() const { return _streakLength; }
    eClinchingStatus ClinchingStatus() const { return _clinchingStatus; }

    int GetLastGamesResultsCount(bool win) const;
    int LastGamesWins() const { return GetLastGamesResultsCount(true); }
    int LastGamesLosses() const { return GetLastGamesResultsCount(false); }
    /// Whether the club won its latest game.
    bool LastGameResult() const { return !_lastGamesResults.empty() && _lastGamesResults.front(); }

    std::string ToString() const;

private:
    eTeam _team = eTeam::None;
    WinLossRecord _record;
    float _gamesBehindDivision = 0.0f;
    float _gamesBehindWildCard = 0.0f;
    std::vector<bool> _lastGamesResults;
    int _streakLength = 0;
    eClinchingStatus _clinchingStatus = eClinchingStatus::None;
};

}  // namespace game
