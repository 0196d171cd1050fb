#pragma once

#include "engine/core/lifetime/trackable.h"

namespace game {

/// Steers one participant of a play: for a person, for the computer, or from the online peer.
class Controller : public engine::Trackable {
public:
    virtual void Reset() {}
    virtual void Dispose() {}
};

}  // namespace game
