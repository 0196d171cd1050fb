#pragma once

#include <vector>

#include "engine/core/lifetime/ref.h"
#include "engine/core/lifetime/subscriptions.h"
#include "engine/core/lifetime/trackable.h"
#include "game/data/players/hit_type.h"
#include "game/data/players/positions.h"
#include "game/match/scoring/run_info.h"
#include "game/match/types/match_enums.h"

namespace game {

class BallGameModel;
class OfficialScorer;
class Runner;

/// Holds a run back for as long as a force out could still end the half inning and wipe it out.
class RunValidator : public engine::Trackable {
public:
    RunValidator(BallGameModel& model, OfficialScorer& officialScorer);

    void SubmitRun(const Runner& runner);
    /// Once a logic frame.
    void Execute();
    int GetPossibleForceOutCount() const;
    void ValidateAllRuns();
    void CancelAllRuns() { _unofficialRuns.clear(); }
    void Reset();
    void Dispose();

private:
    void OnPlayReset(bool newHalfInning, bool newBatter);
    void OnBallHit(eHitType hitType, eDefensePosition bestCatcher);
    void OnBallDead(eDeadBallType deadBallType);
    void OnOut(Runner* runner, eOutType outType, int playOutCount);

    engine::Ref<BallGameModel> _model;
    engine::Ref<OfficialScorer> _officialScorer;
    /// Until Dispose.
    engine::Subscriptions _matchEvents;
    std::vector<RunInfo> _unofficialRuns;
    bool _allRunsAreOfficial = true;
};

}  // namespace game
