#pragma once

#include <vector>

#include "engine/core/data/described.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "utils/misc/timers.h"

namespace game {

class Vozazezi;

/// Recognises a foul that lands far outside the walls. Nobody chases such a ball: timers end the play.
class ExtremeFoulDetector : public engine::Component {
    ENGINE_DESCRIBED(ExtremeFoulDetector);

public:
    bool PlayIsExtremeFoul() const { return _playIsExtremeFoul; }
    bool ReadyToEndPlay() const;

    void ResetFlags() { _playIsExtremeFoul = false; }
    /// Starts the timers if the hit is an extreme foul.
    void CheckForExtremeFoulAndSetFlags(const Vozazezi& baseball, std::vector<utils::ActionTimer> actionTimers);
    bool IsExtremeFoul(const Vozazezi& baseball);

    void OnCreate() override;
    void OnUpdate() override;

private:
    void DrawDebugging() const;

    bool _playIsExtremeFoul = false;
    /// Where the probes towards the wall start; its height is set to the ground's when the detector is made.
    engine::Vec3 _centerOfField{0.0f};
    /// A foul whose first bounce lands farther than this from the point where its path crosses the wall is extreme.
    float _extremeDistanceThreshold = 13.0f;
    float _exclusionAngle = 0.0f;  // degrees around centre field in which no foul is extreme
    /// Draws the path's crossing of the wall, for debugging.
    bool _drawHitDebugging = false;
    /// Draws the edges of the excluded angle around centre field, for debugging.
    bool _drawExclusionAngle = false;
    /// Draws the probes around the park for each degree, for debugging.
    bool _drawRegionPreview = false;
    /// The colours of those drawings: the probe from the centre to the wall, the threshold beyond the wall, the line
    /// from the first bounce to the wall, the edges of the excluded angle and the region around the park.
    engine::Color _centerOfFieldToWallColor = engine::kGreen;
    engine::Color _thresholdIndicatorColor = engine::kRed;
    engine::Color _offsetFromWallColor = engine::kBlue;
    engine::Color _exclusionAngleDebugColor = engine::kYellow;
    engine::Color _thresholdRegionColor = engine::kCyan;
    engine::Vec3 _firstBouncePoint{0.0f};
    engine::Vec3 _wallIntersectionPoint{0.0f};
    bool _canDrawHitDebugging = false;
    std::vector<utils::ActionTimer> _actionTimers;
};

}  // namespace game
