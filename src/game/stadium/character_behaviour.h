#pragma once

#include "engine/core/data/enum.h"
#include "engine/core/lifetime/subscriptions.h"
#include "engine/scene/component.h"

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

    Behaviour enumeratorBehaviour = Behaviour::Relaxed;
    bool respondToHalfInningOver = false;
    bool respondToHalfInningChanged = false;
    bool respondToGameOver = false;
    bool respondToGameForfeit = false;
    bool respondToPlayReset = false;
    bool respondToIntro = false;
    bool respondToOutro = false;
    bool respondToPlayStarted = false;
    bool respondToInfieldFly = false;
    bool respondToFielderTagBase = false;
    bool respondToGameFinished = false;
    bool respondToLeaveGame = false;
    bool respondToOut = false;
    bool respondToCatchFailed = false;
    bool respondToRunnerTouchedBase = false;
    bool respondToSafeCall = false;
    bool respondToRunScored = false;
    bool respondToStealAttempt = false;
    bool respondToFoulTip = false;
    bool respondToOverthrow = false;
    bool respondToBallFellInPlay = false;
    bool respondToBallCaught = false;
    bool respondToRunToNextBase = false;
    bool respondToReturnToPreviousBase = false;
    bool respondToDefendBase = false;
    bool respondToPitchStarted = false;
    bool respondToPitchCaught = false;
    bool respondToPitchResult = false;
    bool respondToPitch = false;

private:
    ENGINE_DESCRIBED(CharacterBehaviour);

    void Become(Behaviour behaviour);
    template <class Visit>
    void ForEachResponse(const Visit& visit);
    /// The handlers from OnEnable to OnDisable.
    engine::Subscriptions _subscriptions;
};

}  // namespace game
