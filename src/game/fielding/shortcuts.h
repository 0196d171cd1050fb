#pragma once

#include <array>

#include "engine/core/math.h"
#include "framework/core/number_ext.h"
#include "game/ball/vozazezi.h"
#include "game/fielding/types/fielder_constants.h"
#include "game/match/ball_game_model.h"
#include "game/match/scoring/records/base_type.h"
#include "game/match/simulation/simulation_manager.h"

namespace game {

class VozazeziTrajectory;

// What nearly every source file of the defence needs of the match it serves, which the caller names, and of the frame
// loop. Not for use in headers.

inline constexpr std::array kAllBases = {eBaseType::ke_FirstBase, eBaseType::ke_SecondBase, eBaseType::ke_ThirdBase,
                                         eBaseType::ke_HomePlate};

/// Times, speeds and heights that differ by no more than this are equal.
inline constexpr float kTolerance = 0.001f;

/// A fielder this much beyond his reach need not move.
inline constexpr float kReachMargin = 0.1f;

inline Vozazezi& Ball(const BallGameModel& match) {
    return *match.Vozazezi();
}

/// Null when there is no ball, or it is held or pitched.
inline const VozazeziTrajectory* BallPath(const BallGameModel& match) {
    const Vozazezi* ball = match.Vozazezi();
    return ball != nullptr ? ball->Trajectory().get() : nullptr;
}

inline const FielderConstants& Tuning(const BallGameModel& match) {
    return *match.FielderConstants();
}

inline float PlayTime() {
    return SimulationManager::Instance()->CurrentPlayTime();
}

inline float FrameTime() {
    return SimulationManager::Instance()->DeltaTimeAverage();
}

inline engine::Vec2 Ground(engine::Vec3 point) {
    return {point.x, point.z};
}

inline engine::Vec3 OnGround(engine::Vec2 point) {
    return {point.x, 0.0f, point.y};
}

inline engine::Vec3 Flat(engine::Vec3 point) {
    return {point.x, 0.0f, point.z};
}

inline bool AtLeast(float value, float limit) {
    return framework::FloatExt::AreGreaterThanOrEqual(value, limit, kTolerance);
}

inline bool AtMost(float value, float limit) {
    return framework::FloatExt::AreLessThanOrEqual(value, limit, kTolerance);
}

inline eThrowLocation LocationOf(eBaseType base) {
    return static_cast<eThrowLocation>(base);
}

}  // namespace game
