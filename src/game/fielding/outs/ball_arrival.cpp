/*
 * Estimates how soon the defence can have the ball at a base, in two parts: the time until
 * somebody catches it, and the time from him to the base. GetTimeForBallToArriveAtBase picks the
 * catcher, with ComputeTimeToCatchBall to compare the fielders, and GetArrivalTime adds the throw
 * or run. Catch times are moments of the play clock while arrival times are durations, so the
 * clock is subtracted once where the two are joined.
 */
#include "game/fielding/outs/ball_arrival.h"

#include "game/animation/clips/animation_data.h"
#include "game/ball/vozazezi.h"
#include "game/fielding/base.h"
#include "game/fielding/dispatch/fielder_dispatcher.h"
#include "game/fielding/fielder.h"
#include "game/fielding/fielder_collection.h"
#include "game/fielding/movement/movement_utils.h"
#include "game/fielding/outs/out_opportunity.h"
#include "game/fielding/shortcuts.h"
#include "game/fielding/trees/fielder_bt.h"
#include "game/fielding/types/catch_data.h"

namespace game {

namespace {

/// From the catch until the ball leaves the hand, for a throw to a covered base.
constexpr float kTransferTime = 0.25f;

}  // namespace

float BallArrival::GetTimeForBallToArriveAtBase(BallGameModel& match, eBaseType targetBase) {
    const Vozazezi& ball = *match.Vozazezi();
    if (Fielder* owner = ball.Owner()) {
        return GetArrivalTime(targetBase, *owner, owner->GetXZPosition());
    }
    // Without a best catcher, the man at the expected position stands in with the largest finite
    // time, so any fielder with a lower time replaces him. A fielder with no catch has infinity
    // and does not.
    Fielder* catcher = match.BestCatcher() ? match.BestCatcher() : match.GetFielder(match.BestCatcherPosition());
    float catchTime = match.BestCatcher() ? ComputeTimeToCatchBall(*catcher) : engine::kFloatMax;
    // A catch already under way settles both man and time. Otherwise all fielders are compared,
    // except while a throw is still on its way to its target.
    if (const auto committed = catcher->IsCatching() ? catcher->FielderBT()->GetCatchData() : nullptr) {
        catchTime = committed->CatchTime;
    } else if (!ball.IsThrown() || ball.HasMissedThrowTarget()) {
        for (Fielder* fielder : *match.FielderCollection()) {
            if (const float time = ComputeTimeToCatchBall(*fielder); time < catchTime) {
                catcher = fielder;
                catchTime = time;
            }
        }
    }
    // With no trajectory there is no catch to wait for, so only the way from the catcher's present
    // position counts.
    if (!ball.Trajectory()) {
        return GetArrivalTime(targetBase, *catcher, catcher->GetXZPosition());
    }
    const engine::Vec2 catchPosition = Ground(catcher->GetBestCatchPosition());
    // With the clock at 3.0, a catch at 4.2 and 1.5 for the throw, the result is 2.7. A catch made
    // within the base's cover radius adds nothing.
    return catchTime - PlayTime() +
           (catcher->IsInCoverEnterRadius(catchPosition, targetBase)
                ? 0.0f
                : GetArrivalTime(targetBase, *catcher, catchPosition));
}

float BallArrival::ComputeTimeToCatchBall(Fielder& fielder) {
    const auto best = fielder.BestCatchNotOfType(eCatchType::FlyballGlide);
    // A planned catch time is used only if it lies ahead and the best catch is not a chase; a
    // chase, or a time already past, is estimated anew below.
    if ((!best || best->CatchType != eCatchType::Chasing) && fielder.BestCatchTime() > PlayTime()) {
        return fielder.BestCatchTime();
    }
    if (!best) {
        return engine::kInfinity;
    }
    const float distance = engine::Distance(fielder.GetXZPosition(), best->MinDetail.FielderPosition);
    // The clock is added to make this a moment again: at 3.0, with 1.2 of running and 0.4 of
    // animation, it is 4.6.
    return PlayTime() +
           MovementUtils::RunningTime(Tuning(fielder.Match()), fielder.ActualMoveSpeed(), fielder.MaxMovingSpeed(),
                                      distance) +
           best->AnimationTime;
}

// The cases run from the quickest answer to the slowest to work out: already on the base, a throw
// to a covered base, then the nearest fielder. Only the throw to a covered base uses catchPos.
float BallArrival::GetArrivalTime(eBaseType targetBase, Fielder& bestCatcher, engine::Vec2 catchPos) {
    if (bestCatcher.CurrentTouchingBase() == targetBase) {
        return 0.0f;
    }
    BallGameModel& match = bestCatcher.Match();
    Base& base = *match.GetBase(targetBase);
    if (match.FielderDispatcher()->IsBaseCovered(targetBase)) {
        engine::Vec3 receivedAt(0.0f);
        return OutOpportunity::GetThrowTimeAtLocation(bestCatcher, catchPos, base, receivedAt) + kTransferTime;
    }
    Fielder* receiver =
        FielderDispatcher::GetClosestFielderToBase(match, match.FielderCollection()->ToList(), targetBase);
    // Nobody else is nearer to the base, so he carries the ball there himself.
    if (receiver == nullptr || receiver == &bestCatcher) {
        return OutOpportunity::GetFielderRunTime(bestCatcher, base);
    }
    bool canThrow = false;
    // Here the wait before the release comes from the throwing clip instead of kTransferTime;
    // without a clip it counts as 0.
    const ThrowCatchTagData* clip = GetThrowDataForThrowTiming(bestCatcher, base.GetXZPosition());
    return OutOpportunity::CalculateLeadingThrowTimeToBase(bestCatcher, *receiver, base, canThrow) +
           (clip != nullptr ? clip->EventTime : 0.0f);
}

const ThrowCatchTagData* BallArrival::GetThrowDataForThrowTiming(Fielder& thrower, engine::Vec2 throwTarget) {
    return AnimationData::GetThrowAnimData(thrower, throwTarget);
}

}  // namespace game
