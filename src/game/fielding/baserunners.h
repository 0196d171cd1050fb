#pragma once

#include <span>
#include <vector>

#include "engine/core/lifetime/ref.h"
#include "engine/core/lifetime/trackable.h"
#include "game/fielding/types/fielding_enums.h"
#include "game/match/scoring/records/base_type.h"
#include "game/running/types/runner_view.h"

namespace game {

class Baserunner;
class Fielder;

using BaserunnerView = RunnerViewOf<Baserunner>;

/// The side at bat as the defence reads it: all its men, in play or not, from the one who started furthest ahead back
/// to the batter. The match's collection of runners is the one kind, and keeps this list in step with its own.
class Baserunners : public engine::Trackable {
public:
    BaserunnerView ActiveRunners() const;
    /// Every man of the list, in play or not, in its order.
    std::span<const engine::Ref<Baserunner>> AllRunners() const { return _baserunners; }
    /// Null when nobody runs for that base.
    Baserunner* GetRunnerWithNextBase(eBaseType baseType) const;
    /// The bases held by men other than the batter.
    game::RunnersOnBase GetRunnersOnBase() const;
    /// Negative when `first` started further ahead.
    static int CompareStartBase(const Baserunner& first, const Baserunner& second);
    /// Null for an empty list.
    static Baserunner* GetClosestRunnerToFielder(std::span<Baserunner* const> runnersList, const Fielder& fielder);

protected:
    std::vector<engine::Ref<Baserunner>> _baserunners;
};

}  // namespace game
