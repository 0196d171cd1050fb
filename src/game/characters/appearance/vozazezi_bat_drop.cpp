/*
 * Shows a loose bat at a given place and hands it to the physics with a push and a spin picked by
 * index. SetMatch has to come before Drop, which does nothing unless the match names this very bat
 * as its dropped one. Reset hides and stills the bat, ready for the next Drop.
 */
#include "game/characters/appearance/vozazezi_bat_drop.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/meshes/renderer.h"
#include "framework/core/log.h"
#include "game/match/ball_game_model.h"
#include "game/match/setup/player_factory.h"

namespace game {

ENGINE_TYPE(BatDropData) {
    ENGINE_FIELD(ForceDir);
    ENGINE_FIELD(ForceSpeed);
    ENGINE_FIELD(TorqueDir);
    ENGINE_FIELD(TorqueSpeed);
}

ENGINE_TYPE(VozazeziBatDrop, framework::Kelm_GameObject) {
    ENGINE_FIELD(_batDropData);
    ENGINE_FIELD(_renderer);
    ENGINE_FIELD(_rigidBody);
    ENGINE_FIELD(_collider);
}

void VozazeziBatDrop::OnCreate() {
    _renderer->SetEnabled(false);
    _rigidBody->SetUseGravity(false);
}

void VozazeziBatDrop::SetMatch(BallGameModel& match) {
    _match = &match;
}

void VozazeziBatDrop::Drop(const engine::Node& location, int dropId) {
    if (!_match || _match->DroppedBat() != this) {
        return;
    }
    SetPosition(location.Position());
    SetRotation(location.Rotation());
    _renderer->SetEnabled(true);
    _collider->SetEnabled(true);
    _rigidBody->SetUseGravity(true);
    // Checked after the bat is shown, so a bad id still lets it fall, only without push or spin.
    if (dropId < 0 || dropId >= std::ssize(_batDropData)) {
        framework::Log::Error("BatDrop id {0} invalid. Dropping bat with no force.", dropId);
        return;
    }
    const BatDropData& drop = _batDropData[dropId];
    _rigidBody->AddImpulse(drop.ForceDir * drop.ForceSpeed);
    _rigidBody->AddAngularImpulse(drop.TorqueDir * drop.TorqueSpeed);
}

void VozazeziBatDrop::Reset() {
    _renderer->SetEnabled(false);
    _collider->SetEnabled(false);
    _rigidBody->SetUseGravity(false);
    // Switching gravity off does not take away the speed that the bat already has.
    _rigidBody->Sleep();
}

void VozazeziBatDrop::OnDestroy() {
    // The factory may already be gone when the bat is destroyed.
    if (PlayerFactory::IsValid()) {
        PlayerFactory::Instance()->OnInstanceDestroyed(*this);
    }
}

}  // namespace game
