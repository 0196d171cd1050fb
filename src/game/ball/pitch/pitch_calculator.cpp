/*
 * Works out when a drop pitch has to begin its dive, from its release point, its velocity and a
 * randomly chosen landing distance.
 */
#include "game/ball/pitch/pitch_calculator.h"

#include <cmath>
#include <memory>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/scene/component.h"
#include "framework/core/vector_ext.h"
#include "game/ball/pitch/pitch_constants.h"
#include "game/ball/pitch/pitch_data.h"
#include "game/data/players/ai_pitch_type.h"

namespace game {

using framework::Vector3Ext::ToVector2XZ;

ENGINE_TYPE(PitchCalculator, engine::Component) {
    ENGINE_FIELD(_pitchConstants);
}

// Needs _pitchConstants to be set, and a ball that moves over the ground, since its ground speed
// is the divisor. Each call draws a new landing distance, so equal arguments can give different
// times.
float PitchCalculator::CalculateDropPitchStartTime(engine::Vec3 start, engine::Vec3 ballVelocity) const {
    const float targetDistance = engine::Lerp(_pitchConstants->DropPitchTargetRangeMin(),
                                              _pitchConstants->DropPitchTargetRangeMax(), engine::PlayRandom().Value());
    const float acceleration = _pitchConstants->DropPitchDownwardAcceleration();
    // The time to fall from start.y to height zero without any initial vertical speed. The tuned
    // acceleration is negative, which makes the root's argument positive: 1.8 metres at -9.8 takes
    // about 0.61 seconds.
    const float fallTime = std::sqrt(start.y * -2.0f / acceleration);
    const float groundSpeed = engine::Length(ToVector2XZ(ballVelocity));
    const float diveDistance =
        fallTime * groundSpeed - (fallTime * engine::Length(ballVelocity) + 0.5f * acceleration * fallTime * fallTime);
    return (targetDistance - diveDistance) / groundSpeed;
}

}  // namespace game
