/*
 * Writes a relaxed or stressed manner into the animators of the node's children and changes it on
 * match events. ForEachResponse is the one table that ties each flag to its event and to the
 * manner that follows; OnEnable walks it and subscribes where the flag is set. An event then runs
 * Become, which stores the manner and has SetBehaviour pass it on. The subscriptions last until
 * OnDisable.
 */
#include "game/stadium/character_behaviour.h"

#include "engine/animation/animator.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "game/match/ball_game_model.h"

namespace game {

// Each flag listed here also needs its row in ForEachResponse, since a flag without one subscribes
// to nothing.
ENGINE_TYPE(CharacterBehaviour, engine::Component) {
    ENGINE_FIELD(enumeratorBehaviour);
    ENGINE_FIELD(respondToHalfInningOver);
    ENGINE_FIELD(respondToHalfInningChanged);
    ENGINE_FIELD(respondToGameOver);
    ENGINE_FIELD(respondToGameForfeit);
    ENGINE_FIELD(respondToPlayReset);
    ENGINE_FIELD(respondToIntro);
    ENGINE_FIELD(respondToOutro);
    ENGINE_FIELD(respondToPlayStarted);
    ENGINE_FIELD(respondToInfieldFly);
    ENGINE_FIELD(respondToFielderTagBase);
    ENGINE_FIELD(respondToGameFinished);
    ENGINE_FIELD(respondToLeaveGame);
    ENGINE_FIELD(respondToOut);
    ENGINE_FIELD(respondToCatchFailed);
    ENGINE_FIELD(respondToRunnerTouchedBase);
    ENGINE_FIELD(respondToSafeCall);
    ENGINE_FIELD(respondToRunScored);
    ENGINE_FIELD(respondToStealAttempt);
    ENGINE_FIELD(respondToFoulTip);
    ENGINE_FIELD(respondToOverthrow);
    ENGINE_FIELD(respondToBallFellInPlay);
    ENGINE_FIELD(respondToBallCaught);
    ENGINE_FIELD(respondToRunToNextBase);
    ENGINE_FIELD(respondToReturnToPreviousBase);
    ENGINE_FIELD(respondToDefendBase);
    ENGINE_FIELD(respondToPitchStarted);
    ENGINE_FIELD(respondToPitchCaught);
    ENGINE_FIELD(respondToPitchResult);
    ENGINE_FIELD(respondToPitch);
}

// A template, because the visitor takes events whose handlers have different arguments. With no
// match it visits nothing, so the match must exist by the time of OnEnable for the flags to count.
template <class Visit>
void CharacterBehaviour::ForEachResponse(const Visit& visit) {
    BallGameModel* match = BallGameModel::Instance();
    if (match == nullptr) {
        return;
    }
    visit(respondToHalfInningOver, match->OnHalfInningOver, Behaviour::Relaxed);
    visit(respondToHalfInningChanged, match->OnHalfInningChanged, Behaviour::Relaxed);
    visit(respondToGameOver, match->OnGameOver, Behaviour::Stressed);
    visit(respondToGameForfeit, match->OnGameForfeit, Behaviour::Relaxed);
    visit(respondToPlayReset, match->OnPlayReset, Behaviour::Relaxed);
    visit(respondToIntro, match->OnIntroStarted, Behaviour::Stressed);
    visit(respondToOutro, match->OnOutroStarted, Behaviour::Stressed);
    visit(respondToPlayStarted, match->OnPlayStarted, Behaviour::Relaxed);
    visit(respondToInfieldFly, match->OnInfieldFly, Behaviour::Stressed);
    visit(respondToFielderTagBase, match->OnFielderTagBase, Behaviour::Relaxed);
    visit(respondToGameFinished, match->OnGameFinished, Behaviour::Stressed);
    visit(respondToLeaveGame, match->OnLeaveGame, Behaviour::Stressed);
    visit(respondToOut, match->OnOut, Behaviour::Relaxed);
    visit(respondToCatchFailed, match->OnCatchFailed, Behaviour::Relaxed);
    visit(respondToRunnerTouchedBase, match->OnRunnerTouchedBase, Behaviour::Stressed);
    visit(respondToSafeCall, match->OnSafeCall, Behaviour::Relaxed);
    visit(respondToRunScored, match->OnRunScored, Behaviour::Stressed);
    visit(respondToStealAttempt, match->OnStealAttempt, Behaviour::Stressed);
    visit(respondToFoulTip, match->OnFoulTip, Behaviour::Relaxed);
    visit(respondToOverthrow, match->OnOverthrow, Behaviour::Relaxed);
    visit(respondToBallFellInPlay, match->OnBallFellInPlay, Behaviour::Relaxed);
    visit(respondToBallCaught, match->OnBallCaught, Behaviour::Relaxed);
    visit(respondToRunToNextBase, match->OnRunToNextBase, Behaviour::Stressed);
    visit(respondToReturnToPreviousBase, match->OnReturnToPreviousBase, Behaviour::Relaxed);
    visit(respondToDefendBase, match->OnDefendBase, Behaviour::Relaxed);
    visit(respondToPitchStarted, match->OnPitchStarted, Behaviour::Stressed);
    visit(respondToPitchCaught, match->OnPitchCaught, Behaviour::Relaxed);
    visit(respondToPitchResult, match->OnPitchResult, Behaviour::Stressed);
    visit(respondToPitch, match->OnPitch, Behaviour::Relaxed);
}

void CharacterBehaviour::OnEnable() {
    SetBehaviour();
    // The flags are read here only, so one changed later counts from the next OnEnable.
    ForEachResponse([this](bool responds, auto& event, Behaviour behaviour) {
        if (responds) {
            // The handler ignores whatever arguments the event carries and keeps its manner by
            // value. Where several flags are set the latest event wins: with respondToRunScored
            // and respondToOut, a run followed by an out leaves the figures relaxed.
            _subscriptions.Add(event, this, [this, behaviour](const auto&...) { Become(behaviour); });
        }
    });
}

void CharacterBehaviour::OnDisable() {
    _subscriptions.Clear();
}

void CharacterBehaviour::Become(Behaviour behaviour) {
    enumeratorBehaviour = behaviour;
    SetBehaviour();
}

// OnUpdate calls this as well, so a child added later or a direct write to enumeratorBehaviour
// shows by the next update.
void CharacterBehaviour::SetBehaviour() {
    for (const engine::Node* child : GetNode().Children()) {
        animator = child->GetComponent<engine::Animator>();
        // Children without an animator are passed over; the parameter name must match the one in
        // their animator graphs.
        if (animator) {
            animator->SetInt("Behaviour", engine::ToInt(enumeratorBehaviour));
        }
    }
}

}  // namespace game
