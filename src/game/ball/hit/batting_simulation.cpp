#include "game/ball/hit/batting_simulation.h"

#include <cmath>

#include "engine/core/math.h"
#include "utils/math/vector_tools.h"

namespace game {

engine::Vec2 BattingSimulation::GetBallTrajectoryStartPosition(engine::Vec2 ballPosition, engine::Vec2 velocity,
                                                               BatSegment bat) {
    engine::Vec2 crossing(0.0f);
    float alongBall = 0.0f;
    float alongBat = 0.0f;
    if (!utils::VectorTools::LinesIntersect(ballPosition, velocity, bat.begin, bat.Vector(), crossing, alongBall,
                                            alongBat)) {
        return engine::Vec2(0.0f);
    }
    return engine::Lerp(bat.begin, bat.end, alongBat);
}

float BattingSimulation::AvoidCompletelyVerticalAngle(float radianVerticalAngle) {
    constexpr float kVertical = engine::kPi / 2.0f;
    constexpr float kMargin = 0.001f;

    const float pastVertical = std::abs(radianVerticalAngle) - kVertical;
    if (std::abs(pastVertical) > kMargin) {
        return radianVerticalAngle;
    }
    return (kVertical + kMargin * engine::Sign(pastVertical)) * engine::Sign(radianVerticalAngle);
}

}  // namespace game
