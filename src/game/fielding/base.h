#pragma once

#include <string>

#include "engine/core/lifetime/ref.h"
#include "game/fielding/throwing/throw_location.h"
#include "game/match/scoring/records/base_type.h"

namespace game {

class Fielder;

/// One of the four bases: the points that runners and throws aim at, and the fielders assigned to it.
class Base : public ThrowLocation {
    ENGINE_DESCRIBED(Base);

public:
    static constexpr float HomePlateWidth = 0.4318f;
    static constexpr float BaseWidth = 0.381f;
    static constexpr float DistanceFromHomePlateToFirstBase = 27.432f;
    static constexpr float kHalfWidth = BaseWidth * 0.5f;
    static constexpr float kOuterEdge = DistanceFromHomePlateToFirstBase + kHalfWidth;

    static constexpr engine::Vec3 PositionFirstBase{DistanceFromHomePlateToFirstBase, 0.0f, kHalfWidth};
    static constexpr engine::Vec3 PositionSecondBase{DistanceFromHomePlateToFirstBase, 0.0f,
                                                     DistanceFromHomePlateToFirstBase};
    static constexpr engine::Vec3 PositionThirdBase{kHalfWidth, 0.0f, DistanceFromHomePlateToFirstBase};
    static constexpr engine::Vec3 OuterCornerFirstBase{kOuterEdge, 0.0f, 0.0f};
    static constexpr engine::Vec3 OuterCornerSecondBase{kOuterEdge, 0.0f, kOuterEdge};
    static constexpr engine::Vec3 OuterCornerThirdBase{0.0f, 0.0f, kOuterEdge};

    /// The type must have been set. The base's own position becomes the fielder's.
    void Init(engine::Vec3 fielderPosition, engine::Vec3 runnerPosition);

    eBaseType BaseType() const { return static_cast<eBaseType>(Type); }
    engine::Vec3 FieldingPosition() const override { return _throwFielderPosition; }
    engine::Vec3 RunnerPosition() const { return _runnerPosition; }
    /// For home plate, its point.
    engine::Vec3 GetCenterOfBase() const;
    engine::Vec3 GetOuterCornerOfBase() const;

    const engine::Ref<Fielder>& DefendingFielder() const { return _defendingFielder; }
    void SetDefendingFielder(engine::Ref<Fielder> fielder) { _defendingFielder = std::move(fielder); }
    const engine::Ref<Fielder>& FirstCoveringFielder() const { return _firstCoveringFielder; }
    void SetFirstCoveringFielder(engine::Ref<Fielder> fielder) { _firstCoveringFielder = std::move(fielder); }
    const engine::Ref<Fielder>& SecondCoveringFielder() const { return _secondCoveringFielder; }
    void SetSecondCoveringFielder(engine::Ref<Fielder> fielder) { _secondCoveringFielder = std::move(fielder); }

    void OnDestroy() override;

    /// The ball's arrival here that a runner's lead on a sacrifice fly is reckoned from; set by the scene alone.
    float BallArrivalTime = 0.0f;

private:
    void InitOffsetThrowFielderPosition();

    /// How far the spot that a throw here is aimed at lies from the fielder's place; set by the scene.
    engine::Vec3 offsetFielderPosition{0.0f};
    engine::Vec3 _throwFielderPosition{0.0f};
    engine::Vec3 _runnerPosition{0.0f};
    engine::Ref<Fielder> _defendingFielder;
    engine::Ref<Fielder> _firstCoveringFielder;
    engine::Ref<Fielder> _secondCoveringFielder;
};

}  // namespace game
