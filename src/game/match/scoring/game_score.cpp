/*
 * Adds up and changes the line score of both teams. Each change goes to the client first, then
 * into the side's numbers, and last to the subscribers, who therefore read the new totals.
 */
#include "game/match/scoring/game_score.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <vector>

#include "game/match/ball_game_model.h"
#include "game/match/scoring/records/team_side.h"
#include "game/match/setup/game_setup.h"

namespace game {

int GameScore::GetTotalTeamRuns(TeamSide side) const {
    return GetTotalTeamRuns(side, std::numeric_limits<int>::max());
}

int GameScore::GetTotalTeamRuns(TeamSide side, int inning) const {
    const std::vector<int>& runs = Side(side).inningRuns;
    // The clamp lets callers ask for more innings than were played, as the overload above does,
    // and turns a negative number into no runs. With innings of 0, 2 and 1 runs, asking for 2
    // gives 0 + 2 = 2.
    return std::accumulate(runs.begin(), runs.begin() + std::clamp(inning, 0, static_cast<int>(runs.size())), 0);
}

void GameScore::AddRunsToInning(int runsCount, int inning, TeamSide side) {
    BallGameModel::MirrorToClient("RPC_Score_AddRunsToInning", runsCount, inning, side);
    std::vector<int>& runs = Side(side).inningRuns;
    // Innings skipped on the way are filled with zeros: writing inning 4 to a list of two makes it
    // five long.
    if (std::ssize(runs) <= inning) {
        runs.resize(inning + 1);
    }
    runs.at(inning) += runsCount;
    if (runsCount != 0) {
        OnUpdatedInningRuns.Raise(inning, side);
    }
}

void GameScore::AddHit(TeamSide side) {
    BallGameModel::MirrorToClient("RPC_Score_AddHit", side);
    ++Side(side).hits;
    OnUpdatedHits.Raise(side);
}

void GameScore::AddHits(int numHits, TeamSide side) {
    BallGameModel::MirrorToClient("RPC_Score_AddHits", numHits, side);
    Side(side).hits += numHits;
    OnUpdatedHits.Raise(side);
}

void GameScore::AddError(TeamSide side) {
    BallGameModel::MirrorToClient("RPC_Score_AddError", side);
    ++Side(side).errors;
    OnUpdatedErrors.Raise(side);
}

void GameScore::AddErrors(int numErrors, TeamSide side) {
    BallGameModel::MirrorToClient("RPC_Score_AddErrors", numErrors, side);
    Side(side).errors += numErrors;
    OnUpdatedErrors.Raise(side);
}

bool GameScore::IsMultiplayer() const {
    return GameSetup::Current().IsMultiplayer();
}

}  // namespace game
