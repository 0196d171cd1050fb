/*
 * Answers a camera's questions about the play in two ways. Match events raise flags between
 * StartWatching and StopWatching, and the two Check methods read and lower them; positions and
 * distances are asked of the ball afresh at each call. SetMatch has to come before StartWatching,
 * which subscribes to nothing without a match. Distances are measured from the origin, which is
 * home plate, and compared as squares to spare the root.
 */
#include "game/camera/ball_game_model_abstraction.h"

#include <optional>
#include <utility>

#include "game/ball/trajectory/vozazezi_trajectory.h"
#include "game/ball/vozazezi.h"
#include "game/match/ball_game_model.h"
#include "game/running/runner_collection.h"

namespace game {
namespace {

/// None when there is no ball in flight to ask, as before a match or while its scene is taken down.
std::optional<engine::Vec3> BallEndPosition(const BallGameModel* match) {
    const Vozazezi* ball = match != nullptr ? match->Vozazezi().Get() : nullptr;
    if (ball == nullptr) {
        return std::nullopt;
    }
    // This comes before the look at the trajectory, so an observer gets an answer even when its
    // own ball has none.
    if (match->IsNetworkObserver()) {
        return ball->NetworkEndPosition();
    }
    return ball->Trajectory() ? std::optional(ball->Trajectory()->GetEndPosition()) : std::nullopt;
}

// Height is left out: a ball at (30, 12, 40) gives 2500, which is 50 from home.
float SqrGroundDistanceFromHome(engine::Vec3 position) {
    return position.x * position.x + position.z * position.z;
}

}  // namespace

void BallGameModelAbstraction::SetMatch(BallGameModel& match) {
    _match = &match;
}

bool BallGameModelAbstraction::CheckBallThrownAndClearFlag() {
    // Reading lowers the flag, so a throw is reported once, and two throws between checks count as
    // one.
    return std::exchange(_ballThrown, false);
}

bool BallGameModelAbstraction::CheckOverthrownAndClearFlag() {
    return std::exchange(_overthrown, false);
}

void BallGameModelAbstraction::StartWatching() {
    // Flags outlive StopWatching, so without this a throw from the last watch would be reported in
    // the new one.
    ClearFlags();
    if (BallGameModel* match = _match.Get()) {
        _subscriptions.Add(match->OnBallThrownAttempt, this, &BallGameModelAbstraction::BallThrownAttempt);
        _subscriptions.Add(match->OnOverthrow, this, &BallGameModelAbstraction::OnOverthrow);
    }
}

void BallGameModelAbstraction::StopWatching() {
    _subscriptions.Clear();
}

void BallGameModelAbstraction::ClearFlags() {
    _ballThrown = false;
    _overthrown = false;
}

void BallGameModelAbstraction::BallThrownAttempt(Fielder*, Fielder*, eThrowType, float) {
    _ballThrown = true;
}

void BallGameModelAbstraction::OnOverthrow(eThrowLocation, engine::Vec3 ballVelocity) {
    _overthrown = true;
    // Normalizing comes before flattening, which is why the result can be shorter than 1: a
    // velocity of (3, 4, 0) becomes (0.6, 0.8, 0) and then (0.6, 0, 0).
    _overthrowDirection = engine::Normalized(ballVelocity);
    _overthrowDirection.y = 0.0f;
}

bool BallGameModelAbstraction::ThereAreMultipleRunners() const {
    const BallGameModel* match = _match.Get();
    return match != nullptr && match->RunnerCollection() && match->RunnerCollection()->ActiveRunners().size() > 1;
}

bool BallGameModelAbstraction::GetFirstBouncePosition(engine::Vec3& position) const {
    // Set first, so that each return of false leaves the origin behind and not the caller's old
    // value.
    position = engine::kZero;
    const BallGameModel* match = _match.Get();
    const Vozazezi* ball = match != nullptr ? match->Vozazezi().Get() : nullptr;
    if (ball == nullptr) {
        return false;
    }
    if (match->IsNetworkObserver()) {
        position = ball->NetworkFirstBounce();
        return true;
    }
    if (ball->Trajectory()) {
        position = ball->Trajectory()->GetPosition(ball->Trajectory()->FirstBounceTime());
    }
    return ball->Trajectory() != nullptr;
}

bool BallGameModelAbstraction::DoesBallStopWithinDistance(float testDistance) const {
    const std::optional<engine::Vec3> end = BallEndPosition(_match.Get());
    return !end || engine::SqrLength(*end) < testDistance * testDistance;
}

// The height of the end point does not count here, but it does in DoesBallStopWithinDistance. For
// an end at (3, 4, 0) and a distance of 4, this compares 9 with 16 and is true, while the other
// compares 25 with 16 and is false.
bool BallGameModelAbstraction::DoesBallStopWithinDistanceXZ(float testDistance) const {
    const std::optional<engine::Vec3> end = BallEndPosition(_match.Get());
    return !end || SqrGroundDistanceFromHome(*end) < testDistance * testDistance;
}

bool BallGameModelAbstraction::BallPassedDistanceFromHomePlate(float testDistance) const {
    // Without a ball the position is the origin, and 0 is never greater than a square, so the
    // answer is false.
    return SqrGroundDistanceFromHome(GetBallPosition()) > testDistance * testDistance;
}

engine::Vec3 BallGameModelAbstraction::GetBallPosition() const {
    // Without a ball the play has not left home plate.
    const BallGameModel* match = _match.Get();
    const Vozazezi* ball = match != nullptr ? match->Vozazezi().Get() : nullptr;
    return ball != nullptr ? ball->GetPosition() : engine::kZero;
}

}  // namespace game
