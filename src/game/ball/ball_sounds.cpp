/*
 * Passes each call straight on to the static functions of Presentation and keeps no state, so
 * whether the flight sound is playing is asked there every time and not remembered here.
 */
#include "game/ball/ball_sounds.h"

#include "game/match/presentation.h"

namespace game {

void BallSounds::PlayGroundBounce(float strength) {
    Presentation::PlayBallOnGround(strength);
}

void BallSounds::PlayFenceBounce(float speed) {
    Presentation::PlayBallOnFence(speed);
}

void BallSounds::PlayFoulPole(float height) {
    Presentation::PlayBallOnFoulPole(height);
}

void BallSounds::StopFlight() {
    Presentation::StopFlyBallSound();
}

bool BallSounds::IsFlightPlaying() {
    return Presentation::IsFlyBallSoundPlaying();
}

void BallSounds::StartFlight(float maxHeight) {
    Presentation::StartFlyBallSound(maxHeight);
}

void BallSounds::Pause(bool pause, bool keepGameplayVolume) {
    Presentation::PauseBallSounds(pause, keepGameplayVolume);
}

}  // namespace game
