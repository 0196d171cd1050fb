#pragma once

#include <map>

#include "engine/core/lifetime/routine.h"
#include "game/ui/framework/elements/ui_input.h"

namespace engine {
class Node;
}  // namespace engine

namespace game {

/// Sends each device's directions to its selection as "OnDirectionalInput", again and again while one is held. That
/// moves the selection or steps a row. It rests while the kit is told to ignore controller input.
class SelectionMover : public engine::Trackable {
public:
    SelectionMover();

    /// False for a node that is hidden, lies under a popup, or belongs to a view that takes no input now.
    static bool MayMoveFrom(const engine::Node& selection);

private:
    void HandleInputEvent(UIInputType type, Device device, UIInputState state);
    engine::Routine SendWhileHeld(Device device, UIInputState direction);
    static void Send(Device device, UIInputState direction);

    std::map<Device, engine::RoutineHandle> _held;
};

}  // namespace game
