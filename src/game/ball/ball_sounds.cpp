#include "game/ball/ball_sounds.h"

namespace game {

// TODO(audio): pass these on to the audio hub.

void BallSounds::PlayGroundBounce(float strength) {}

void BallSounds::PlayFenceBounce(float speed) {}

void BallSounds::PlayFoulPole(float height) {}

void BallSounds::StartFlight(float maxHeight) {}

void BallSounds::StopFlight() {}

void BallSounds::Pause(bool pause, bool keepGameplayVolume) {}

}  // namespace game
