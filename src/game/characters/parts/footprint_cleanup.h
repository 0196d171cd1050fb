#pragma once

#include <deque>

#include "engine/core/lifetime/subscriptions.h"
#include "engine/scene/component.h"

namespace game {

/// On the stadium's container of footprints, which the figures' footprint spawners find or make: clears it every third
/// inning.
class FootprintCleanup : public engine::Component {
public:
    void AddFootprint(engine::Node* footprint);

    void OnEnable() override;
    void OnDisable() override;

private:
    ENGINE_DESCRIBED(FootprintCleanup);

    void OnHalfInningChanged();

    /// The most footprints on the field; the oldest goes first.
    int _maxPrints = 200;
    std::deque<engine::Ref<engine::Node>> decalPool;
    /// The handlers from OnEnable to OnDisable.
    engine::Subscriptions _subscriptions;
};

}  // namespace game
