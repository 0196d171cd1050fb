#pragma once

#include "engine/core/lifetime/trackable.h"
#include "engine/render/batch.h"

namespace engine {

class Camera;

/// Turns the widgets that a camera sees into as few batches as their order allows.
class WidgetDrawer : public Trackable {
public:
    /// Has the renderer ask it for batches from now on.
    void Attach();
    void Collect(const Camera& camera, BatchList& batches);

private:
    bool _isAttached = false;
};

}  // namespace engine
