#pragma once

#include <memory>
#include <vector>

#include "engine/core/lifetime/ref.h"
#include "engine/core/lifetime/trackable.h"
#include "engine/core/math.h"
#include "game/match/scoring/records/base_type.h"

namespace game {

class BallGameModel;

class Base;
class Fielder;
class OutOpportunity;
class ZarvoAgent;

/// What every driver of a fielder does each frame: it tracks the base he stands on and the fence, and queues him for
/// substitution when he is hurt. It also chooses cut-off men.
class BaseFielderController : public engine::Trackable {
public:
    static constexpr float kLimitDistanceFromFence = 1.5f;
    static constexpr float kTotalDecisionTimeToSubstitute = 0.2f;

    BaseFielderController(BallGameModel& match, game::Fielder& fielder);

    virtual void Dispose() {}
    virtual void Execute(float deltaTime);
    virtual void UpdateBase();
    virtual void OnBallCatchEnded();
    virtual void Reset();

    const engine::Ref<game::Fielder>& Fielder() const { return _fielder; }
    bool FielderIsFocused() const { return _fielderIsFocused; }
    bool ForceAIControll() const { return _forceAIControll; }
    bool AssistedFielding() const { return _assistedFielding; }
    void SetAssistedFielding(bool value) { _assistedFielding = value; }
    /// The speed that the user's stick asks for.
    float InputSpeed() const { return _inputSpeed; }
    void SetInputSpeed(float value) { _inputSpeed = value; }
    bool ReadyToSubstitute() const { return _readyToSubstitute; }
    void SetReadyToSubstitute(bool value) { _readyToSubstitute = value; }
    void FocusedFielderChanged(const game::Fielder* bestCatcher);
    void ForceUnfocusFielder() { _fielderIsFocused = false; }
    void ForceAIToControll(const ZarvoAgent* agent, bool forceAI);
    void ReorientFielderToPlay();

    /// The first that is not close, or else the first.
    static std::shared_ptr<OutOpportunity> GetBestOutOpportunity(
        const std::vector<std::shared_ptr<OutOpportunity>>& orderedOpportunities);
    static std::vector<std::shared_ptr<OutOpportunity>> FilterDifficultOuts(
        std::vector<std::shared_ptr<OutOpportunity>> opportunities);

    /// Whether a throw to the base should go through a cut-off man. A `directThrowTime` of 0 is worked out here.
    static bool GetFasterToCutoff(game::Fielder& fielder, engine::Vec2 throwerPos, Base& targetBase,
                                  float& shortestThrowTime, game::Fielder*& cutoffFielder, engine::Vec3& catchPosition,
                                  float directThrowTime, bool useLeadingThrowCalc);
    static game::Fielder* GetBestCutoff(game::Fielder& thrower, engine::Vec2 throwerPos, Base& targetBase,
                                        float& totalThrowTime, engine::Vec3& catchPosition, bool useLeadingThrowCalc);
    static float GetThrowToCutoffThenToBaseTime(game::Fielder& fielder, game::Fielder& cutoffFielder,
                                                engine::Vec2 throwerPos, Base& targetBase, engine::Vec3& catchPosition,
                                                bool useLeadingThrowCalc);
    static std::vector<game::Fielder*> GetCutoffFielders(const BallGameModel& match);
    static game::Fielder* GetMostAdvancedCutoffForRunner(const BallGameModel& match);
    static game::Fielder* GetMostAdvancedCutoff(const BallGameModel& match);
    static game::Fielder* GetClosestCutoffToFielder(const BallGameModel& match, engine::Vec2 throwerPos);
    static game::Fielder* GetClosestCutoffFielder(const std::vector<game::Fielder*>& cutoffFielders,
                                                  const game::Fielder& thrower, engine::Vec2 throwLocation,
                                                  eThrowType throwType, bool useRelayTiming);

protected:
    /// The match that this fielder's controller serves.
    BallGameModel& Match() const { return *_match; }

    engine::Ref<game::Fielder> _fielder;
    bool _fielderIsFocused = false;
    bool _forceAIControll = false;
    bool _assistedFielding = false;
    float _inputSpeed = 0.0f;
    bool _readyToSubstitute = true;

private:
    engine::Ref<BallGameModel> _match;

    void TakeBase(Base& base, eBaseType baseType);
    void QueueInjurySubstitution();
    void AnnounceSubstitution(float deltaTime);

    bool _queuedToSubstituteInjury = false;
    bool _decisionToSubstituteDone = false;
    float _currentDecisionTimeToSubstitute = 0.0f;
};

/// The computer's driver. Its decisions are the tree's and the role's.
class AiFielderController : public BaseFielderController {
public:
    using BaseFielderController::BaseFielderController;
};

/// The driver on a device that only observes: the stream moves the fielder.
class NetworkFielderController : public BaseFielderController {
public:
    using BaseFielderController::BaseFielderController;
    void Execute(float /*deltaTime*/) override {}
};

}  // namespace game
