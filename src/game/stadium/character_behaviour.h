#pragma once

#include "engine/core/data/enum.h"
#include "engine/core/lifetime/subscriptions.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

/// Switches the figures that are its node's children between a relaxed and a stressed manner, on chosen match events.
class CharacterBehaviour : public engine::Component {
public:
    ENGINE_NESTED_ENUM(Behaviour, Relaxed, Stressed);

    void SetBehaviour();
    void OnActionRelax() { Become(Behaviour::Relaxed); }
    void OnActionStress() { Become(Behaviour::Stressed); }

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override { SetBehaviour(); }

    /// The manner that the figures show now.
    Behaviour enumeratorBehaviour = Behaviour::Relaxed;
    /// Turns them relaxed on the end of a half inning.
    bool respondToHalfInningOver = false;
    /// Turns them relaxed on the change of half inning.
    bool respondToHalfInningChanged = false;
    /// Turns them stressed on the end of the match.
    bool respondToGameOver = false;
    /// Turns them relaxed on a forfeit.
    bool respondToGameForfeit = false;
    /// Turns them relaxed on a play reset.
    bool respondToPlayReset = false;
    /// Turns them stressed on the start of the intro.
    bool respondToIntro = false;
    /// Turns them stressed on the start of the outro.
    bool respondToOutro = false;
    /// Turns them relaxed on the start of play.
    bool respondToPlayStarted = false;
    /// Turns them stressed on an infield fly.
    bool respondToInfieldFly = false;
    /// Turns them relaxed on a fielder tagging a base.
    bool respondToFielderTagBase = false;
    /// Turns them stressed on the match finishing.
    bool respondToGameFinished = false;
    /// Turns them stressed on a player leaving the match.
    bool respondToLeaveGame = false;
    /// Turns them relaxed on an out.
    bool respondToOut = false;
    /// Turns them relaxed on a dropped catch.
    bool respondToCatchFailed = false;
    /// Turns them stressed on a runner touching a base.
    bool respondToRunnerTouchedBase = false;
    /// Turns them relaxed on a safe call.
    bool respondToSafeCall = false;
    /// Turns them stressed on a run scoring.
    bool respondToRunScored = false;
    /// Turns them stressed on a steal attempt.
    bool respondToStealAttempt = false;
    /// Turns them relaxed on a foul tip.
    bool respondToFoulTip = false;
    /// Turns them relaxed on an overthrow.
    bool respondToOverthrow = false;
    /// Turns them relaxed on a ball falling in play.
    bool respondToBallFellInPlay = false;
    /// Turns them relaxed on a catch.
    bool respondToBallCaught = false;
    /// Turns them stressed on a runner setting off for the next base.
    bool respondToRunToNextBase = false;
    /// Turns them relaxed on a runner going back.
    bool respondToReturnToPreviousBase = false;
    /// Turns them relaxed on a fielder covering a base.
    bool respondToDefendBase = false;
    /// Turns them stressed on the start of a pitch.
    bool respondToPitchStarted = false;
    /// Turns them relaxed on the catcher taking a pitch.
    bool respondToPitchCaught = false;
    /// Turns them stressed on the result of a pitch.
    bool respondToPitchResult = false;
    /// Turns them relaxed on a pitch.
    bool respondToPitch = false;
    /// The animator of the last child that the manner was written to, if that child has one.
    engine::Ref<engine::Animator> animator;

private:
    ENGINE_DESCRIBED(CharacterBehaviour);

    void Become(Behaviour behaviour);
    template <class Visit>
    void ForEachResponse(const Visit& visit);
    /// The handlers from OnEnable to OnDisable.
    engine::Subscriptions _subscriptions;
};

}  // namespace game
