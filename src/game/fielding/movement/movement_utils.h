/*
 * Offers the run predictions as static functions without state, so most can be asked about an
 * imagined figure as well as about a live Fielder. No function converts units, so distances,
 * speeds, rates and times must agree among themselves. Where distances or times come in pairs, one
 * is for running on and the other for braking to a stand, both returned through references.
 */
#pragma once

#include "engine/core/math.h"

namespace game {

class Fielder;
class FielderConstants;

/// The kinematics by which the defence and the runners predict how far a figure gets, and how soon.
struct MovementUtils {
    static float AccelerateTime(float acceleration, float currentSpeed, float maxSpeed);
    static float AccelerateDistance(float acceleration, float currentSpeed, float maxSpeed);
    // Use this form where the rate may be zero; it returns 0 then.
    static float GetTimeUntilSpeed(float startSpeed, float targetSpeed, float acceleration);
    static float GetDistance(float startSpeed, float acceleration, float time);
    // Chosen by the number of arguments alone: leaving out the acceleration of the other
    // GetDistance still compiles and silently means constant speed.
    static float GetDistance(float constantSpeed, float time) { return constantSpeed * time; }
    // Unbounded in both directions. A negative rate held too long gives a negative speed, from 4
    // at -8 over 1 already -4, so the caller must limit the time or the result.
    static float GetSpeedAtTime(float actualSpeed, float acceleration, float time) {
        return acceleration * time + actualSpeed;
    }
    static float GetMaxSpeedToReachPositionRunning(const Fielder& fielder, float deltaTime);
    // Returns the moment at which to switch to braking, between 0 and totalTime, for a totalTime
    // that is not negative.
    static float GetAccelerationTimeForFullDeceleration(float acceleration, float deceleration, float totalTime,
                                                        float startingSpeed);
    static void GetMovementAccelerationTime(const Fielder& fielder, float& accelerationTime, float& decelerationTime);

    /// The forms without an acceleration take the fielders' of the tuning given.
    static float DistanceCoveredInTime(const FielderConstants& tuning, float maxSpeed, float deltaTime,
                                       float actualSpeed);
    // Here maxSpeed comes before the time and actualSpeed last, while the two-result forms and the
    // time functions put the actual speed first. All are floats, so the compiler does not notice a
    // swap.
    static float DistanceCoveredInTime(float acceleration, float maxSpeed, float deltaTime, float actualSpeed);
    // Expects currentSpeed to be no higher than finalSpeed, as the first stretch is always an
    // acceleration.
    static void DistanceCoveredInTime(float acceleration, float deceleration, float currentSpeed, float finalSpeed,
                                      float deltaTime, float& distanceWithoutDeceleration,
                                      float& distanceWithDeceleration);
    static void DistanceCoveredInTime(const FielderConstants& tuning, float actualSpeed, float maxMovementSpeed,
                                      float deltaTime, float& distanceWithoutDeceleration,
                                      float& distanceWithDeceleration);

    /// The time to run through the point, and the time to stand on it.
    static void TimeToCoverDistance(float acceleration, float deceleration, float actualSpeed, float maxSpeed,
                                    float distance, float& runningCatchTime, float& standingCatchTime);
    static void TimeToCoverDistance(const FielderConstants& tuning, float actualSpeed, float maxSpeed, float distance,
                                    float& runningCatchTime, float& standingCatchTime);
    static float RunningTime(const FielderConstants& tuning, float actualSpeed, float maxSpeed, float distance);
    static float StandingTime(const FielderConstants& tuning, float actualSpeed, float maxSpeed, float distance);

    // The time to bring the segment between the two positions within catchRange at a run, without
    // braking; 0 if it is within reach already.
    static float GetMinimumCatchRangeMovementTime(const Fielder& fielder, engine::Vec2 catchPositionMin,
                                                  engine::Vec2 catchPositionMax, float catchRange,
                                                  engine::Vec2& closestCatchPosition);
    /// The same for a figure that stands at `position` and runs at `actualSpeed`, at most `maxSpeed`.
    static float GetMinimumCatchRangeMovementTime(const FielderConstants& tuning, engine::Vec2 position,
                                                  float actualSpeed, float maxSpeed, engine::Vec2 catchPositionMin,
                                                  engine::Vec2 catchPositionMax, float catchRange,
                                                  engine::Vec2& closestCatchPosition);
};

}  // namespace game
