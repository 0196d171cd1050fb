#pragma once

#include <memory>

#include "engine/core/lifetime/trackable.h"
#include "engine/render/batch.h"

namespace engine {

class Camera;

/// Turns the widgets that a camera sees into as few batches as their order allows.
class WidgetDrawer : public Trackable {
public:
    /// What batching works in, kept from picture to picture so that its room is not made anew for each.
    struct Scratch;

    WidgetDrawer();
    ~WidgetDrawer() override;

    /// Has the renderer ask it for batches from now on.
    void Attach();
    void Collect(const Camera& camera, BatchList& batches);
    /// Keeps the room of the batches that the last collection added to `batches`, now drawn, for the next one.
    void TakeBack(BatchList& batches);

private:
    bool _isAttached = false;
    std::unique_ptr<Scratch> _scratch;
};

}  // namespace engine
