#pragma once

#include <vector>

#include "engine/core/lifetime/ref.h"
#include "engine/core/math.h"
#include "game/ball/types/ball_enums.h"
#include "utils/math/line_segment.h"

namespace engine {
class Collider;
}  // namespace engine

namespace game {

class VozazeziSubTrajectory;
class VozazeziTrajectory;

struct FoulPoleData {
    engine::Ref<engine::Collider> collider;
    engine::Vec2 position{0.0f};
    float radius = 0.0f;
    eBaseLine baseLine = eBaseLine::None;
};

/// Reads from a solved path whether and when a batted ball becomes foul, and knows the park's foul poles.
struct FoulDetector {
    /// A path that passes a pole closer than this counts as near it.
    static constexpr float FoulPoleCollisionDistanceCheckMinimum = 10.0f;

    /// Finds the poles of the park that has just been loaded.
    static void SetupFoulPoleCollisionData();
    static void ClearFoulPoleData();
    static std::vector<FoulPoleData> GetFoulPoleDataListForBaseLine(eBaseLine baseLine);
    static float GetColliderRadius(const engine::Collider& collider);

    /// `intersectionTime` is the play time at which the trigger takes effect, or infinity.
    static eFoulTrigger GetFoulTrigger(const VozazeziTrajectory& hitTrajectory, float vozazeziRadius,
                                       float& intersectionTime);
    static eFoulState CheckIfFoulAtFoulPole(const VozazeziSubTrajectory& subTrajectory, eBaseLine baseLine);

    static engine::Vec2 GetBaseLine(eBaseLine baseLine);
    /// Moves a corner of the diamond a ball's radius into foul ground.
    static engine::Vec2 GetAdjustedBasePosition(engine::Vec2 pos);
};

}  // namespace game
