#include "game/stadium/character_behaviour.h"

#include "engine/animation/animator.h"
#include "engine/core/data/registry.h"
#include "engine/physics/collider.h"
#include "game/match/ball_game_model.h"

namespace game {

ENGINE_TYPE(CharacterBehaviour, engine::Component) {
    type.Field("enumeratorBehaviour", &CharacterBehaviour::enumeratorBehaviour);
    type.Field("respondToHalfInningOver", &CharacterBehaviour::respondToHalfInningOver);
    type.Field("respondToHalfInningChanged", &CharacterBehaviour::respondToHalfInningChanged);
    type.Field("respondToGameOver", &CharacterBehaviour::respondToGameOver);
    type.Field("respondToGameForfeit", &CharacterBehaviour::respondToGameForfeit);
    type.Field("respondToPlayReset", &CharacterBehaviour::respondToPlayReset);
    type.Field("respondToIntro", &CharacterBehaviour::respondToIntro);
    type.Field("respondToOutro", &CharacterBehaviour::respondToOutro);
    type.Field("respondToPlayStarted", &CharacterBehaviour::respondToPlayStarted);
    type.Field("respondToInfieldFly", &CharacterBehaviour::respondToInfieldFly);
    type.Field("respondToFielderTagBase", &CharacterBehaviour::respondToFielderTagBase);
    type.Field("respondToGameFinished", &CharacterBehaviour::respondToGameFinished);
    type.Field("respondToLeaveGame", &CharacterBehaviour::respondToLeaveGame);
    type.Field("respondToOut", &CharacterBehaviour::respondToOut);
    type.Field("respondToCatchFailed", &CharacterBehaviour::respondToCatchFailed);
    type.Field("respondToRunnerTouchedBase", &CharacterBehaviour::respondToRunnerTouchedBase);
    type.Field("respondToSafeCall", &CharacterBehaviour::respondToSafeCall);
    type.Field("respondToRunScored", &CharacterBehaviour::respondToRunScored);
    type.Field("respondToStealAttempt", &CharacterBehaviour::respondToStealAttempt);
    type.Field("respondToFoulTip", &CharacterBehaviour::respondToFoulTip);
    type.Field("respondToOverthrow", &CharacterBehaviour::respondToOverthrow);
    type.Field("respondToBallFellInPlay", &CharacterBehaviour::respondToBallFellInPlay);
    type.Field("respondToBallCaught", &CharacterBehaviour::respondToBallCaught);
    type.Field("respondToRunToNextBase", &CharacterBehaviour::respondToRunToNextBase);
    type.Field("respondToReturnToPreviousBase", &CharacterBehaviour::respondToReturnToPreviousBase);
    type.Field("respondToDefendBase", &CharacterBehaviour::respondToDefendBase);
    type.Field("respondToPitchStarted", &CharacterBehaviour::respondToPitchStarted);
    type.Field("respondToPitchCaught", &CharacterBehaviour::respondToPitchCaught);
    type.Field("respondToPitchResult", &CharacterBehaviour::respondToPitchResult);
    type.Field("respondToPitch", &CharacterBehaviour::respondToPitch);
}

ENGINE_TYPE(CharacterFlareBlockManager, engine::Component) {
    type.Field("colliders", &CharacterFlareBlockManager::colliders);
}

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
    ForEachResponse([this](bool responds, auto& event, Behaviour behaviour) {
        if (responds) {
            event.Add(this, [this, behaviour](const auto&...) { Become(behaviour); });
        }
    });
}

void CharacterBehaviour::OnDisable() {
    ForEachResponse([this](bool, engine::EventBase& event, Behaviour) { event.RemoveAll(this); });
}

void CharacterBehaviour::Become(Behaviour behaviour) {
    enumeratorBehaviour = behaviour;
    SetBehaviour();
}

void CharacterBehaviour::SetBehaviour() {
    for (const engine::Node* child : GetNode().Children()) {
        if (auto* animator = child->GetComponent<engine::Animator>()) {
            animator->SetInt("Behaviour", engine::ToInt(enumeratorBehaviour));
        }
    }
}

void CharacterFlareBlockManager::EnableColliders(bool enable) {
    for (engine::Collider* collider : colliders) {
        collider->GetNode().SetActive(enable);
    }
}

}  // namespace game
