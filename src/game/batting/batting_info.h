#pragma once

#include <memory>
#include <string>

namespace game {

struct BatHitInfo;

/// What the computer batter is working with. Only the offset feeds the play; the rest is there to be looked at.
struct AiBatterInfo {
    /// By how much he misplaces himself for this pitch.
    float PositionOffset = 0.0f;
    float SwingTimingOffset = 0.0f;
    float AverageVerticalLaunchAngle = 0.0f;
    std::string StrikeZone;
    float ZSwingPercent = 0.0f;
    float OSwingPercent = 0.0f;
    float SwingPercent = 0.0f;
};

/// The records of the current swing.
struct BattingInfo {
    std::shared_ptr<game::BatHitInfo> BatHitInfo;
    std::shared_ptr<game::AiBatterInfo> AiBatterInfo;
};

}  // namespace game
