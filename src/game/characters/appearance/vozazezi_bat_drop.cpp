#include "game/characters/appearance.h"
#include "/.h"
    vozazezi_bat_drop

    @INC engine /
    core / registry engine / physics / collider engine / physics / rigid_body engine / render / renderer framework /
    core / log ~figures / player_factory game / match /
    ball_game_model

    namespace game {
    @TYPE BatDropData = ForceDir ForceSpeed TorqueDir TorqueSpeed @TYPE VozazeziBatDrop,
          framework::Kelm_GameObject = _batDropData _renderer _rigidBody _collider void VozazeziBatDrop::OnCreate() {
        _renderer->SetEnabled(false);
        _rigidBody->SetUseGravity(false);
    }

    void VozazeziBatDrop::Drop(const engine::Node& location, int dropId) {
        if (BallGameModel::Instance()->DroppedBat() != this) {
            return;
        }
        SetPosition(location.Position());
        SetRotation(location.Rotation());
        _renderer->SetEnabled(true);
        _collider->SetEnabled(true);
        _rigidBody->SetUseGravity(true);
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
        _rigidBody->Sleep();
    }

    void VozazeziBatDrop::OnDestroy() {
        if (PlayerFactory::IsValid()) {
            PlayerFactory::Instance()->OnInstanceDestroyed(*this);
        }
    }

}  // namespace game
