#pragma once

#include "bake/common/canvas.h"

namespace bake {

/// The game's name in heavy letters with a ball for its last one, over a ribbon: the one logo of the title screen
/// and of the opening clip. Drawn about the canvas's origin; it reaches 700 units either side and from -270 to 290.
void DrawTitleLogo(Canvas& canvas);

}  // namespace bake
