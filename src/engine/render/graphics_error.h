#pragma once

#include <stdexcept>

namespace engine {

/// Drawing is impossible: there is no display, no OpenGL ES 3, or a shader that the driver refuses. The message is
/// meant for the player.
class GraphicsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
