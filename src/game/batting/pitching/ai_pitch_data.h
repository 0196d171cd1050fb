#pragma once

#include "engine/core/math.h"
#include "game/ball/pitch/pitch_data.h"
#include "game/data/players/handedness.h"

namespace game {

class BallGameModel;

ENGINE_ENUM(eZoneDifficulty, None = -1, Easy, Hard);
ENGINE_ENUM(ePitchSide, None = -1, PitcherSide, Opposite);

/// A pitch of the computer: also where it is to end, and from where on the rubber it is thrown.
struct AiPitchData : PitchData {
    ENGINE_DESCRIBED(AiPitchData);

    struct Intent {
        eAiPitchType type = eAiPitchType::FourSeamFastBall;
        bool inZone = true;
        eHandedness throwSide = eHandedness::Right;
        eZoneDifficulty band = eZoneDifficulty::Easy;
        ePitchSide side = ePitchSide::PitcherSide;
        bool doubleCurve = false;
    };

    /// Aimed at the strike zone of the match in which it is thrown.
    AiPitchData(const BallGameModel& match, const PitchData& basePitch, const Intent& intent);

    /// The nearest and the furthest that a band lies from the middle of the zone.
    static engine::Vec2 GetZoneLimits(const BallGameModel& match, float halfWidth, bool inZone, eZoneDifficulty band);

    engine::Vec2 PitchTarget{0.0f};
    /// Along the strike zone's right axis.
    float PitcherTargetOffset = 0.0f;
    bool DoubleCurve = false;

private:
    static engine::Vec2 ComputePitchTarget(const BallGameModel& match, const Intent& intent);
    static float ComputePitcherOffset(const BallGameModel& match, engine::Vec2 target, eCurveType curve,
                                      eHandedness throwSide);
};

}  // namespace game
