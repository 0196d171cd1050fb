#pragma once

#include <string>

#include "engine/core/math.h"
#include "game/ball/types/ball_enums.h"
#include "game/fielding/types/catch_enums.h"

namespace game {

struct eCatchRunSpeedExt {
    static eCatchRunSpeed MoveSpeedToEnumSpeed(float moveSpeed);
    static constexpr int AnimValue(eCatchRunSpeed speed) { return game::AnimValue(speed); }
    static constexpr bool Moving(eCatchRunSpeed speed) {
        return speed == eCatchRunSpeed::Jog || speed == eCatchRunSpeed::Run;
    }
};

/// The catch to which a fielder has committed. It is shared by his blackboard and the ball while its clip plays.
struct CatchData {
    std::string ToString() const;

    /// The clip's.
    std::string Id;
    eCatchType Type = eCatchType::General;
    /// The fielder's at the moment of commitment.
    eCatchRunSpeed RunningSpeed = eCatchRunSpeed::Stand;
    eCatchHeight Height = eCatchHeight::Ground;
    eCatchSide Side = eCatchSide::Middle;
    /// On the play clock.
    float CatchTime = 0.0f;
    /// From the start of the clip to the catch.
    float AnimTime = 0.0f;
    /// He never touches the ball.
    bool MissCatch = false;
    /// He fumbles it.
    bool IsError = false;
    bool IsWallCatch = false;
    bool IsForceCatch = false;
    bool IsFlyballGlideCatch = false;
    /// 0 for a low wall, 1 for a high one.
    int WallHeight = 0;
    int WallDistance = 0;
    int WallCatchSide = 0;
    bool IsBarehanded = false;
    bool IsLeadingThrow = false;
    bool Stationnary = false;
    /// Picks the clip's variant.
    int Random = 0;
    engine::Vec3 BallPositionAtCatch = engine::kZero;
    engine::Vec2 FielderCatchPosition{0.0f};
};

}  // namespace game
