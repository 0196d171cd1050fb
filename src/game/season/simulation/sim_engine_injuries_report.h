/*
 * Keeps running injury counts in one shared object that outlasts the single game: games and
 * suppressions are counted inline here, while injuries come in through OnInjury.
 */
#pragma once

#include <string>

#include "game/data/injuries/injury_tunables.h"
#include "game/data/teams/team.h"

namespace game {

class PlayerInjury;

/// Tallies the injuries of all simulated games of the run, for whoever tunes them.
class SimEngineInjuriesReport {
public:
    static SimEngineInjuriesReport& Current();

    void OnGameStart() { ++_gamesPlayed; }
    void OnInjurySuppressed(bool tooManyOnTeam) {
        ++(tooManyOnTeam ? _suppressedDueToMaxPerTeamPerGame : _suppressedDueToMaxPerGame);
    }
    void OnInjury(const PlayerInjury& injury, eInjuryPosition position, eTeam team);

    int GamesPlayed() const { return _gamesPlayed; }
    int CountOf(eInjurySeverity severity) const { return _countsBySeverity[severity]; }

    // Assigns a fresh object over the shared one, so references already taken from Current() stay
    // valid and see the emptied counts.
    static void Clear() { Current() = {}; }
    static void Report(std::string_view title);
    std::string Text(eTeam userTeam, eInjurySetting setting) const;

private:
    IntListByInjurySeverity _countsBySeverity;
    IntListByInjuryPosition _countsByPosition;
    utils::EnumList<IntListByInjurySeverity, eTeam> _countsOfSeverityByTeam;
    utils::EnumList<IntListByInjurySeverity, eInjury> _countsOfSeverityByType;
    int _gamesPlayed = 0;
    int _suppressedDueToMaxPerTeamPerGame = 0;
    int _suppressedDueToMaxPerGame = 0;
};

}  // namespace game
