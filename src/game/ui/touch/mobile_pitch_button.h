#pragma once

#include "engine/core/lifetime/subscriptions.h"
#include "game/ui/touch/in_game_fake_input.h"

namespace game {

/// The pitch button. It shows the chosen speed, and keeps showing that of a thrown pitch until the pitch is over.
class MobilePitchButton : public InGameFakeInput {
public:
    std::string FastSpriteName;
    std::string NormalSpriteName;
    std::string SlowSpriteName;
    engine::Vec2 FastSpriteDimension{0.0f};
    engine::Vec2 NormalSpriteDimension{0.0f};
    engine::Vec2 SlowSpriteDimension{0.0f};
    engine::Ref<engine::Sprite> ShootSprite;

    void ActivateInput() override;
    void OnCreate() override;
    void OnUpdate() override;

private:
    ENGINE_DESCRIBED(MobilePitchButton);

    void OnPlayReset(bool /*newHalfInning*/, bool /*newBatter*/) { _canChange = true; }
    void OnRestoreInProgressGame() { _canChange = true; }
    void ShowSpeed(const std::string& spriteName, engine::Vec2 dimension);

    bool _canChange = true;
    /// The axis that chooses the speed.
    InputUtils::eInput _inputToReadAxis = InputUtils::eInput::AnalogVertical;
    /// For as long as it lives.
    engine::Subscriptions _matchEvents;
};

}  // namespace game
