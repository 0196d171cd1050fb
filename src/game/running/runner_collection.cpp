/*
 * Keeps the runners sorted by starting base, the furthest ahead first, and answers queries by
 * filtering that list into a fresh view. AddRunner subscribes the collection to the runner's state
 * event, so a later state change sorts the list again. Adding, removing and sorting each end by
 * copying the list into the base class's _baserunners. Views are built on request and hold what
 * was true at that moment.
 */
#include "game/running/runner_collection.h"

#include <ranges>

#include "framework/core/log.h"
#include "game/fielding/shortcuts.h"
#include "game/match/lineup/lineup_entries.h"
#include "game/running/runner.h"

namespace game {

RunnerCollection::RunnerCollection(IExecute& executor) : _executor(&executor) {}

// The subscription and the sort come before OnAdded, so a listener finds the runner already at his
// place in the list.
void RunnerCollection::AddRunner(Runner& runner) {
    runner.Init(*_executor);
    runner.OnActiveStateChanged.Add(this, &RunnerCollection::OnRunnerStateChanged);
    _runners.emplace_back(&runner);
    Sort();
    OnAdded.Raise(&runner);
}

// He leaves both lists before OnRemoved is raised and is disposed only after it, so listeners get
// a runner they can still read but no longer find here.
void RunnerCollection::RemoveRunner(Runner& runner) {
    std::erase(_runners, &runner);
    KeepBaserunnersInStep();
    if (BallGameModel::IsValid()) {
        runner.Match().RemoveSimulationObject(&runner);
    }
    runner.OnActiveStateChanged.Remove(this, &RunnerCollection::OnRunnerStateChanged);
    OnRemoved.Raise(&runner);
    runner.Dispose();
}

void RunnerCollection::Sort() {
    // The comparison below dereferences both pointers, so null entries have to go first.
    std::erase_if(_runners, [](const Runner* runner) { return runner == nullptr; });
    std::stable_sort(_runners.begin(), _runners.end(),
                     [](const Runner* a, const Runner* b) { return CompareStartBase(*a, *b) < 0; });
    KeepBaserunnersInStep();
}

void RunnerCollection::KeepBaserunnersInStep() {
    _baserunners.assign(_runners.begin(), _runners.end());
}

// The view is filled before the caller loops over it, so the loop may change runner states, and so
// re-sort _runners, without upsetting its own iteration.
RunnerView RunnerCollection::Select(bool (*matches)(const Runner&)) const {
    RunnerView view;
    for (Runner* runner : _runners) {
        if (runner != nullptr && matches(*runner)) {
            view.Add(runner);
        }
    }
    return view;
}

RunnerView RunnerCollection::ActiveRunnersReverse() const {
    const RunnerView leadFirst = ActiveRunners();
    RunnerView view;
    for (Runner* runner : leadFirst | std::views::reverse) {
        view.Add(runner);
    }
    return view;
}

void RunnerCollection::ForEach(const std::function<void(Runner&)>& action) const {
    for (Runner* runner : Select([](const Runner&) { return true; })) {
        action(*runner);
    }
}

bool RunnerCollection::PredicateActiveRunner(const Runner& runner) {
    return runner.ActiveState() == Runner::eActiveState::Active;
}

bool RunnerCollection::PredicateActiveRunnerWithoutBatter(const Runner& runner) {
    // A current base of home plate marks the batter who has not reached first yet; once he is on a
    // base he passes this test.
    return PredicateActiveRunner(runner) && runner.CurrentBaseType() != eBaseType::ke_HomePlate;
}

bool RunnerCollection::PredicateInactiveRunner(const Runner& runner) {
    return runner.ActiveState() == Runner::eActiveState::Inactive;
}

bool RunnerCollection::PredicateBattedInRunner(const Runner& runner) {
    return runner.ActiveState() == Runner::eActiveState::BattedIn;
}

bool RunnerCollection::PredicateRetiredRunner(const Runner& runner) {
    return runner.ActiveState() == Runner::eActiveState::Retired;
}

bool RunnerCollection::PredicateBattedInRunnerWithoutBatter(const Runner& runner) {
    // The base cannot tell the batter apart here, since a man who scored also has home as his
    // current base; hence IsBatter.
    return PredicateBattedInRunner(runner) && !runner.IsBatter();
}

Runner* RunnerCollection::GetRunnerAtBase(eBaseType baseType) const {
    return ActiveRunners().Find([baseType](const Runner* runner) { return runner->IsAtLocation(baseType); });
}

Runner* RunnerCollection::GetNextRunner(const Runner* runner, const RunnerView& view) {
    if (runner == nullptr) {
        framework::Log::Error("GetNextRunner - runner is null");
        return nullptr;
    }
    if (view.empty()) {
        framework::Log::Error("GetNextRunner - runnerList is empty for {0}", runner->ToString());
        return nullptr;
    }
    // A runner missing from the view gives a distance of 0 and the last one a distance of 1, so
    // both yield null. In a view of A, B, C, asking for B gives a distance of 2 and returns C.
    const auto found = std::ranges::find(view, runner);
    return view.end() - found > 1 ? found[1] : nullptr;
}

Runner* RunnerCollection::GetNextActiveRunner(const Runner* runner) const {
    const RunnerView view = ActiveRunnersReverse();
    // An empty view is answered here with null, which keeps GetNextRunner from logging an error
    // for it.
    return view.empty() ? nullptr : GetNextRunner(runner, view);
}

Runner* RunnerCollection::GetPreviousActiveRunner(const Runner* runner) const {
    const RunnerView view = ActiveRunners();
    return view.empty() ? nullptr : GetNextRunner(runner, view);
}

void RunnerCollection::UpdateUniformNameTexturesForBaserunners() {
    for (Runner* runner : ActiveRunners()) {
        // Read before UpdatePlayPosition, which may replace the value; the textures need both the
        // old and the new position.
        const ePlayPosition oldPosition = runner->PlayPosition();
        const ePlayPosition newPosition = runner->UpdatePlayPosition();
        if (newPosition != oldPosition) {
            runner->UpdateUniformNameTexturesPlayPosition(*runner->LineupEntry(), *runner->UniformInfo(), oldPosition,
                                                          newPosition);
        }
    }
}

}  // namespace game
