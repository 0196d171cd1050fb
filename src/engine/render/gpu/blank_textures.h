#pragma once

#include "engine/render/image.h"
#include "engine/render/shader.h"

namespace engine {

/// One texel of a plain colour; or, for `noise`, a tile with a different cloud-like pattern in each colour channel.
Image MakeBlankImage(BlankTexture kind);

}  // namespace engine
