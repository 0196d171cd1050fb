#pragma once

#include <functional>

#include "engine/core/lifetime/event.h"
#include "engine/core/lifetime/routine.h"

namespace game {

class DerbyConstants;
class DerbyHitInfoData;

/// Has the fans stand and cheer for a ball that comes down near the wall, and sit down otherwise. The stadium's
/// crowd listens.
class DerbyCrowdController {
public:
    static engine::Event<>& OnCrowdCheer();
    static engine::Event<>& OnCrowdSit();

    /// The turn flow runs it for every pitch result, after stopping the one before.
    static engine::Routine DerbyCrowdReaction(DerbyHitInfoData hitResult, const DerbyConstants& derbyConstants);
    static void CrowdCheer();
    static void CrowdSitDown();
};

/// The crowd's sounds as a hit ball flies: a groan for a ball hooked far foul, a swell for one heading for the wall,
/// then a cheer or an ohhh when it comes down.
class DerbyCrowdAudio {
public:
    static void OnHit(const DerbyHitInfoData& hitResult);
    static engine::Routine WaitAndCallBack(float delay, std::function<void()> callback);
};

}  // namespace game
