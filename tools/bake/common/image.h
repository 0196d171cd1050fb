#pragma once

#include <functional>

#include "engine/render/materials/image.h"

/// What generators do to pictures beyond the engine's own cropping, resizing and PNG coding.
namespace bake {

using engine::Image;

/// Asks `shade` for every pixel, giving its centre with both coordinates from 0 to 1 and y down.
Image GenerateImage(int width, int height, const std::function<engine::Color(engine::Vec2 uv)>& shade);

/// A Gaussian blur; `radius` is its standard deviation in pixels.
Image Blurred(const Image& image, float radius);

/// Gives clear pixels the colour of their nearest visible neighbours, so that filtering leaves no dark fringe.
void BleedEdges(Image& image, int reach = 4);

}  // namespace bake
