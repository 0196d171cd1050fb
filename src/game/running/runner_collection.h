/*
 * Holds the match's runners in one sorted list and offers views of it by active state, lookups of
 * a runner's neighbours, and events for joining and leaving. A runner's state change arrives at
 * OnRunnerStateChanged, which sorts again and refreshes the base class's copy, so both lists keep
 * the same order. A view is computed on each call and does not follow later changes.
 */
#pragma once

#include <functional>
#include <vector>

#include "engine/core/lifetime/event.h"
#include "engine/core/lifetime/ref.h"
#include "game/fielding/baserunners.h"
#include "game/match/scoring/records/base_type.h"

namespace game {

class IExecute;
class Runner;

using RunnerView = RunnerViewOf<Runner>;

/// All the runners of the match, in play or not, from the one who started furthest ahead back to the batter.
class RunnerCollection : public Baserunners {
public:
    explicit RunnerCollection(IExecute& executor);

    engine::Event<Runner*> OnAdded;
    // Raised when the runner is out of the list but not yet disposed.
    engine::Event<Runner*> OnRemoved;

    void AddRunner(Runner& runner);
    /// Also disposes him.
    void RemoveRunner(Runner& runner);
    // Drops null entries, orders the rest by starting base and refreshes the base class's list.
    void Sort();
    void Dispose() {}

    const std::vector<engine::Ref<Runner>>& Runners() const { return _runners; }
    auto begin() const { return _runners.begin(); }
    auto end() const { return _runners.end(); }
    void ForEach(const std::function<void(Runner&)>& action) const;

    RunnerView ActiveRunners() const { return Select(PredicateActiveRunner); }
    /// The batter first.
    RunnerView ActiveRunnersReverse() const;
    RunnerView ActiveRunnersWithoutBatter() const { return Select(PredicateActiveRunnerWithoutBatter); }
    RunnerView InactiveRunners() const { return Select(PredicateInactiveRunner); }
    RunnerView BattedInRunners() const { return Select(PredicateBattedInRunner); }
    RunnerView RetiredRunners() const { return Select(PredicateRetiredRunner); }
    RunnerView BattedInRunnersWithoutBatter() const { return Select(PredicateBattedInRunnerWithoutBatter); }
    std::vector<Runner*> GetActiveRunners() const { return ActiveRunners().List(); }

    static bool PredicateActiveRunner(const Runner& runner);
    static bool PredicateActiveRunnerWithoutBatter(const Runner& runner);
    static bool PredicateInactiveRunner(const Runner& runner);
    static bool PredicateBattedInRunner(const Runner& runner);
    static bool PredicateRetiredRunner(const Runner& runner);
    static bool PredicateBattedInRunnerWithoutBatter(const Runner& runner);

    Runner* GetRunnerAtBase(eBaseType baseType) const;
    // Returns the entry after the runner, so the order of the view decides whether that is the man
    // ahead or behind. The last entry and an absent runner both give null.
    static Runner* GetNextRunner(const Runner* runner, const RunnerView& view);
    /// The man ahead of him, and the man behind.
    Runner* GetNextActiveRunner(const Runner* runner) const;
    Runner* GetPreviousActiveRunner(const Runner* runner) const;

    void UpdateUniformNameTexturesForBaserunners();

private:
    // Takes a plain function pointer, so a test passed here cannot capture anything.
    RunnerView Select(bool (*matches)(const Runner&)) const;
    void OnRunnerStateChanged() { Sort(); }
    /// The defence's list follows every change of this one.
    void KeepBaserunnersInStep();

    engine::Ref<IExecute> _executor;
    // Stays sorted by starting base between calls; erasing a runner keeps the order of the rest.
    std::vector<engine::Ref<Runner>> _runners;
};

}  // namespace game
