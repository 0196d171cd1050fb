#pragma once

#include <memory>

#include "engine/core/data/described.h"
#include "engine/core/math.h"
#include "framework/core/singleton.h"
#include "game/ball/types/ball_enums.h"

namespace game {

class HitConstants;

/// The bat on the ground plane, from its handle end to its tip.
struct BatSegment {
    bool operator==(const BatSegment&) const = default;
    engine::Vec2 Vector() const { return end - begin; }

    engine::Vec2 begin{0.0f};
    engine::Vec2 end{0.0f};
};

/// Owns the match's hit constants and tests whether a bunt meets the ball.
class HitQualityCalculator : public framework::ManagerSingleton<HitQualityCalculator> {
    ENGINE_DESCRIBED(HitQualityCalculator);

public:
    const std::shared_ptr<game::HitConstants>& HitConstants() const { return _hitConstants; }

    static bool IsBallHit(engine::Vec2 ballPosition, engine::Vec2 ballLastPosition, BatSegment bat,
                          BatSegment previousBat, BallBatContact& ballBatContact);
    /// Whether the point lies in the area that the bat has swept.
    static bool IsPositionHit(engine::Vec2 pos, BatSegment bat, BatSegment previousBat);

private:
    std::shared_ptr<game::HitConstants> _hitConstants;
};

}  // namespace game
