#pragma once

#include "engine/core/data/described.h"
#include "engine/scene/component.h"

namespace game {

/// Hears the fielder's clip events that act on his model's animator alone.
class FielderAnimationCallbacks : public engine::Component {
    ENGINE_DESCRIBED(FielderAnimationCallbacks);

public:
    /// The pivot has brought him round: the clip stops moving him.
    void PivotIsComplete();
    /// Marks where a turn can no longer be called off; nothing waits for it.
    void TurnCancelWindowEnded() {}
};

}  // namespace game
