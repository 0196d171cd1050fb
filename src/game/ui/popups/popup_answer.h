#pragma once

#include "engine/scene/component.h"

namespace game {

/// Lets a button answer whichever popup it is placed in.
class PopupAnswer : public engine::Component {
public:
    /// Calls `OnButtonPressed`, with this node's element id, on the nearest node above that has the method.
    void Give() const;

private:
    ENGINE_DESCRIBED(PopupAnswer);
};

}  // namespace game
