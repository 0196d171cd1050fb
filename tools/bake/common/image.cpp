/*
 * Shades pictures pixel by pixel, blurs them and spreads colour into their clear surroundings.
 * Blurring runs on premultiplied floats in two passes of one routine that also transposes, so the
 * second pass handles the other direction and turns the picture upright again. Bleeding changes
 * colour but leaves alpha alone, so the picture looks the same until it is filtered.
 */
#include "bake/common/image.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

using engine::Color;
using engine::Vec4;

constexpr int kChannels = Image::kBytesPerPixel;
constexpr int kAlphaChannel = 3;

// Weighting colour by alpha keeps the hidden colour of clear pixels out of the blur.
Vec4 Premultiplied(Color color) {
    return {color.r * color.a, color.g * color.a, color.b * color.a, color.a};
}

// Clear pixels have no colour to recover and would divide by zero, so they become clear black.
Color Straight(Vec4 color) {
    return color.w > 0.0f ? Color{color.x / color.w, color.y / color.w, color.z / color.w, color.w} : Color{0, 0, 0, 0};
}

// The radius must be above zero, which Blurred ensures. Weights reach three deviations each way:
// radius 1.5 gives a reach of 5 and 11 weights.
std::vector<float> GaussianWeights(float radius) {
    const int reach = static_cast<int>(std::ceil(3.0f * radius));
    std::vector<float> weights;
    float sum = 0.0f;
    for (int step = -reach; step <= reach; ++step) {
        sum += weights.emplace_back(std::exp(-0.5f * step * step / (radius * radius)));
    }
    for (float& weight : weights) {
        // A sum of one keeps the overall brightness and opacity unchanged.
        weight /= sum;
    }
    return weights;
}

/// Blurs the rows and writes them as columns, so that two passes blur both ways.
std::vector<Vec4> BlurAndTranspose(const std::vector<Vec4>& pixels, int width, int height,
                                   const std::vector<float>& weights) {
    const int reach = static_cast<int>(weights.size() / 2);
    std::vector<Vec4> result(pixels.size());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Vec4 sum(0.0f);
            for (int step = -reach; step <= reach; ++step) {
                // Clamping repeats the edge pixel beyond the border, so edges do not fade.
                sum += weights[step + reach] * pixels[y * width + std::clamp(x + step, 0, width - 1)];
            }
            // The result is `height` pixels wide, so pixel (x, y) goes to row x, column y.
            result[x * height + y] = sum;
        }
    }
    return result;
}

}  // namespace

Image GenerateImage(int width, int height, const std::function<Color(engine::Vec2)>& shade) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Half a pixel leads to the centre: at width 4, x runs 0.125, 0.375, 0.625, 0.875.
            image.SetPixel(x, y, shade({(x + 0.5f) / width, (y + 0.5f) / height}));
        }
    }
    return image;
}

Image Blurred(const Image& image, float radius) {
    if (radius <= 0.0f) {
        return image;
    }
    std::vector<Vec4> pixels;
    for (int index = 0; index < image.width * image.height; ++index) {
        pixels.push_back(Premultiplied(image.Pixel(index % image.width, index / image.width)));
    }
    const std::vector<float> weights = GaussianWeights(radius);
    // The inner pass returns a transposed picture, hence the swapped sizes for the outer one.
    pixels = BlurAndTranspose(BlurAndTranspose(pixels, image.width, image.height, weights), image.height, image.width,
                              weights);

    Image blurred(image.width, image.height);
    for (int index = 0; index < image.width * image.height; ++index) {
        blurred.SetPixel(index % image.width, index / image.width, Straight(pixels[index]));
    }
    return blurred;
}

void BleedEdges(Image& image, int reach) {
    std::vector<bool> coloured(static_cast<std::size_t>(image.width) * image.height);
    for (std::size_t index = 0; index < coloured.size(); ++index) {
        coloured[index] = image.pixels[index * kChannels + kAlphaChannel] > 0;
    }
    for (int pass = 0; pass < reach; ++pass) {
        // Reading from a copy limits growth to one pixel per pass. Otherwise a colour would run on
        // along the scan within a single pass.
        const std::vector<bool> before = coloured;
        for (int index = 0; index < image.width * image.height; ++index) {
            const int x = index % image.width;
            // Left and right are tested by column, so colour does not wrap to the next row. Above
            // and below are caught by the range check in the loop.
            const int neighbours[] = {x > 0 ? index - 1 : -1, x + 1 < image.width ? index + 1 : -1, index - image.width,
                                      index + image.width};
            for (const int from : neighbours) {
                // The first coloured neighbour wins, in the order left, right, above, below, since
                // the pixel then counts as coloured.
                if (!coloured[index] && from >= 0 && from < std::ssize(before) && before[from]) {
                    std::copy_n(&image.pixels[from * kChannels], kAlphaChannel, &image.pixels[index * kChannels]);
                    coloured[index] = true;
                }
            }
        }
    }
}

}  // namespace bake
