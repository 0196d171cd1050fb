/*
 * Animates a row of sprites as a run of lit bars that moves on one place at a time and wraps round
 * at the end. OnCreate lights the first bars and remembers the last lit index, from which OnUpdate
 * moves on.
 */
#include "game/ui/screens/online/mp_searching_icon.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/time/clocks.h"
#include "engine/ui/widgets/sprite.h"

namespace game {

ENGINE_TYPE(MPSearchingIcon, engine::Component) {
    ENGINE_FIELD(_sprites);
    ENGINE_FIELD(_loadColor1);
    ENGINE_FIELD(_loadColor2);
    ENGINE_FIELD(_loadBarSpeed);
    ENGINE_FIELD(_loadBarNum);
}

void MPSearchingIcon::OnCreate() {
    const int count = static_cast<int>(_sprites.size());
    // With fewer sprites than lit bars asked for, the run shrinks to a single bar.
    if (count < _loadBarNum) {
        _loadBarNum = 1;
    }
    _timeCounter = engine::Time::Now();
    _latestBarIndex = 0;
    for (int index = 0; index < count; ++index) {
        const bool isLit = index < _loadBarNum;
        Colour(index, isLit ? _loadColor1 : _loadColor2);
        if (isLit) {
            _latestBarIndex = index;
        }
    }
}

void MPSearchingIcon::OnUpdate() {
    const int count = static_cast<int>(_sprites.size());
    const float now = engine::Time::Now();
    // A larger _loadBarSpeed makes the bars slower, as it is the time between steps.
    if (count == 0 || now - _timeCounter <= _loadBarSpeed) {
        return;
    }
    _timeCounter = now;
    _latestBarIndex = (_latestBarIndex + 1) % count;
    int tail = _latestBarIndex;
    // Walks back from the new head to the bar that must go dark. With 5 sprites and 3 lit, the
    // head moves from 2 to 3 and the tail steps through 2 and 1 to 0, leaving 1 to 3 lit.
    for (int step = 0; step < _loadBarNum; ++step) {
        tail = tail == 0 ? count - 1 : tail - 1;
    }
    Colour(_latestBarIndex, _loadColor1);
    Colour(tail, _loadColor2);
}

void MPSearchingIcon::Colour(int index, const engine::Color& color) const {
    if (engine::Sprite* sprite = _sprites.at(static_cast<std::size_t>(index)).Get()) {
        sprite->SetColor(color);
    }
}

}  // namespace game
