#include "game/match/simulation/custom_fixed_update.h"

#include <functional>
#include <utility>

namespace game {

CustomFixedUpdate::CustomFixedUpdate(float fixedDeltaTime, std::function<void()> step)
    : _fixedDeltaTime(fixedDeltaTime), _step(std::move(step)) {}

void CustomFixedUpdate::Update(float deltaTime) {
    _referenceTime += deltaTime;
    while (_fixedTime < _referenceTime) {
        _fixedTime += _fixedDeltaTime;
        _step();
    }
}

}  // namespace game
