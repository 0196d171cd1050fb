/*
 * Predicts, with constant-acceleration formulas, how far a fielder gets in a given time and how
 * long he needs for a given distance. The DistanceCoveredInTime forms go from time to distance and
 * are built on GetDistance and the time needed to change speed. TimeToCoverDistance, RunningTime
 * and StandingTime go the other way and all end in CoverDistance, to which
 * GetMinimumCatchRangeMovementTime feeds the gap that remains to a catch. Forms that take a
 * FielderConstants draw the fielders' rates from it. Nothing is kept between calls except the flag
 * that limits one log warning.
 */
#include "game/fielding/movement/movement_utils.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/global.h"
#include "engine/core/math.h"
#include "framework/core/log.h"
#include "framework/core/number_ext.h"
#include "game/fielding/fielder.h"
#include "game/fielding/movement/movement_manager.h"
#include "game/fielding/shortcuts.h"
#include "utils/math/vector_tools.h"

namespace game {

namespace {
// Shared through engine::Global, so the flag outlasts a single call; nothing here sets it back to
// false.
struct MovementWarnings {
    bool didZeroAccelWarning = false;
};
}  // namespace

// The absolute value makes the sign of the rate and the direction of the change irrelevant: from 8
// to 0 at -4 takes 2, just as from 0 to 8 at 4 does. The rate must not be zero; GetTimeUntilSpeed
// is the form that checks for it.
float MovementUtils::AccelerateTime(float acceleration, float currentSpeed, float maxSpeed) {
    return std::abs((maxSpeed - currentSpeed) / acceleration);
}

// Under a constant rate the mean speed is halfway between the two ends, so the distance is that
// mean times the time: from 2 to 6 at 4 takes 1 and covers 4.
float MovementUtils::AccelerateDistance(float acceleration, float currentSpeed, float maxSpeed) {
    return (currentSpeed + maxSpeed) / 2.0f * AccelerateTime(acceleration, currentSpeed, maxSpeed);
}

// A zero rate yields 0 rather than a division by zero, so the change of speed counts as taking no
// time. DistanceCoveredInTime then treats the whole period as run at the final speed.
float MovementUtils::GetTimeUntilSpeed(float startSpeed, float targetSpeed, float acceleration) {
    if (!engine::Approximately(acceleration, 0.0f)) {
        return AccelerateTime(acceleration, startSpeed, targetSpeed);
    }
    // The exchange returns the old flag while setting it, so the warning is logged on the first
    // such call alone and cannot flood the log from a per-frame prediction.
    if (!std::exchange(engine::Global<MovementWarnings>().didZeroAccelWarning, true)) {
        framework::Log::Warning("Don't use this method with 0 acceleration");
    }
    return 0.0f;
}

float MovementUtils::GetDistance(float startSpeed, float acceleration, float time) {
    return startSpeed * time + acceleration * time * time / 2.0f;
}

// No position enters into this: it is the speed he has after accelerating for deltaTime from his
// actual speed, capped at his maximum. At speed 5, rate 4 and a step of 0.5 he reaches 7, or 6 if
// that is his maximum.
float MovementUtils::GetMaxSpeedToReachPositionRunning(const Fielder& fielder, float deltaTime) {
    return std::min(fielder.MaxMovingSpeed(),
                    GetSpeedAtTime(fielder.MovementManager().ActualMoveSpeed(), fielder.Acceleration(), deltaTime));
}

// He speeds up for a while and brakes for the rest, so that he stands still as the time ends: the speed he gains,
// vs + a tA, is the speed he loses, |d| (T - tA). A man who cannot stop in the time brakes from the start.
float MovementUtils::GetAccelerationTimeForFullDeceleration(float acceleration, float deceleration, float totalTime,
                                                            float startingSpeed) {
    // Magnitudes are taken so that a caller may pass the braking rate with either sign;
    // DistanceCoveredInTime passes it negative.
    const float speedUp = std::abs(acceleration);
    const float slowDown = std::abs(deceleration);
    if (speedUp + slowDown <= 0.0f) {
        // With both rates zero the speed cannot change and the quotient below would divide by
        // zero. Any split of the time then gives the same distance.
        return totalTime / 2.0f;
    }
    // With rates 4 and 8, a time of 3 and a start at 6, he speeds up for (24 - 6) / 12 = 1.5 to
    // reach 12, then loses 12 in the other 1.5. The clamp to 0 covers the man who is too fast to
    // stop in time.
    return std::clamp((slowDown * totalTime - startingSpeed) / (speedUp + slowDown), 0.0f, totalTime);
}

// The braking time is counted from the full fielding speed down to a stand, not from his present
// speed; only the acceleration time depends on how fast he is running now.
void MovementUtils::GetMovementAccelerationTime(const Fielder& fielder, float& accelerationTime,
                                                float& decelerationTime) {
    const float speed = fielder.GetFieldingSpeed();
    const FielderConstants& tuning = Tuning(fielder.Match());
    accelerationTime = GetTimeUntilSpeed(fielder.ActualMoveSpeed(), speed, tuning.FielderRunAcceleration());
    decelerationTime = GetTimeUntilSpeed(speed, 0.0f, tuning.FielderRunDeceleration());
}

float MovementUtils::DistanceCoveredInTime(const FielderConstants& tuning, float maxSpeed, float deltaTime,
                                           float actualSpeed) {
    return DistanceCoveredInTime(tuning.FielderRunAcceleration(), maxSpeed, deltaTime, actualSpeed);
}

float MovementUtils::DistanceCoveredInTime(float acceleration, float maxSpeed, float deltaTime, float actualSpeed) {
    // Besides being the short way, this keeps equal speeds with a zero acceleration from becoming
    // 0 / 0 in AccelerateTime.
    if (framework::FloatExt::AreEqual(maxSpeed, actualSpeed, kTolerance)) {
        return deltaTime * maxSpeed;
    }
    // The change of speed ends at maxSpeed or when the time runs out, whichever comes first. From
    // 0 to 8 at 4 within 3, it lasts 2 and covers 8; the remaining 1 at full speed adds another 8,
    // in all 16.
    const float changeTime = std::min(deltaTime, AccelerateTime(acceleration, actualSpeed, maxSpeed));
    // The sign turns the rate into braking when he is faster than maxSpeed, so the acceleration
    // must come in as a positive magnitude.
    return GetDistance(actualSpeed, acceleration * engine::Sign(maxSpeed - actualSpeed), changeTime) +
           (deltaTime - changeTime) * maxSpeed;
}

void MovementUtils::DistanceCoveredInTime(float acceleration, float deceleration, float currentSpeed, float finalSpeed,
                                          float deltaTime, float& distanceWithoutDeceleration,
                                          float& distanceWithDeceleration) {
    // From here on the signs are fixed, speedUp positive and slowDown negative, because
    // GetDistance and GetSpeedAtTime need a signed rate.
    const float speedUp = std::abs(acceleration);
    const float slowDown = -std::abs(deceleration);
    // Too short a time to reach the final speed and brake from it: he brakes from the speed that he has reached.
    const auto speedUpThenStop = [&] {
        const float turn = GetAccelerationTimeForFullDeceleration(speedUp, slowDown, deltaTime, currentSpeed);
        return GetDistance(currentSpeed, speedUp, turn) +
               GetDistance(GetSpeedAtTime(currentSpeed, speedUp, turn), slowDown, deltaTime - turn);
    };
    const float speedUpTime = GetTimeUntilSpeed(currentSpeed, finalSpeed, speedUp);
    const float cruiseTime = deltaTime - speedUpTime;
    // The time ends before or just as the final speed is reached, so there is no stretch at
    // constant speed: one result accelerates throughout, the other turns to braking on the way.
    if (cruiseTime <= 0.0f) {
        distanceWithoutDeceleration = GetDistance(currentSpeed, speedUp, deltaTime);
        distanceWithDeceleration = speedUpThenStop();
        return;
    }

    distanceWithoutDeceleration = GetDistance(currentSpeed, speedUp, speedUpTime) + cruiseTime * finalSpeed;
    const float slowDownTime = GetTimeUntilSpeed(finalSpeed, 0.0f, slowDown);
    // GetDistance from speed 0 at a negative rate is negative: it is the ground lost by braking
    // instead of running on. From 0 to 8 at 4, braking at 8, in 5: running on covers 8 + 24 = 32,
    // and the stop takes 1 and costs 4, leaving 28. If the stretch at full speed is no longer than
    // the braking, the turning point is worked out afresh.
    distanceWithDeceleration = cruiseTime > slowDownTime
                                   ? distanceWithoutDeceleration + GetDistance(0.0f, slowDown, slowDownTime)
                                   : speedUpThenStop();
}

void MovementUtils::DistanceCoveredInTime(const FielderConstants& tuning, float actualSpeed, float maxMovementSpeed,
                                          float deltaTime, float& distanceWithoutDeceleration,
                                          float& distanceWithDeceleration) {
    DistanceCoveredInTime(tuning.FielderRunAcceleration(), tuning.FielderRunDeceleration(), actualSpeed,
                          maxMovementSpeed, deltaTime, distanceWithoutDeceleration, distanceWithDeceleration);
}

namespace {
// The times to run a distance and to stand at its end. The time to stand is worked out only where it is asked for:
// most callers, the look at every catch in every frame among them, read the time to run alone.
[[gnu::always_inline]] inline void CoverDistance(float acceleration, float deceleration, float actualSpeed,
                                                 float maxSpeed, float distance, float& runningCatchTime,
                                                 float* standingCatchTime) {
    // A man who cannot run never covers a gap beyond the reach margin. Infinity keeps him
    // comparable with the others and makes him lose to every finite time.
    if (std::abs(maxSpeed) <= kTolerance && distance > kReachMargin) {
        runningCatchTime = engine::kInfinity;
        if (standingCatchTime != nullptr) {
            *standingCatchTime = engine::kInfinity;
        }
        return;
    }
    // A negative distance lands here too and counts as already covered.
    if (distance <= kTolerance) {
        runningCatchTime = 0.0f;
        if (standingCatchTime != nullptr) {
            *standingCatchTime = 0.0f;
        }
        return;
    }

    const float speedUp = std::abs(acceleration);
    // A rate of zero makes a change of speed instantaneous instead of dividing by zero.
    const auto timeToChange = [](float change, float rate) { return rate > 0.0f ? change / rate : 0.0f; };
    const float speedUpTime = timeToChange(std::abs(maxSpeed - actualSpeed), speedUp);
    const float speedUpDistance = (actualSpeed + maxSpeed) / 2.0f * speedUpTime;
    const float startSquared = actualSpeed * actualSpeed;

    // Long enough to reach full speed: the rest is run at maxSpeed. From 0 to 8 at 4, speeding up
    // takes 2 and covers 8, so a distance of 24 takes 16 / 8 + 2 = 4.
    if (distance >= speedUpDistance) {
        runningCatchTime = (distance - speedUpDistance) / maxSpeed + speedUpTime;
    } else {
        // He arrives while still speeding up. This is the positive root of distance = v t + a t² /
        // 2, written so that the acceleration is not a divisor. From a stand at 4, a distance of 2
        // gives 4 / (4 + 0) = 1.
        runningCatchTime = 2.0f * distance / (std::sqrt(startSquared + 2.0f * speedUp * distance) + actualSpeed);
    }
    if (standingCatchTime == nullptr) {
        return;
    }

    const float slowDown = std::abs(deceleration);
    const float slowDownTime = timeToChange(maxSpeed, slowDown);
    const float slowDownDistance = maxSpeed / 2.0f * slowDownTime;
    // Room to reach full speed, hold it and brake. Continuing with 24 from a stand, and braking at
    // 8, the stop takes 1 and covers 4: 12 / 8 + 2 + 1 = 4.5 to stand, against 4 to run through.
    if (distance >= speedUpDistance + slowDownDistance) {
        *standingCatchTime = (distance - speedUpDistance - slowDownDistance) / maxSpeed + speedUpTime + slowDownTime;
        return;
    }
    // How far he can speed up before he must brake. With rates 4 and 8, a distance of 3 from a
    // stand gives 48 / 24 = 2; there his speed is 4, and the times 1 and 0.5 add up to 1.5. Two
    // zero rates do not get this far, since both change distances are then 0 and the branch above
    // returns.
    const float brakingPoint = (2.0f * slowDown * distance - startSquared) / (2.0f * (speedUp + slowDown));
    // A negative braking point means that he is already too fast to stop within the distance. The
    // result is then just the time to brake from his actual speed, which carries him past the
    // point.
    const float peakSpeed =
        brakingPoint < 0.0f ? actualSpeed : std::min(std::sqrt(startSquared + 2.0f * speedUp * brakingPoint), maxSpeed);
    *standingCatchTime = timeToChange(peakSpeed - actualSpeed, speedUp) + timeToChange(peakSpeed, slowDown);
}
}  // namespace

void MovementUtils::TimeToCoverDistance(float acceleration, float deceleration, float actualSpeed, float maxSpeed,
                                        float distance, float& runningCatchTime, float& standingCatchTime) {
    CoverDistance(acceleration, deceleration, actualSpeed, maxSpeed, distance, runningCatchTime, &standingCatchTime);
}

void MovementUtils::TimeToCoverDistance(const FielderConstants& tuning, float actualSpeed, float maxSpeed,
                                        float distance, float& runningCatchTime, float& standingCatchTime) {
    TimeToCoverDistance(tuning.FielderRunAcceleration(), tuning.FielderRunDeceleration(), actualSpeed, maxSpeed,
                        distance, runningCatchTime, standingCatchTime);
}

// The null pointer ends CoverDistance before the braking part, so the deceleration has no
// influence on this result.
float MovementUtils::RunningTime(const FielderConstants& tuning, float actualSpeed, float maxSpeed, float distance) {
    float running = 0.0f;
    CoverDistance(tuning.FielderRunAcceleration(), tuning.FielderRunDeceleration(), actualSpeed, maxSpeed, distance,
                  running, nullptr);
    return running;
}

float MovementUtils::StandingTime(const FielderConstants& tuning, float actualSpeed, float maxSpeed, float distance) {
    float running = 0.0f;
    float standing = 0.0f;
    TimeToCoverDistance(tuning, actualSpeed, maxSpeed, distance, running, standing);
    return standing;
}

float MovementUtils::GetMinimumCatchRangeMovementTime(const Fielder& fielder, engine::Vec2 catchPositionMin,
                                                      engine::Vec2 catchPositionMax, float catchRange,
                                                      engine::Vec2& closestCatchPosition) {
    return GetMinimumCatchRangeMovementTime(Tuning(fielder.Match()), fielder.GetXZPosition(), fielder.ActualMoveSpeed(),
                                            fielder.MaxMovingSpeed(), catchPositionMin, catchPositionMax, catchRange,
                                            closestCatchPosition);
}

float MovementUtils::GetMinimumCatchRangeMovementTime(const FielderConstants& tuning, engine::Vec2 position,
                                                      float actualSpeed, float maxSpeed, engine::Vec2 catchPositionMin,
                                                      engine::Vec2 catchPositionMax, float catchRange,
                                                      engine::Vec2& closestCatchPosition) {
    // Written before any return, so the caller gets the point even when the time is 0. It is the
    // nearest point of the segment itself, not the place short of it where he can already reach
    // the ball.
    closestCatchPosition =
        utils::VectorTools::ClosestPointOnLineSegmentToPoint(catchPositionMin, catchPositionMax, position);
    // He needs to come only within catchRange: at 5 from the point with a range of 1.5 he runs
    // 3.5. A negative gap means that he already reaches it and falls under the margin test.
    const float gap = engine::Distance(position, closestCatchPosition) - catchRange;
    return gap <= kReachMargin ? 0.0f : RunningTime(tuning, actualSpeed, maxSpeed, gap);
}

}  // namespace game
