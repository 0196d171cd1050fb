#include <algorithm>
#include <vector>

#include "game/ball/trajectory/trajectory_util.h"
#include "game/ball/trajectory/vozazezi_sub_trajectory.h"
#include "game/fielding/fielder.h"

// The trajectory helper's member that ranks fielders, defined with them, since it asks each how fast he runs.

namespace game {

void TrajectoryUtil::SortFielderByProximityOfCatchableRanges(std::vector<Fielder*>& fielders, float delay,
                                                             const Ranges& ranges, const VozazeziSubTrajectory& traj) {
    std::ranges::stable_sort(fielders, {}, [&](const Fielder* fielder) {
        return GetBestTimesForSegments(fielder->GetXZPosition(), fielder->MaxMovingSpeed(), delay, ranges, traj);
    });
}

}  // namespace game
