#pragma once

#include "engine/core/data/described.h"
#include "engine/core/data/json.h"
#include "game/data/players/ai_pitch_type.h"

namespace game {

class BallGameModel;
class PitchConstants;
class PitchingAttributes;

/// One pitch, as it is decided before the ball leaves the hand. The ball's debug page shows its values.
struct PitchData {
    ENGINE_DESCRIBED(PitchData);

    PitchData() = default;
    PitchData(const PitchData&) = default;
    PitchData& operator=(const PitchData&) = default;
    virtual ~PitchData() = default;
    /// Draws a pitch from the pitcher's ratings and what is left of his stamina, by the attribute mapping and the
    /// difficulty of the match that it is thrown in.
    PitchData(const BallGameModel& match, PitchSpeedType speedType, bool pitcherRightHanded, float stamina,
              const PitchingAttributes& pitchingAttributes, const PitchConstants& pitchConstants);
    explicit PitchData(const engine::Json& stored);

    engine::Json GetObjectData() const;

    float GetLateralAcceleration(bool curveTowardGloveSide, bool curveTowardOriginalPitchAxis,
                                 const PitchConstants& pitchConstants) const;

    bool DropBall = false;
    float StartDropTime = 0.0f;  // after the release
    bool PitcherRightHanded = false;
    PitchSpeedType Type = PitchSpeedType::Slow;
    float BaseAvgSpeed = 0.0f;
    float PenalizedAvgSpeed = 0.0f;
    float HUDSpeed = 0.0f;  // as shown to the players
    float Speed = 0.0f;
    float LateralAcceleration = 0.0f;
    float WobbleAmplitude = 0.0f;
    float WobbleFrequency = 0.0f;
};

}  // namespace game
