#pragma once

#include <memory>

#include "engine/core/data/enum.h"
#include "engine/core/lifetime/ref.h"
#include "engine/core/math.h"
#include "game/ball/types/bat_constants.h"
#include "game/batting/batting_info.h"
#include "game/data/players/player_attributes.h"

namespace game {

class BallGameModel;
class Runner;

/// The computer batter's eye: it shuffles him so that the sweet spot meets the ball and, when the ball is close
/// enough, decides once whether to swing. It works on the ground plane.
class BatterStrategy {
public:
    ENGINE_NESTED_ENUM(eSwingDecision, None, Swing, Bunt, LetPass);

    /// For the batter of the match that his controller serves.
    BatterStrategy(BallGameModel& match, Runner& batter);

    void Update(float deltaTime);
    /// Draws his placement error, his timing and his aim for the next pitch.
    void Reset();
    void Dispose();

    eSwingDecision SwingDecision() const { return _swingDecision; }
    engine::Vec3 BatterDisplacement() const { return _batterDisplacement; }
    engine::Vec2 BattingInput() const { return _battingInput; }
    const engine::Ref<Runner>& Batter() const { return _batter; }
    const game::AiBatterInfo& AiBatterInfo() const { return *_info; }

    float StrikeZoneSwingProbability() const;
    float OutsideStrikeZoneSwingProbability() const;
    /// For a pitch that crosses so far from the zone's centre line.
    float GetSwingProbability(float distance) const;
    float PositionStandardDeviation() const;
    float GetSwingTime(BatConstants::SwingType type) const;

private:
    BallGameModel& Match() const { return *_match; }
    float Rating(eAttributes attribute) const;
    float Contact() const;
    float DrawSwingTime() const;
    engine::Vec2 Side() const;
    engine::Vec2 ComputeSweetSpot() const;
    float TimeToImpact() const;
    engine::Vec2 LateralDisplacement(float deltaTime) const;
    bool IsTimeToDecide(float timeToImpact) const;
    eSwingDecision Decide() const;
    eSwingDecision JudgePitch() const;

    engine::Ref<BallGameModel> _match;
    engine::Ref<Runner> _batter;
    std::shared_ptr<game::AiBatterInfo> _info;
    float _angularVelocity = 0.0f;  // radians a second
    engine::Vec2 _sweetSpot{0.0f};
    engine::Vec2 _pitchingRubberCenter{0.0f};
    eSwingDecision _swingDecision = eSwingDecision::None;
    engine::Vec3 _batterDisplacement{0.0f};
    engine::Vec2 _battingInput{0.0f};
    /// How long before the impact the decision falls.
    float _swingTime = 0.0f;
};

}  // namespace game
