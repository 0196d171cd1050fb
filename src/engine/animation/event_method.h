#pragma once

#include "engine/animation/animator_state_info.h"

namespace engine {

class Node;
struct ClipEvent;

/// Calls the event's method on each of the node's components that has it, with the value that its parameter asks for.
void CallEventMethod(Node& node, const ClipEvent& event, const AnimationEvent& fired);

}  // namespace engine
