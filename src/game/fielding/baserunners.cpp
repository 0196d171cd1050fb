/*
 * Picks out and compares runners of the side at bat for the defence. The lookups by next base and
 * by held base go through ActiveRunners, which builds a new view at each call, so men who are out
 * of play do not count. The other two work on whatever runners the caller hands them.
 */
#include "game/fielding/baserunners.h"

#include <algorithm>

#include "engine/core/math.h"
#include "game/fielding/baserunner.h"
#include "game/fielding/fielder.h"

namespace game {

BaserunnerView Baserunners::ActiveRunners() const {
    BaserunnerView view;
    for (Baserunner* runner : _baserunners) {
        if (runner != nullptr && runner->ActiveState() == Baserunner::eActiveState::Active) {
            view.Add(runner);
        }
    }
    return view;
}

Baserunner* Baserunners::GetRunnerWithNextBase(eBaseType baseType) const {
    return ActiveRunners().Find([baseType](const Baserunner* runner) { return runner->NextBaseType() == baseType; });
}

game::RunnersOnBase Baserunners::GetRunnersOnBase() const {
    int bits = 0;
    for (const Baserunner* runner : ActiveRunners()) {
        if (runner->CurrentBaseType() != eBaseType::ke_HomePlate) {
            // Bit n stands for the base numbered n, so men on bases 1 and 3 give 2 | 8 = 10.
            bits |= 1 << engine::ToInt(runner->CurrentBaseType());
        }
    }
    return static_cast<game::RunnersOnBase>(bits);
}

int Baserunners::CompareStartBase(const Baserunner& first, const Baserunner& second) {
    const auto key = [](const Baserunner& runner) {
        // The batter's key of -1 puts him behind everyone on base. A first man from base 3 against
        // the batter gives -1 - 3 = -4, so the first man is ahead.
        return runner.IsBatter() ? -1 : engine::ToInt(runner.StartBaseType());
    };
    return key(second) - key(first);
}

Baserunner* Baserunners::GetClosestRunnerToFielder(std::span<Baserunner* const> runnersList, const Fielder& fielder) {
    // Squared lengths sort like lengths and need no root. Of two equally near runners the earlier
    // in the list wins.
    const auto closest = std::ranges::min_element(runnersList, {}, [&](const Baserunner* runner) {
        return engine::SqrLength(runner->GetXZPosition() - fielder.GetXZPosition());
    });
    return closest != runnersList.end() ? *closest : nullptr;
}

}  // namespace game
