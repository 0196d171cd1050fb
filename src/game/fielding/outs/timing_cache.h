#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/lifetime/ref.h"
#include "engine/core/math.h"
#include "game/fielding/fielder.h"

namespace game {

class BallGameModel;
class Base;
class Baserunner;

/// Remembers for two frames how long runs and throws take, since the search for an out asks the same many times.
class TimingCache {
public:
    /// The match whose runs and throws it times, handed in by the manager that owns the cache as it takes that match.
    /// Until then, and when there is none, what reads it throws.
    void SetMatch(const engine::Ref<BallGameModel>& match);
    BallGameModel& Match() const { return *_match; }

    void Update();
    void Reset();

    float GetRunnerToBaseTime(Baserunner& runner, Base& targetBase);
    float GetRunnerToBaseTime(Baserunner& runner, engine::Vec2 runnerPosition, Base& targetBase);
    engine::Vec2 GetRunnerPositionAtTime(Baserunner& targetRunner, float elapsedTime);
    float GetFielderRunTime(Fielder& fielder, Base& targetBase);
    float GetFielderRunTime(Fielder& fielder, engine::Vec2 startPos, Base& targetBase);
    /// The ball's flight alone.
    float GetThrowTimeAtLocation(Fielder& thrower, Base& baseLocation, engine::Vec3& catchPosition);
    float GetThrowTimeAtLocation(Fielder& thrower, engine::Vec2 throwerPosition, Base& baseLocation,
                                 engine::Vec3& catchPosition);
    float GetThrowTimeWithThrowAnimTime(Fielder& thrower, Base& targetBase, engine::Vec3& catchPosition);
    float GetThrowTimeWithThrowAnimTime(Fielder& thrower, engine::Vec2 throwerPosition, Base& targetBase,
                                        engine::Vec3& catchPosition);

    static float UpdateRunnerToBaseTime(const BallGameModel& match, const Baserunner& runner, engine::Vec3 basePosition,
                                        engine::Vec2 runnerPosition);
    static float ComputeThrowTime(Fielder& thrower, engine::Vec2 throwerPosition, engine::Vec2 throwTarget,
                                  engine::Vec3& catchPosition, bool& solvableThrowTraj);

private:
    template <class Figure>
    struct Timing {
        engine::Ref<Figure> Subject;
        engine::Vec2 From;
        engine::Ref<Base> To;
        float Time = 0.0f;
        engine::Vec3 CatchPosition = engine::kZero;
    };
    struct Positionning {
        engine::Ref<Baserunner> Subject;
        float Time;
        engine::Vec2 Position;
    };

    /// The entry for a question; `compute` fills a new one, which may push out the oldest.
    template <class Figure, class Compute>
    static Timing<Figure> Lookup(std::vector<Timing<Figure>>& list, std::size_t capacity, Timing<Figure> question,
                                 Compute compute);

    int _frameCounter = 0;
    engine::Ref<BallGameModel> _match;
    std::vector<Timing<Baserunner>> _runnerToBaseTime;
    std::vector<Positionning> _runnerPositionAtTime;
    std::vector<Timing<Fielder>> _fielderRunToBase;
    std::vector<Timing<Fielder>> _fielderThrowTime;
};

}  // namespace game
