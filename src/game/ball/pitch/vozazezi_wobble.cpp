/*
 * Swings the ball's visual node along a sine wave around the local position it had when the wobble
 * began. Start records the wave and that position, Execute places the node for the given time, and
 * Stop puts it back; Start and Stop also send the change to the clients. Times passed to Start and
 * Execute must come from the same clock.
 */
#include "game/ball/pitch/vozazezi_wobble.h"

#include <cmath>

#include "engine/core/math.h"
#include "engine/scene/node.h"
#include "game/ball/vozazezi.h"

namespace game {

VozazeziWobble::VozazeziWobble(Vozazezi& vozazezi) : _vozazezi(&vozazezi) {}

// The offset is zero at time 0, so the swing begins without a jump. With amplitude 0.1 and
// frequency 2 it peaks at 0.1 after 0.125 seconds.
engine::Vec3 VozazeziWobble::ComputeWobbleOffset(float time, float wobbleAmplitude, float wobbleFrequency,
                                                 engine::Vec3 wobbleDirection) {
    return wobbleDirection * (std::sin(time * wobbleFrequency * 2.0f * engine::kPi) * wobbleAmplitude);
}

void VozazeziWobble::Start(engine::Vec3 direction, float amplitude, float frequency, float currentTime) {
    _direction = direction;
    _amplitude = amplitude;
    _frequency = frequency;
    _startTime = currentTime;
    // A restart during a wobble keeps the first rest position; reading it again would take a swung
    // position as the new centre.
    if (!_active) {
        _initialBallVisualsOffset = _vozazezi->VisualTransform()->LocalPosition();
    }
    _active = true;
    _vozazezi->SendServerToClientRPC("RPC_StartWobble", direction, amplitude, frequency, currentTime);
}

void VozazeziWobble::Stop() {
    if (_active) {
        _vozazezi->VisualTransform()->SetLocalPosition(_initialBallVisualsOffset);
    }
    _active = false;
    _vozazezi->SendServerToClientRPC("RPC_StopWobble");
}

void VozazeziWobble::Execute(float currentTime) {
    if (!_active) {
        return;
    }
    engine::Node& visual = *_vozazezi->VisualTransform();
    const engine::Vec3 offset = ComputeWobbleOffset(currentTime - _startTime, _amplitude, _frequency, _direction);
    // The direction is in world space but the node is placed in its parent's, hence the turn and
    // the division by scale. Only x is read, so the scale must be uniform.
    visual.SetLocalPosition(_initialBallVisualsOffset +
                            visual.InverseTransformDirection(offset) / visual.WorldScale().x);
}

}  // namespace game
