#pragma once

#include "framework/core/singleton.h"
#include "game/batting/batting_info.h"

namespace game {

/// Where the batting code keeps the records of the current swing, for the debug displays to read.
class DebugInfo : public framework::Singleton<DebugInfo> {
public:
    game::BattingInfo& BattingInfo() { return _battingInfo; }

private:
    game::BattingInfo _battingInfo;
};

}  // namespace game
