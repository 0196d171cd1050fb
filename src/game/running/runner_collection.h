#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "engine/core/lifetime/event.h"
#include "engine/core/lifetime/ref.h"
#include "game/match/types/base_type.h"

namespace game {

class IExecute;
class Runner;

/// The runners that met a condition when it was asked for. A walk is safe against runners who score or are put out
/// on the way, and costs no allocation. Ask again rather than keep one.
class RunnerView {
public:
    /// As many as the state stream can number.
    static constexpr std::size_t kCapacity = 16;

    void Add(Runner* runner) { _runners.at(_count++) = runner; }
    Runner* const* begin() const { return _runners.data(); }
    Runner* const* end() const { return _runners.data() + _count; }
    std::size_t size() const { return _count; }
    bool empty() const { return _count == 0; }
    Runner* operator[](std::size_t index) const { return _runners.at(index); }

    int Count() const { return static_cast<int>(_count); }
    bool Empty() const { return empty(); }
    /// These three give null when there is none.
    Runner* First() const { return empty() ? nullptr : _runners.front(); }
    Runner* Last() const { return empty() ? nullptr : _runners[_count - 1]; }
    template <class Predicate>
    Runner* Find(Predicate matches) const {
        const auto found = std::ranges::find_if(*this, matches);
        return found != end() ? *found : nullptr;
    }
    template <class Predicate>
    bool Exists(Predicate matches) const {
        return Find(matches) != nullptr;
    }
    std::vector<Runner*> List() const { return {begin(), end()}; }

private:
    std::array<Runner*, kCapacity> _runners{};
    std::size_t _count = 0;
};

/// All the runners of the match, in play or not, from the one who started furthest ahead back to the batter.
class RunnerCollection : public engine::Trackable {
public:
    explicit RunnerCollection(IExecute& executor);

    engine::Event<Runner*> OnAdded;
    engine::Event<Runner*> OnRemoved;

    void AddRunner(Runner& runner);
    /// Also disposes him.
    void RemoveRunner(Runner& runner);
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
    static Runner* GetNextRunner(const Runner* runner, const RunnerView& view);
    /// The man ahead of him, and the man behind.
    Runner* GetNextActiveRunner(const Runner* runner) const;
    Runner* GetPreviousActiveRunner(const Runner* runner) const;
    /// Negative when `first` started further ahead.
    static int CompareStartBase(const Runner& first, const Runner& second);

    void UpdateUniformNameTexturesForBaserunners();

private:
    RunnerView Select(bool (*matches)(const Runner&)) const;
    void OnRunnerStateChanged() { Sort(); }

    engine::Ref<IExecute> _executor;
    std::vector<engine::Ref<Runner>> _runners;
};

}  // namespace game
