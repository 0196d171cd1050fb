#include "game/match/simulation/custom_fixed_update.h"

#include <functional>
#include <utility>

namespace game {

CustomFixedUpdate::CustomFixedUpdate(float fixedDeltaTime, std::function<void()> step)
    : _fixedDeltaTime(fixedDeltaTime), _step(std::move(step)) {}

// Every clock that the game reads is a sum of fixed frames, so the steps of one frame take no time by it: they all run,
// and none is ever owed to a later frame.
void CustomFixedUpdate::Update(float deltaTime) {
    _referenceTime += deltaTime;
    while (_fixedTime < _referenceTime) {
        _fixedTime += _fixedDeltaTime;
        _step();
    }
}

}  // namespace game
