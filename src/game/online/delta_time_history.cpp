/*
 * Recomputes the average at each Enqueue, so Average only returns a stored result.
 */
#include "game/online/delta_time_history.h"

#include <numeric>

namespace game {

void DeltaTimeHistory::Enqueue(float value) {
    _values.push_back(value);
    while (std::ssize(_values) > _limit) {
        _values.pop_front();
    }
    // With a limit of 4, a first value of 8 gives 8 / 4 = 2.
    _average = std::accumulate(_values.begin(), _values.end(), 0.0f) / static_cast<float>(_limit);
}

}  // namespace game
