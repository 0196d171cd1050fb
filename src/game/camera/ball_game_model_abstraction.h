#pragma once

#include "engine/core/lifetime/ref.h"
#include "engine/core/lifetime/subscriptions.h"
#include "engine/core/lifetime/trackable.h"
#include "engine/core/math.h"
#include "game/match/scoring/records/base_type.h"

namespace game {

class BallGameModel;
class Fielder;

/// What a camera asks about the current play. On an observing device it answers with what the peer has sent.
class BallGameModelAbstraction : public engine::Trackable {
public:
    /// The match that it answers for; until it has one, it has no runners and the ball no bounce.
    void SetMatch(BallGameModel& match);

    /// Flat, and shorter than 1 for a ball that rises or falls.
    engine::Vec3 OverthrowDirection() const { return _overthrowDirection; }
    bool CheckBallThrownAndClearFlag();
    bool CheckOverthrownAndClearFlag();
    void StartWatching();
    void StopWatching();
    void ClearFlags();

    bool ThereAreMultipleRunners() const;

    /// False, with the origin, when the ball has no path.
    bool GetFirstBouncePosition(engine::Vec3& position) const;

    /// Both are true when the ball has no path, or there is no ball.
    bool DoesBallStopWithinDistance(float testDistance) const;
    bool DoesBallStopWithinDistanceXZ(float testDistance) const;
    bool BallPassedDistanceFromHomePlate(float testDistance) const;
    /// Home plate when there is no ball.
    engine::Vec3 GetBallPosition() const;

private:
    engine::Ref<BallGameModel> _match;
    /// The handlers from StartWatching to StopWatching.
    engine::Subscriptions _subscriptions;
    void BallThrownAttempt(Fielder* thrower, Fielder* receiver, eThrowType throwType, float catchTime);
    void OnOverthrow(eThrowLocation throwLocation, engine::Vec3 ballVelocity);

    bool _ballThrown = false;
    bool _overthrown = false;
    engine::Vec3 _overthrowDirection{0.0f};
};

}  // namespace game
