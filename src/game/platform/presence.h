#pragma once

#include "framework/core/device.h"
#include "game/platform/rich_presence_zarvo.h"

/// What the platform tells of the player: what he is doing, and whether his leaderboards may be shown.
namespace game::Utils {

bool CanDisplayLeaderboards();
void SetPresence(RichPresenceZarvo::RichPresence presence, framework::Device device);
void SetPresenceMenus(framework::Device device);
void SetPresenceDerby(framework::Device device);
void SetPresenceIdle(framework::Device device);

}  // namespace game::Utils
