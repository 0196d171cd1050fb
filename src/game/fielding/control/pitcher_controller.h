#pragma once

#include <memory>

#include "engine/core/lifetime/ref.h"
#include "engine/core/math.h"
#include "game/match/controller.h"

namespace game {

class BallGameModel;

class Fielder;
struct PitchData;

/// Decides what the pitcher does before the release, and asks his behaviour tree to do it.
class PitcherController : public Controller {
public:
    enum class PitcherStates { Idle, Pitching, PickOff };

    PitcherController(BallGameModel& match, Fielder& pitcher);

    /// This base hands an injured pitcher to the manager.
    virtual void Execute(float deltaTime);
    void Reset() override;
    virtual void ResetControlScheme() {}
    virtual std::shared_ptr<PitchData> CreatePitchData() = 0;

    const engine::Ref<Fielder>& Pitcher() const { return _pitcher; }
    /// His place on the rubber.
    engine::Vec2 PitcherPosition() const { return _pitcherPosition; }
    void SetPitcherPosition(engine::Vec2 position) { _pitcherPosition = position; }

protected:
    static engine::Vec2 DefaultPosition(const BallGameModel& match);

    engine::Ref<Fielder> _pitcher;

private:
    engine::Vec2 _pitcherPosition;
    bool _queuedToSubstituteInjury = false;
    bool _decisionToSubstituteDoneInjury = false;
    float _currentDecisionTimeToSubstituteInjury = 0.0f;
};

}  // namespace game
