/*
 * Adds a speed display to the fake button. Each update reads the speed axis and picks one of three
 * sprites, but `_canChange` decides whether it may be shown. Activating the button locks the
 * display; a caught pitch, a reset play or a restored game unlocks it.
 */
#include "game/ui/touch/mobile_pitch_button.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/ui/widgets/sprite.h"
#include "game/match/ball_game_model.h"

namespace game {
namespace {

constexpr float kSpeedChangeThreshold = 0.2f;

}  // namespace

ENGINE_TYPE(MobilePitchButton, InGameFakeInput) {
    ENGINE_FIELD(FastSpriteName);
    ENGINE_FIELD(NormalSpriteName);
    ENGINE_FIELD(SlowSpriteName);
    ENGINE_FIELD(FastSpriteDimension);
    ENGINE_FIELD(NormalSpriteDimension);
    ENGINE_FIELD(SlowSpriteDimension);
    ENGINE_FIELD(ShootSprite);
    ENGINE_FIELD(_inputToReadAxis);
}

void MobilePitchButton::OnCreate() {
    // Without a match at creation nothing is subscribed, and only a caught pitch can then unlock
    // the display.
    if (const auto match = BallGameModel::Instance()) {
        _matchEvents.Add(match->OnPlayReset, this, &MobilePitchButton::OnPlayReset);
        _matchEvents.Add(match->OnRestoreInProgressGame, this, &MobilePitchButton::OnRestoreInProgressGame);
    }
}

void MobilePitchButton::ActivateInput() {
    InGameFakeInput::ActivateInput();
    // The lock is set even when a higher-priority button has sent in this one's place.
    _canChange = false;
}

void MobilePitchButton::OnUpdate() {
    InGameFakeInput::OnUpdate();
    if (BallGameModel::IsValid() && BallGameModel::Instance()->WasPitchCaught()) {
        _canChange = true;
    }
    const float speedAxis = ReadTouchAxis(_inputToReadAxis);
    // Negative is fast and positive is slow: -0.5 shows fast and 0.5 slow, while exactly -0.2 or
    // 0.2 still shows normal.
    if (speedAxis < -kSpeedChangeThreshold) {
        ShowSpeed(FastSpriteName, FastSpriteDimension);
    } else if (speedAxis > kSpeedChangeThreshold) {
        ShowSpeed(SlowSpriteName, SlowSpriteDimension);
    } else {
        ShowSpeed(NormalSpriteName, NormalSpriteDimension);
    }
}

void MobilePitchButton::ShowSpeed(const std::string& spriteName, engine::Vec2 dimension) {
    // The size changes only along with the name, so two speeds that share a sprite name also share
    // whichever size was set first.
    if (_canChange && ShootSprite->SpriteName() != spriteName) {
        ShootSprite->SetSpriteName(spriteName);
        ShootSprite->SetSize(glm::trunc(dimension));
    }
}

}  // namespace game
