#pragma once

#include "engine/render/materials/image.h"
#include "engine/render/materials/shader.h"

namespace engine {

/// One texel of a plain colour; or, for `noise`, a tile with a different cloud-like pattern in each colour channel.
Image MakeBlankImage(BlankTexture kind);

}  // namespace engine
