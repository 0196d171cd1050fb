#pragma once

#include <vector>

#include "engine/core/data/described.h"
#include "engine/core/lifetime/ref.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace game {

/// A ring of bars that lights one after another while the game looks for the other player. A run of lit bars moves
/// one bar on each step; it stands still while game time does.
class MPSearchingIcon : public engine::Component {
public:
    void OnCreate() override;
    void OnUpdate() override;

    int LatestBarIndex() const { return _latestBarIndex; }

private:
    ENGINE_DESCRIBED(MPSearchingIcon);

    void Colour(int index, const engine::Color& color) const;

    /// In ring order.
    std::vector<engine::Ref<engine::Sprite>> _sprites;
    engine::Color _loadColor1{0.0f, 0.0f, 1.0f, 1.0f};
    engine::Color _loadColor2{0.5f, 0.5f, 0.5f, 1.0f};
    /// Seconds between two steps.
    float _loadBarSpeed = 0.5f;
    /// How many are lit at once.
    int _loadBarNum = 3;
    float _timeCounter = 0.0f;
    int _latestBarIndex = 0;
};

}  // namespace game
