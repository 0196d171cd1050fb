/*
 * Binds an action to a runner and gives derived actions his match, his controller and a report of
 * arrival. The report is a subscription that lasts until Stop.
 */
#include "game/running/actions/runner_action.h"

#include "game/fielding/base.h"
#include "game/fielding/shortcuts.h"
#include "game/running/runner.h"

namespace game {

RunnerAction::RunnerAction(game::Runner& runner, eDefensePosition playLocation, Callback onFinishedCallback)
    : ActionBase(runner, std::move(onFinishedCallback), playLocation), _runner(&runner) {}

BallGameModel& RunnerAction::Match() const {
    return _runner->Match();
}

RunnerController* RunnerAction::RunnerController() const {
    return _runner->RunnerController();
}

void RunnerAction::ReportArrivalToRunner() {
    _arrivalReport.Add(OnTargetReached, _runner.Get(), &game::Runner::OnTargetReached);
}

void RunnerAction::Stop() {
    // OnFinished is raised in here, while the arrival report is still in place; the report is
    // dropped afterwards.
    ActionBase::Stop();
    _arrivalReport.Clear();
}

bool RunnerAction::AnnounceRundownThrowPoint() const {
    Base* from = nullptr;
    Base* to = nullptr;
    // Both bases are filled in by the call and are read only when it returns true.
    if (!_runner->IsRundownThrowPoint(from, to)) {
        return false;
    }
    Match().DispatchRunDownThrowPointReached(from->BaseType(), to->BaseType());
    return true;
}

void AbstractRunnerAction::OnAwake() {
    _myRunner = GetComponent<Runner>();
}

}  // namespace game
