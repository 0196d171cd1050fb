#pragma once

#include <memory>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/lifetime/subscriptions.h"
#include "game/ball/types/ball_enums.h"
#include "game/characters/umpires/umpire.h"
#include "game/data/players/hit_type.h"
#include "game/data/players/positions.h"
#include "game/match/scoring/records/base_type.h"
#include "game/match/types/match_enums.h"

namespace game {

class BallGameModel;
class Runner;

/// The umpires' tuning.
class UmpireConstants : public engine::Asset {
public:
    /// How far from his post an umpire goes to avoid a fielder.
    float MovementRadius() const { return _movementRadius; }
    float AvoidStartDistance() const { return _avoidStartDistance; }
    float AvoidStopDistance() const { return _avoidStopDistance; }
    float FairCallMaxBaseLineDistance() const { return _fairCallMaxBaseLineDistance; }

private:
    ENGINE_DESCRIBED(UmpireConstants);

    // The asset's data sets them; these defaults stand for what it leaves out.

    /// Metres: the radius of the circle round his post within which an umpire steps out of a fielder's way.
    float _movementRadius = 0.0f;
    /// Metres: while the camera follows the fielding, an umpire starts to avoid a fielder who comes this close.
    float _avoidStartDistance = 0.0f;
    /// Metres: an avoiding umpire stops once the fielder is this far from him.
    float _avoidStopDistance = 0.0f;
    /// Metres: a batted ball past the distance to first base and this near a base line has its umpire signal it fair.
    float _fairCallMaxBaseLineDistance = 0.0f;
};

/// Hands each call to the umpire nearest to the ball, watches for fair balls, and puts the umpires back at their posts.
class UmpireDispatcher : public engine::Trackable {
public:
    using PostFilter = bool (*)(eUmpirePosition);

    UmpireDispatcher(BallGameModel& match, IExecute& executor, std::shared_ptr<UmpireCollection> umpires,
                     std::vector<engine::Ref<engine::Node>> defaultUmpireTransforms,
                     std::shared_ptr<game::UmpireConstants> umpireConstants, engine::Vec2 homePlatePosition,
                     engine::Vec2 firstBasePosition);

    void Dispose();
    const game::UmpireConstants& UmpireConstants() const { return *_umpireConstants; }
    void Execute(float deltaTime);
    /// Among all umpires, unless there is a filter.
    Umpire* GetClosestUmpire(engine::Vec2 position, PostFilter filter = nullptr) const;
    static eBaseLine GetCloseBaseLine(engine::Vec2 homePlateToBall, float maxDistance);

private:
    /// The match that this serves.
    BallGameModel& Match() const { return *_match; }

    engine::Ref<BallGameModel> _match;
    /// The handlers that Dispose ends.
    engine::Subscriptions _subscriptions;
    void OnPlayReset(bool newHalfInning, bool newBatter);
    void OnRestoreInProgressGame() { OnPlayReset(false, false); }
    void OnOut(Runner* runner, eOutType outType, int outCount);
    void OnSafeCall(Runner* runner, eBaseType baseType) { Call(eUmpireCall::Safe); }
    void OnBallDead(eDeadBallType deadBallType);
    void OnBallHit(eHitType hitType, eDefensePosition bestCatcher);
    void OnFairBall(eBaseLine baseLine);
    void CheckFairCall();
    void Call(eUmpireCall call, PostFilter filter = nullptr) const;

    std::shared_ptr<UmpireCollection> _umpires;
    std::shared_ptr<game::UmpireConstants> _umpireConstants;
    std::vector<engine::Ref<engine::Node>> _defaultUmpireTransforms;
    engine::Ref<IExecute> _executor;
    engine::Vec2 _homePlatePosition;
    float _homeToFirstSquaredDistance;
    bool _fairCallDecided = false;
};

}  // namespace game
