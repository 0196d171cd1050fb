#pragma once

#include <memory>

namespace game {

class BatterEntry;
class PitcherEntry;

/// One run, with the batter and the pitcher it is booked to.
struct RunInfo {
    std::shared_ptr<BatterEntry> Runner;
    std::shared_ptr<BatterEntry> ResponsibleBatter;
    std::shared_ptr<PitcherEntry> ResponsiblePitcher;
    bool Earned = true;
};

}  // namespace game
