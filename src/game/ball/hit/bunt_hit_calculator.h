#pragma once

#include "engine/core/math.h"
#include "game/ball/hit/hit_quality_calculator.h"
#include "game/ball/types/ball_enums.h"
#include "game/data/players/hit_type.h"
#include "game/match/types/match_enums.h"

namespace game {

struct BatHitInfo;
class BuntConstants;
class SimulationRandom;

/// Decides what a contact of bat and ball comes to.
class IHitCalculator {
public:
    virtual ~IHitCalculator() = default;

    virtual eHitType GetHitType(HitQuality hitQuality) const = 0;
    virtual HitQuality GetHitQuality(engine::Vec2 contactPoint, BatSegment bat) const = 0;
    virtual engine::Vec3 GetHitVelocity(HitQuality hitQuality, HitDirection aimedDirection, BatHitInfo& info) const = 0;
};

/// A bunt: the part of the bat decides the quality, and the quality how far the ball strays from the aim.
class BuntHitCalculator final : public IHitCalculator {
public:
    enum class BatPart { Handle, BarrelInnerEdge, Barrel, BarrelOuterEdge, Tip };

    /// `forward` is the direction of a bunt straight up the middle.
    BuntHitCalculator(const BuntConstants& constants, engine::Vec3 forward, SimulationRandom& random);

    eHitType GetHitType(HitQuality) const override { return eHitType::Bunt; }
    HitQuality GetHitQuality(engine::Vec2 contactPoint, BatSegment bat) const override;
    engine::Vec3 GetHitVelocity(HitQuality hitQuality, HitDirection aimedDirection, BatHitInfo& info) const override;

    BatPart GetHitBatPart(engine::Vec2 contactPoint, BatSegment bat) const;

private:
    float Draw(float mean, float spread) const;
    float GetSpeedOfTheBat(HitQuality quality) const;
    float GetHitVerticalAngle(HitQuality quality) const;
    float GetHitHorizontalAngle(HitQuality quality, HitDirection direction) const;

    const BuntConstants& _constants;
    engine::Vec3 _forward;
    SimulationRandom& _random;
};

}  // namespace game
