/*
 * Turns events of the match into calls for single umpires and decides once in each play whether a
 * fair ball is signalled. Outs, safe calls and fouls go straight from their handlers to Call,
 * which picks the umpire nearest to the ball. The fair signal is polled by Execute instead,
 * because it depends on where the ball gets to, and _fairCallDecided ends the polling until
 * OnPlayReset opens it again.
 */
#include "game/characters/umpires/umpire_dispatcher.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "game/ball/field/foul_detector.h"
#include "game/ball/vozazezi.h"
#include "game/match/ball_game_model.h"
#include "game/match/simulation/i_execute.h"

namespace game {

ENGINE_TYPE(UmpireConstants, engine::Asset) {
    ENGINE_FIELD(_movementRadius);
    ENGINE_FIELD(_avoidStartDistance);
    ENGINE_FIELD(_avoidStopDistance);
    ENGINE_FIELD(_fairCallMaxBaseLineDistance);
}

UmpireDispatcher::UmpireDispatcher(BallGameModel& match, IExecute& executor, std::shared_ptr<UmpireCollection> umpires,
                                   std::vector<engine::Ref<engine::Node>> defaultUmpireTransforms,
                                   std::shared_ptr<game::UmpireConstants> umpireConstants,
                                   engine::Vec2 homePlatePosition, engine::Vec2 firstBasePosition)
    : _match(&match),
      _umpires(std::move(umpires)),
      _umpireConstants(std::move(umpireConstants)),
      _defaultUmpireTransforms(std::move(defaultUmpireTransforms)),
      _executor(&executor),
      _homePlatePosition(homePlatePosition),
      _homeToFirstSquaredDistance(engine::SqrLength(firstBasePosition - homePlatePosition)) {
    _subscriptions.Add(match.OnPlayReset, this, &UmpireDispatcher::OnPlayReset);
    _subscriptions.Add(match.OnRestoreInProgressGame, this, &UmpireDispatcher::OnRestoreInProgressGame);
    _subscriptions.Add(match.OnOut, this, &UmpireDispatcher::OnOut);
    _subscriptions.Add(match.OnSafeCall, this, &UmpireDispatcher::OnSafeCall);
    _subscriptions.Add(match.OnBallDead, this, &UmpireDispatcher::OnBallDead);
    _subscriptions.Add(match.OnBallHit, this, &UmpireDispatcher::OnBallHit);
    _subscriptions.Add(executor.OnLogic, this, &UmpireDispatcher::Execute);
}

void UmpireDispatcher::Dispose() {
    _subscriptions.Clear();
}

void UmpireDispatcher::Execute(float deltaTime) {
    const BallGameModel& match = Match();
    if (!_fairCallDecided && match.DispatchersShouldRun() && !match.IsNetworkObserver()) {
        CheckFairCall();
    }
}

// Returning without setting _fairCallDecided means "ask again next tick"; setting it closes the
// question for this play.
void UmpireDispatcher::CheckFairCall() {
    const BallGameModel& match = Match();
    if (!match.WasBallHit()) {
        return;
    }
    // A dead ball or a fielder's touch settles the matter without a signal.
    if (match.IsBallDead() || match.WasBallTouchedByFielder()) {
        _fairCallDecided = true;
        return;
    }
    const engine::Vec2 homePlateToBall = match.Vozazezi()->GetXZPosition() - _homePlatePosition;
    // With first base 27 metres away the limit is 729: a ball at (20, 10) from the plate gives 500
    // and waits, one at (20, 20) gives 800 and goes on.
    if (match.IsFlyOutPossible() || engine::SqrLength(homePlateToBall) < _homeToFirstSquaredDistance) {
        return;
    }
    if (const eBaseLine line = GetCloseBaseLine(homePlateToBall, _umpireConstants->FairCallMaxBaseLineDistance());
        line != eBaseLine::None) {
        OnFairBall(line);
    }
    // Also set when the ball is near neither line, so a ball hit well inside the field gets no
    // signal, even if it later rolls towards a line.
    _fairCallDecided = true;
}

eBaseLine UmpireDispatcher::GetCloseBaseLine(engine::Vec2 homePlateToBall, float maxDistance) {
    for (const eBaseLine line : {eBaseLine::FirstBase, eBaseLine::ThirdBase}) {
        const engine::Vec2 along = engine::Normalized(FoulDetector::GetBaseLine(line));
        // Measures the ball's distance at right angles to the line. For a direction of (0.6, 0.8)
        // and a ball at (10, 10), the dot product is 14, the foot is (8.4, 11.2) and the distance
        // is 2. If both lines are close enough, first base wins.
        if (engine::Distance(homePlateToBall, along * engine::Dot(homePlateToBall, along)) < maxDistance) {
            return line;
        }
    }
    return eBaseLine::None;
}

// Compares squared distances, which give the same order as true ones; on a tie the earlier umpire
// stays. The result is null when no umpire passes the filter.
Umpire* UmpireDispatcher::GetClosestUmpire(engine::Vec2 position, PostFilter filter) const {
    Umpire* closest = nullptr;
    float least = engine::kInfinity;
    for (Umpire* umpire : *_umpires) {
        // The copies of a peer who has left are gone.
        if (umpire == nullptr) {
            continue;
        }
        const float distance = engine::SqrLength(umpire->GetXZPosition() - position);
        if (distance < least && (filter == nullptr || filter(umpire->UmpirePosition))) {
            least = distance;
            closest = umpire;
        }
    }
    return closest;
}

void UmpireDispatcher::Call(eUmpireCall call, PostFilter filter) const {
    if (Umpire* umpire = GetClosestUmpire(Match().Vozazezi()->GetXZPosition(), filter)) {
        // This only stores the call as his next one, so a second call before he has acted replaces
        // the first.
        umpire->MakeCall(call);
    }
}

void UmpireDispatcher::OnFairBall(eBaseLine baseLine) {
    Call(eUmpireCall::Fair,
         baseLine == eBaseLine::FirstBase ? UmpirePositionExt::OnFirstBaseLine : UmpirePositionExt::OnThirdBaseLine);
}

void UmpireDispatcher::OnOut(Runner* runner, eOutType outType, int outCount) {
    Call(outType == eOutType::FlyOut ? eUmpireCall::FlyOut : eUmpireCall::Out);
}

void UmpireDispatcher::OnBallDead(eDeadBallType deadBallType) {
    if (deadBallType == eDeadBallType::Foul) {
        Call(eUmpireCall::Foul);
    }
}

void UmpireDispatcher::OnBallHit(eHitType hitType, eDefensePosition bestCatcher) {
    // A ball that already has a foul trigger when hit is closed to the fair check.
    if (Match().Vozazezi()->FoulTrigger() != eFoulTrigger::None) {
        _fairCallDecided = true;
    }
}

void UmpireDispatcher::OnPlayReset(bool newHalfInning, bool newBatter) {
    for (Umpire* umpire : *_umpires) {
        if (umpire == nullptr) {
            continue;
        }
        // The transforms must be in the order of the posts, so LeftField, with value 4, takes the
        // fifth. An umpire whose post is still None would turn into a huge index, and at would
        // throw.
        const engine::Node& post = *_defaultUmpireTransforms.at(static_cast<size_t>(umpire->UmpirePosition));
        umpire->DefaultPosition = {post.Position().x, post.Position().z};
        umpire->DefaultDirection = {post.Forward().x, post.Forward().z};
        umpire->SetPosition(post.Position());
        umpire->SetRotation(post.Rotation());
        umpire->Reset();
    }
    _fairCallDecided = false;
}

}  // namespace game
