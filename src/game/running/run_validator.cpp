/*
 * Decides when a run counts. After a hit, submitted runs are held back, because an out on a force
 * could still end the half inning and cancel them. Execute releases them once too few forces
 * remain for that, and a home run or a tag for the last out releases them at once. A play reset or
 * the end of the half inning drops whatever is still held.
 */
#include "game/running/run_validator.h"

#include <algorithm>
#include <utility>

#include "game/ball/types/ball_enums.h"
#include "game/ball/vozazezi.h"
#include "game/data/players/hit_type.h"
#include "game/data/players/positions.h"
#include "game/fielding/base.h"
#include "game/match/ball_game_model.h"
#include "game/match/lineup/lineup_card.h"
#include "game/match/lineup/lineup_entries.h"
#include "game/match/scoring/official_scorer.h"
#include "game/match/scoring/records/base_type.h"
#include "game/match/types/match_enums.h"
#include "game/running/runner.h"
#include "game/running/runner_collection.h"

namespace game {

RunValidator::RunValidator(BallGameModel& model, OfficialScorer& officialScorer)
    : _model(&model), _officialScorer(&officialScorer) {
    _matchEvents.Add(model.OnHalfInningOver, this, &RunValidator::CancelAllRuns);
    _matchEvents.Add(model.OnPlayReset, this, &RunValidator::OnPlayReset);
    _matchEvents.Add(model.OnRestoreInProgressGame, this, &RunValidator::Reset);
    _matchEvents.Add(model.OnBallHit, this, &RunValidator::OnBallHit);
    _matchEvents.Add(model.OnBallDead, this, &RunValidator::OnBallDead);
    _matchEvents.Add(model.OnOut, this, &RunValidator::OnOut);
}

void RunValidator::Dispose() {
    CancelAllRuns();
    _matchEvents.Clear();
    // Its handlers are passed over in a raise under way.
    Expire();
}

void RunValidator::Reset() {
    CancelAllRuns();
    _allRunsAreOfficial = true;
}

void RunValidator::SubmitRun(const Runner& runner) {
    RunInfo run;
    run.Runner = std::dynamic_pointer_cast<BatterEntry>(runner.LineupEntry());
    run.ResponsibleBatter = _model->GetCurrentBatterEntry();
    // A runner is charged to the pitcher stored with him, even if another is pitching now. The
    // batter himself, or a runner with none stored, goes to the current pitcher.
    run.ResponsiblePitcher = run.Runner == run.ResponsibleBatter || !runner.ResponsiblePitcher()
                                 ? _model->GetCurrentPitcherEntry()
                                 : runner.ResponsiblePitcher();
    // Settled at submission, so an error recorded later does not change a run that is being held.
    run.Earned = !_officialScorer->ErrorRecorded();
    if (_allRunsAreOfficial) {
        _model->DispatchRunScored({&run, 1});
    } else {
        _unofficialRuns.push_back(std::move(run));
    }
}

void RunValidator::Execute() {
    // With one out left, a single possible force holds the runs; with two left, it does not. With
    // none left the test reads 0 >= 0, so runs are never released here after the last out.
    if (_allRunsAreOfficial || GetPossibleForceOutCount() >= _model->OutsRemainingInHalfInning() ||
        _model->Vozazezi()->FoulTrigger() != eFoulTrigger::None) {
        return;
    }
    _allRunsAreOfficial = true;
    ValidateAllRuns();
}

int RunValidator::GetPossibleForceOutCount() const {
    int count = 0;
    for (const auto& runner : _model->RunnerCollection()->ActiveRunners()) {
        count += runner->IsForceOutPossible() ? 1 : 0;
    }
    return std::min(count, _model->OutsRemainingInHalfInning());
}

void RunValidator::ValidateAllRuns() {
    // The list is emptied before the dispatch, so a handler that leads back here cannot score the
    // same runs twice.
    _model->DispatchRunScored(std::exchange(_unofficialRuns, {}));
}

void RunValidator::OnPlayReset(bool /*newHalfInning*/, bool /*newBatter*/) {
    Reset();
}

void RunValidator::OnBallHit(eHitType /*hitType*/, eDefensePosition /*bestCatcher*/) {
    _allRunsAreOfficial = false;
}

void RunValidator::OnBallDead(eDeadBallType deadBallType) {
    if (deadBallType == eDeadBallType::HomeRun) {
        _allRunsAreOfficial = true;
        ValidateAllRuns();
    }
}

void RunValidator::OnOut(Runner* runner, eOutType outType, int /*playOutCount*/) {
    // Other kinds of last out leave the runs held, to be cancelled when the half inning ends.
    if (outType != eOutType::TagOut || _model->OutsRemainingInHalfInning() > 0) {
        return;
    }
    // Runs in before the tag count, unless the man tagged had yet to reach first. A runner without
    // a next base does not block them.
    if (!runner->NextBase() || runner->NextBase()->BaseType() != eBaseType::ke_FirstBase) {
        ValidateAllRuns();
    }
}

}  // namespace game
