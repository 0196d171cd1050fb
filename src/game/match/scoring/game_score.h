#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "engine/core/lifetime/event.h"
#include "game/match/scoring/records/team_side.h"

namespace game {

/// The line score. Each change is sent to the online peer before it is made.
class GameScore {
public:
    GameScore() = default;
    /// Copies the numbers, not the subscribers.
    GameScore(const GameScore& score) : _sides(score._sides) {}

    engine::Event<int, TeamSide> OnUpdatedInningRuns;  // inning from 0
    engine::Event<TeamSide> OnUpdatedHits;
    engine::Event<TeamSide> OnUpdatedErrors;

    void Reset() { _sides = {}; }

    int GetTotalTeamRuns(TeamSide side) const;
    /// The runs of the first `inning` innings.
    int GetTotalTeamRuns(TeamSide side, int inning) const;
    const std::vector<int>& GetDetailedTeamRuns(TeamSide side) const { return Side(side).inningRuns; }
    int GetTotalHits(TeamSide side) const { return Side(side).hits; }
    int GetTotalErrors(TeamSide side) const { return Side(side).errors; }

    /// Adding no runs still gives the inning its entry.
    void AddRunsToInning(int runsCount, int inning, TeamSide side);
    void AddHit(TeamSide side);
    void AddHits(int numHits, TeamSide side);
    void AddError(TeamSide side);
    void AddErrors(int numErrors, TeamSide side);

    bool IsMultiplayer() const;

private:
    struct Line {
        std::vector<int> inningRuns;
        int hits = 0;
        int errors = 0;
    };

    Line& Side(TeamSide side) { return _sides.at(static_cast<std::size_t>(side)); }
    const Line& Side(TeamSide side) const { return _sides.at(static_cast<std::size_t>(side)); }

    std::array<Line, 2> _sides;
};

}  // namespace game
