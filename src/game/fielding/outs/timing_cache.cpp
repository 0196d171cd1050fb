/*
 * Answers how long runners, fielders and throws need to reach a base, and remembers the answers
 * briefly because the same question may come up repeatedly. Each kind of answer has its own short
 * list, which drops its oldest entry when full. The timing queries go through Lookup, which
 * matches the person, the base and the starting position; runner positions have a search of their
 * own. Speeds and other inputs are not part of the match, so a change in them shows only once
 * Update has emptied the lists.
 */
#include "game/fielding/outs/timing_cache.h"

#include <cstddef>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/physics.h"
#include "framework/core/log.h"
#include "game/animation/clips/animation_constants.h"
#include "game/animation/clips/animation_data.h"
#include "game/animation/clips/throw_catch_tag_data.h"
#include "game/ball/trajectory/dynamic_ballistic_trajectory.h"
#include "game/ball/trajectory/trajectory_calculation_context.h"
#include "game/ball/trajectory/vozazezi_trajectory.h"
#include "game/fielding/base.h"
#include "game/fielding/baserunner.h"
#include "game/fielding/catching/catch_type_range.h"
#include "game/fielding/fielder.h"
#include "game/fielding/runner_shortcuts.h"
#include "game/fielding/shortcuts.h"
#include "game/fielding/types/catch_enums.h"
#include "game/match/scoring/records/base_type.h"
#include "game/match/simulation/simulation_manager.h"
#include "game/running/types/running_constants.h"

namespace game {

namespace {
// The lists are emptied on one of every two unpaused updates: a count of 0 clears and becomes 1,
// and a count of 1 only returns to 0.
constexpr int kMaxFramePerUpdates = 2;
constexpr std::size_t kRunnerEntries = 4;
constexpr std::size_t kFielderRunEntries = 10;
constexpr std::size_t kThrowEntries = 36;

// Drops by age of entry, not by last use: with a capacity of 4, a fifth entry pushes out the first
// even if it was just read. The capacity must be above zero, since erasing from an empty vector is
// undefined.
template <class Entry>
void AppendLimited(std::vector<Entry>& list, std::size_t capacity, const Entry& entry) {
    if (list.size() == capacity) {
        list.erase(list.begin());
    }
    list.push_back(entry);
}
}  // namespace

// Returns a copy, because a reference into the list would not survive the next eviction or Reset.
// The question arrives by value and is completed into the new entry.
template <class Figure, class Compute>
TimingCache::Timing<Figure> TimingCache::Lookup(std::vector<Timing<Figure>>& list, std::size_t capacity,
                                                Timing<Figure> question, Compute compute) {
    for (const Timing<Figure>& entry : list) {
        // People and bases are compared by identity, positions only approximately, so tiny drifts
        // of position still find the entry.
        if (entry.Subject.Get() == question.Subject.Get() && entry.To.Get() == question.To.Get() &&
            engine::Approximately(entry.From, question.From)) {
            return entry;
        }
    }
    // The computation may fill CatchPosition as well as return the time, so a later hit yields
    // both. Run times ignore the argument.
    question.Time = compute(question.CatchPosition);
    AppendLimited(list, capacity, question);
    return question;
}

void TimingCache::Update() {
    // While the simulation is paused the count stands still too, and earlier answers stay
    // available.
    if (!SimulationManager::IsValid() || SimulationManager::Instance()->IsPaused()) {
        return;
    }
    if (_frameCounter == 0) {
        Reset();
    }
    _frameCounter = (_frameCounter + 1) % kMaxFramePerUpdates;
}

void TimingCache::SetMatch(const engine::Ref<BallGameModel>& match) {
    _match = match;
}

void TimingCache::Reset() {
    _runnerToBaseTime.clear();
    _runnerPositionAtTime.clear();
    _fielderRunToBase.clear();
    _fielderThrowTime.clear();
}

float TimingCache::GetRunnerToBaseTime(Baserunner& runner, Base& targetBase) {
    return GetRunnerToBaseTime(runner, runner.GetXZPosition(), targetBase);
}

float TimingCache::GetRunnerToBaseTime(Baserunner& runner, engine::Vec2 runnerPosition, Base& targetBase) {
    const auto compute = [&](engine::Vec3&) {
        // The position passed in is used, not the runner's present one, so callers can ask about
        // places where he is not yet.
        return UpdateRunnerToBaseTime(Match(), runner, targetBase.RunnerPosition(), runnerPosition);
    };
    return Lookup(_runnerToBaseTime, kRunnerEntries, {&runner, runnerPosition, &targetBase}, compute).Time;
}

engine::Vec2 TimingCache::GetRunnerPositionAtTime(Baserunner& targetRunner, float elapsedTime) {
    for (const Positionning& entry : _runnerPositionAtTime) {
        // Times are compared exactly, and the runner's present position is not part of the match:
        // until the next clearing, the same elapsedTime gives the position worked out first.
        if (entry.Subject.Get() == &targetRunner && entry.Time == elapsedTime) {
            return entry.Position;
        }
    }
    // Extends his present course in a straight line and does not stop at a base. At a speed of
    // 8.0, an elapsedTime of 0.5 puts him 4.0 further on.
    const engine::Vec2 position = targetRunner.GetXZPosition() +
                                  targetRunner.GetRunningDirection() * targetRunner.BaserunningSpeed() * elapsedTime;
    AppendLimited(_runnerPositionAtTime, kRunnerEntries, {&targetRunner, elapsedTime, position});
    return position;
}

float TimingCache::GetFielderRunTime(Fielder& fielder, Base& targetBase) {
    return GetFielderRunTime(fielder, fielder.GetXZPosition(), targetBase);
}

float TimingCache::GetFielderRunTime(Fielder& fielder, engine::Vec2 startPos, Base& targetBase) {
    const auto compute = [&](engine::Vec3&) {
        // A straight run at constant speed, with nothing added for getting under way.
        return engine::Distance(startPos, targetBase.GetXZPosition()) / fielder.GetFieldingSpeed();
    };
    return Lookup(_fielderRunToBase, kFielderRunEntries, {&fielder, startPos, &targetBase}, compute).Time;
}

float TimingCache::GetThrowTimeAtLocation(Fielder& thrower, Base& baseLocation, engine::Vec3& catchPosition) {
    return GetThrowTimeAtLocation(thrower, thrower.GetXZPosition(), baseLocation, catchPosition);
}

float TimingCache::GetThrowTimeAtLocation(Fielder& thrower, engine::Vec2 throwerPosition, Base& baseLocation,
                                          engine::Vec3& catchPosition) {
    const auto compute = [&](engine::Vec3& arrival) {
        arrival = baseLocation.GetPosition();
        bool isSolvable = true;
        // A thrower already within catching radius of the base needs no throw: the time is 0 and
        // the catch position is the base itself.
        const bool isThere = Fielder::IsInCircle(throwerPosition, Ground(arrival),
                                                 CatchTypeExt::GetRadius(Tuning(thrower.Match()), eCatchType::General));
        return isThere ? 0.0f
                       : ComputeThrowTime(thrower, throwerPosition, baseLocation.GetXZPosition(), arrival, isSolvable);
    };
    const Timing<Fielder> timing =
        Lookup(_fielderThrowTime, kThrowEntries, {&thrower, throwerPosition, &baseLocation}, compute);
    // Copied out on a hit as well as on a fresh answer, so the caller's vector is always written.
    catchPosition = timing.CatchPosition;
    return timing.Time;
}

float TimingCache::GetThrowTimeWithThrowAnimTime(Fielder& thrower, Base& targetBase, engine::Vec3& catchPosition) {
    return GetThrowTimeWithThrowAnimTime(thrower, thrower.GetXZPosition(), targetBase, catchPosition);
}

float TimingCache::GetThrowTimeWithThrowAnimTime(Fielder& thrower, engine::Vec2 throwerPosition, Base& targetBase,
                                                 engine::Vec3& catchPosition) {
    // Adds the clip's time up to the release to the flight of the ball. Only the flight is
    // remembered; the clip's share is asked for on each call.
    return GetThrowTimeAtLocation(thrower, throwerPosition, targetBase, catchPosition) +
           AnimationData::GetThrowEventTime(thrower, targetBase.GetXZPosition());
}

float TimingCache::UpdateRunnerToBaseTime(const BallGameModel& match, const Baserunner& runner,
                                          engine::Vec3 basePosition, engine::Vec2 runnerPosition) {
    // The runner arrives when he can touch the base, a little before its centre, so that distance
    // is taken off first.
    const float distance =
        engine::Distance(runnerPosition, Ground(basePosition)) - match.RunningConstants()->TouchBaseActualDistance();
    // First base is run through at full speed, unless he is on his way back to a base. The test
    // reads the runner's own target, not the basePosition passed in.
    if (runner.TargetBaseLocation() == eThrowLocation::ke_FirstBase &&
        runner.RunningMode() != Baserunner::eRunningMode::ReturningToPreviousBase) {
        return distance / runner.BaserunningSpeed();
    }
    const AnimationConstants& slide = *match.AnimationConstants();
    // Elsewhere he runs to the start of his slide and then takes a fixed time to touch. With 19.5
    // left, slide distances of 3.0 and 0.5, a speed of 8.0 and a slide time of 0.4, that is 16.0 /
    // 8.0 + 0.4 = 2.4.
    return (distance - slide.SlideDistance() - slide.SlideDistanceDelta()) / runner.BaserunningSpeed() +
           slide.SlideToBaseEventTime();
}

float TimingCache::ComputeThrowTime(Fielder& thrower, engine::Vec2 throwerPosition, engine::Vec2 throwTarget,
                                    engine::Vec3& catchPosition, bool& solvableThrowTraj) {
    const ThrowCatchTagData* clip = nullptr;
    const engine::Vec3 release = AnimationData::GetBallPosAtThrow(thrower, throwTarget, clip, throwerPosition);
    // Aims at the height where throws are received, not at the ground below it.
    const engine::Vec3 target = OnGround(throwTarget) + engine::kUp * Tuning(thrower.Match()).ThrowReceptionHeight();
    const TrajectoryLaunch launch{
        .position = release,
        .velocity = DynamicBallisticTrajectory::GetLaunchVelocity(
            release, target, thrower.GetAttributeContextThrowSpeed(), engine::physics::Gravity().y,
            Tuning(thrower.Match()).MaxThrowingAngle()),
        .useThrowBallPhysic = true,
        .wasHit = Ball(thrower.Match()).WasHit(),
        .travelLimit = throwTarget,
    };
    const VozazeziTrajectory path(launch, *Ball(thrower.Match()).Constants(), thrower.Match().fenceCollisionSystem);

    // Measured from the point of release, which need not be the thrower's own position, and along
    // the ground, because Solve is asked for the time at a horizontal distance.
    const float distance = engine::Distance(Ground(release), throwTarget);
    float time = 0.0f;
    solvableThrowTraj = path.Solve(distance, time);
    // The catch position is read from the flight path itself, so it can differ from the point
    // aimed at.
    catchPosition = path.GetPosition(time);
    if (!solvableThrowTraj) {
        framework::Log::Warning(
            "Attempted to throw the ball a distance of {0}, but no time could be determined for the throw", distance);
    }
    return time;
}

}  // namespace game
